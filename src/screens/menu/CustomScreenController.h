// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyEvents.h"
#include "puzzle/CustomPuzzle.h"
#include "screens/menu/CustomUI.h"

class SudokuGame;
class StateManager;

// The player's own puzzle: entered by pasting a line or by placing
// toppings on an empty board, then checked. A refused puzzle is named with
// what is wrong and nothing of it is kept; a sound one is graded and
// played as a custom pizza (resumed when it is the one in progress).
class CustomScreenController : public ScreenController {
  public:
    // The board starts with the custom grid in progress, or empty.
    struct Args {};

    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    void Dispose() override {}

    void HandleBackClick();
    // Reads the clipboard into the board.
    void HandlePasteClick();
    void HandleClearClick();
    // Checks the board; plays it when it is sound.
    void HandleCheckClick();
    void HandleTileClick(int index);
    // A topping 1..9 on the selected tile; 0 empties it.
    void HandlePick(int value);
    // A pasted or typed line: read into the board when it names 81 tiles,
    // refused with its message otherwise (the board stays as it was).
    void ReadText(const std::string& text);
    void HandleKey(const engine::KeyEventData& key);

    // The custom grid in progress, or null.
    static std::shared_ptr<SudokuGame> CurrentGame(StateManager& state);
    // Opens the play screen on a checked puzzle: the grid in progress
    // when it is the same puzzle, a new grid of it otherwise.
    static void Play(Services& services, const CustomPuzzle::Checked& checked);

    CustomUI* ui() const { return _ui.get(); }
    std::string Line() const;
    int selected() const { return _selected; }
    const std::string& message() const { return _message; }

  private:
    void ShowTile(int index);
    void Select(int index);
    void SetMessage(const std::string& text, bool problem);

    // Marks the tiles that repeat a topping of their row, column or box.
    void MarkClashes();
    void ShowFaces();

    std::array<int, CustomPuzzle::TILES> _values{};
    // Tiles the last check found clashing, until the board changes.
    std::array<bool, CustomPuzzle::TILES> _clashes{};
    int _selected = 0;
    std::string _message;
    engine::Ref<CustomUI> _ui;
};
