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
    // The graph and its text share one budget.
    MemoryBudget budget = MemoryBudget::ForInput(bytes.size());
    nrbf::Graph graph = nrbf::NrbfReader::Read(bytes, budget);
    return RecordJson::Render(graph, budget);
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
            out << RecordJson::Quote(text) << "\n";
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
