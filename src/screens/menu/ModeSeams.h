#pragma once

#include <memory>

class SudokuGame;

// The screens the menu leads to that are built beside it: the board screen
// and the toppings screen. Until a build has them, the way there is logged
// and the game handed over is kept for whoever asks.
namespace mode_seams {

void OpenBoard(std::shared_ptr<SudokuGame> game);
void OpenToppings();

// The last game OpenBoard was given while the board screen was missing.
std::shared_ptr<SudokuGame> LastBoardWithoutScreen();

}  // namespace mode_seams
