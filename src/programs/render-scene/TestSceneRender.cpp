// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/render-scene/TestSceneRender.h"

#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "platform/FrameClock.h"
#include "programs/render-scene/TestScene.h"

// Draws the test scene into an offscreen target: the renderer lends its text measurer to Text, the
// scene is built and stepped by a fixed 1/60 s, and only the state after the last step is drawn.
std::string TestSceneRender::DataDir() {
    return SP_SOURCE_DIR "/tests/sdl/data";
}

std::string TestSceneRender::DefaultFont() {
    return SP_FALLBACK_FONT;
}

bool TestSceneRender::Render(engine::sdl::OffscreenTarget& target, const std::string& font,
                             int frames, const std::string& dataDir) {
    if (!target.ok()) {
        return false;
    }
    engine::sdl::DrawListRenderer renderer(target, dataDir, font);
    engine::Text::SetMeasurer(renderer.TextMeasurer());
    {
        // The inner scope destroys the scene while the measurer is still set and the renderer that
        // supplied it is still alive.
        engine::Scene scene(target.width(), target.height());
        TestScene::Build(scene, dataDir);
        for (int i = 0; i < frames; ++i) {
            scene.Step(1.0f / 60);
        }
        renderer.Render(scene.BuildDrawList(), target.height(), engine::Color{0, 0, 0, 1});
    }
    engine::Text::SetMeasurer(nullptr);
    return true;
}
