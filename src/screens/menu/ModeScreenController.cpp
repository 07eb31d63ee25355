// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/ModeScreenController.h"

#include <algorithm>

#include "app/ContentStore.h"
#include "app/Routes.h"
#include "app/TemplateStore.h"
#include "platform/Translate.h"
#include "popups/DiscardPopup.h"
#include "popups/Popup.h"
#include "puzzle/GameGrade.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "screens/board/StarContainer.h"
#include "screens/menu/ModeUI.h"
#include "state/StateManager.h"
#include "stats/Analytics.h"
#include "toppings/TextUtility.h"

namespace {

class Confirmation final : public IDiscardPopupDelegate {
  public:
    Confirmation(Services& services, const ModeInfo& mode) : _services(services), _mode(mode) {}
    void HandleConfirmClick() override {
        _services.analytics.Track("Puzzle_cancelled", {{"difficulty", _mode.name}});
        ModeScreenController::NewBoard(_services, _mode);
    }

  private:
    // The popup that keeps this lives no longer than the game.
    Services& _services;
    // A record of the mode table, which lives as long as the program.
    const ModeInfo& _mode;
};

}  // namespace

void ModeScreenController::Initialize(const Args& args) {
    _mode = args.mode;
    if (_mode == nullptr) {
        // Every caller passes a mode; without one there is nothing to show.
        _mode = Modes::GetMode(Modes::SUDOKU_9x9_EASY);
    }
    const std::vector<int32_t> times = state()->highscore->GetHighscores(_mode->id).highscores;

    Services& s = services();
    _ui = ShowView<ModeUI>(s.store.modeUI.get(), {1, 0}, &s.content.menuBackground);
    if (!_ui) {
        return;
    }
    ModeUI& ui = *_ui;
    if (ui.titleText) {
        ui.titleText->text = platform::Tr(_mode->name.c_str());
    }
    OnClick(ui.backButton.get(), [this] { HandleBackClick(); });
    OnClick(ui.resumeButton.get(), [this] { HandleResumeClick(); });
    OnClick(ui.newButton.get(), [this] { HandleNewClick(); });

    const std::shared_ptr<SudokuGame> current = CurrentGame(s.state, _mode->id);
    if (ui.resumeButton) {
        ui.resumeButton->sceneObject()->SetActive(current != nullptr);
    }
    if (engine::Text* grade = ui.gradeText.get()) {
        // Graded here rather than kept in the save: it costs a fraction of
        // a millisecond and old saves hold no grade.
        grade->sceneObject()->SetActive(current != nullptr);
        grade->text = current
                          ? platform::Fill(platform::Tr("Needs: %s"),
                                           {platform::Tr(GradeTitle(GradeGame(*current)).c_str())})
                          : "";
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
    if (services().routes.home) {
        services().routes.home();
    }
}

void ModeScreenController::HandleResumeClick() {
    if (std::shared_ptr<SudokuGame> game = CurrentGame(services().state, _mode->id)) {
        if (services().routes.board) {
            services().routes.board(std::move(game));
        }
        return;
    }
    HandleNewClick();
}

void ModeScreenController::HandleNewClick() {
    if (CurrentGame(services().state, _mode->id) != nullptr) {
        Popup::Show(services(), services().store.discardPopup.get(),
                    DiscardPopupArgs{DiscardConfirmation(services(), *_mode), {}});
        return;
    }
    NewBoard();
}

void ModeScreenController::HandleConfirmClick() {
    DiscardConfirmation(services(), *_mode)->HandleConfirmClick();
}

void ModeScreenController::NewBoard() {
    NewBoard(services(), *_mode);
}

void ModeScreenController::NewBoard(Services& services, const ModeInfo& mode) {
    // In the frame of the click: the slide to the board starts with it.
    Board clues = SudokuGenerator::GenerateBoard(*mode.logic, mode.difficulty);
    if (services.routes.board) {
        services.routes.board(std::make_shared<SudokuGame>(mode, std::move(clues)));
    }
}

std::shared_ptr<SudokuGame> ModeScreenController::CurrentGame(StateManager& state, int32_t modeId) {
    StateManager* s = &state;
    if (s->board == nullptr || s->board->GetCurrentBoard(modeId) == nullptr) {
        return nullptr;
    }
    // GetCurrentBoard has attached the game to its mode; hand over the
    // state's own object, so that play goes on in the saved game.
    const auto& boards = s->board->model().boards;
    const auto it = boards.find(modeId);
    return it != boards.end() ? it->second : nullptr;
}

std::shared_ptr<IDiscardPopupDelegate> ModeScreenController::DiscardConfirmation(
    Services& services, const ModeInfo& mode) {
    return std::make_shared<Confirmation>(services, mode);
}
