// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/input/KeyEvents.h"

// What the board view reports to its controller: every drag, drop and tap on
// its tiles and trays, and its per-frame step. Positions are board columns
// (x, from the left) and rows (y, from the top); tray ids are the values
// 1..9 they hold.
class IBoardUIDelegate {
  public:
    virtual ~IBoardUIDelegate() = default;

    // A drag began on tile (x, y).
    virtual void HandleDragToppingOffTile(int x, int y) = 0;
    // A drag began on the tray of value id.
    virtual void HandleDragToppingOffContainer(int id) = 0;
    // A drag was released over tile (x, y); the offsets name the side of the
    // tile's centre where the finger came up (x: 1 right, -1 left; y: 1 above,
    // -1 below; one of them is 0).
    virtual void HandleDragToppingToTile(int x, int y, int offsetX, int offsetY) = 0;
    // A drag was released over any tray.
    virtual void HandleDragToppingToContainer() = 0;
    virtual void HandleTileClick(int x, int y) = 0;
    virtual void HandleContainerClick(int id) = 0;
    // A drag was released over the view outside the tiles and trays, and the
    // end of every drag that began on a tile or a tray.
    virtual void HandleDrop() = 0;
    virtual void HandleUpdate() = 0;
    // A key went down while the view is shown; true when it was the
    // board's (a move, the selection, pause), so that the keyboard focus
    // lets it be.
    virtual bool HandleKey(const engine::KeyEventData& /*key*/) { return false; }
};
