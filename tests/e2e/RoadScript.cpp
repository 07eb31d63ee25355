// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoadScript.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace road {

namespace {

// Frames of the road's first board under a popup, when its clock stands.
constexpr int COVERED_FRAMES = 36;

// The side of the grid. It sizes the row stride in Cell, the 81 cells that CheckGrid asks for, the
// sprite table below and the bounds tests in MediumRoad, so these stay in step.
constexpr int N = 9;
// From the tap on "new" to the winning drop, at 60 frames per second.
constexpr int PLAY_FRAMES = 210 * 60 + 30;

// The nine toppings a fresh save has on its trays, by value.
constexpr const char* DEFAULT_SPRITES[N] = {"tomato",    "redOnion", "blackOlive",
                                            "brocolli",  "prawn",    "pineapple",
                                            "pepperoni", "mushroom", "ham"};

// The grid is one string, row after row, so the cell at x 2, y 1 is character 1 * 9 + 2 = 11. An x
// just outside the row is not refused: x -1, y 1 gives index 8, the end of the row above. Callers
// therefore keep x and y within 0..8 themselves.
int Cell(const std::string& grid, int x, int y) {
    const char c = grid.at(static_cast<size_t>(y * N + x));
    // Anything but the digits 1 to 9 counts as empty, so '.' and '0' both give 0, the value the
    // callers test for.
    return c >= '1' && c <= '9' ? c - '0' : 0;
}

// Only the length is tested, not the characters. It runs before any Cell call, so that a short
// grid is reported by its name and contents instead of as a range error from `at`.
void CheckGrid(const std::string& grid, const char* what) {
    if (grid.size() != N * N) {
        throw std::invalid_argument(std::string(what) + " is not 81 cells: " + grid);
    }
}

// Element paths such as "Box 0/Tile 1,2" hold spaces, and the quotes keep them one word of a
// script command. Nothing inside the path is escaped.
std::string Q(const std::string& path) {
    return "\"" + path + "\"";
}

}  // namespace

// Integer division finds the box: for x 4, y 7, 7 / 3 * 3 is 6 and 4 / 3 is 1, which gives "Box
// 7/Tile 4,7". Boxes count from 0 in reading order, and the tile's name keeps the coordinates of
// the whole board, not those within the box.
std::string TilePath(int x, int y) {
    return "BoardUI/Board/Box " + std::to_string(y / 3 * 3 + x / 3) + "/Tile " + std::to_string(x) +
           "," + std::to_string(y);
}

// Values 1 to 5 are in the first row and 6 to 9 in the second, but the tray keeps its value as its
// number: 6 gives "Row2/Tray 6".
std::string TrayPath(int value) {
    return std::string("BoardUI/Trays/") + (value <= 5 ? "Row1" : "Row2") + "/Tray " +
           std::to_string(value);
}

// The table starts at index 0, so value 1 is "tomato" and 9 is "ham". The value is not checked
// here; an empty cell's 0 would read before the table, which is why ExpectClues asks for a sprite
// name only when the cell is filled.
std::string DefaultSprite(int value) {
    return std::string("sprites/") + DEFAULT_SPRITES[value - 1];
}

// Both strings are checked before a cell is read, and each clue is compared with the solution on
// the way. Whether the solution obeys the Sudoku rules is not tested. KeyboardRoad relies on the
// row-by-row order of the result, since it only ever moves down between rows.
std::vector<Move> Moves(const std::string& clues, const std::string& solution) {
    CheckGrid(clues, "the puzzle");
    CheckGrid(solution, "the solution");
    std::vector<Move> moves;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const int given = Cell(clues, x, y);
            const int value = Cell(solution, x, y);
            // Two cases are refused: a solution cell without a digit, and a clue that differs from
            // the solution at the same place.
            if (value == 0 || (given != 0 && given != value)) {
                throw std::invalid_argument("the solution does not fit the puzzle");
            }
            if (given == 0) {
                moves.push_back({x, y, value});
            }
        }
    }
    return moves;
}

std::string ExpectClues(const std::string& clues) {
    CheckGrid(clues, "the puzzle");
    std::ostringstream s;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const int v = Cell(clues, x, y);
            s << "expect " << Q(TilePath(x, y) + "/Icon") << " sprite";
            // With no name after "sprite" the line expects the tile to show no topping, so an
            // empty cell is checked as well as a filled one.
            if (v != 0) {
                s << " " << DefaultSprite(v);
            }
            s << "\n";
        }
    }
    return s.str();
}

// The script is built in playing order in one stream. Besides what Moves refuses, it throws
// std::invalid_argument when the row of the first empty tile has no clue, or when no later empty
// cell lies beside a clue, because the conflict and the neighbour steps need these.
std::string MediumRoad(const std::string& clues, const std::string& solution,
                       const std::string& shotDir) {
    // Not const: the cell filled by the drop on a clue is taken out further down.
    std::vector<Move> moves = Moves(clues, solution);
    std::ostringstream s;
    // Writes into the same stream, so a picture is taken at the point of the script where the call
    // stands. The shots are not part of the frame sum before the last drop.
    auto shot = [&](const std::string& name) {
        if (!shotDir.empty()) {
            s << "shot " << Q(shotDir + "/" + name + ".png") << "\n";
        }
    };
    // For example, tile(3, 0, "Icon") gives "BoardUI/Board/Box 1/Tile 3,0/Icon" in quotes, and
    // without `below` the tile itself.
    auto tile = [](int x, int y, const std::string& below = "") {
        return Q(TilePath(x, y) + (below.empty() ? "" : "/" + below));
    };

    s << "# The road of one Medium grid on a fresh store (written by the e2e test).\n"
         "wait 1.6\n"
         "expect ModeSelectUI/Content/CoinBalance/Amount text 500\n"
         "tap ModeSelectUI/Content/Modes/MediumButton\n"
         "wait 0.8\n"
         "tap ModeUI/NewButton\n"
         "wait 0.8\n"
         "expect TutorialPopup visible\n"
         "tap TutorialPopup/Card/Face/DoneButton\n"
         "wait 0.8\n"
         "# The board is the puzzle the tool made from the same seed.\n"
      << ExpectClues(clues);

    // Pencil marks on the first empty tile: its value and the next one,
    // then the second taken back.
    const Move first = moves.front();
    // The next value with 9 wrapping to 1: 4 gives 5, and 9 gives 9 % 9 + 1 = 1. It therefore
    // always differs from the first mark.
    const int other = first.value % N + 1;
    s << "# Pencil marks: select a tile, tap two trays, tap one again.\n"
      << "tap " << tile(first.x, first.y) << "\n"
      << "expect " << tile(first.x, first.y, "Selected") << " visible\n"
      << "tap " << Q(TrayPath(first.value)) << "\n"
      << "tap " << Q(TrayPath(other)) << "\n"
      << "expect " << tile(first.x, first.y, "Pencils/Pencil " + std::to_string(first.value))
      << " alpha 1\n"
      << "expect " << tile(first.x, first.y, "Pencils/Pencil " + std::to_string(other))
      << " alpha 1\n";
    shot("marks");
    // A second tap on the same tray takes its mark back. The mark of the right value stays on
    // purpose: the check after the last drop expects it gone once the tile is filled.
    s << "tap " << Q(TrayPath(other)) << "\n"
      << "expect " << tile(first.x, first.y, "Pencils/Pencil " + std::to_string(other))
      << " alpha 0\n"
      << "expect " << tile(first.x, first.y, "Pencils/Pencil " + std::to_string(first.value))
      << " alpha 1\n";

    // A wrong topping: the value of a clue in the same row, onto the
    // marked tile; both are framed; dragged off the board, both clear.
    int clueX = -1;
    // The second condition ends the search at the leftmost clue of the row.
    for (int x = 0; x < N && clueX < 0; ++x) {
        if (Cell(clues, x, first.y) != 0) {
            clueX = x;
        }
    }
    if (clueX < 0) {
        throw std::invalid_argument("the first empty tile's row holds no clue");
    }
    // In a valid solution no value occurs twice in a row, so the clue's value is sure to be wrong
    // for this tile and to clash with that clue.
    const int wrong = Cell(clues, clueX, first.y);
    s << "# A wrong topping shows a conflict and is dragged off again.\n"
      << "drag " << Q(TrayPath(wrong)) << " " << tile(first.x, first.y) << "\n"
      << "expect " << tile(first.x, first.y, "Icon") << " sprite " << DefaultSprite(wrong) << "\n"
      << "expect " << tile(first.x, first.y, "Conflict") << " visible\n"
      << "expect " << tile(clueX, first.y, "Conflict") << " visible\n";
    shot("conflict");
    // The tile must be empty again before the main loop, which drops the right topping on it as on
    // the others.
    s << "drag " << tile(first.x, first.y) << " BoardUI/TopBar\n"
      << "expect " << tile(first.x, first.y, "Icon") << " sprite\n"
      << "expect " << tile(first.x, first.y, "Conflict") << " hidden\n"
      << "expect " << tile(clueX, first.y, "Conflict") << " hidden\n";

    // A drop on a clue that goes to the empty neighbour on the side where
    // the finger comes up (12 UI units off the clue's centre).
    struct Side {
        int dx, dy;    // from the empty cell to the clue
        float ox, oy;  // release offset on the clue, towards the empty cell (y up)
    };
    // The board's y runs down while the offset's y runs up. So {0, -1, 0, -12} is a clue above the
    // empty cell, released 12 units below the clue's centre, towards that cell.
    constexpr Side SIDES[] = {{-1, 0, 12, 0}, {1, 0, -12, 0}, {0, -1, 0, -12}, {0, 1, 0, 12}};
    // The size of the list stands for "not found yet", as no index can reach it.
    size_t neighbour = moves.size();
    Side side{};
    // Starts at 1 to leave out the marked tile, which the main loop fills. The inner `break`
    // leaves only the loop over the sides; the second condition here ends the outer one.
    for (size_t i = 1; i < moves.size() && neighbour == moves.size(); ++i) {
        for (const Side& each : SIDES) {
            const int cx = moves[i].x + each.dx, cy = moves[i].y + each.dy;
            // The bounds come first because Cell would take a column outside the board for a cell
            // of the next or previous row.
            if (cx >= 0 && cx < N && cy >= 0 && cy < N && Cell(clues, cx, cy) != 0) {
                neighbour = i;
                side = each;
                break;
            }
        }
    }
    if (neighbour == moves.size()) {
        throw std::invalid_argument("no empty cell beside a clue");
    }
    // A copy, since the entry is erased below while its values are still needed for the script
    // lines.
    const Move m = moves[neighbour];
    const int cx = m.x + side.dx, cy = m.y + side.dy;
    // With the empty cell at 4,2 and the side {-1, 0, 12, 0}, the drag ends on the clue at 3,2, 12
    // units right of its centre. The clue must keep its own topping and the new one must appear at
    // 4,2.
    s << "# A drop on a filled tile lands on its empty neighbour.\n"
      << "drag " << Q(TrayPath(m.value)) << " " << tile(cx, cy) << " " << side.ox << " " << side.oy
      << "\n"
      << "expect " << tile(cx, cy, "Icon") << " sprite " << DefaultSprite(Cell(clues, cx, cy))
      << "\n"
      << "expect " << tile(m.x, m.y, "Icon") << " sprite " << DefaultSprite(m.value) << "\n";
    // This cell is filled already. Taking it out keeps the main loop from dropping on it again and
    // makes the list's size right for the frame sum.
    moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(neighbour));

    s << "# Every other cell from its tray; the last drop wins.\n";
    for (const Move& each : moves) {
        // Comparing addresses finds the last entry only because the loop goes by reference; a copy
        // would never match.
        if (&each == &moves.back()) {
            // The frames since the new pizza: two waits of 0.8 s, five taps
            // of 2 frames, drags of 12 (press, ten moves, release). A pause
            // before the last drop makes the play time the same for every
            // puzzle: the last drop lands 210.5 s after the tap on "new".
            // The clock stands while the popup that closes just before the
            // board still slides away: those frames are added.
            const int frames = 2 * 48 + 5 * 2 + 3 * 12 + static_cast<int>(moves.size() - 1) * 12;
            // The 12 is the last drop itself. With 50 moves left, frames is 142 + 49 * 12 = 730,
            // and the pause is 12630 - 730 - 12 + 36 = 11924. A tap, drag or wait added between
            // the tap on "new" and the last drop has to be counted in `frames`, or the time, the
            // speed bonus and every later balance change.
            const int pause = PLAY_FRAMES - frames - 12 + COVERED_FRAMES;
            s << "frames " << pause << "\n";
        }
        s << "drag " << Q(TrayPath(each.value)) << " " << tile(each.x, each.y) << "\n";
    }
    s << "expect " << tile(first.x, first.y, "Pencils/Pencil " + std::to_string(first.value))
      << " alpha 0\n"
      << "wait 2\n"
      << "expect ResultPopup visible\n"
      << "expect ResultPopup/Panel/NewBest visible\n"
      << "expect ResultPopup/Panel/Success hidden\n";
    // 210 s on Medium: three stars (within 213 s, not 200 s), and a speed
    // bonus of 150 % - 0.5 points for each of the 90 s beyond 120 s, 105 %
    // of 250, rounded down.
    for (int i = 0; i < 4; ++i) {
        s << "expect " << Q("ResultPopup/Panel/Stars/Star " + std::to_string(i)) << " sprite "
          << (i < 3 ? "sprites/star_gold" : "sprites/star_empty") << "\n";
    }
    // The total is the three lines added up: 250 + 0 + 262 = 512.
    s << "expect ResultPopup/Panel/Duration text 00:03:30\n"
         "expect ResultPopup/Panel/DifficultyLine/Caption text Difficulty (Medium)\n"
         "expect ResultPopup/Panel/DifficultyLine/Amount text 250\n"
         "expect ResultPopup/Panel/ToppingLine/Caption text Toppings (+0%)\n"
         "expect ResultPopup/Panel/ToppingLine/Amount text 0\n"
         "expect ResultPopup/Panel/SpeedLine/Amount text 262\n"
         "expect ResultPopup/Panel/TotalLine/Amount text 512\n";
    shot("result");
    // The short run of 20 frames looks at the coins while they are still in flight; the longer
    // wait after it lets them land before the balance is read.
    s << "# Double: the coins fly to the counter, which counts up as they land.\n"
         "tap ResultPopup/Panel/DoubleButton\n"
         "frames 20\n"
         "expect CurrencyContainer/Coin visible\n"
         "expect \"Coin Target/CoinCounter\" visible\n";
    shot("coins");
    // The 500 from the start plus twice the 512 of the popup is 1,524.
    s << "wait 3\n"
         "expect CurrencyContainer/Coin hidden\n"
         "expect ResultPopup hidden\n"
         "expect ToppingsUI visible\n"
         "expect ToppingsUI/CoinBalance/Amount text 1,524\n"
         "# The toppings screen: along the list to stuffed olive, buy it, put it on slot 1.\n";
    for (const char* name : {"ham", "pepperoni", "prawn", "tomato slice"}) {
        // The quotes are needed for names with a space, such as "tomato slice".
        s << "drag " << Q(std::string("ToppingsUI/ToppingMask/ToppingList/") + name)
          << " ToppingsUI/ToppingMask/Plate\n"
             "wait 0.3\n";
    }
    // The topping costs 100, so 1,524 becomes 1,424. MediumRoadAgain expects the same amount after
    // the restart.
    s << "tap \"ToppingsUI/ToppingMask/ToppingList/stuffed olive\"\n"
         "wait 0.3\n"
         "expect ToppingsUI/Detail/Face/Name text stuffed olive\n"
         "tap ToppingsUI/Detail/Face/Status/BuyButton\n"
         "wait 0.2\n"
         "expect ToppingsUI/CoinBalance/Amount text 1,424\n"
         "tap \"ToppingsUI/Equipment/Face/Row1/Slot 1\"\n"
         "wait 0.2\n"
         "expect ToppingsUI/Detail/Face/Status/Equipped visible\n"
         "expect \"ToppingsUI/Equipment/Face/Row1/Slot 1/Pile/Place 0/Topping\" sprite "
         "sprites/stuffedOlive\n";
    shot("toppings");
    s << "tap ToppingsUI/BackButton\n"
         "wait 1.6\n"
         "# The first arrival home after a claimed win asks for a rating.\n"
         "expect RatingPopup visible\n"
         "expect ModeSelectUI/Content/CoinBalance/Amount text 1,424\n";
    shot("rating");
    s << "tap RatingPopup/Card/Face/FirstPage/LikeButton\n"
         "wait 0.3\n"
         "expect RatingPopup/Card/Face/LikePage visible\n"
         "tap RatingPopup/Card/Face/LikePage/RateButton\n"
         "wait 0.8\n"
         "expect RatingPopup hidden\n"
         "quit\n";
    return s.str();
}

std::string KeyboardRoad(const std::string& clues, const std::string& solution,
                         const std::string& shotDir) {
    const std::vector<Move> moves = Moves(clues, solution);
    std::ostringstream s;
    auto shot = [&](const std::string& name) {
        if (!shotDir.empty()) {
            s << "shot " << Q(shotDir + "/" + name + ".png") << "\n";
        }
    };
    // `count` presses of a key, then where the focus is.
    auto keys = [&](const std::string& key, int count, const std::string& focused = "") {
        // A count of 0 writes no key at all, which the walk over the board uses when the next cell
        // is in the same row or column.
        for (int i = 0; i < count; ++i) {
            s << "key " << key << "\n";
        }
        if (!focused.empty()) {
            s << "expect " << Q(focused) << " focused\n";
        }
    };
    s << "# The road of one Medium grid on a fresh store by the keyboard alone (written\n"
         "# by the e2e test): Tab and the arrows move the focus, Return presses.\n"
         "wait 1.6\n";
    // The Tab counts in this script follow the order of the controls on each screen. The check of
    // the focus before Return makes a changed order fail there, and not after a wrong button was
    // pressed.
    keys("tab", 5, "ModeSelectUI/Content/Modes/MediumButton");
    shot("home-focus");
    keys("return", 1);
    s << "wait 0.8\n";
    keys("tab", 2, "ModeUI/NewButton");
    keys("return", 1);
    s << "wait 0.8\n"
         "expect TutorialPopup visible\n";
    keys("tab", 2, "TutorialPopup/Card/Face/DoneButton");
    keys("return", 1);
    s << "wait 0.8\n"
         "expect TutorialPopup hidden\n"
      << ExpectClues(clues);

    // The first arrow selects the top left tile; from there to every empty
    // cell in reading order, its value typed.
    s << "# Every empty cell by the arrows and its digit; the last one wins.\n";
    keys("right", 1);
    s << "expect " << Q(TilePath(0, 0) + "/Selected") << " visible\n";
    int x = 0, y = 0;
    for (const Move& m : moves) {
        // From 7,0 to 2,1 this writes five times "left" and once "down". When the column is the
        // same the direction does not matter, since the count is 0. The row difference is never
        // negative, as Moves lists the cells from the top down.
        keys(m.x > x ? "right" : "left", std::abs(m.x - x));
        keys("down", m.y - y);
        x = m.x;
        y = m.y;
        s << "key " << m.value << "\n"
          << "expect " << Q(TilePath(x, y) + "/Icon") << " sprite " << DefaultSprite(m.value)
          << "\n";
    }
    s << "wait 2\n"
         "expect ResultPopup visible\n";
    shot("result");
    s << "# Double the reward; the toppings screen follows.\n";
    keys("tab", 1, "ResultPopup/Panel/DoubleButton");
    keys("return", 1);
    // There is no pause here to stretch the play time, so the balance differs from MediumRoad's:
    // 1,750 is 500 plus twice 625, which is 250 and a speed bonus of 150 %, 375.
    s << "wait 3\n"
         "expect ResultPopup hidden\n"
         "expect ToppingsUI visible\n"
         "expect ToppingsUI/CoinBalance/Amount text 1,750\n"
         "# Along the list: Return on the entry right of the middle brings it\n"
         "# there, from ham to stuffed olive.\n";
    const std::string list = "ToppingsUI/ToppingMask/ToppingList/";
    keys("tab", 4, list + "ham");
    keys("return", 1);
    s << "wait 0.4\n";
    // The names stand in the order of the list, since one Tab has to lead from each entry to the
    // next. The name in the detail view shows that Return really chose it.
    for (const char* name : {"mushroom", "pepperoni", "pineapple", "prawn", "red onion",
                             "tomato slice", "stuffed olive"}) {
        keys("tab", 1, list + name);
        keys("return", 1);
        s << "wait 0.4\n"
          << "expect ToppingsUI/Detail/Face/Name text " << name << "\n";
    }
    shot("toppings-focus");
    keys("tab", 3, "ToppingsUI/Detail/Face/Status/BuyButton");
    keys("return", 1);
    // 1,750 less the price of 100.
    s << "wait 0.3\n"
         "expect ToppingsUI/CoinBalance/Amount text 1,650\n"
         "expect ToppingsUI/Detail/Face/Status/ChooseTray visible\n";
    // The bought button is gone: Tab starts again from the first control.
    keys("tab", 7, "ToppingsUI/Equipment/Face/Row1/Slot 1");
    keys("return", 1);
    s << "wait 0.3\n"
         "expect ToppingsUI/Detail/Face/Status/Equipped visible\n"
         "expect \"ToppingsUI/Equipment/Face/Row1/Slot 1/Pile/Place 0/Topping\" sprite "
         "sprites/stuffedOlive\n";
    shot("toppings");
    keys("tab", 9, "ToppingsUI/BackButton");
    keys("return", 1);
    s << "wait 1.6\n"
         "expect ModeSelectUI visible\n"
         "expect ModeSelectUI/Content/CoinBalance/Amount text 1,650\n";
    return s.str();
}

// A fixed text without a puzzle, as only what was saved is checked. The balance, the best time of
// 210 s and the topping on slot 1 repeat what MediumRoad leaves behind, so a change there has to
// be made here too.
std::string MediumRoadAgain() {
    return "# The same store after the road: everything as it was left.\n"
           "wait 1.6\n"
           "expect ModeSelectUI/Content/CoinBalance/Amount text 1,424\n"
           "expect RatingPopup hidden\n"
           "tap ModeSelectUI/Content/Modes/MediumButton\n"
           "wait 0.8\n"
           "expect ModeUI/Times/Face/Row1/Time text 00:03:30\n"
           "expect ModeUI/Times/Face/Row2/Time text --:--:--\n"
           "expect ModeUI/ResumeButton hidden\n"
           "tap ModeUI/BackButton\n"
           "wait 0.8\n"
           "tap ModeSelectUI/Content/CustomizeButton\n"
           "wait 0.8\n"
           "expect \"ToppingsUI/Equipment/Face/Row1/Slot 1/Pile/Place 0/Topping\" sprite "
           "sprites/stuffedOlive\n"
           "expect ToppingsUI/CoinBalance/Amount text 1,424\n"
           "tap ToppingsUI/BackButton\n"
           "wait 1.6\n"
           "expect RatingPopup hidden\n"
           "tap ModeSelectUI/Content/Modes/EasyButton\n"
           "wait 0.8\n"
           "tap ModeUI/NewButton\n"
           "wait 0.8\n"
           "expect BoardUI visible\n"
           "expect TutorialPopup hidden\n"
           "expect \"BoardUI/Trays/Row1/Tray 1/Pile/Place 0/Topping\" sprite sprites/stuffedOlive\n"
           "quit\n";
}

}  // namespace road
