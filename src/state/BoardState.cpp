#include "state/BoardState.h"

#include "puzzle/SudokuGame.h"
#include "save/Save.h"
#include "state/SudokuGameSerializer.h"

void BoardState::Load(::Save& save) {
    _model = save.Load<Model>(RECORD).value_or(Model());
    _model.Validate();
}

void BoardState::Save(::Save& save) {
    save.Store(RECORD, _model);
}

SudokuGame* BoardState::GetCurrentBoard(int32_t modeId) {
    auto it = _model.boards.find(modeId);
    if (it == _model.boards.end() || it->second == nullptr) {
        return nullptr;
    }
    return it->second->Load() ? it->second.get() : nullptr;
}

void BoardState::SaveCurrentBoard(int32_t modeId, std::shared_ptr<SudokuGame> game) {
    _model.boards[modeId] = std::move(game);
}

void BoardState::ClearBoard(int32_t modeId) {
    _model.boards.erase(modeId);
}
