#include "screens/menu/ModeScreenController.h"

#include <algorithm>

#include "app/BackgroundManager.h"
#include "app/ContentStore.h"
#include "app/Main.h"
#include "app/PanScreenViewManager.h"
#include "app/TemplateStore.h"
#include "popups/Popup.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/StarContainer.h"
#include "screens/menu/ModeSelectScreenController.h"
#include "screens/menu/ModeUI.h"
#include "state/StateManager.h"
#include "stats/Analytics.h"
#include "toppings/TextUtility.h"

namespace {

class Confirmation final : public IDiscardPopupDelegate {
  public:
    explicit Confirmation(const ModeInfo& mode) : _mode(mode) {}
    void HandleConfirmClick() override {
        Analytics::Track("Puzzle_cancelled", {{"difficulty", _mode.name}});
        ModeScreenController::NewBoard(_mode);
    }

  private:
    // A record of the mode table, which lives as long as the program.
    const ModeInfo& _mode;
};

}  // namespace

void ModeScreenController::Initialize(std::any data) {
    if (auto* mode = std::any_cast<const ModeInfo*>(&data)) {
        _mode = *mode;
    }
    if (_mode == nullptr) {
        // Every caller passes a mode; without one there is nothing to show.
        _mode = Modes::GetMode(Modes::SUDOKU_9x9_EASY);
    }
    const std::vector<int32_t> times = state()->highscore->GetHighscores(_mode->id).highscores;

    PanScreenViewManager::nextDirection = {1, 0};
    _ui = dynamic_cast<ModeUI*>(
        PanScreenViewManager::manager->ShowScreen(TemplateStore::store->modeUI.get()));
    BackgroundManager::manager->ShowScreen(&ContentStore::store->menuBackground);
    if (!_ui) {
        return;
    }
    ModeUI& ui = *_ui;
    if (ui.titleText) {
        ui.titleText->text = _mode->name;
    }
    OnClick(ui.backButton.get(), [this] { HandleBackClick(); });
    OnClick(ui.resumeButton.get(), [this] { HandleResumeClick(); });
    OnClick(ui.newButton.get(), [this] { HandleNewClick(); });

    if (ui.resumeButton) {
        ui.resumeButton->sceneObject()->SetActive(CurrentGame(_mode->id) != nullptr);
    }

    // A template with fewer star rows than time rows leaves those rows
    // without stars rather than reading past the end.
    for (size_t i = 0; i < ui.highscores.size(); ++i) {
        StarContainer* row = i < ui.stars.size() ? ui.stars[i].get() : nullptr;
        engine::Text* label = ui.highscores[i].get();
        if (i < times.size()) {
            if (label != nullptr) {
                label->text = TextUtility::TimeSpanText(times[i]);
            }
            if (row != nullptr) {
                row->Setup(Modes::GetStar(_mode->id, times[i]));
            }
        } else {
            if (label != nullptr) {
                label->text = NO_TIME;
            }
            if (row != nullptr) {
                row->Setup(0);
            }
        }
    }
}

void ModeScreenController::HandleBackClick() {
    Main::TransitionTo<ModeSelectScreenController>();
}

void ModeScreenController::HandleResumeClick() {
    if (std::shared_ptr<SudokuGame> game = CurrentGame(_mode->id)) {
        Main::TransitionTo<BoardScreenController>(std::move(game));
        return;
    }
    HandleNewClick();
}

void ModeScreenController::HandleNewClick() {
    if (CurrentGame(_mode->id) != nullptr) {
        Popup::Show(TemplateStore::store->discardPopup.get(), DiscardConfirmation(*_mode));
        return;
    }
    NewBoard();
}

void ModeScreenController::HandleConfirmClick() {
    DiscardConfirmation(*_mode)->HandleConfirmClick();
}

void ModeScreenController::NewBoard() {
    NewBoard(*_mode);
}

void ModeScreenController::NewBoard(const ModeInfo& mode) {
    // In the frame of the click: the slide to the board starts with it.
    Board clues = SudokuGenerator::GenerateBoard(*mode.logic, mode.difficulty);
    Main::TransitionTo<BoardScreenController>(std::make_shared<SudokuGame>(mode, std::move(clues)));
}

std::shared_ptr<SudokuGame> ModeScreenController::CurrentGame(int32_t modeId) {
    StateManager* s = state();
    if (s == nullptr || s->board == nullptr || s->board->GetCurrentBoard(modeId) == nullptr) {
        return nullptr;
    }
    // GetCurrentBoard has attached the game to its mode; hand over the
    // state's own object, so that play goes on in the saved game.
    const auto& boards = s->board->model().boards;
    const auto it = boards.find(modeId);
    return it != boards.end() ? it->second : nullptr;
}

std::shared_ptr<IDiscardPopupDelegate> ModeScreenController::DiscardConfirmation(
    const ModeInfo& mode) {
    return std::make_shared<Confirmation>(mode);
}
