// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the play screen in its typical states, for review:
//   sudoku-pizzeria-board-shots OUTDIR
// writes <size>-board.png, -board-selection.png (a selected tile with its
// highlight, pencil marks, dimmed trays and a conflict), -board-pop.png (the
// pop wave mid-flight), -board-drag.png (a topping carried), -board-tutorial.png
// (the 4x4 board) and -result.png (the result popup with coins in flight),
// at 540x960 and at 1536x2048 (a large display).
#include <cstdio>
#include <memory>
#include <string>

#include "app/GameContext.h"
#include "app/Main.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlLibrary.h"
#include "content/GameContent.h"
#include "engine/testing/SceneDriver.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"

namespace {

// Both font macros are fixed at build time. The second is used only when the first is empty.
std::string FontFile() {
    std::string font = SP_FONT_FILE;
    return font.empty() ? std::string(SP_FALLBACK_FONT) : font;
}

// Builds a full valid grid by formula, so no solver or random source is involved. n is 9 or 4
// here; b is the side of a box.
Board Solved(int n) {
    const int b = n == 9 ? 3 : 2;
    Board board(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Each row is the one above shifted by b, plus one more at a new band of boxes, which
            // keeps rows, columns and boxes free of repeats. For n = 9, row 0 starts with 1, row 1
            // with 4 and row 3 with 2.
            board(x, y) = (y * b + y / b + x) % n + 1;
        }
    }
    return board;
}

// A board about half played: a third of the cells are clues, some of the
// rest filled by the player.
std::shared_ptr<SudokuGame> HalfPlayed(int modeId, int n) {
    Board full = Solved(n);
    Board clues(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // 0 marks an empty cell. For n = 9 the pattern leaves 27 clues, three in each row.
            clues(x, y) = (x * 7 + y * 5) % 3 == 0 ? full(x, y) : 0;
        }
    }
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(modeId), clues);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The player's tiles get their solution values, so this board starts without
            // conflicts. Clue cells are skipped.
            if (clues(x, y) == 0 && (x + 2 * y) % 4 == 0) {
                game->Set(x, y, full(x, y));
            }
        }
    }
    game->SetDuration(157);
    return game;
}

// Holds one running game at one picture size. The game is reached through global accessors such as
// RunningServices(), so only one Shots may exist at a time, which is why RunSize gives each its
// own block.
class Shots {
  public:
    // Member order matters: the renderer is built on the target, so the target must be declared
    // first and is destroyed after it.
    Shots(int w, int h, std::string outDir, std::string prefix)
        : _target(w, h),
          _renderer(_target, SP_ASSETS_DIR, FontFile()),
          _out(std::move(outDir)),
          _prefix(std::move(prefix)) {
        GameContext::Options options = content::GameOptions(SP_ASSETS_DIR);
        // A fixed seed makes random choices repeat, so that pictures from two runs can be
        // compared.
        options.seed = 7;
        // Text is laid out with the measurements of the font that later draws it. The renderer
        // therefore has to exist before the context.
        options.measurer = _renderer.TextMeasurer();
        _context = std::make_unique<GameContext>(std::move(options));
        _driver = std::make_unique<engine::SceneDriver>(w, h);
        Main::CreateRoot(*_context);
        _driver->Frame();
        // Needs the root created above, and comes before Open so that each board is shown with the
        // flag already set.
        RunningServices().state.SetFlag(Flags::TUTORIAL_1);
    }
    ~Shots() {
        if (RunningGame() != nullptr) {
            // The game object goes while the driver and context still exist, and one more frame
            // lets the engine process the removal. After that the driver goes before the context.
            engine::Destroy(RunningGame()->sceneObject());
            _driver->Frame();
        }
        _driver.reset();
        _context.reset();
    }

    engine::SceneDriver& d() { return *_driver; }
    // Hands the game over to the new screen. The returned controller belongs to the running game
    // and must not be used once this Shots is gone.
    BoardScreenController& Open(std::shared_ptr<SudokuGame> game) {
        RunningServices().controller.TransitionTo<BoardScreenController>({std::move(game)});
        // Lets the transition play out before the screen is looked up and touched.
        _driver->Advance(0.8f);
        return *RunningController()->Current<BoardScreenController>();
    }
    // Draws the scene as it stands without advancing time, so the caller decides the moment with
    // Advance or Drag. A failed save is printed and reported, and the run goes on.
    bool Shot(const std::string& name) {
        _renderer.Render(_driver->scene().BuildDrawList(), _target.height(),
                         engine::Color{0, 0, 0, 1});
        const std::string path = _out + "/" + _prefix + "-" + name + ".png";
        const bool ok = _target.SavePng(path);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
        return ok;
    }

  private:
    engine::sdl::OffscreenTarget _target;
    engine::sdl::DrawListRenderer _renderer;
    std::string _out, _prefix;
    std::unique_ptr<GameContext> _context;
    std::unique_ptr<engine::SceneDriver> _driver;
};

engine::Vector2 Center(engine::SceneObject* o) {
    return engine::SceneDriver::CenterOf(o);
}

bool RunSize(int w, int h, const std::string& out) {
    const std::string prefix = std::to_string(w) + "x" + std::to_string(h);
    // Collected with &=, which does not short-circuit, so one failed picture does not stop the
    // others.
    bool ok = true;
    {
        Shots s(w, h, out, prefix);
        s.Open(HalfPlayed(Modes::SUDOKU_9x9_MEDIUM, 9));
        ok &= s.Shot("board");
    }
    {
        Shots s(w, h, out, prefix);
        BoardScreenController& c = s.Open(HalfPlayed(Modes::SUDOKU_9x9_MEDIUM, 9));
        BoardUI& ui = *c.ui();
        // A wrong topping: the value of a filled tile of the same row, so
        // the conflict shows on both tiles.
        int ex = -1, ey = -1, wrong = 0;
        // ex doubles as the found flag that ends both outer loops. The inner condition skips
        // filled tiles, and the count below 9 picks a value that is not used up. On this board it
        // takes tile (1, 0) and the 1 from (0, 0), where the solution has 2.
        for (int y = 0; y < 9 && ex < 0; ++y) {
            for (int x = 0; x < 9 && ex < 0; ++x) {
                for (int x2 = 0; x2 < 9 && c.game()->Get(x, y) == 0; ++x2) {
                    if (c.game()->Get(x2, y) != 0 &&
                        c.game()->CountTile(c.game()->Get(x2, y)) < 9) {
                        ex = x, ey = y, wrong = c.game()->Get(x2, y);
                        break;
                    }
                }
            }
        }
        s.d().Drag(Center(ui.GetContainer(wrong)->sceneObject()),
                   Center(ui.GetTileView(ex, ey)->sceneObject()), 6);
        // Marks on a few empty tiles, then a selection with marks.
        int marked = 0;
        for (int y = 0; y < 9 && marked < 6; ++y) {
            for (int x = 0; x < 9 && marked < 6; ++x) {
                if (c.game()->Get(x, y) == 0 && (x + y) % 2 == 1) {
                    s.d().Tap(ui.GetTileView(x, y)->sceneObject());
                    // The start and stride vary so that the tiles look different: the first gets 1
                    // 3 5 7 9, the second 2 5 8, the third 3 5 7 9. The last tile tapped stays
                    // selected for the picture.
                    for (int m = 1 + marked % 3; m <= 9; m += 2 + marked % 2) {
                        s.d().Tap(ui.GetContainer(m)->sceneObject());
                    }
                    ++marked;
                }
            }
        }
        ok &= s.Shot("board-selection");
    }
    {
        Shots s(w, h, out, prefix);
        Board clues = Solved(9);
        // Filling this hole completes row 4, column 0 and their shared box at once. The other two
        // holes lie outside all three and keep the game from ending.
        clues(0, 4) = 0;
        clues(8, 8) = 0;
        clues(3, 1) = 0;
        auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues);
        BoardScreenController& c = s.Open(game);
        BoardUI& ui = *c.ui();
        s.d().Drag(Center(ui.GetContainer(Solved(9)(0, 4))->sceneObject()),
                   Center(ui.GetTileView(0, 4)->sceneObject()), 6);
        s.d().Advance(0.45f);
        ok &= s.Shot("board-pop");
    }
    {
        Shots s(w, h, out, prefix);
        BoardScreenController& c = s.Open(HalfPlayed(Modes::SUDOKU_9x9_HARD, 9));
        BoardUI& ui = *c.ui();
        const engine::Vector2 from = Center(ui.GetContainer(5)->sceneObject());
        const engine::Vector2 to = Center(ui.GetTileView(6, 5)->sceneObject());
        s.d().Press(from);
        for (int i = 1; i <= 6; ++i) {
            // Stops at 6/7 of the way, so the topping is still in the air when the picture is
            // taken. The release comes only after the shot.
            s.d().MoveTo(from + (to - from) * (static_cast<float>(i) / 7));
        }
        ok &= s.Shot("board-drag");
        s.d().Release();
    }
    {
        Shots s(w, h, out, prefix);
        s.Open(HalfPlayed(Modes::SUDOKU_4x4_TUTORIAL, 4));
        ok &= s.Shot("board-tutorial");
    }
    {
        Shots s(w, h, out, prefix);
        Board clues = Solved(9);
        // A single hole, so the one drag below finishes the game and brings up the result.
        clues(8, 8) = 0;
        auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues);
        game->SetDuration(45);
        BoardScreenController& c = s.Open(game);
        s.d().Drag(Center(c.ui()->GetContainer(Solved(9)(8, 8))->sceneObject()),
                   Center(c.ui()->GetTileView(8, 8)->sceneObject()), 6);
        s.d().Advance(1.2f);
        ok &= s.Shot("result");
        s.d().Tap(s.d().Require("DoubleButton"));
        s.d().Advance(0.75f);
        ok &= s.Shot("result-coins");
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sudoku-pizzeria-board-shots OUTDIR\n");
        return 2;
    }
    // Lives in main so that the library outlasts the targets and renderers made in both RunSize
    // calls.
    engine::sdl::SdlLibrary sdl;
    bool ok = RunSize(540, 960, argv[1]);
    ok &= RunSize(1536, 2048, argv[1]);
    return ok ? 0 : 1;
}
