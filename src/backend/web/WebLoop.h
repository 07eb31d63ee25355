// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FramePacer.h"
#include "platform/FrameClock.h"

namespace engine {
class Scene;
}

namespace engine::web {

class CanvasRenderer;

// The page's clock (performance.now), standing still while the page is
// hidden, as a phone pauses a game in the background: no time passes for
// animations, routines or fixed steps.
class PageClock final : public platform::FrameClock {
  public:
    double Now() const override;
    void Pause();
    void Resume();
    bool paused() const { return _paused; }

  private:
    double _pausedAt = 0;
    double _pausedTotal = 0;
    bool _paused = false;
};

// Runs the game in the page, the browser's counterpart of the desktop loop:
// one scene frame per animation frame (requestAnimationFrame, which the
// browser stops for a hidden page), drawn only when its draw list differs
// from the one on the canvas, and none stepped at all while the frame pacer
// says the game may rest (until a page event, the pacer's rest poll or a
// sprite or font that arrived wakes it); the first pointer (Pointer Events:
// touch, pen or mouse) as the scene's pointer, touch or pen telling the
// game to lift what a finger carries, the canvas kept at the
// element's size times the device's pixel ratio. The scene hears of focus,
// of the page being hidden and shown (pause: the moment to save) and of the
// page going away for good (quit).
class WebLoop {
  public:
    struct Options {
        Color background{0, 0, 0, 1};
        // Called once, after the first frame has been drawn.
        std::function<void()> onFirstFrame;
        // The back gesture of a phone or the Escape key.
        std::function<void()> onBack;
        // Called when the page is hidden or goes away, after the scene has
        // heard of it: write out whatever waits.
        std::function<void()> onHidden;
        FramePacer::Options pacing;
        // What a screen reader is told of the scene (see the page's
        // accessible layer); asked after input and now and then while the
        // scene moves, handed to the page only when it changed.
        std::function<std::string()> describe;
        // The page's accessible layer focused (activate false) or pressed
        // (true) the element `index` of the last description.
        std::function<void(int index, bool activate)> onAccessible;
    };

    WebLoop(CanvasRenderer& renderer, Scene& scene, Options options);
    ~WebLoop();
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    // Hands the page's animation frames to the loop and returns to the
    // browser without unwinding: main's objects stay alive while the page lives.
    [[noreturn]] void Run();

    // What the page's events call (through the exported sp_web_* functions).
    // kind: 0 down, 1 move, 2 up, 3 left, 4 cancelled; touch: a finger or a pen, not
    // the mouse.
    void Pointer(int kind, float x, float y, bool touch);
    void Visible(bool visible);
    void PageHide(bool mayReturn);
    void Focus(bool focused);
    void Back();
    // A key the page forwards, by the name scripts give it ("left", "z",
    // "5"); unknown names are dropped.
    void Key(const char* name, bool shift, bool ctrl, bool repeat);
    // A button of a controller in the Gamepad API's standard mapping.
    void GamepadButton(int standardIndex);
    void Accessible(int index, bool activate);
    void Frame();
    // The next animation frame steps the scene, rest or not.
    void Wake() { _restUntil = 0; }

    long long frames() const { return _frames; }

  private:
    void Fit();
    void Describe(double now, bool settled);

    CanvasRenderer& _renderer;
    Scene& _scene;
    Options _options;
    PageClock _clock;
    FramePacer _pacer;
    double _restUntil = 0;  // page time (ms) before which frames are not stepped
    long long _frames = 0;
    int _width = 0;
    int _height = 0;
    bool _quit = false;
    std::string _described;
    double _describedAt = -1e9;  // page time (ms)
    bool _inputSinceDescribed = true;
};

}  // namespace engine::web
