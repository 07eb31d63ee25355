// CPU time per frame of the board screen during a drag: a 9x9 game with
// pencil marks on half of its empty tiles, a topping carried across the
// board, 600 frames of scene step, draw list and software rendering at
// 540 x 960. Reports the median and the worst frame, and how many scene
// objects the drag created or destroyed (only the carried topping may be).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/GameContext.h"
#include "app/Main.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlLibrary.h"
#include "content/GameContent.h"
#include "engine/testing/SceneDriver.h"
#include "platform/Log.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "state/StateManager.h"

namespace {

double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

size_t CountObjects(const engine::SceneObject* o) {
    size_t n = 1;
    for (const auto& child : o->children()) {
        n += CountObjects(child.get());
    }
    return n;
}

size_t CountScene(const engine::Scene& scene) {
    size_t n = 0;
    for (const auto& root : scene.roots()) {
        n += CountObjects(root.get());
    }
    return n;
}

std::string FontFile() {
    std::string font = SP_FONT_FILE;
    return font.empty() ? std::string(SP_FALLBACK_FONT) : font;
}

// A 9x9 board of a fixed pattern with a third of its cells clues and marks
// on every other empty tile.
std::shared_ptr<SudokuGame> MarkedGame() {
    Board full(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            full(x, y) = (y * 3 + y / 3 + x) % 9 + 1;
        }
    }
    Board clues(9, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            clues(x, y) = (x * 7 + y * 5) % 3 == 0 ? full(x, y) : 0;
        }
    }
    auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM), clues);
    int empty = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (clues(x, y) == 0 && empty++ % 2 == 0) {
                for (int m = 1; m <= 9; m += 1 + (x + y) % 3) {
                    game->AddPencil(x, y, m);
                }
            }
        }
    }
    return game;
}

// `reuse` off: every frame drawn whole, as when the screen under the
// topping changes every frame too.
void DragFrames(benchmark::State& state, bool reuse) {
    constexpr int FRAMES = 600;
    constexpr int W = 540, H = 960;
    platform::Log::Capture quiet;
    engine::sdl::SdlLibrary sdl;
    engine::sdl::OffscreenTarget target(W, H);
    engine::sdl::DrawListRenderer renderer(target.renderer(), SP_ASSETS_DIR, FontFile());
    renderer.SetFrameReuse(reuse);
    std::vector<double> frames;
    double created = 0;
    double stepTotal = 0, listTotal = 0, renderTotal = 0, commands = 0;
    for (auto _ : state) {
        GameContext::Options options = content::GameOptions(SP_ASSETS_DIR);
        options.seed = 3;
        options.measurer = renderer.TextMeasurer();
        auto context = std::make_unique<GameContext>(std::move(options));
        {
            engine::SceneDriver d(W, H);
            Main::CreateRoot(*context);
            d.Frame();
            Main::state->SetFlag(Flags::TUTORIAL_1);
            Main::TransitionTo<BoardScreenController>(MarkedGame());
            d.Advance(1.0f);
            auto* c = dynamic_cast<BoardScreenController*>(Main::controller()->current());
            BoardUI& ui = *c->ui();
            // Warm the sprite and glyph caches, as a played screen has them.
            renderer.Render(d.scene().BuildDrawList(), H, engine::Color{0, 0, 0, 1});
            const auto before = static_cast<int64_t>(CountScene(d.scene()));
            const engine::Vector2 from =
                engine::SceneDriver::CenterOf(ui.GetContainer(4)->sceneObject());
            d.Press(from);
            d.MoveTo(from + engine::Vector2{0, 40});
            frames.clear();
            int64_t most = before, least = before;
            for (int i = 0; i < FRAMES; ++i) {
                // Round and round over the board.
                const float a = static_cast<float>(i) * 0.05f;
                const engine::Vector2 p{W * 0.5f + 200 * std::cos(a),
                                        H * 0.55f + 200 * std::sin(a)};
                const double start = ThreadMicros();
                d.scene().PointerMove(p);
                d.clock().Advance(1.0f / 60);
                d.scene().Step(1.0f / 60);
                const double stepped = ThreadMicros();
                const engine::DrawList list = d.scene().BuildDrawList();
                const double listed = ThreadMicros();
                renderer.Render(list, H, engine::Color{0, 0, 0, 1});
                const double end = ThreadMicros();
                frames.push_back(end - start);
                stepTotal += stepped - start;
                listTotal += listed - stepped;
                renderTotal += end - listed;
                commands = static_cast<double>(list.size());
                const auto n = static_cast<int64_t>(CountScene(d.scene()));
                most = std::max(most, n);
                least = std::min(least, n);
            }
            created = static_cast<double>((most - before) + (before - least));
            d.Release();
            engine::Destroy(Main::main->sceneObject());
            d.Frame();
        }
        context.reset();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["worst_us"] = frames.back();
    // 1: the carried topping, and nothing else.
    state.counters["objects_changed"] = created;
    const double n = static_cast<double>(state.iterations()) * FRAMES;
    state.counters["step_us"] = stepTotal / n;
    state.counters["drawlist_us"] = listTotal / n;
    state.counters["render_us"] = renderTotal / n;
    state.counters["commands"] = commands;
}
void BM_BoardDragFrames(benchmark::State& state) {
    DragFrames(state, true);
}
BENCHMARK(BM_BoardDragFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BoardDragFramesDrawnWhole(benchmark::State& state) {
    DragFrames(state, false);
}
BENCHMARK(BM_BoardDragFramesDrawnWhole)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
