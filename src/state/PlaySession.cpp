// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/PlaySession.h"

#include <utility>

#include "platform/PreferenceStore.h"

namespace {

// The clues of the grid, so that a count read back belongs to this grid and
// not to an earlier one of the mode.
std::string CluesText(const SudokuGame& game) {
    // One character per cell, x outer and y inner: a clue as its value added to '0', any other
    // cell as a dot. Player values stay out of the text, so it remains the same while the grid is
    // being filled.
    std::string text;
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            text += game.IsClue(x, y) ? static_cast<char>('0' + game.Get(x, y)) : '.';
        }
    }
    return text;
}

}  // namespace

// The history is read through _game, not `game`, whose pointer has been moved out by then. This
// relies on _game being declared before _history in the class.
PlaySession::PlaySession(std::shared_ptr<SudokuGame> game, platform::PreferenceStore& store,
                         std::optional<int32_t> key)
    : _game(std::move(game)),
      _store(store),
      _key(key),
      _history(MoveHistory::Load(store, *_game, key)) {
    if (_game->Mode() != nullptr) {
        // "<count>|<clues>"; anything else counts none.
        const std::string text = _store.GetString(HintsKey(Key()));
        const size_t bar = text.find('|');
        // The bar must follow one to four digits, which also keeps std::stoi within range: "12|"
        // plus matching clues has its bar at 2 and counts 12 hints.
        if (bar != std::string::npos && bar > 0 && bar <= 4 &&
            text.substr(bar + 1) == CluesText(*_game) &&
            text.find_first_not_of("0123456789") == bar) {
            _hints = std::stoi(text.substr(0, bar));
        }
    }
}

int32_t PlaySession::Key() const {
    // The mode is tested even when a key was given, because value_or evaluates its argument either
    // way. Without key or mode the answer is -1.
    return _key.value_or(_game->Mode() != nullptr ? _game->Mode()->id : -1);
}

std::string PlaySession::HintsKey(int32_t modeId) {
    return "hints/" + std::to_string(modeId);
}

void PlaySession::CountHint() {
    ++_hints;
    // A grid without a mode counts its hints in memory only.
    if (_game->Mode() != nullptr) {
        _store.SetString(HintsKey(Key()), std::to_string(_hints) + "|" + CluesText(*_game));
    }
}

Step PlaySession::Do(const Move& move) {
    if (_finished) {
        return {};
    }
    Step step = _game->Apply(move);
    // While holding, the step joins _held and nothing is recorded yet; the caller still gets this
    // move's own step, not the joined one.
    if (_holding) {
        _held = JoinSteps(_held, step);
    } else {
        Record(step);
    }
    return step;
}

void PlaySession::Hold() {
    // A hold still open is recorded first, so its step does not run into the new one.
    Release();
    _holding = true;
}

void PlaySession::Release() {
    if (!_holding) {
        return;
    }
    _holding = false;
    // The exchange leaves _held empty for the next hold.
    Record(std::exchange(_held, {}));
}

void PlaySession::Record(Step step) {
    // An empty step records nothing, so a refused move causes no store write.
    if (!_finished && _history.Record(std::move(step))) {
        _history.Save(_store, *_game, _key);
    }
}

Step PlaySession::Undo() {
    // Held moves have changed the grid but are not in the history yet, so undoing an older step
    // now would apply it to cells it does not match.
    return _holding || _finished ? Step{} : Saved(_history.Undo(*_game));
}

Step PlaySession::Redo() {
    return _holding || _finished ? Step{} : Saved(_history.Redo(*_game));
}

Step PlaySession::Saved(Step step) {
    if (!step.empty()) {
        _history.Save(_store, *_game, _key);
    }
    return step;
}

void PlaySession::Finish() {
    if (_finished) {
        return;
    }
    _finished = true;
    // The open hold is dropped without being recorded, and a later Release does nothing. _hints is
    // left alone, so hintsUsed still answers after the win.
    _holding = false;
    _held.clear();
    _history.Clear();
    if (_game->Mode() != nullptr) {
        MoveHistory::Delete(_store, Key());
        _store.DeleteKey(HintsKey(Key()));
    }
}
