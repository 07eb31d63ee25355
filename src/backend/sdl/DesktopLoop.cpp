// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <thread>

#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/Screenshot.h"
#include "backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEvents.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace engine::sdl {

namespace {

// The keys the game knows by name; others stay with the backend.
bool ToKey(SDL_Keycode code, Key& key) {
    // SDL gives letter keys the codes of their lowercase ASCII characters, which run without gaps,
    // so the offset from 'a' carries over: SDLK_c is 2 past SDLK_a and becomes Key::A + 2. This
    // relies on Key listing its letters consecutively in the same order, as the digits below do.
    if (code >= SDLK_a && code <= SDLK_z) {
        key = static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
        return true;
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        key = static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
        return true;
    }
    switch (code) {
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_RETURN:
            key = Key::Enter;
            return true;
        case SDLK_ESCAPE:
            key = Key::Escape;
            return true;
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDLK_DELETE:
            key = Key::Delete;
            return true;
        // The keypad's Enter becomes the same Key as Return, so the scene cannot tell the two
        // apart.
        case SDLK_KP_ENTER:
            key = Key::Enter;
            return true;
        case SDLK_TAB:
            key = Key::Tab;
            return true;
        default:
            return false;
    }
}

// Translates SDL's button number for the scene. On false `out` is left untouched, so the caller
// must test the answer before using it; HandleEvents drops such a button altogether.
bool ToButton(Uint8 button, ControllerButton& out) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = ControllerButton::DPadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = ControllerButton::DPadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = ControllerButton::DPadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = ControllerButton::DPadRight;
            return true;
        case SDL_CONTROLLER_BUTTON_A:
            out = ControllerButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = ControllerButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = ControllerButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = ControllerButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = ControllerButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = ControllerButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = ControllerButton::Start;
            return true;
        default:
            return false;
    }
}

// Clamping comes before the conversion because a value outside 0..255 would not fit a Uint8.
// Rounds to the nearest step: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
Uint8 ToChannel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Real time less all the time spent paused. Paused at 10 and resumed at 14, the clock reads 10
// throughout the pause, 14 - 4 = 10 at the moment it resumes, and 11 at real time 15, so callers
// see no jump.
double PausableClock::Now() const {
    return (_paused ? _pausedAt : _real.Now()) - _pausedTotal;
}

void PausableClock::Pause() {
    // A second Pause must not move _pausedAt: the time between the two calls would then count as
    // played.
    if (!_paused) {
        _pausedAt = _real.Now();
        _paused = true;
    }
}

void PausableClock::Resume() {
    if (_paused) {
        // _pausedTotal grows by the length of this pause alone, so any number of pauses add up.
        _pausedTotal += _real.Now() - _pausedAt;
        _paused = false;
    }
}

// Steps in the same order as Frame does: tick, then the work queued for the main thread, then the
// draw list, so that the list shows what that work changed. The size is noted for Run, which
// compares it with the real window's.
DesktopLoop::FirstFrame DesktopLoop::StepFirstFrame(Scene& scene) {
    FirstFrame first;
    scene.Tick(first.clock);
    platform::MainThreadQueue::Shared().RunPending();
    first.list = scene.BuildDrawList();
    first.width = scene.screenWidth();
    first.height = scene.screenHeight();
    return first;
}

DesktopLoop::DesktopLoop(SdlWindow& window, DrawListRenderer& renderer, Scene& scene,
                         Options options)
    : _window(window),
      _renderer(renderer),
      _scene(scene),
      _options(std::move(options)),
      _pacer(_options.pacing) {
    // The scene has already been ticked by this clock, so the loop goes on from its state instead
    // of starting another.
    if (_options.firstFrame) {
        _clock = _options.firstFrame->clock;
    }
    // Without controllers the game plays on: the keyboard and pointer do.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        // Remembered so that the destructor shuts down the subsystem just when this start
        // succeeded; SDL counts starts and stops, and they have to balance.
        _controllers = true;
    } else {
        platform::Log::Info(std::string("No game controllers: ") + SDL_GetError());
    }
}

DesktopLoop::~DesktopLoop() {
    // The pads are closed while their subsystem is still up; their handles are of no use once it
    // has shut down.
    for (SDL_GameController* pad : _pads) {
        SDL_GameControllerClose(pad);
    }
    if (_controllers) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

Vector2 DesktopLoop::ToScreen(float windowX, float windowY, float pixelScaleX, float pixelScaleY,
                              int pixelHeight) {
    // Scales to pixels first, then flips y against the height in pixels. With a scale of 2 and a
    // height of 600 pixels, the mouse at (10, 20) lands at (20, 560).
    return {windowX * pixelScaleX, static_cast<float>(pixelHeight) - windowY * pixelScaleY};
}

int DesktopLoop::Run() {
    int width = 0, height = 0;
    _window.PixelSize(width, height);
    // The prepared list holds positions in pixels of the size it was stepped at, so it is taken
    // over when both dimensions match exactly. Otherwise _firstList stays empty and Frame steps
    // the scene itself.
    if (_options.firstFrame && _options.firstFrame->width == width &&
        _options.firstFrame->height == height) {
        _firstList = std::move(_options.firstFrame->list);
    }
    // Frees what is left of the prepared frame, used or not; its clock was copied in the
    // constructor.
    _options.firstFrame.reset();
    if (_firstList && _options.firstFrameWaits && _options.firstFrameWaits()) {
        const Color& bg = _options.background;
        SDL_SetRenderDrawColor(_window.renderer(), ToChannel(bg.r), ToChannel(bg.g),
                               ToChannel(bg.b), ToChannel(bg.a));
        SDL_RenderClear(_window.renderer());
        SDL_RenderPresent(_window.renderer());
    }
    _scene.SetScreenSize(width, height);
    // Declared outside the `if` so that it lives until Run returns. Its destructor then asks the
    // thread to stop and joins it, which can take one sleep of 100 ms, so the thread does not
    // outlive the `this` it uses.
    std::jthread watcher;
    if (_options.showRequested) {
        // Set before the thread starts, so the thread reads a value that no longer changes.
        _showEvent = SDL_RegisterEvents(1);
        watcher = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                if (_options.showRequested()) {
                    SDL_Event show{};
                    show.type = _showEvent;
                    // SDL lets other threads push events, and a push ends a wait in progress. The
                    // window itself is touched in HandleEvents, on the loop's thread.
                    SDL_PushEvent(&show);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    while (HandleEvents()) {
        if (_clock.paused()) {
            // Nothing to draw for a hidden window; wake up for its events.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        Frame();
        if (!_options.screenshotPath.empty()) {
            // Frame has written the file by the time the count gets here: with screenshotFrame 5,
            // the fifth drawn frame is saved and the loop ends.
            if (_frames >= _options.screenshotFrame) {
                break;
            }
            continue;  // a screenshot file waits for nothing
        }
        const double rest = _pacer.RestSeconds(_scene);
        if (rest > 0) {
            WaitForEvent(rest);
        }
    }
    // Reached however the loop ends: a quit event, ctrl+Q or a finished screenshot run.
    _scene.NotifyQuit();
    return _exitStatus;
}

void DesktopLoop::WaitForEvent(double seconds) {
    // The cap of an hour keeps the product within an int (3,600,000). Rounding up avoids waking
    // just before a timed routine is due: 0.0004 s becomes 1 ms. The minimum of 1 below also
    // matters because SDL takes -1 as "wait without end".
    const int ms = static_cast<int>(std::ceil(std::min(seconds, 3600.0) * 1000));
    SDL_WaitEventTimeout(nullptr, std::max(ms, 1));
}

void DesktopLoop::Suspend() {
    // Several events can announce the same suspension, such as minimised and then hidden. The
    // clock's state lets the first one through, so the scene hears of it once.
    if (!_clock.paused()) {
        _clock.Pause();
        _scene.NotifyPause(true);
    }
}

void DesktopLoop::Resume() {
    if (_clock.paused()) {
        _clock.Resume();
        _scene.NotifyPause(false);
        // The window may have lost its picture while it was away, and an unchanged list would
        // otherwise not be drawn again.
        _pacer.Invalidate();
    }
}

// Empties SDL's queue, passing input on to the scene. False means quit: events still queued behind
// it are left unhandled.
bool DesktopLoop::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (_showEvent != 0 && event.type == _showEvent) {
            _window.BringForward();
            continue;
        }
        float sx = 1, sy = 1;
        int width = 0, height = 0;
        // Read again for each event, since an earlier one in the same queue may have resized the
        // window or moved it to a display with another scale.
        _window.PixelScale(sx, sy);
        _window.PixelSize(width, height);
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_APP_WILLENTERBACKGROUND:
                Suspend();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                Resume();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Uses the size in pixels read above; the numbers in the event itself are
                        // in window units, which differ on a scaled display.
                        _scene.SetScreenSize(width, height);
                        _pacer.Invalidate();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                        // What the window showed may be gone (no frame is
                        // drawn again by itself at rest).
                        _pacer.Invalidate();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        Suspend();
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        Resume();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        _scene.NotifyFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        _scene.NotifyFocus(false);
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        // A drag that leaves the window with the button held keeps its pointer, so
                        // it can come back or be released.
                        if (!_scene.pointerPressed()) {
                            _scene.PointerLeave();
                        }
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as fingers below; SDL also mirrors them as
                // mouse events, which would press twice.
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT) {
                    break;
                }
                {
                    Vector2 at = ToScreen(static_cast<float>(event.button.x),
                                          static_cast<float>(event.button.y), sx, sy, height);
                    if (event.type == SDL_MOUSEBUTTONDOWN) {
                        // Set before the press, so that whatever the press sets off already sees
                        // the right kind of pointer.
                        Input::SetPointerIsTouch(false);
                        _scene.PointerDown(at);
                    } else {
                        _scene.PointerUp(at);
                    }
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    _scene.PointerMove(ToScreen(static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y), sx, sy,
                                                height));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger down is the pointer until it lifts.
                long long finger = static_cast<long long>(event.tfinger.fingerId);
                // With finger 7 down, finger 8's press fails the first test and is dropped by the
                // second, as are its moves and its lift. While no finger is the pointer (-1), a
                // stray move or lift is dropped too.
                if (event.type == SDL_FINGERDOWN && _touchFinger == -1) {
                    _touchFinger = finger;
                } else if (finger != _touchFinger) {
                    break;
                }
                // SDL reports fingers as fractions of the window, so the pixel size is the scale
                // here, not sx and sy. On 800 pixels of height, y = 0.25 from the top becomes 600
                // from the bottom.
                Vector2 at{
                    event.tfinger.x * static_cast<float>(width),
                    static_cast<float>(height) - event.tfinger.y * static_cast<float>(height)};
                if (event.type == SDL_FINGERDOWN) {
                    Input::SetPointerIsTouch(true);
                    _scene.PointerDown(at);
                } else if (event.type == SDL_FINGERMOTION) {
                    _scene.PointerMove(at);
                } else {
                    _scene.PointerUp(at);
                    // A lifted finger hovers over nothing, unlike a mouse, so the pointer leaves
                    // as well, after the release has reached its element.
                    _scene.PointerLeave();
                    _touchFinger = -1;
                }
                break;
            }
            case SDL_MOUSEWHEEL:
                if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                    _scene.PointerScroll(
                        {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                }
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // `which` is a device index here but an instance id in the removal event below,
                // hence the lookup there through the joystick. SDL also sends this event for
                // controllers that were connected before the start.
                if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                    _pads.push_back(pad);
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                for (auto it = _pads.begin(); it != _pads.end(); ++it) {
                    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) ==
                        event.cdevice.which) {
                        SDL_GameControllerClose(*it);
                        // Erasing invalidates `it`, so the search has to stop right here.
                        _pads.erase(it);
                        break;
                    }
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN: {
                ControllerButton button{};
                if (ToButton(event.cbutton.button, button)) {
                    _scene.ControllerDown(button);
                    // B is the back gesture, as Escape is.
                    if (button == ControllerButton::B && _options.onBack) {
                        _options.onBack();
                    }
                }
                break;
            }
            case SDL_KEYDOWN: {
                KeyEventData key;
                if (ToKey(event.key.keysym.sym, key.key)) {
                    const SDL_Keymod mods = SDL_GetModState();
                    key.repeat = event.key.repeat != 0;
                    key.shift = (mods & KMOD_SHIFT) != 0;
                    // The GUI key (Command on a Mac) counts as ctrl, so Command+Q quits as well.
                    key.ctrl = (mods & (KMOD_CTRL | KMOD_GUI)) != 0;
                    if (key.ctrl && key.key == Key::Q) {
                        // Save and quit: the quit event after the loop saves.
                        return false;
                    }
                    // Escape goes to the scene as a key and then, below, to onBack too. Keys that
                    // ToKey does not know skip this but still reach the function keys.
                    _scene.KeyDown(key);
                }
                // The scene gets the repeats of a held key, but holding F11 must not keep flipping
                // fullscreen.
                if (event.key.repeat != 0) {
                    break;
                }
                if (event.key.keysym.sym == SDLK_F11) {
                    _window.ToggleFullscreen();
                } else if (event.key.keysym.sym == SDLK_F12) {
                    // Just a request: the pixels can be read once a frame is rendered, so Frame
                    // takes the picture, drawing even if nothing has changed.
                    _screenshotRequested = true;
                } else if ((event.key.keysym.sym == SDLK_ESCAPE ||
                            event.key.keysym.sym == SDLK_AC_BACK) &&
                           _options.onBack) {
                    _options.onBack();
                }
                break;
            }
            default:
                break;
        }
    }
    return true;
}

void DesktopLoop::Frame() {
    // Taken before any work, so that the time spent on the frame counts towards its interval.
    auto frameStart = std::chrono::steady_clock::now();
    DrawList list;
    if (_firstList) {
        // This list comes from a step already made; ticking here would move the scene on before
        // its first frame was shown.
        list = std::move(*_firstList);
        _firstList.reset();
    } else {
        _scene.Tick(_clock);
        platform::MainThreadQueue::Shared().RunPending();
        list = _scene.BuildDrawList();
    }
    const bool take = !_options.screenshotPath.empty() || _screenshotRequested;
    // The pacer is asked first, so it sees each list even when a screenshot forces the drawing.
    if (!_pacer.NeedsDraw(list) && !take) {
        // Nothing new to show: no drawing, no present. Without a present
        // no vsync paces the loop, so the sleep below always does.
        std::this_thread::sleep_until(NextFrameStart(frameStart));
        return;
    }
    int width = 0, height = 0;
    _window.PixelSize(width, height);
    _renderer.Render(std::move(list), height, _options.background);
    if (_renderer.textures().PendingCount() > 0) {
        // Drawn without a picture still being rasterised: draw again once
        // it is there, whatever the list says.
        _pacer.Invalidate();
    }
    ++_frames;
    // Screenshots are read before the present, after which SDL no longer guarantees what the back
    // buffer holds. A failed save here becomes exit status 1.
    if (!_options.screenshotPath.empty() && _frames >= _options.screenshotFrame) {
        if (!SaveScreenshot(_window.renderer(), _options.screenshotPath)) {
            _exitStatus = 1;
        }
    }
    if (_screenshotRequested) {
        _screenshotRequested = false;
        SaveScreenshotNow();
    }
    SDL_RenderPresent(_window.renderer());
    if (_frames == 1) {
        // The first frame shows every picture it names; from then on a
        // screen's new pictures are rasterised beside the game and appear
        // a frame or two late instead of holding up the frame. Frames
        // taken for a screenshot file keep waiting for theirs.
        _renderer.SetAsyncRasters(_options.screenshotPath.empty());
        if (_options.onFirstFrame) {
            _options.onFirstFrame();
        }
    }
    if (!_window.hasVsync()) {
        std::this_thread::sleep_until(NextFrameStart(frameStart));
    }
}

std::chrono::steady_clock::time_point DesktopLoop::NextFrameStart(
    std::chrono::steady_clock::time_point frameStart) const {
    // A target rate of zero or less counts as 60, which also keeps the division valid. At 60 the
    // interval is 16,666 microseconds: a frame that took 6,000 leaves about 10,666 to sleep, and
    // one that overran does not sleep at all.
    const int fps = _scene.targetFrameRate() > 0 ? _scene.targetFrameRate() : 60;
    return frameStart + std::chrono::microseconds(1000000 / fps);
}

void DesktopLoop::SaveScreenshotNow() {
    std::error_code error;
    // The overload with an error code reports a failure without throwing, which would otherwise
    // end the game over a screenshot.
    std::filesystem::create_directories(_options.screenshotDirectory, error);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "sudoku-pizzeria-%Y%m%d-%H%M%S.png", &local);
    SaveScreenshot(_window.renderer(),
                   (std::filesystem::path(_options.screenshotDirectory) / name).string());
}

}  // namespace engine::sdl
