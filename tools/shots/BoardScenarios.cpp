#include "BoardScenarios.h"

#include <memory>

#include "app/testing/GameHarness.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "state/StateManager.h"

namespace {

Board Solved() {
    Board board(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            board(x, y) = (y * 3 + y / 3 + x) % 9 + 1;
        }
    }
    return board;
}

// About half played: a third of the cells clues, some others filled.
std::shared_ptr<SudokuGame> HalfPlayed() {
    const Board full = Solved();
    Board clues(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            clues(x, y) = (x * 7 + y * 5) % 3 == 0 ? full(x, y) : 0;
        }
    }
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM), clues);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (clues(x, y) == 0 && (x + 2 * y) % 4 == 0) {
                game->Set(x, y, full(x, y));
            }
        }
    }
    game->SetDuration(157);
    return game;
}

BoardScreenController& Open(GameHarness& game, std::shared_ptr<SudokuGame> grid) {
    Main::state->SetFlag(Flags::TUTORIAL_1);
    Main::TransitionTo<BoardScreenController>(std::move(grid));
    game.Advance(0.8f);
    return *game.Controller<BoardScreenController>();
}

engine::Vector2 At(engine::SceneObject* o) {
    return engine::SceneDriver::CenterOf(o);
}

void DragOnto(GameHarness& game, BoardUI& ui, int value, int x, int y) {
    game.driver.Drag(At(ui.GetContainer(value)->sceneObject()),
                     At(ui.GetTileView(x, y)->sceneObject()), 6);
}

}  // namespace

std::vector<Scenario> BoardScenarios() {
    return {
        {"board", "a Medium board half played: clues, placed toppings, empty tiles, full trays",
         [](GameHarness& game) { Open(game, HalfPlayed()); }},
        {"board-selection",
         "a selected empty tile with marks, its row, column and box highlit, the trays of "
         "unmarked toppings dimmed, and a conflict framed in red on two tiles",
         [](GameHarness& game) {
             BoardScreenController& c = Open(game, HalfPlayed());
             BoardUI& ui = *c.ui();
             // The value of (0, 0), a clue, on the empty (1, 0): a repeat.
             DragOnto(game, ui, c.game()->Get(0, 0), 1, 0);
             game.driver.Tap(ui.GetTileView(3, 2)->sceneObject());
             for (int m : {2, 5, 9}) {
                 game.driver.Tap(ui.GetContainer(m)->sceneObject());
             }
         }},
        {"board-pop", "the pop wave 0.45 s after a topping completed a row, a column and a box",
         [](GameHarness& game) {
             Board clues = Solved();
             clues(0, 4) = 0;
             clues(8, 8) = 0;
             BoardScreenController& c =
                 Open(game,
                      std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues));
             DragOnto(game, *c.ui(), Solved()(0, 4), 0, 4);
             game.Advance(0.45f);
         }},
        {"result-coins",
         "the result popup of an Easy win in 45 s, 0.75 s after the double: coins in flight "
         "to the counter, confetti",
         [](GameHarness& game) {
             Board clues = Solved();
             clues(8, 8) = 0;
             auto grid =
                 std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues);
             grid->SetDuration(45);
             BoardScreenController& c = Open(game, grid);
             DragOnto(game, *c.ui(), Solved()(8, 8), 8, 8);
             game.Advance(1.2f);
             game.Tap("DoubleButton");
             game.Advance(0.75f);
         }},
    };
}
