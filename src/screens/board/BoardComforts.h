// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/SudokuGame.h"
#include "screens/board/BoardUI.h"
#include "state/ComfortSettings.h"
#include "widgets/AccessibleLabel.h"
#include "widgets/PressButton.h"

// What the player's comforts add to the play screen's looks: the
// same-topping highlight, digits on the toppings and marks, the ghost of a
// carried topping where it would land, the text labels for assistive tools,
// and the look of the undo, redo and notes buttons. It holds no rule and
// changes no game: the board screen hands it what to show after every
// change (Show), and it draws from that and the game it reads. With every
// setting at its default, only the highlight of the same topping and the
// two history buttons are added to the play screen.
class BoardComforts : public engine::Component {
  public:
    // Template members; the board screen listens to the buttons.
    engine::Ref<PressButton> undoButton;
    engine::Ref<PressButton> redoButton;
    // The notes switch of tap to place; its "on" look shown while trays mark.
    engine::Ref<PressButton> notesButton;
    engine::Ref<engine::SceneObject> notesOnGO;
    // The ghost of the carried topping where the drop would land.
    engine::Ref<engine::Image> ghost;

    // The play screen's state of the moment, as far as the comforts show it.
    struct Shown {
        ComfortSettings settings;
        // The value carried by the pointer; 0 when none.
        int carried = 0;
        int selectedX = -1;
        int selectedY = -1;
        bool canUndo = false;
        bool canRedo = false;
        bool notes = false;
        // The grid is won: the comforts step aside.
        bool won = false;
    };

    // Binds to the board view's tiles and trays once they show `game`;
    // `names` holds the topping name of each value, from 1.
    void Attach(BoardUI* ui, std::shared_ptr<const SudokuGame> game,
                std::vector<std::string> names);
    void Show(const Shown& shown);
    // Play has left the board: nothing more is shown.
    void Detach();

    // How far above the pointer the carried topping floats, in screen units.
    float FloatLift() const;

    // For tests and tools.
    const ComfortSettings& settings() const { return _shown.settings; }
    bool notesMode() const { return _shown.notes; }
    // The value highlighted as the same topping; 0 when none.
    int highlightedValue() const { return _highlight; }
    // Where the ghost shows: a tile (x, y), or the tray of `ghostTray`.
    bool ghostShown() const;
    int ghostX() const { return _ghostX; }
    int ghostY() const { return _ghostY; }
    int ghostTray() const { return _ghostTray; }
    engine::SceneObject* SameGO(int x, int y) const;

  protected:
    // The ghost follows the pointer.
    void Update() override;

  private:
    struct TileParts {
        engine::Ref<engine::SceneObject> same;
        engine::Ref<engine::Text> digit;
        std::vector<engine::Ref<engine::SceneObject>> rings;
        std::vector<engine::Ref<engine::Text>> markDigits;
        engine::Ref<AccessibleLabel> label;
    };

    bool Live() const { return _ui && _game != nullptr; }
    void ShowHighlight();
    void ShowDigits();
    void ShowGhost();
    void ShowLabels();
    void ShowButtons();
    std::string ToppingName(int value) const;
    std::string TileLabel(int x, int y, bool conflict) const;
    void Announce();
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y);
    }
    TileParts& Parts(int x, int y) { return _parts[Index(x, y)]; }

    engine::Ref<BoardUI> _ui;
    std::shared_ptr<const SudokuGame> _game;
    std::vector<std::string> _names;
    Shown _shown;
    int _highlight = 0;
    int _ghostX = -1;
    int _ghostY = -1;
    int _ghostTray = 0;
    int _width = 0;
    int _height = 0;
    std::vector<TileParts> _parts;
    std::vector<engine::Ref<engine::Text>> _trayDigits;
    std::vector<engine::Ref<AccessibleLabel>> _trayLabels;
    // What the labels were last written from.
    std::string _labelState;
    // The news of the last change, for a screen reader to say; the value
    // of each tile it has told of.
    engine::Ref<AccessibleLabel> _news;
    std::vector<int> _said;
    bool _announced = false;
};
