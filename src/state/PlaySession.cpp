#include "state/PlaySession.h"

#include <utility>

PlaySession::PlaySession(std::shared_ptr<SudokuGame> game, platform::PreferenceStore& store)
    : _game(std::move(game)), _store(store), _history(MoveHistory::Load(store, *_game)) {}

Step PlaySession::Do(const Move& move) {
    if (_finished) {
        return {};
    }
    Step step = _game->Apply(move);
    if (_holding) {
        _held = JoinSteps(_held, step);
    } else {
        Record(step);
    }
    return step;
}

void PlaySession::Hold() {
    Release();
    _holding = true;
}

void PlaySession::Release() {
    if (!_holding) {
        return;
    }
    _holding = false;
    Record(std::exchange(_held, {}));
}

void PlaySession::Record(Step step) {
    if (!_finished && _history.Record(std::move(step))) {
        _history.Save(_store, *_game);
    }
}

Step PlaySession::Undo() {
    if (_holding || _finished) {
        return {};
    }
    Step step = _history.Undo(*_game);
    if (!step.empty()) {
        _history.Save(_store, *_game);
    }
    return step;
}

Step PlaySession::Redo() {
    if (_holding || _finished) {
        return {};
    }
    Step step = _history.Redo(*_game);
    if (!step.empty()) {
        _history.Save(_store, *_game);
    }
    return step;
}

void PlaySession::Finish() {
    if (_finished) {
        return;
    }
    _finished = true;
    _holding = false;
    _held.clear();
    _history.Clear();
    if (_game->Mode() != nullptr) {
        MoveHistory::Delete(_store, _game->Mode()->id);
    }
}
