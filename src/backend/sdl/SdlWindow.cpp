// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "platform/Log.h"

namespace engine::sdl {

namespace {

// Window managers scale the icon themselves; 64 pixels is sharp in a title
// bar and a task switcher alike.
constexpr int ICON_SIZE = 64;

void SetIcon(SDL_Window* window, const std::string& path) {
    SDL_Surface* icon = nullptr;
    // The type is judged by the ending, in either case, because an SVG needs a size to be
    // rasterised at while other pictures bring their own.
    const bool svg = path.size() > 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb"); rw != nullptr) {
        // Neither loader closes the stream (the 0 says so for IMG_Load_RW), so the one close below
        // serves both.
        icon = svg ? IMG_LoadSizedSVG_RW(rw, ICON_SIZE, ICON_SIZE) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (icon == nullptr) {
        platform::Log::Warning("No window icon from " + path + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

// The usable area of every display, the primary one first.
std::vector<WindowPlacement::Area> UsableAreas() {
    std::vector<WindowPlacement::Area> areas;
    // A failure gives a negative count, so the loop does not run and the list comes back empty.
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        // A display that will not tell its bounds, or has no usable area, is left out, so an index
        // in the list need not be SDL's display index.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) {
            areas.push_back({r.x, r.y, r.w, r.h});
        }
    }
    return areas;
}

}  // namespace

std::string SdlWindow::NoDisplayMessage(const std::string& reason) {
    return "Sudoku Pizzeria needs a display, and none could be opened (" + reason +
           ").\n"
           "Start it from a desktop session, or on a machine without a screen run it under a "
           "virtual X server:\n"
           "    xvfb-run -a -s \"-screen 0 1080x1920x24\" build/release/sudoku-pizzeria\n"
           "(xvfb-run comes with the Debian package xvfb). To render the scene to a PNG without "
           "any display, use build/release/sudoku-pizzeria-render-scene.";
}

// Only the fitted placement asks the displays, and so needs the video subsystem. The fixed one is
// centred by SDL at the size in the options.
WindowPlacement SdlWindow::Place(const Options& options) {
    if (options.fitDisplay) {
        return WindowPlacement::Choose(UsableAreas(), options.remembered);
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
}

bool SdlWindow::ExpectedPixelSize(const Options& options, int& width, int& height) {
    if (!options.fitDisplay) {
        // Known without the display, whose connection (a good part of the
        // time to open the window) is then left to Open.
        width = options.width;
        height = options.height;
        return width > 0 && height > 0;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return false;
    }
    const WindowPlacement placed = Place(options);
    width = placed.width;
    height = placed.height;
    SDL_Rect display{};
    // A fullscreen window covers the display, whatever windowed size its placement carries. If the
    // bounds cannot be read, that windowed size stands as the estimate.
    if (placed.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
        width = display.w;
        height = display.h;
    }
    return width > 0 && height > 0;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = NoDisplayMessage(SDL_GetError());
        return nullptr;
    }
    // With no display at all SDL falls back to its invisible offscreen
    // driver: a window nobody can see is no window for a player. Only a
    // driver asked for by name is taken as meant.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // With SDL_VIDEODRIVER unset, a "dummy" or "offscreen" driver is refused; with it set to the
    // same name, in any case, the window opens, which is how a run without a screen can be asked
    // for.
    if (driver != nullptr &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        (requested == nullptr || SDL_strcasecmp(requested, driver) != 0)) {
        // Undone by hand, because no SdlWindow exists yet whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = NoDisplayMessage("no X11 or Wayland display was found");
        return nullptr;
    }
    // From here on the destructor cleans up: an early return releases whatever was made so far and
    // gives back the subsystems.
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A reference, so the chosen placement is also stored as the windowed one. A window opened
    // fullscreen thus has a size and place for Placement to answer before it has ever been
    // windowed.
    WindowPlacement& placed = self->_windowed;
    placed = Place(options);
    if (placed.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    self->_window = SDL_CreateWindow(options.title.c_str(), placed.x, placed.y, placed.width,
                                     placed.height, flags);
    if (self->_window == nullptr) {
        error = NoDisplayMessage(SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(self->_window, options.minWidth, options.minHeight);
    if (!options.iconPath.empty()) {
        SetIcon(self->_window, options.iconPath);
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    }
    self->_renderer = SDL_CreateRenderer(self->_window, -1, rendererFlags);
    if (self->_renderer == nullptr) {
        // No GPU driver (a virtual X server, say): the software renderer
        // draws the same picture.
        self->_renderer = SDL_CreateRenderer(self->_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (self->_renderer == nullptr) {
        error = std::string("Could not create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    // Asks the renderer what it really got, since vsync may be refused or the software fallback
    // may be in use, which was not asked for vsync. If the query fails, the zeroed info reads as
    // no vsync.
    SDL_GetRendererInfo(self->_renderer, &info);
    self->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // SDL's default draw mode ignores alpha; with this one, translucent fills and lines blend with
    // what is beneath them.
    SDL_SetRenderDrawBlendMode(self->_renderer, SDL_BLENDMODE_BLEND);
    return self;
}

SdlWindow::~SdlWindow() {
    // The renderer goes before the window it draws into, and both before the video subsystem.
    // Either may be null when Open gave up halfway.
    if (_renderer != nullptr) {
        SDL_DestroyRenderer(_renderer);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Falls back to the size in window units when the renderer cannot answer, which makes PixelScale
// come out as 1.
void SdlWindow::PixelSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) {
        SDL_GetWindowSize(_window, &width, &height);
    }
}

void SdlWindow::PixelScale(float& x, float& y) const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    PixelSize(pw, ph);
    SDL_GetWindowSize(_window, &ww, &wh);
    // A window 540 units wide with 1080 pixels gives 2. A zero size gives 1 instead of a division
    // by zero.
    x = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    y = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
}

void SdlWindow::BringForward() {
    // Raising alone does not bring back a minimised window, so it is restored first.
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0) {
        SDL_RestoreWindow(_window);
    }
    SDL_RaiseWindow(_window);
}

void SdlWindow::ToggleFullscreen() {
    const bool leaving = IsFullscreen();
    if (!leaving) {
        // Must be saved before the switch: once the window is fullscreen, SDL may report the
        // fullscreen size, and Placement answers from this copy.
        _windowed = Placement();
    }
    SDL_SetWindowFullscreen(_window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Windowed, it asks SDL for the live position and size. Fullscreen, it answers the saved ones with
// the flag set, so a later start can go fullscreen and still know the windowed size.
WindowPlacement SdlWindow::Placement() const {
    if (IsFullscreen()) {
        WindowPlacement placement = _windowed;
        placement.fullscreen = true;
        return placement;
    }
    WindowPlacement placement;
    SDL_GetWindowPosition(_window, &placement.x, &placement.y);
    SDL_GetWindowSize(_window, &placement.width, &placement.height);
    return placement;
}

bool SdlWindow::IsFullscreen() const {
    // SDL's desktop-fullscreen value includes the plain fullscreen bit, so this test is true for
    // either kind of fullscreen.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace engine::sdl
