// CPU time per frame of the toppings screen while a finger drags the list
// across all 58 entries, from the first to the last and back, in 600 frames
// of scene step, draw list and software rendering at 540 x 960. Reports
// the median and the worst frame.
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
#include "screens/menu/ToppingsScreenController.h"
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

void BM_ToppingsListDragFrames(benchmark::State& state) {
    constexpr int FRAMES = 600;
    constexpr int W = 540, H = 960;
    platform::Log::Capture quiet;
    engine::sdl::SdlLibrary sdl;
    engine::sdl::OffscreenTarget target(W, H);
    engine::sdl::DrawListRenderer renderer(target.renderer(), SP_ASSETS_DIR, FontFile());
    std::vector<double> frames;
    double created = 0;
    double stepTotal = 0, listTotal = 0, renderTotal = 0, commands = 0;
    int changes = 0;
    for (auto _ : state) {
        GameContext::Options options = content::GameOptions(SP_ASSETS_DIR);
        options.seed = 3;
        options.measurer = renderer.TextMeasurer();
        auto context = std::make_unique<GameContext>(std::move(options));
        {
            engine::SceneDriver d(W, H);
            Main::CreateRoot(*context);
            d.Frame();
            // Some coins, so that the list shows prices of both kinds.
            Main::state->coin->IncreaseCoin(9000);
            Main::TransitionTo<ToppingsScreenController>();
            d.Advance(1.0f);
            auto* c = dynamic_cast<ToppingsScreenController*>(Main::controller()->current());
            ToppingsUI& ui = *c->ui();
            const int entries = static_cast<int>(c->toppings().size());
            // Warm the sprite and glyph caches with every entry's picture.
            for (int i = 0; i < entries; i += 4) {
                ui.ShowEntryInMiddle(i);
                d.Frame();
                renderer.Render(d.scene().BuildDrawList(), H, engine::Color{0, 0, 0, 1});
            }
            ui.ShowEntryInMiddle(0);
            d.Frame();
            const auto before = static_cast<int64_t>(CountScene(d.scene()));
            const engine::Vector2 from =
                engine::SceneDriver::CenterOf(ui.toppingMask->sceneObject());
            const float across =
                ui.entrySpacing * d.scene().canvasScale() * static_cast<float>(entries - 1);
            d.Press(from);
            d.MoveTo(from - engine::Vector2{20, 0});
            frames.clear();
            int64_t most = before, least = before;
            int last = c->currentToppingIdx();
            changes = 0;
            for (int i = 0; i < FRAMES; ++i) {
                // To the last entry in the first half, back in the second.
                const float f = static_cast<float>(i) / (FRAMES / 2);
                const float along = f <= 1 ? f : 2 - f;
                const engine::Vector2 p{from.x - across * along, from.y};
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
                changes += c->currentToppingIdx() != last ? 1 : 0;
                last = c->currentToppingIdx();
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
    // The drag changes the current topping at every entry it passes (about
    // 2 x 57) and creates nothing.
    state.counters["current_changes"] = changes;
    state.counters["objects_changed"] = created;
    const double n = static_cast<double>(state.iterations()) * FRAMES;
    state.counters["step_us"] = stepTotal / n;
    state.counters["drawlist_us"] = listTotal / n;
    state.counters["render_us"] = renderTotal / n;
    state.counters["commands"] = commands;
}
BENCHMARK(BM_ToppingsListDragFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
