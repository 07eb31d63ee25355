// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/PanScreenView.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyEvents.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "puzzle/Grid.h"
#include "screens/board/BoxGridLayout.h"
#include "screens/board/IBoardUIDelegate.h"
#include "screens/board/TileView.h"
#include "screens/board/ToppingContainerView.h"
#include "widgets/PressButton.h"

// The play screen's view: the pizza board made of box slices and tiles, the
// two rows of trays, the title and timer, and the buttons. It keeps no game
// state; it passes every tap, drag and drop, and its frame, to its delegate.
class BoardUI : public PanScreenView, public engine::IDropHandler, public engine::IKeyDownHandler {
  public:
    static constexpr int TRAYS = 9;
    // The row of controls beside the board (undo, redo, notes, clear).
    static constexpr float CONTROLS_WIDTH = 471;

    // Template members.
    std::array<engine::Sprite, 9> slices9x9;
    std::array<engine::Sprite, 4> slices4x4;
    // backButton: the view's own (PanScreenView), pressed by the back gesture too.
    engine::Ref<PressButton> settingButton;
    engine::Ref<PressButton> pauseButton;
    // Over the board and the trays while paused, with its resume button.
    engine::Ref<engine::SceneObject> pauseOverlay;
    engine::Ref<PressButton> resumeButton;
    engine::Ref<engine::Button> clearButton;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::SceneObject> rankGO;
    engine::Ref<BoxGridLayout> boardGrid;
    engine::Ref<engine::SceneObject> boardContainer;
    engine::Ref<engine::SceneObject> sliceTemplate;
    engine::Ref<engine::SceneObject> tileTemplate;
    engine::Ref<engine::SceneObject> pencilTemplate;
    engine::Ref<engine::SceneObject> containerTemplate;
    engine::Ref<engine::SceneObject> containersGO;
    engine::Ref<engine::SceneObject> containerRow1;
    engine::Ref<engine::SceneObject> containerRow2;
    engine::Ref<engine::SceneObject> topBar;
    engine::Ref<engine::SceneObject> controlsGO;

    void OnCreate() override;
    // Places the top bar, the board, the controls and the trays for the
    // canvas as it is now: a column on a portrait window, the board on the
    // left and the rest beside it on a landscape one, the board as large
    // as the space allows. Runs at creation and whenever the canvas
    // changes size.
    void Relayout();
    // The board's scale over its size at the reference (1: tiles of 43
    // units).
    float boardScale() const { return _boardScale; }
    void SetDelegate(IBoardUIDelegate* del);
    // Builds the boxes and tiles of an empty board (square boxes only).
    void SetupBoard(int width, int height, int boxWidth, int boxHeight);
    // Shows value id on the tile (0: nothing) and hides its marks.
    void SetTile(int x, int y, int id);
    void ScaleAnimation(int x, int y, float delay);
    ToppingContainerView* GetContainer(int id) const;
    TileView* GetTileView(int x, int y) const;
    // The picture of the topping equipped for value id.
    engine::Sprite GetSprite(int id) const;
    const std::vector<engine::Ref<TileView>>& Tiles() const { return _tiles; }

    // Whether the D key went down in this frame (the development mode's
    // instant win); answers once.
    bool TakeWinKey();

    void OnDrop(const engine::PointerEventData& e) override;
    void OnKeyDown(const engine::KeyEventData& e) override;
    void OnApplicationFocus(bool hasFocus) override { _windowFocused = hasFocus; }
    void OnApplicationPause(bool paused) override { _windowPaused = paused; }
    // The window has the focus and is shown (not minimised, hidden, nor a
    // tab in the background): the play clock may run.
    bool windowActive() const { return _windowFocused && !_windowPaused; }

  protected:
    void Update() override;

  private:
    size_t Index(int x, int y) const;

    IBoardUIDelegate* _delegate = nullptr;
    // The canvas's width and height and the column's width it was laid out for.
    engine::Vector3 _laidOutFor{};
    float _boardScale = 1;
    bool _winKey = false;
    bool _windowFocused = true;
    bool _windowPaused = false;
    int _width = 0;
    int _height = 0;
    std::vector<engine::Ref<TileView>> _grid;  // [x * height + y]
    std::array<engine::Ref<ToppingContainerView>, TRAYS> _containers;
    std::vector<engine::Ref<TileView>> _tiles;
};
