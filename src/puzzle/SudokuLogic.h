// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "puzzle/Grid.h"

// The rules of one grid size: geometry, clue range, validity tests, completed
// groups and mirror positions. A rules object holds no board and no state;
// every operation takes the board and leaves it unchanged.
class SudokuLogic {
  public:
    // A cell position.
    class Tile {
      public:
        constexpr Tile(int32_t x_, int32_t y_) : x(x_), y(y_) {}
        bool operator==(const Tile& other) const = default;

        int32_t x;
        int32_t y;
    };

    virtual ~SudokuLogic() = default;

    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual int32_t BoxWidth() const = 0;
    virtual int32_t BoxHeight() const = 0;
    virtual int32_t TileCount() const = 0;
    virtual int32_t MaxValue() const = 0;
    // The fewest and the most clues a generated puzzle aims for.
    virtual int32_t MinClue() const = 0;
    virtual int32_t MaxClue() const = 0;
    // Whether the boxes are a group of their own. The 3x3 rules have only
    // three symbols and test rows and columns alone (a Latin square).
    virtual bool TestsBoxes() const = 0;

    // True when no other cell of row y, column x and (when boxes are tested)
    // the box of (x, y) holds the value of (x, y). The value itself is not
    // looked at: an empty cell fails as soon as another cell of its groups is
    // empty too.
    virtual bool ValidAddition(const Board& board, int32_t x, int32_t y) const = 0;
    // True when no group holds the same non-zero value twice.
    virtual bool Valid(const Board& board) const = 0;
    // The cells of every group of (x, y) that is completely filled, in the
    // order row, column, box (box cells x outermost), when (x, y) itself is
    // free of conflict; empty otherwise. A cell can occur more than once.
    virtual std::vector<Tile> GetCompletedGroup(const Board& board, int32_t x, int32_t y) const = 0;

    // Whether the two cells share a row, a column or a box (boxes as the
    // geometry draws them, on every size); a cell is its own peer.
    bool SharesGroup(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;

    // The mirror through the board's centre.
    void PointSymmetrical(int32_t x, int32_t y, int32_t& symX, int32_t& symY) const;
    // The mirror across the vertical centre line (x flips).
    void HorizontalSymmetrical(int32_t x, int32_t y, int32_t& symX, int32_t& symY) const;
    // The mirror across the horizontal centre line (y flips).
    void VerticalSymmetrical(int32_t x, int32_t y, int32_t& symX, int32_t& symY) const;

  protected:
    // The shared implementations of the three rule operations, driven by the
    // geometry above.
    bool CheckAddition(const Board& board, int32_t x, int32_t y) const;
    bool CheckBoard(const Board& board) const;
    std::vector<Tile> CompletedGroups(const Board& board, int32_t x, int32_t y) const;
};
