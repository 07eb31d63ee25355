// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game drawn offscreen with the software renderer at 540 x 960
// (or the size of --size WxH):
// the time from nothing to the first frame of the home screen, the CPU time
// per frame of each screen and popup a player meets (600 frames: scene
// step, draw list and drawing; median and worst), and StateManager.Save()
// with six grids in progress, into memory and into a SQLite file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "engine/render/FramePacer.h"
#include "platform/SqlitePreferenceStore.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/BoardUI.h"
#include "state/BoardState.h"
#include "state/StateManager.h"
#include "support/BenchAssets.h"
#include "support/BenchSize.h"
#include "support/FrameTiming.h"
#include "support/PhoneGame.h"
#include "testing/GameHarness.h"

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

// The play screen on `grid`, the tutorial seen.
void OpenBoard(GameHarness& game, std::shared_ptr<SudokuGame> grid) {
    RunningServices().state.SetFlag(Flags::TUTORIAL_1);
    RunningServices().controller.TransitionTo<BoardScreenController>({std::move(grid)});
    game.Advance(0.8f);
}

// A Medium grid from the generator with marks on every third empty tile.
std::shared_ptr<SudokuGame> MediumInPlay() {
    const ModeInfo& medium = *Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM);
    auto game = std::make_shared<SudokuGame>(
        medium, SudokuGenerator::GenerateBoard(*medium.logic, medium.difficulty));
    int empty = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (game->Get(x, y) == 0 && empty++ % 3 == 0) {
                game->AddPencil(x, y, 1 + (x + y) % 9);
                game->AddPencil(x, y, 1 + (x * y) % 9);
            }
        }
    }
    return game;
}

// The result popup of an Easy win: every cell but one given, the last
// topping dropped.
void Win(GameHarness& game) {
    Board clues = Solved();
    clues(8, 8) = 0;
    auto grid = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_EASY), clues);
    grid->SetDuration(45);
    OpenBoard(game, grid);
    BoardUI& ui = *game.Controller<BoardScreenController>()->ui();
    game.driver.Drag(engine::SceneDriver::CenterOf(ui.GetContainer(Solved()(8, 8))->sceneObject()),
                     engine::SceneDriver::CenterOf(ui.GetTileView(8, 8)->sceneObject()), 6);
}

struct Screen {
    const char* name;
    // Brings the started game (on the home screen) to the screen.
    std::function<void(GameHarness&)> open;
    // Called before each measured frame (a finger moving, say); may be empty.
    std::function<void(GameHarness&, int frame)> during;
};

// A finger that carries a topping across the board and back, over and
// over: down on tray 3, 40 frames of moves, up over a tile.
void CarryAcross(GameHarness& game, int frame) {
    auto* controller = game.Controller<BoardScreenController>();
    if (controller == nullptr) {
        return;
    }
    BoardUI& ui = *controller->ui();
    const engine::Vector2 from = engine::SceneDriver::CenterOf(ui.GetContainer(3)->sceneObject());
    const engine::Vector2 to = engine::SceneDriver::CenterOf(ui.GetTileView(7, 1)->sceneObject());
    engine::Scene& scene = game.driver.scene();
    const int step = frame % 48;
    if (step == 0) {
        scene.PointerDown(from);
    } else if (step <= 40) {
        const float t = static_cast<float>(step) / 40;
        scene.PointerMove(from + (to - from) * t);
    } else if (step == 41) {
        // Released over the title: the topping goes back to its tray.
        scene.PointerUp(engine::SceneDriver::CenterOf(game.Require("BoardUI/TopBar")));
    }
}

const Screen SCREENS[] = {
    {"home_entrance", [](GameHarness&) {}, {}},
    {"home", [](GameHarness& game) { game.Advance(1.6f); }, {}},
    {"mode",
     [](GameHarness& game) {
         game.Advance(1.6f);
         game.Tap("ModeSelectUI/Content/Modes/MediumButton");
         game.Advance(0.8f);
     },
     {}},
    {"board", [](GameHarness& game) { OpenBoard(game, MediumInPlay()); }, {}},
    {"board_drag", [](GameHarness& game) { OpenBoard(game, MediumInPlay()); }, CarryAcross},
    {"result_confetti", [](GameHarness& game) { Win(game); }, {}},
    {"result_coins_to_toppings",
     [](GameHarness& game) {
         Win(game);
         game.Advance(1.2f);
         game.Tap("ResultPopup/Panel/DoubleButton");
     },
     {}},
    {"toppings",
     [](GameHarness& game) {
         game.Advance(1.6f);
         game.Tap("ModeSelectUI/Content/CustomizeButton");
         game.Advance(0.8f);
     },
     {}},
    {"settings_popup",
     [](GameHarness& game) {
         game.Advance(1.6f);
         game.Tap("ModeSelectUI/Content/SettingButton");
     },
     {}},
    {"tutorial_popup",
     [](GameHarness&) {
         RunningServices().controller.TransitionTo<BoardScreenController>(
             {MediumInPlay()});  // the first board ever
     },
     {}},
};

// 600 frames of one screen, each a scene step, the draw list and the
// software drawing, in the thread's CPU time. The renderer is kept between
// the two iterations: the first meets the screen's pictures for the first
// time in the session, the second finds them cached.
// Draws every frame the driver steps, to the screen's size.
void DrawEachFrame(GameHarness& game, engine::sdl::DrawListRenderer& renderer) {
    game.driver.afterFrame = [&game, &renderer] {
        renderer.Render(game.driver.scene().BuildDrawList(), bench::Screen().height,
                        engine::Color{0, 0, 0, 1});
    };
}

void BM_ScreenFrames(benchmark::State& state) {
    constexpr int FRAMES = 600;
    const Screen& screen = SCREENS[state.range(0)];
    state.SetLabel(screen.name);
    engine::sdl::OffscreenTarget target(bench::Screen().width, bench::Screen().height);
    engine::sdl::DrawListRenderer renderer(target, bench::AssetsDir(), bench::FontFile());
    bench::FrameRecord record;
    double firstVisitWorst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameHarness game(bench::PhoneOptions(renderer));
        // Every frame on the way drawn too, as a player's session draws it.
        DrawEachFrame(game, renderer);
        game.Start();
        game.driver.afterFrame();
        // As the program does from its second frame on.
        renderer.SetAsyncRasters(true);
        screen.open(game);
        game.driver.afterFrame = nullptr;
        state.ResumeTiming();
        record.StartRun();
        for (int i = 0; i < FRAMES; ++i) {
            record.Add(
                bench::MeasureFrame(game.driver.scene(), renderer, bench::Screen().height, [&] {
                    if (screen.during) {
                        screen.during(game, i);
                    }
                    game.Frame();
                }));
        }
        if (firstVisitWorst == 0) {
            firstVisitWorst = record.Worst();
        }
    }
    bench::ReportMedianAndWorst(state, record);
    state.counters["p99_us"] = record.P99();
    // The first visit in a session, when the screen's new pictures are
    // rasterised; the figures above are of the second.
    state.counters["first_visit_worst_us"] = firstVisitWorst;
    // Where the median frame goes: scene step, draw list, software drawing.
    const bench::FrameTimes parts = record.PartMedians();
    state.counters["step_us"] = parts.step;
    state.counters["list_us"] = parts.list;
    state.counters["draw_us"] = parts.draw;
}
BENCHMARK(BM_ScreenFrames)
    ->DenseRange(0, static_cast<int>(std::size(SCREENS)) - 1)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// Ten seconds of each screen with nobody touching it, stepped as the
// desktop loop steps it: with pacing (the second argument 1), a frame is
// drawn only when its draw list changed and the loop sleeps (here: the
// manual clock jumps) for as long as the frame pacer allows; without it
// (0), every frame is stepped and drawn at 60 Hz, as the loop did before it
// had a pacer. cpu_ms_per_s is the thread's CPU per second of the game's
// time at rest: what the screen costs the battery. A screen that animates
// by itself (the home screen's entrance, confetti) is measured after its
// animation ended, the play screen with its clock running.
void BM_ScreenAtRest(benchmark::State& state) {
    constexpr double SECONDS = 10;
    constexpr float FRAME = 1.0f / 60;
    const Screen& screen = SCREENS[state.range(0)];
    const bool paced = state.range(1) != 0;
    state.SetLabel(std::string(screen.name) + (paced ? " paced" : " every frame"));
    engine::sdl::OffscreenTarget target(bench::Screen().width, bench::Screen().height);
    engine::sdl::DrawListRenderer renderer(target, bench::AssetsDir(), bench::FontFile());
    double cpu = 0;
    int64_t drawn = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameHarness game(bench::PhoneOptions(renderer));
        DrawEachFrame(game, renderer);
        game.Start();
        screen.open(game);
        game.Advance(4);  // entrances, confetti and coin counts over
        game.driver.afterFrame = nullptr;
        engine::Scene& scene = game.driver.scene();
        engine::FramePacer pacer;
        state.ResumeTiming();
        const double start = bench::ThreadMicros();
        double elapsed = 0;
        float delta = FRAME;
        while (elapsed < SECONDS) {
            game.driver.clock().Advance(delta);
            scene.Step(delta);
            elapsed += delta;
            ++steps;
            engine::DrawList list = scene.BuildDrawList();
            if (!paced || pacer.NeedsDraw(list)) {
                renderer.Render(std::move(list), bench::Screen().height, engine::Color{0, 0, 0, 1});
                ++drawn;
            }
            const double rest = paced ? pacer.RestSeconds(scene) : 0;
            delta = rest > 0 ? static_cast<float>(rest) : FRAME;
        }
        cpu += bench::ThreadMicros() - start;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["cpu_ms_per_s"] = cpu / 1000 / SECONDS / runs;
    state.counters["drawn_per_s"] = static_cast<double>(drawn) / SECONDS / runs;
    state.counters["steps_per_s"] = static_cast<double>(steps) / SECONDS / runs;
}
BENCHMARK(BM_ScreenAtRest)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(std::size(SCREENS)) - 1, 1),
                   {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// From nothing to the first frame of the home screen drawn: the renderer
// with empty caches, the game context and content, Main's start-up, one
// frame and its drawing (the program adds its window, the store and the
// dynamic loader; its log says "First frame after N ms").
void BM_StartToHomeFirstFrame(benchmark::State& state) {
    bench::StartToFirstFrame(state);
}
BENCHMARK(BM_StartToHomeFirstFrame)->Unit(benchmark::kMillisecond);

// Six grids in progress: the tutorial board and the five 9x9 modes, each
// half played with marks; then StateManager.Save() as focus changes call it.
void SixGridsInProgress() {
    for (int32_t mode = Modes::SUDOKU_4x4_TUTORIAL; mode <= Modes::SUDOKU_9x9_EXPERT; ++mode) {
        const ModeInfo& info = *Modes::GetMode(mode);
        auto grid = std::make_shared<SudokuGame>(
            info, SudokuGenerator::GenerateBoard(*info.logic, info.difficulty));
        grid->SetDuration(600 + mode);
        RunningServices().state.board->SaveCurrentBoard(mode, grid);
    }
}

void BM_StateManagerSaveSixGridsInMemory(benchmark::State& state) {
    GameHarness game;
    game.Start();
    SixGridsInProgress();
    for (auto _ : state) {
        RunningServices().state.Save();
    }
    state.counters["board_chars"] = static_cast<double>(game.store.GetString("board").size());
}
BENCHMARK(BM_StateManagerSaveSixGridsInMemory)->Unit(benchmark::kMicrosecond);

// The same into the program's SQLite file on disk.
void BM_StateManagerSaveSixGridsSqlite(benchmark::State& state) {
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("sp-bench-save-" + std::to_string(getpid()) + ".sqlite3"))
                                 .string();
    {
        GameHarness game;
        game.Start();
        SixGridsInProgress();
        platform::SqlitePreferenceStore store(file);
        platform::PreferenceStore::Use use(store);
        for (auto _ : state) {
            RunningServices().state.Save();
        }
        state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_StateManagerSaveSixGridsSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace

SP_BENCHMARK_MAIN();
