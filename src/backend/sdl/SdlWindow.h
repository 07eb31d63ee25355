// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/sdl/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

// The game's window and its renderer. Resizable and portrait by default;
// it renders at the display's real pixel size (sharp on high-density
// screens), with vsync when the driver offers it.
class SdlWindow {
  public:
    struct Options {
        std::string title = "Sudoku Pizzeria";
        // The size in window units (the pixel size may be larger), used
        // as it is unless `fitDisplay`.
        int width = 540;
        int height = 960;
        // Chooses the placement from the displays' usable areas and the
        // one remembered (see WindowPlacement::Choose) instead.
        bool fitDisplay = false;
        std::optional<WindowPlacement> remembered;
        int minWidth = WindowPlacement::MIN_WIDTH;
        int minHeight = WindowPlacement::MIN_HEIGHT;
        bool vsync = true;
        // The picture the desktop shows for the window (title bar, task
        // switcher): an SVG or PNG file; none when empty. A missing or
        // broken file is logged and the window opens without it.
        std::string iconPath;
    };

    // The window, or null with `error` set to a message for the player
    // (saying how to run under Xvfb when there is no display).
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    // The pixel size the window Open(options) makes will have, as far as it
    // is known before: its placement's size, the whole display's when
    // fullscreen (a high-density display or the window manager may make it
    // otherwise). False when there is no display to ask; to fit the
    // display it opens the video subsystem, which Open then finds open.
    static bool ExpectedPixelSize(const Options& options, int& width, int& height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return _window; }
    SDL_Renderer* renderer() const { return _renderer; }
    // Whether presenting waits for the display's refresh.
    bool hasVsync() const { return _vsync; }

    // The drawable size in pixels.
    void PixelSize(int& width, int& height) const;
    // Pixels per window unit along each axis (mouse events arrive in units).
    void PixelScale(float& x, float& y) const;

    // Desktop fullscreen on and off; the scene hears of the new size as of
    // any resize.
    void ToggleFullscreen();
    // Restored if minimised and raised, where the window manager allows.
    void BringForward();
    bool IsFullscreen() const;
    // The window as it is now, to open the same way next time: while
    // fullscreen, the size and place it goes back to.
    WindowPlacement Placement() const;

    // The message for a machine without a display (exposed for tests).
    static std::string NoDisplayMessage(const std::string& reason);

  private:
    SdlWindow() = default;
    // Where the window opens; the video subsystem is open.
    static WindowPlacement Place(const Options& options);
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _vsync = false;
    // Where the window was before it went fullscreen.
    WindowPlacement _windowed;
};

}  // namespace engine::sdl
