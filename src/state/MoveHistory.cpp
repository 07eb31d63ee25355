// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/MoveHistory.h"

#include <algorithm>
#include <optional>

#include "platform/PreferenceStore.h"

namespace {

// The stored text, version 1:
//   1|<grid>|<cursor>|<step>;<step>;...
// grid: every cell, x outer and y inner, joined by ","; a clue starts with
// "*". A cell is its value digit, then ":" and its mark digits when it has
// marks ("0:41" is an empty cell marked 4 then 1). A step is its changes
// joined by ","; a change is "x.y.<cell before>.<cell after>".
constexpr std::string_view VERSION = "1";

// Value and marks take one character each, so both must lie in 0 to 9: a 10 would come out as ':',
// the separator of the marks.
void Put(std::string& out, const MoveHistory::Cell& cell) {
    out += static_cast<char>('0' + cell.value);
    if (!cell.marks.empty()) {
        out += ':';
        for (int32_t mark : cell.marks) {
            out += static_cast<char>('0' + mark);
        }
    }
}

// Empty text gives no parts, but empty parts between or after separators are kept: "a;;b" gives
// three and "a;" gives two. Decode relies on this to notice missing pieces. The parts are views
// into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (text.empty()) {
        return parts;
    }
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::optional<int32_t> Digit(char c, int32_t max) {
    if (c < '0' || c > '9' || c - '0' > max) {
        return std::nullopt;
    }
    return c - '0';
}

// Accepts what Put writes for an empty cell with or without marks and for a filled cell without
// them. "0:" is refused for its missing marks, "5:4" because a filled cell may not carry marks,
// and "0:44" for the repeated mark. The order of the marks is kept as written.
std::optional<MoveHistory::Cell> ParseCell(std::string_view text, int32_t max) {
    if (text.empty()) {
        return std::nullopt;
    }
    MoveHistory::Cell cell;
    auto value = Digit(text[0], max);
    if (!value) {
        return std::nullopt;
    }
    cell.value = *value;
    if (text.size() == 1) {
        return cell;
    }
    if (text[1] != ':' || text.size() == 2 || cell.value != 0) {
        return std::nullopt;
    }
    for (char c : text.substr(2)) {
        auto mark = Digit(c, max);
        if (!mark || *mark == 0 ||
            std::find(cell.marks.begin(), cell.marks.end(), *mark) != cell.marks.end()) {
            return std::nullopt;
        }
        cell.marks.push_back(*mark);
    }
    return cell;
}

// Reads a plain decimal number from 0 to max, with no sign or spaces. The limit of four characters
// keeps n at 9999 or less, so the sum cannot overflow however long the text is.
std::optional<int32_t> Number(std::string_view text, int32_t max) {
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    int32_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    return n <= max ? std::optional<int32_t>(n) : std::nullopt;
}

// Encode writes this text and Decode compares it with that of the grid at hand, so values, marks,
// mark order and clues must all match for the stored steps to be used.
std::string GridText(const SudokuGame& game) {
    std::string out;
    const MoveHistory::Cells cells = MoveHistory::Capture(game);
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            if (!out.empty()) {
                out += ',';
            }
            if (game.IsClue(x, y)) {
                out += '*';
            }
            // The index follows the order of Capture, x outer and y inner: with a height of 9,
            // cell (2, 3) is at 2 * 9 + 3 = 21.
            Put(out, cells[static_cast<size_t>(x) * static_cast<size_t>(game.Height()) +
                           static_cast<size_t>(y)]);
        }
    }
    return out;
}

}  // namespace

MoveHistory::Cells MoveHistory::Capture(const SudokuGame& game) {
    Cells cells;
    cells.reserve(static_cast<size_t>(game.Width()) * static_cast<size_t>(game.Height()));
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            cells.push_back({game.Get(x, y), game.GetPencils(x, y)});
        }
    }
    return cells;
}

// Adds a step after the cursor; an empty step is refused and leaves the undone steps available for
// redo.
bool MoveHistory::Record(Step step) {
    if (step.empty()) {
        return false;
    }
    // Steps from the cursor on were undone and no longer follow from the grid once a new move is
    // made. With five steps and the cursor at 3, two are dropped and the new one becomes the
    // fourth.
    _steps.erase(_steps.begin() + static_cast<std::ptrdiff_t>(_cursor), _steps.end());
    _steps.push_back(std::move(step));
    // At the limit the oldest step gives way, so the cursor is set from the size after this and
    // not before.
    if (_steps.size() > LIMIT) {
        _steps.pop_front();
    }
    _cursor = _steps.size();
    return true;
}

MoveHistory::Step MoveHistory::Undo(SudokuGame& game) {
    if (!CanUndo()) {
        return {};
    }
    // The cursor counts the steps in force, so the last of them sits just below it. It moves down
    // first, and the step stays in the list for Redo. The caller gets a copy of it.
    const Step& step = _steps[--_cursor];
    game.Revert(step);
    return step;
}

MoveHistory::Step MoveHistory::Redo(SudokuGame& game) {
    if (!CanRedo()) {
        return {};
    }
    // The mirror of Undo: the step at the cursor is the first undone one, and the cursor moves
    // past it after the lookup.
    const Step& step = _steps[_cursor++];
    game.Replay(step);
    return step;
}

void MoveHistory::Clear() {
    _steps.clear();
    _cursor = 0;
}

// Undone steps are written as well, and the cursor tells them apart, so redo still works after a
// load.
std::string MoveHistory::Encode(const SudokuGame& game) const {
    std::string out(VERSION);
    out += '|';
    out += GridText(game);
    out += '|';
    out += std::to_string(_cursor);
    out += '|';
    for (size_t s = 0; s < _steps.size(); ++s) {
        if (s > 0) {
            out += ';';
        }
        for (size_t c = 0; c < _steps[s].size(); ++c) {
            const Change& change = _steps[s][c];
            if (c > 0) {
                out += ',';
            }
            out += std::to_string(change.x) + '.' + std::to_string(change.y) + '.';
            Put(out, change.before);
            out += '.';
            Put(out, change.after);
        }
    }
    return out;
}

// All or nothing: a fault anywhere in the text gives an empty history instead of the steps read so
// far.
MoveHistory MoveHistory::Decode(std::string_view text, const SudokuGame& game) {
    const std::vector<std::string_view> parts = Split(text, '|');
    // A missing record arrives here as empty text, which splits into no parts. The steps hold cell
    // contents from before and after each change, so they fit just the grid they were saved with.
    if (parts.size() != 4 || parts[0] != VERSION || parts[1] != GridText(game)) {
        return {};
    }
    // A history longer than any this game writes is damaged: refused before
    // a single step is parsed, however long it is. A step changes each cell
    // once at most.
    const auto cells = static_cast<size_t>(game.Width()) * static_cast<size_t>(game.Height());
    // Separators number one less than the parts they divide: LIMIT steps have LIMIT - 1
    // semicolons, so LIMIT of them already mean a step too many.
    if (static_cast<size_t>(std::count(parts[3].begin(), parts[3].end(), ';')) >= LIMIT ||
        static_cast<size_t>(std::count(parts[3].begin(), parts[3].end(), ',')) >= LIMIT * cells) {
        return {};
    }
    const int32_t max = game.Logic() != nullptr ? game.Logic()->MaxValue() : 9;
    MoveHistory history;
    // A history without steps has empty text here, which skips the loop and is valid with a cursor
    // of 0.
    for (std::string_view stepText : Split(parts[3], ';')) {
        Step step;
        for (std::string_view changeText : Split(stepText, ',')) {
            const std::vector<std::string_view> fields = Split(changeText, '.');
            if (fields.size() != 4) {
                return {};
            }
            auto x = Number(fields[0], game.Width() - 1);
            auto y = Number(fields[1], game.Height() - 1);
            auto before = ParseCell(fields[2], max);
            auto after = ParseCell(fields[3], max);
            // A change that changes nothing is a cut-off text.
            if (!x || !y || !before || !after || *before == *after) {
                return {};
            }
            step.push_back({*x, *y, *before, *after});
        }
        // An empty step comes from a doubled or trailing ';'.
        if (step.empty() || step.size() > cells) {
            return {};
        }
        history._steps.push_back(std::move(step));
    }
    // Read after the steps because their number is its upper bound. A cursor equal to that number
    // is valid and means nothing is left to redo.
    auto cursor = Number(parts[2], static_cast<int32_t>(history._steps.size()));
    if (!cursor) {
        return {};
    }
    history._cursor = static_cast<size_t>(*cursor);
    return history;
}

std::string MoveHistory::Key(int32_t modeId) {
    return "history/" + std::to_string(modeId);
}

// The history is stored under the given key, or under the mode's id when there is none. Save must
// be given the same key for Load to find it, and a game without a mode gets an empty history even
// when a key is given.
MoveHistory MoveHistory::Load(platform::PreferenceStore& store, const SudokuGame& game,
                              std::optional<int32_t> key) {
    if (game.Mode() == nullptr) {
        return {};
    }
    return Decode(store.GetString(Key(key.value_or(game.Mode()->id))), game);
}

void MoveHistory::Save(platform::PreferenceStore& store, const SudokuGame& game,
                       std::optional<int32_t> key) const {
    if (game.Mode() == nullptr) {
        return;
    }
    store.SetString(Key(key.value_or(game.Mode()->id)), Encode(game));
}

void MoveHistory::Delete(platform::PreferenceStore& store, int32_t modeId) {
    store.DeleteKey(Key(modeId));
}
