#include "SaveInspector.h"

#include <ostream>

#include "save/Base64.h"
#include "save/FormatError.h"
#include "save/NrbfReader.h"
#include "save/RecordCodec.h"
#include "save/RecordJson.h"
#include "state/BoardState.h"
#include "state/HighscoreState.h"
#include "state/SudokuGameSerializer.h"
#include "toppings/ToppingState.h"

namespace {

// The game's own reader must accept the record too, not only the generic one.
template <class X>
void Check(std::span<const uint8_t> bytes) {
    if (!record::RecordCodec::Decode<X>(bytes)) {
        throw FormatError(std::string("the record is not a ") + record::Record<X>::NAME);
    }
}

// Adding a record: its key and its model class.
const SaveInspector::RecordKind RECORDS[] = {
    {"board", &Check<BoardState::Model>},
    {"highscore", &Check<HighscoreState::Model>},
    {"topping", &Check<ToppingState::Model>},
};

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char HEX[] = "0123456789abcdef";
            out += "\\u00";
            out += HEX[(c >> 4) & 0xf];
            out += HEX[c & 0xf];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

const SaveInspector::RecordKind* SaveInspector::FindRecord(std::string_view key) {
    for (const RecordKind& kind : RECORDS) {
        if (key == kind.key) {
            return &kind;
        }
    }
    return nullptr;
}

std::string SaveInspector::Decode(std::string_view base64) {
    std::vector<uint8_t> bytes = Base64::Decode(base64);
    return RecordJson::Render(nrbf::NrbfReader::Read(bytes), bytes.size());
}

bool SaveInspector::Dump(const Values& values, std::ostream& out, std::ostream& errors) {
    bool ok = true;
    for (const auto& [key, value] : values) {
        out << key << " = ";
        if (const auto* number = std::get_if<int32_t>(&value)) {
            out << *number << "\n";
            continue;
        }
        const std::string& text = std::get<std::string>(value);
        const RecordKind* kind = FindRecord(key);
        if (kind == nullptr) {
            out << Quote(text) << "\n";
            continue;
        }
        try {
            std::string json = Decode(text);
            kind->check(Base64::Decode(text));
            out << json << "\n";
        } catch (const FormatError& error) {
            ok = false;
            out << "(unreadable record: " << error.what() << ")\n";
            errors << "sudoku-pizzeria-save: " << key << ": " << error.what() << "\n";
        }
    }
    return ok;
}
