// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardScenarios.h"

#include "BoardSetup.h"

#include <memory>

#include "app/Routes.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyNames.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"

namespace {

// About half played, some minutes in.
std::shared_ptr<SudokuGame> HalfPlayed() {
    auto game = HalfPlayedGrid();
    // The duration is in seconds: 157 shows as 2 minutes 37 seconds of play.
    game->SetDuration(157);
    return game;
}

engine::Vector2 At(engine::SceneObject* o) {
    return engine::SceneDriver::CenterOf(o);
}

// Carries a topping from the tray of `value` to the tile at (x, y), centre to centre. The drag
// goes through the scene driver, so the board has to be open and laid out already.
void DragOnto(GameHarness& game, BoardUI& ui, int value, int x, int y) {
    game.driver.Drag(At(ui.GetContainer(value)->sceneObject()),
                     At(ui.GetTileView(x, y)->sceneObject()), 6);
}

// An Easy grid 45 s in with only its last tile empty.
std::shared_ptr<SudokuGame> LastTileLeft() {
    Board clues = SolvedGrid();
    // Coordinates count from 0 and 0 stands for an empty tile, so this clears the far corner. The
    // other 80 tiles stay as clues.
    clues(8, 8) = 0;
    auto grid = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues);
    grid->SetDuration(45);
    return grid;
}

// The win of LastTileLeft, and the result popup risen.
void PlaceLastTile(GameHarness& game, BoardScreenController& board) {
    // The value comes from the same solved grid that LastTileLeft cut its clues from, so it is the
    // one that completes the board.
    DragOnto(game, *board.ui(), SolvedGrid()(8, 8), 8, 8);
    game.Advance(1.2f);
}

}  // namespace

// Each entry holds a name, a description of what is to be seen, and the steps that bring a harness
// there. The steps run only when an entry is called, and each opens its own board, so no scenario
// relies on another having run.
std::vector<Scenario> BoardScenarios() {
    return {
        {"board", "a Medium board half played: clues, placed toppings, empty tiles, full trays",
         [](GameHarness& game) { OpenBoard(game, HalfPlayed()); }},
        {"board-selection",
         "a selected empty tile with marks, its row, column and box highlit, the trays of "
         "unmarked toppings dimmed, and a conflict framed in red on two tiles",
         [](GameHarness& game) {
             BoardScreenController& c = OpenBoard(game, HalfPlayed());
             BoardUI& ui = *c.ui();
             // The value of (0, 0), a clue, on the empty (1, 0): a repeat.
             DragOnto(game, ui, c.game()->Get(0, 0), 1, 0);
             // The tile has to be selected before the trays are tapped, because the taps below
             // then set marks 2, 5 and 9 on it.
             game.driver.Tap(ui.GetTileView(3, 2)->sceneObject());
             for (int m : {2, 5, 9}) {
                 game.driver.Tap(ui.GetContainer(m)->sceneObject());
             }
         }},
        {"board-paused",
         "the board paused by P: the cover hides the grid and the trays, the top bar and "
         "resume stay",
         [](GameHarness& game) {
             OpenBoard(game, HalfPlayed());
             game.driver.scene().KeyDown(engine::Key::P);
             game.Advance(0.3f);
         }},
        {"board-keys",
         "the board by keys: the tile the arrows selected, a mark by shift+digit, the "
         "focus ring on the pause button after Tab",
         [](GameHarness& game) {
             OpenBoard(game, HalfPlayed());
             for (const char* name : {"right", "right", "shift+4", "shift+7", "tab"}) {
                 game.driver.scene().KeyDown(*engine::ParseKey(name));
                 // A frame after each key lets the scene take in one press before the next
                 // arrives. The order counts: the arrows select the tile that the two shifted
                 // digits mark, and Tab moves the focus last.
                 game.Frame();
             }
             game.Advance(0.3f);
         }},
        {"board-pop", "the pop wave 0.45 s after a topping completed a row, a column and a box",
         [](GameHarness& game) {
             Board clues = SolvedGrid();
             // Two tiles are emptied but only (0, 4) is filled. It completes its row, column and
             // box, while (8, 8), which shares none of them, stays empty and keeps the board from
             // being won.
             clues(0, 4) = 0;
             clues(8, 8) = 0;
             BoardScreenController& c = OpenBoard(
                 game,
                 std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues));
             DragOnto(game, *c.ui(), SolvedGrid()(0, 4), 0, 4);
             game.Advance(0.45f);
         }},
        {"custom-result",
         "the result popup of a custom pizza won in 45 s: its grade's base alone, no bonus, "
         "no double",
         [](GameHarness& game) {
             RunningServices().state.SetFlag(Flags::TUTORIAL_1);
             RunningServices().routes.customBoard(LastTileLeft());
             game.Advance(0.8f);
             // The board was opened through a route rather than by OpenBoard, so its controller is
             // fetched from the harness, after the 0.8 s that let the screen arrive.
             PlaceLastTile(game, *game.Controller<BoardScreenController>());
         }},
        {"result-coins",
         "the result popup of an Easy win in 45 s, 0.75 s after the double: coins in flight "
         "to the counter, confetti",
         [](GameHarness& game) {
             PlaceLastTile(game, OpenBoard(game, LastTileLeft()));
             // The button sits on the result popup, which PlaceLastTile has already given 1.2 s to
             // rise.
             game.Tap("DoubleButton");
             game.Advance(0.75f);
         }},
    };
}
