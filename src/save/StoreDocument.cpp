// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/StoreDocument.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>

#include "save/Base64.h"
#include "save/FormatError.h"
#include "save/MemoryBudget.h"
#include "save/NrbfReader.h"
#include "save/RecordJson.h"

namespace {

// Just the JSON this document needs: objects, strings, integers, and the
// other values skipped over where they may appear (unknown top-level
// members, for later versions' additions).
class Reader {
  public:
    // Keeps a view and copies nothing, so the text must outlive the Reader. Scanning starts at
    // offset 0 and moves forward through the shared offset.
    explicit Reader(std::string_view text) : _text(text) {}

    // The mandatory counterpart of Take: a mismatch throws with the offset still on the offending
    // character, so the reported line is the one that holds it.
    void Expect(char c) {
        SkipSpace();
        if (_at >= _text.size() || _text[_at] != c) {
            Fail(std::string("expected '") + c + "'");
        }
        ++_at;
    }
    // Drives the optional parts of the grammar: an empty container and the comma loops. After a
    // comma the loops insist on another item, so {"a": 1,} fails at the closing brace. Leading
    // white space is consumed even when the answer is false.
    bool Take(char c) {
        SkipSpace();
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }
    // Answers '\0' at the end of the text, which matches no token the callers look for, so they
    // run into their own failure instead of reading past the view.
    char Peek() {
        SkipSpace();
        return _at < _text.size() ? _text[_at] : '\0';
    }
    bool AtEnd() {
        SkipSpace();
        return _at >= _text.size();
    }

    // Builds the decoded text byte by byte. Bytes from 0x80 up are copied as they stand, so UTF-8
    // in the document passes through unchanged and only escapes are translated.
    std::string String() {
        Expect('"');
        std::string out;
        while (true) {
            if (_at >= _text.size()) {
                Fail("unterminated string");
            }
            const char c = _text[_at++];
            if (c == '"') {
                return out;
            }
            // The cast matters where char is signed: without it each byte of a multi-byte UTF-8
            // character would be negative and be refused as a control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                Fail("control character in a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (_at >= _text.size()) {
                Fail("unterminated string");
            }
            const char e = _text[_at++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    // CodePoint consumes the hex digits, and a second escape when the first is
                    // half of a surrogate pair, so the loop goes on after the whole character.
                    AppendUtf8(out, CodePoint());
                    break;
                default:
                    Fail("unknown escape");
            }
        }
    }

    // Gathers digits in 64 bits and narrows only after the range check. Anything that is not a
    // plain whole number throws.
    int32_t Integer() {
        SkipSpace();
        const size_t start = _at;
        bool negative = false;
        if (_at < _text.size() && _text[_at] == '-') {
            negative = true;
            ++_at;
        }
        int64_t value = 0;
        size_t digits = 0;
        while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
            value = value * 10 + (_text[_at++] - '0');
            // Stops at the eleventh digit, long before the 64-bit sum could overflow. Ten digits
            // are enough for every int32_t, and ten-digit values beyond it are caught by the range
            // check below.
            if (++digits > 10) {
                Fail("number out of range");
            }
        }
        if (digits == 0) {
            _at = start;
            Fail("expected a number");
        }
        // Without this test 1.5 would be read as 1, and the error would come later, as a puzzling
        // complaint about the '.' that follows.
        if (_at < _text.size() && (_text[_at] == '.' || _text[_at] == 'e' || _text[_at] == 'E')) {
            Fail("the store holds whole numbers only");
        }
        // The sign goes on before the range check, because the two ends differ: -2147483648 is
        // accepted while 2147483648 is refused.
        value = negative ? -value : value;
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max()) {
            _at = start;
            Fail("number out of range");
        }
        return static_cast<int32_t>(value);
    }

    // Any value, read and dropped.
    void Skip(int depth = 0) {
        // Each nested container is one more recursive call, so the limit keeps a deeply nested
        // document from exhausting the stack. The outermost value has depth 0.
        if (depth > 64) {
            Fail("nesting too deep");
        }
        // Peek has moved past white space, so the offset is on c itself and the increment below
        // consumes exactly the opening bracket.
        const char c = Peek();
        if (c == '"') {
            String();
        } else if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++_at;
            if (Take(close)) {
                return;
            }
            do {
                // Objects and arrays share this loop; only an object has a name and a colon before
                // each value.
                if (c == '{') {
                    String();
                    Expect(':');
                }
                Skip(depth + 1);
            } while (Take(','));
            Expect(close);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // Takes the run of number characters without working out a value, since it is dropped.
            // So 1.5e3 passes in a skipped member although Integer would refuse it.
            while (_at < _text.size() &&
                   std::string_view("+-.eE0123456789").find(_text[_at]) != std::string_view::npos) {
                ++_at;
            }
        } else {
            // Compares only the length of each word. Whatever follows it is left to the caller,
            // which wants a comma or a closing bracket, so nullx still fails, at the x.
            for (std::string_view word : {"true", "false", "null"}) {
                if (_text.substr(_at, word.size()) == word) {
                    _at += word.size();
                    return;
                }
            }
            Fail("unexpected character");
        }
    }

    [[noreturn]] void Fail(const std::string& what) const {
        size_t line = 1;
        for (size_t i = 0; i < _at && i < _text.size(); ++i) {
            line += _text[i] == '\n' ? 1 : 0;
        }
        throw FormatError(what + " at line " + std::to_string(line));
    }

  private:
    void SkipSpace() {
        while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\n' ||
                                      _text[_at] == '\r' || _text[_at] == '\t')) {
            ++_at;
        }
    }

    // Reads exactly four digits of either case, each shifting the earlier ones up by four bits:
    // 00e9 gives 0xE9. The offset must already be past the backslash and the u.
    uint32_t Hex4() {
        // Checked once for all four digits, so the loop below can index without further tests.
        if (_at + 4 > _text.size()) {
            Fail("short \\u escape");
        }
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = _text[_at++];
            v <<= 4;
            if (h >= '0' && h <= '9') {
                v |= static_cast<uint32_t>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                v |= static_cast<uint32_t>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                v |= static_cast<uint32_t>(h - 'A' + 10);
            } else {
                Fail("bad \\u escape");
            }
        }
        return v;
    }

    // Turns one escape, or a surrogate pair written as two, into a single code point. A half
    // without its partner throws, so AppendUtf8 is never handed a surrogate.
    uint32_t CodePoint() {
        const uint32_t first = Hex4();
        if (first >= 0xD800 && first < 0xDC00) {
            if (_text.substr(_at, 2) != "\\u") {
                Fail("lone surrogate");
            }
            _at += 2;
            const uint32_t second = Hex4();
            if (second < 0xDC00 || second >= 0xE000) {
                Fail("lone surrogate");
            }
            // Each half carries ten bits. For D83C and DF55: 0x3C shifted left by ten is 0xF000,
            // plus 0x355, plus 0x10000, gives 0x1F355.
            return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
        }
        if (first >= 0xDC00 && first < 0xE000) {
            Fail("lone surrogate");
        }
        return first;
    }

    // Picks one to four bytes by the size of cp. The lead byte holds the top bits and each
    // following byte six more, marked with 0x80. CodePoint yields at most 0x10FFFF, so four bytes
    // are enough.
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // For 0xE9 the top bits are 3 and the low six are 0x29, giving the bytes C3 A9.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // For 0x1F355 the four bytes are F0 9F 8D 95.
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string_view _text;
    // Never passes the size of the text: each step forward follows a bounds check or a match. The
    // calls to substr rely on this, as it throws for an offset beyond the end.
    size_t _at = 0;
};

}  // namespace

// Goes from Base64 to bytes, to an object graph, to JSON text. Read also calls it just for its
// exceptions and drops the text.
std::string StoreDocument::DecodeRecord(std::string_view base64) {
    std::vector<uint8_t> bytes = Base64::Decode(base64);
    // The graph and its text share one budget.
    MemoryBudget budget = MemoryBudget::ForInput(bytes.size());
    nrbf::Graph graph = nrbf::NrbfReader::Read(bytes, budget);
    return RecordJson::Render(graph, budget);
}

// Runs the stream version into memory, so both give the same text.
std::string StoreDocument::Write(const Values& values) {
    std::ostringstream out;
    Write(values, out);
    return out.str();
}

// Lays out the JSON by hand, in the order of the map, which is sorted by key; equal stores
// therefore give equal documents.
void StoreDocument::Write(const Values& values, std::ostream& out) {
    out << "{\n  \"format\": \"" << FORMAT << "\",\n  \"version\": " << VERSION
        << ",\n  \"keys\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        // The separator is written before each entry, not after it, so no comma trails the last
        // one, which Read would refuse.
        out << (first ? "\n    " : ",\n    ") << RecordJson::Quote(key) << ": ";
        first = false;
        if (const auto* number = std::get_if<int32_t>(&value)) {
            out << *number;
        } else {
            out << RecordJson::Quote(std::get<std::string>(value));
        }
    }
    // With no entries the brace closes on the same line, giving "keys": {}; otherwise it goes on a
    // line of its own.
    out << (first ? "}\n}\n" : "\n  }\n}\n");
}

// Works in two passes: the whole text is parsed into values first, then the entries named in
// records are checked. Any failure throws before the return, so the caller gets a complete map or
// none.
StoreDocument::Values StoreDocument::Read(std::string_view text,
                                          std::span<const RecordKind> records) {
    Reader in(text);
    Values values;
    // Members may come in any order, so these flags remember what was met and are judged only once
    // the document has ended.
    bool formatSeen = false;
    bool keysSeen = false;
    in.Expect('{');
    if (!in.Take('}')) {
        do {
            const std::string member = in.String();
            in.Expect(':');
            if (member == "format") {
                if (in.String() != FORMAT) {
                    in.Fail(std::string("not a ") + FORMAT + " document");
                }
                formatSeen = true;
            } else if (member == "version") {
                const int32_t version = in.Integer();
                if (version != VERSION) {
                    in.Fail("version " + std::to_string(version) +
                            " is not known to this program (it reads version " +
                            std::to_string(VERSION) + ")");
                }
            } else if (member == "keys") {
                keysSeen = true;
                in.Expect('{');
                if (!in.Take('}')) {
                    do {
                        std::string key = in.String();
                        in.Expect(':');
                        // Emplace would quietly keep the first of two equal keys, so the
                        // repetition is refused before the second value is read.
                        if (values.contains(key)) {
                            in.Fail("key " + RecordJson::Quote(key) + " given twice");
                        }
                        // The first character decides the type. Anything but a quote goes to
                        // Integer, so true, null or a nested object under "keys" fails as not
                        // being a number.
                        if (in.Peek() == '"') {
                            values.emplace(std::move(key), in.String());
                        } else {
                            values.emplace(std::move(key), in.Integer());
                        }
                    } while (in.Take(','));
                    in.Expect('}');
                }
            } else {
                in.Skip();
            }
        } while (in.Take(','));
        in.Expect('}');
    }
    if (!in.AtEnd()) {
        in.Fail("text after the document");
    }
    if (!formatSeen || !keysSeen) {
        // Thrown directly, not through Fail, because a member that is absent has no line to
        // report.
        throw FormatError(std::string("not a ") + FORMAT + " document (no \"format\" or \"keys\")");
    }
    // Every record must load in the game before anything is written.
    for (const auto& [key, value] : values) {
        const RecordKind* kind = nullptr;
        for (const RecordKind& k : records) {
            if (key == k.key) {
                kind = &k;
            }
        }
        // A key that is not among the records is an ordinary preference, and either type of value
        // is fine for it.
        if (kind == nullptr) {
            continue;
        }
        const auto* record = std::get_if<std::string>(&value);
        if (record == nullptr) {
            throw FormatError(key + ": a record must be Base64 text, not a number");
        }
        try {
            // Two checks: the generic reader must be able to render the record, then the record's
            // own check must accept it. The bytes decoded for the second are a temporary that
            // lives until check returns, so the span stays valid during the call.
            DecodeRecord(*record);
            kind->check(Base64::Decode(*record));
        } catch (const FormatError& error) {
            // Puts the key in front of the message, since the inner error knows only the record's
            // content and not which entry it came from.
            throw FormatError(key + ": " + error.what());
        }
    }
    return values;
}
