// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL_gamecontroller.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/FramePacer.h"
#include "platform/FrameClock.h"

namespace engine {
class Scene;
}

namespace engine::sdl {

class SdlWindow;
class DrawListRenderer;

// A frame clock that stands still while the game is suspended (window
// minimised or hidden), as a phone pauses a game in the background: no
// time passes for animations, routines or fixed steps.
class PausableClock final : public platform::FrameClock {
  public:
    double Now() const override;
    void Pause();
    void Resume();
    bool paused() const { return _paused; }

  private:
    platform::RealClock _real;
    double _pausedAt = 0;
    double _pausedTotal = 0;
    bool _paused = false;
};

// Runs the game in the window: real input to the scene's pointer, one scene
// frame per display frame (vsync where available, a sleep otherwise), the
// draw list to the screen when it changed (see FramePacer: a game at rest
// draws nothing and sleeps until the next event or the next timed
// routine), F11 for fullscreen, F12 for a screenshot. The
// scene hears of focus changes, of the window going to the background
// (minimised or hidden: the clock then stands still) and coming back, and
// of the end of the program, so the game can save.
class DesktopLoop {
  public:
    // The first frame stepped before the loop and its window exist, so that
    // what it shows is known (and its pictures can be prepared) while the
    // window opens: the scene's first step, its draw list, and the clock it
    // was stepped by, which the loop goes on with.
    struct FirstFrame {
        PausableClock clock;
        DrawList list;
        int width = 0, height = 0;  // the scene's size when it was stepped
    };
    static FirstFrame StepFirstFrame(Scene& scene);

    struct Options {
        // Write a screenshot after this many frames and quit (empty: play).
        std::string screenshotPath;
        int screenshotFrame = 5;
        // Where the screenshot key saves its files.
        std::string screenshotDirectory;
        Color background{0, 0, 0, 1};
        // Called once, after the first frame has been presented.
        std::function<void()> onFirstFrame;
        // Escape (or a phone's back key): the desktop's back gesture.
        std::function<void()> onBack;
        // When to skip frames and how long to sleep at rest.
        FramePacer::Options pacing;
        // Whether another program asks for the window to come forward:
        // asked about ten times a second on a thread of its own (so a loop
        // at rest wakes for it), never together with anything else.
        std::function<bool()> showRequested;
        // Drawn as the first frame when the window has the size it was
        // stepped at; otherwise the loop steps its own at the window's size.
        std::optional<FirstFrame> firstFrame;
        // Whether drawing that first frame will wait (for its pictures): the
        // window then shows the background at once. Its first present sets
        // up what every present uses, in time otherwise spent waiting.
        std::function<bool()> firstFrameWaits;
    };

    DesktopLoop(SdlWindow& window, DrawListRenderer& renderer, Scene& scene, Options options);
    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    // Runs until the window is closed; answers the exit status.
    int Run();

    // Window units (y down, as SDL reports the mouse) to the scene's screen
    // pixels (y up).
    static Vector2 ToScreen(float windowX, float windowY, float pixelScaleX, float pixelScaleY,
                            int pixelHeight);

  private:
    bool HandleEvents();
    void Suspend();
    void Resume();
    void Frame();
    // Sleeps until the next event or for `seconds`, whichever comes first.
    static void WaitForEvent(double seconds);
    std::chrono::steady_clock::time_point NextFrameStart(
        std::chrono::steady_clock::time_point frameStart) const;
    void SaveScreenshotNow();

    SdlWindow& _window;
    DrawListRenderer& _renderer;
    Scene& _scene;
    Options _options;
    uint32_t _showEvent = 0;  // registered while showRequested is watched
    PausableClock _clock;
    std::optional<DrawList> _firstList;  // see Options::firstFrame
    FramePacer _pacer;
    long long _frames = 0;
    bool _screenshotRequested = false;
    long long _touchFinger = -1;  // the finger that acts as the pointer, -1: none
    int _exitStatus = 0;
    bool _controllers = false;  // the controller subsystem is up
    std::vector<SDL_GameController*> _pads;
};

}  // namespace engine::sdl
