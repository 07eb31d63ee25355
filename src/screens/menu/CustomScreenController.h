// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>
#include <optional>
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
    struct Args {
        // A line brought from elsewhere (the page's address) instead: read
        // in as far as it reads and checked, with the check's words.
        std::optional<std::string> line;
    };

    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    // Stops taking the platform's pastes.
    void Dispose() override;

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
    // What a paste brought, from the Paste button or the platform's own
    // paste; empty when the clipboard held nothing or was refused.
    void TakePasted(const std::string& text);
    void HandleKey(const engine::KeyEventData& key);

    // The custom grid in progress, or null.
    static std::shared_ptr<SudokuGame> CurrentGame(StateManager& state);
    // Whether playing the checked puzzle would throw away a different
    // custom grid in progress.
    static bool Replaces(StateManager& state, const CustomPuzzle::Checked& checked);
    // Opens the play screen on a checked puzzle: the grid in progress
    // when it is the same puzzle, a new grid of it otherwise (which
    // replaces the one in progress; Check asks the player first).
    static void Play(Services& services, const CustomPuzzle::Checked& checked);

    CustomUI* ui() const { return _ui.get(); }
    std::string Line() const;
    int selected() const { return _selected; }
    const std::string& message() const { return _message; }

  private:
    // The tiles of a line up to its first character that is no tile, or
    // its 81st tile; the rest empty.
    void FillFrom(const std::string& text);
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
