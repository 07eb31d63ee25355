// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A first frame prepared before its window exists: rasters taken when the
// frame asks for the very raster and left alone when it came out at
// another size, the scene stepped ahead drawn only at the size it was
// stepped at; either way the frame shows what it would have without them.
#include "backend/sdl/PreparedRasters.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/sdl/DesktopLoop.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "widgets/RoundRectGraphic.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawQuad;
using engine::Vector2;
using engine::sdl::DrawListRenderer;
using engine::sdl::OffscreenTarget;
using engine::sdl::PreparedRasters;

constexpr int WIDTH = 120;
constexpr int HEIGHT = 90;
const std::string DATA = SP_SOURCE_DIR "/tests/sdl/data";

DrawQuad Sprite(const std::string& name, float x, float y, float w, float h, float scale) {
    DrawQuad quad;
    quad.sprite = name;
    quad.color = Color{1, 1, 1, 1};
    x *= scale, y *= scale, w *= scale, h *= scale;
    quad.corners = {Vector2{x, y}, Vector2{x, y + h}, Vector2{x + w, y + h}, Vector2{x + w, y}};
    return quad;
}

// A screen laid out at `scale` times the target: a whole picture, one that
// reaches out of the target (rasterised in part), and a rotated one.
DrawList Screen(float scale) {
    DrawList list;
    list.emplace_back(Sprite("pizza.svg", 5, 5, 40, 40, scale));
    list.emplace_back(Sprite("mushroom.svg", 80, 50, 70, 70, scale));
    DrawQuad turned = Sprite("tile.svg", 50, 10, 30, 30, scale);
    turned.corners = {Vector2{65, 10}, Vector2{50, 25}, Vector2{65, 40}, Vector2{80, 25}};
    for (Vector2& corner : turned.corners) {
        corner = corner * scale;
    }
    list.emplace_back(turned);
    return list;
}

std::vector<uint32_t> Pixels(const OffscreenTarget& target) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            pixels.push_back(target.Pixel(x, y));
        }
    }
    return pixels;
}

TEST(PreparedRastersTest, AFirstFrameTakesWhatWasPreparedForItsSizeAndShowsTheSamePixels) {
    struct Case {
        const char* what;
        float plannedScale;  // the size the screen was laid out at for the plan
        size_t taken;
    };
    const Case cases[] = {
        {"prepared at the target's size", 1, 3},
        {"prepared for a larger target", 2, 0},
    };
    OffscreenTarget plain(WIDTH, HEIGHT);
    DrawListRenderer plainRenderer(plain.renderer(), DATA, SP_FALLBACK_FONT);
    plainRenderer.Render(Screen(1), HEIGHT, Color{0, 0, 0, 1});
    const std::vector<uint32_t> expected = Pixels(plain);
    for (const Case& c : cases) {
        OffscreenTarget planning(1, 1);
        DrawListRenderer planner(planning.renderer(), DATA, SP_FALLBACK_FONT);
        PreparedRasters prepared(planner.RastersFor(Screen(c.plannedScale),
                                                    static_cast<int>(WIDTH * c.plannedScale),
                                                    static_cast<int>(HEIGHT * c.plannedScale)));

        OffscreenTarget target(WIDTH, HEIGHT);
        DrawListRenderer renderer(target.renderer(), DATA, SP_FALLBACK_FONT);
        renderer.textures().UsePrepared(&prepared);
        renderer.Render(Screen(1), HEIGHT, Color{0, 0, 0, 1});
        renderer.textures().UsePrepared(nullptr);
        EXPECT_EQ(prepared.TakenCount(), c.taken) << c.what;
        EXPECT_TRUE(Pixels(target) == expected) << c.what;
    }
}

TEST(PreparedRastersTest, AsksForEachRasterOnceAndNoneForWhatIsNoSvgOrHidden) {
    OffscreenTarget planning(1, 1);
    DrawListRenderer planner(planning.renderer(), DATA, SP_FALLBACK_FONT);
    DrawList list;
    list.emplace_back(Sprite("pizza.svg", 5, 5, 40, 40, 1));
    list.emplace_back(Sprite("pizza.svg", 60, 5, 40, 40, 1));  // the same raster
    list.emplace_back(Sprite("gradient.png", 5, 50, 20, 20, 1));
    list.emplace_back(Sprite("tile.svg", 500, 500, 20, 20, 1));  // off the target
    list.emplace_back(Sprite("no-such-sprite.svg", 30, 50, 20, 20, 1));
    const std::vector<PreparedRasters::Request> requests = planner.RastersFor(list, WIDTH, HEIGHT);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "pizza.svg");
    EXPECT_GE(requests[0].width, 40);
    EXPECT_EQ(requests[0].crop, 0);
}

TEST(PreparedRastersTest, ARasterIsTakenOnceAndOnlyUnderItsOwnKey) {
    PreparedRasters prepared({{"a", 16, 0,
                               "<svg xmlns='http://www.w3.org/2000/svg' width='8' "
                               "height='8'><rect width='8' height='8'/></svg>"}});
    EXPECT_EQ(prepared.Take("a", 32, 0), nullptr) << "another width";
    EXPECT_EQ(prepared.Take("a", 16, 5), nullptr) << "another part";
    SDL_Surface* raster = prepared.Take("a", 16, 0);
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->w, 16);
    SDL_FreeSurface(raster);
    EXPECT_EQ(prepared.Take("a", 16, 0), nullptr) << "taken already";
    EXPECT_EQ(prepared.TakenCount(), 1u);
}

// An environment variable set for a while, as it was afterwards.
class EnvironmentSet {
  public:
    EnvironmentSet(const char* name, const char* value) : _name(name) {
        const char* was = std::getenv(name);
        _was = was != nullptr ? std::optional<std::string>(was) : std::nullopt;
        setenv(name, value, 1);
    }
    ~EnvironmentSet() {
        if (_was) {
            setenv(_name, _was->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    EnvironmentSet(const EnvironmentSet&) = delete;
    EnvironmentSet& operator=(const EnvironmentSet&) = delete;

  private:
    const char* _name;
    std::optional<std::string> _was;
};

// The loop draws the scene stepped ahead only when the window opened at the
// size it was stepped at; otherwise it steps its own at the window's size.
TEST(FirstFrameTest, TheSteppedFrameIsDrawnOnlyAtTheSizeItWasSteppedAt) {
    // A window without a display (SDL's dummy driver), drawn by SDL's own
    // software renderer: no graphics driver is loaded, whose leaks the
    // sanitizer build would report.
    const EnvironmentSet dummy("SDL_VIDEODRIVER", "dummy");
    const EnvironmentSet software("SDL_RENDER_DRIVER", "software");
    struct Case {
        int steppedWidth, steppedHeight;
        int64_t steps;  // of the scene, once the first frame is shown
    };
    const Case cases[] = {{80, 60, 1}, {40, 30, 2}};
    const std::string shot = (std::filesystem::temp_directory_path() /
                              ("sp-first-frame-test-" + std::to_string(getpid()) + ".png"))
                                 .string();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stepped at " << c.steppedWidth << "x" << c.steppedHeight);
        engine::sdl::SdlWindow::Options options;
        options.width = 80;
        options.height = 60;
        options.minWidth = options.minHeight = 1;
        std::string error;
        std::unique_ptr<engine::sdl::SdlWindow> window =
            engine::sdl::SdlWindow::Open(options, error);
        if (!window) {
            GTEST_SKIP() << "no offscreen window: " << error;
        }
        int width = 0, height = 0;
        window->PixelSize(width, height);
        ASSERT_EQ(width, 80);
        DrawListRenderer renderer(window->renderer(), DATA, SP_FALLBACK_FONT);
        // Red over the left half of the screen, whatever its size.
        engine::Scene scene(c.steppedWidth, c.steppedHeight);
        auto* object = engine::SceneObject::Create("Half", scene.canvasObject());
        object->rectTransform()->SetAnchors({0, 0}, {0.5f, 1});
        object->rectTransform()->SetSizeDelta({0, 0});
        object->AddComponent<RoundRectGraphic>()->color = Color{1, 0, 0, 1};

        engine::sdl::DesktopLoop::Options loopOptions;
        loopOptions.firstFrame = engine::sdl::DesktopLoop::StepFirstFrame(scene);
        loopOptions.screenshotPath = shot;
        loopOptions.screenshotFrame = 1;
        {
            engine::sdl::DesktopLoop loop(*window, renderer, scene, loopOptions);
            EXPECT_EQ(loop.Run(), 0);
        }
        EXPECT_EQ(scene.frameCount(), c.steps);
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture, nullptr);
        auto red = [&](int x, int y) {
            const auto* pixel = static_cast<const uint8_t*>(picture->pixels) +
                                static_cast<ptrdiff_t>(y) * picture->pitch + x * 4;
            return pixel[0] > 200 && pixel[1] < 50;
        };
        EXPECT_TRUE(red(10, 30));
        EXPECT_TRUE(red(35, 30)) << "laid out at the window's size";
        EXPECT_FALSE(red(50, 30));
        SDL_FreeSurface(picture);
    }
    std::filesystem::remove(shot);
}

}  // namespace
