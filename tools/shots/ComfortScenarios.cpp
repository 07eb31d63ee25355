// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComfortScenarios.h"

#include "BoardSetup.h"

#include <memory>

#include "app/TemplateStore.h"
#include "engine/input/PointerEvents.h"
#include "popups/Popup.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "screens/board/BoardScreenController.h"
#include "state/ComfortSettings.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"

namespace {

// About half played, with marks on a few empty tiles.
std::shared_ptr<SudokuGame> HalfPlayed() {
    // Both marks come from the solution, so the right value is among them. On (1, 0) the solution
    // is 2 and the marks are 2 and 3; where it is 9, the remainder wraps the second mark round to
    // 1.
    const Board full = SolvedGrid();
    auto game = HalfPlayedGrid();
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (game->Get(x, y) == 0 && (x + y) % 3 == 1) {
                game->AddPencil(x, y, full(x, y));
                game->AddPencil(x, y, full(x, y) % 9 + 1);
            }
        }
    }
    game->SetDuration(412);
    return game;
}

// Writes to the running game's state, so the game must have started. The scenarios here call it
// before they open the popup or the board, which then comes up with the settings in place.
void Set(const ComfortSettings& settings) {
    settings.Write(RunningServices().state);
}

BoardScreenController& Open(GameHarness& game) {
    return OpenBoard(game, HalfPlayed());
}

engine::Vector2 At(engine::SceneObject* o) {
    return engine::SceneDriver::CenterOf(o);
}

}  // namespace

// Each entry prepares a freshly started game, so the steps assume the home screen and no earlier
// scenario. Those that place a topping lean on two cells of the half-played grid: (0, 0), a clue
// holding 1, and (1, 0), which is empty but for its marks.
std::vector<Scenario> ComfortScenarios() {
    return {
        {"comforts-settings", "the comforts page of the settings: five switches, two turned on",
         [](GameHarness& game) {
             ComfortSettings s;
             s.toppingDigits = true;
             s.tapToPlace = true;
             Set(s);
             // Lets the home screen's entrance finish before the popup goes over it.
             game.Advance(1.6f);
             Popup::Show(RunningServices(), RunningServices().store.settingPopup.get());
             game.Advance(0.8f);
             // Without the button in the scene the tap is left out, and the picture is of the
             // settings popup itself.
             if (game.driver.Find("ComfortsButton") != nullptr) {
                 game.Tap("ComfortsButton");
                 game.Advance(0.8f);
             }
         }},
        {"comforts-same-topping",
         "a selected tile holding a topping: the tiles with the same topping in gold with a ring "
         "of dots, its marks ringed, beside the row, column and box highlight",
         [](GameHarness& game) {
             BoardScreenController& c = Open(game);
             game.driver.Tap(At(c.ui()->GetTileView(0, 0)->sceneObject()));
             game.Advance(0.2f);
         }},
        {"comforts-undo",
         "after a placement and its undo: the tile empty again, the redo button lit",
         [](GameHarness& game) {
             BoardScreenController& c = Open(game);
             BoardUI& ui = *c.ui();
             game.driver.Drag(At(ui.GetContainer(4)->sceneObject()),
                              At(ui.GetTileView(1, 0)->sceneObject()), 6);
             game.Advance(0.7f);
             // The placement has to settle first, as the wait above allows, so that the undo has a
             // finished move to take back.
             game.Tap("UndoButton");
             game.Advance(0.3f);
         }},
        {"comforts-digits",
         "digits on every topping of the board, the trays and the marks, and a conflict with "
         "its outline and warning badge",
         [](GameHarness& game) {
             ComfortSettings s;
             s.toppingDigits = true;
             Set(s);
             BoardScreenController& c = Open(game);
             BoardUI& ui = *c.ui();
             // The conflict is made on purpose: (0, 0) holds 1, and the same value is dropped on
             // (1, 0) in the same row.
             game.driver.Drag(At(ui.GetContainer(c.game()->Get(0, 0))->sceneObject()),
                              At(ui.GetTileView(1, 0)->sceneObject()), 6);
             game.Advance(0.7f);
         }},
        {"comforts-tap-to-place",
         "tap to place: a tile selected and filled by a tap on a tray, the notes switch on the "
         "rim beside the clear button, switched on",
         [](GameHarness& game) {
             ComfortSettings s;
             s.tapToPlace = true;
             Set(s);
             BoardScreenController& c = Open(game);
             BoardUI& ui = *c.ui();
             game.driver.Tap(At(ui.GetTileView(2, 1)->sceneObject()));
             game.driver.Tap(At(ui.GetContainer(SolvedGrid()(2, 1))->sceneObject()));
             game.Tap("NotesButton");
             game.Advance(0.3f);
         }},
        {"comforts-drag-ghost",
         "a finger carrying a topping over a filled tile: the topping floats a tile above the "
         "finger and its ghost waits on the empty neighbour that would take it",
         [](GameHarness& game) {
             // The flag is static and so outlives this game. It is set before the press, so that
             // the whole drag counts as a finger's.
             engine::Input::SetPointerIsTouch(true);
             BoardScreenController& c = Open(game);
             BoardUI& ui = *c.ui();
             // (0, 0) is a clue; released right of its centre, the drop
             // goes to (1, 0), which is empty.
             const engine::Rect r = ui.GetTileView(0, 0)->rectTransform()->screenRect();
             // Any tray would serve, since the topping is carried and not placed.
             const engine::Vector2 from = At(ui.GetContainer(3)->sceneObject());
             const engine::Vector2 to{r.x + r.width * 0.85f, r.y + r.height * 0.5f};
             game.driver.Press(from);
             // Six even moves from the tray; at i = 6 the fraction is 1 and the pointer stands
             // exactly on the goal. There is no release afterwards, because letting go would drop
             // the topping and end the ghost.
             for (int i = 1; i <= 6; ++i) {
                 const float t = static_cast<float>(i) / 6;
                 game.driver.MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
             }
             game.Advance(0.1f);
             // Put back for the scenarios that run later in the same process. It comes after the
             // last advance, so no frame of this drag sees a mouse.
             engine::Input::SetPointerIsTouch(false);
         }},
        {"hint-step",
         "a hint shown: its tiles outlined, its sentence under the timer, the button asking to "
         "apply it for 25 coins",
         [](GameHarness& game) {
             // A third of the tiles open, the rest given: one solution, so
             // the hint reasons rather than points at a wrong topping.
             Board clues = SolvedGrid();
             for (int x = 0; x < 9; ++x) {
                 for (int y = 0; y < 9; ++y) {
                     // Opens three cells in each row and each column, 27 in all. In the top row x
                     // * 7 % 9 is below 3 for x = 0, 4 and 8 (0, 1 and 2).
                     if ((x * 7 + y * 3) % 9 < 3) {
                         clues(x, y) = 0;
                     }
                 }
             }
             OpenBoard(game, std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM),
                                                          clues));
             game.Tap("HintButton");
             game.Advance(0.3f);
         }},
        {"hint-wrong-topping",
         "a hint pointing at a wrong topping: the tile outlined and the sentence naming it",
         [](GameHarness& game) {
             BoardScreenController& c = Open(game);
             BoardUI& ui = *c.ui();
             // The tray of a value that does not belong on (1, 0).
             const int wrong = SolvedGrid()(1, 0) % 9 + 1;
             game.driver.Drag(At(ui.GetContainer(wrong)->sceneObject()),
                              At(ui.GetTileView(1, 0)->sceneObject()), 6);
             game.Advance(0.7f);
             game.Tap("HintButton");
             game.Advance(0.3f);
         }},
    };
}
