// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/WebLoop.h"

#include <emscripten.h>

#include <optional>

#include "backend/web/CanvasRenderer.h"
#include "backend/web/WebLibrary.h"
#include "engine/core/Scene.h"
#include "engine/input/ControllerMap.h"
#include "engine/input/KeyNames.h"
#include "engine/input/PointerEvents.h"
#include "platform/MainThreadQueue.h"

namespace {

// The page has one game; its events find the loop here.
engine::web::WebLoop* g_loop = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sp_web_pointer(int kind, float x, float y, int touch) {
    if (g_loop != nullptr) {
        g_loop->Pointer(kind, x, y, touch != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void sp_web_visible(int visible) {
    if (g_loop != nullptr) {
        g_loop->Visible(visible != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void sp_web_page_hide(int mayReturn) {
    if (g_loop != nullptr) {
        g_loop->PageHide(mayReturn != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void sp_web_focus(int focused) {
    if (g_loop != nullptr) {
        g_loop->Focus(focused != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void sp_web_key(const char* name, int shift, int ctrl, int repeat) {
    if (g_loop != nullptr) {
        g_loop->Key(name, shift != 0, ctrl != 0, repeat != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void sp_web_gamepad(int standardIndex) {
    if (g_loop != nullptr) {
        g_loop->GamepadButton(standardIndex);
    }
}

EMSCRIPTEN_KEEPALIVE void sp_web_accessible(int index, int activate) {
    if (g_loop != nullptr) {
        g_loop->Accessible(index, activate != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void sp_web_back() {
    if (g_loop != nullptr) {
        g_loop->Back();
    }
}

// The canvas is refitted at the next frame; a loop at rest steps it now.
EMSCRIPTEN_KEEPALIVE void sp_web_resize() {
    if (g_loop != nullptr) {
        g_loop->Wake();
    }
}

}  // extern "C"

namespace engine::web {

// Time spent paused is subtracted: paused at 10 s and resumed at 15 s, the clock reads 11 when the
// page's time is 16. During the pause it stays at 10.
double PageClock::Now() const {
    return (_paused ? _pausedAt : emscripten_get_now() / 1000.0) - _pausedTotal;
}

void PageClock::Pause() {
    // A repeated Pause must not move _pausedAt, or the time since the first one would count as
    // played.
    if (!_paused) {
        _pausedAt = emscripten_get_now() / 1000.0;
        _paused = true;
    }
}

void PageClock::Resume() {
    if (_paused) {
        _pausedTotal += emscripten_get_now() / 1000.0 - _pausedAt;
        _paused = false;
    }
}

WebLoop::WebLoop(CanvasRenderer& renderer, Scene& scene, Options options)
    : _renderer(renderer), _scene(scene), _options(std::move(options)), _pacer(_options.pacing) {
    g_loop = this;
}

WebLoop::~WebLoop() {
    // A loop constructed later may have taken the pointer over, and then it must stay.
    if (g_loop == this) {
        g_loop = nullptr;
    }
}

void WebLoop::Run() {
    sp_page_listen();
    // The page may already be hidden at the start, so the scene is paused before its first frame.
    if (sp_page_hidden() != 0) {
        Visible(false);
    }
    Fit();
    // A rate of 0 selects requestAnimationFrame, and the final 1 leaves this function without
    // returning to the caller.
    emscripten_set_main_loop_arg([](void* loop) { static_cast<WebLoop*>(loop)->Frame(); }, this, 0,
                                 1);
    __builtin_unreachable();  // the call above never returns
}

void WebLoop::Fit() {
    int packed = sp_page_fit();
    int width = packed / 65536, height = packed % 65536;
    if (width != _width || height != _height) {
        _width = width;
        _height = height;
        _scene.SetScreenSize(width, height);
        _pacer.Invalidate();
        Wake();
    }
}

void WebLoop::Frame() {
    if (_clock.paused() || _quit) {
        return;
    }
    const double start = emscripten_get_now();
    ++_frames;
    Fit();
    if (sp_canvas_stale() != 0) {
        _pacer.Invalidate();
        _renderer.Invalidate();
        Wake();
    }
    if (platform::MainThreadQueue::Shared().RunPending() > 0) {
        Wake();
    }
    if (start < _restUntil) {
        // At rest: the animation frame costs a comparison, and the canvas
        // keeps the picture it has.
        sp_page_frame_done(static_cast<int>(_frames), static_cast<int>(_pacer.framesDrawn()),
                           emscripten_get_now() - start);
        return;
    }
    _scene.Tick(_clock);
    platform::MainThreadQueue::Shared().RunPending();
    const DrawList list = _scene.BuildDrawList();
    if (_pacer.NeedsDraw(list)) {
        _renderer.Render(list, _width, _height, _options.background);
    }
    const double rest = _pacer.RestSeconds(_scene);
    // The last frame before a rest is described whatever the time: the
    // page's layer must not keep the middle of an animation.
    Describe(start, rest > 0);
    _restUntil = rest > 0 ? emscripten_get_now() + rest * 1000 : 0;
    sp_page_frame_done(static_cast<int>(_frames), static_cast<int>(_pacer.framesDrawn()),
                       emscripten_get_now() - start);
    if (_frames == 1 && _options.onFirstFrame) {
        _options.onFirstFrame();
    }
}

void WebLoop::Describe(double now, bool settled) {
    // A walk over the scene with a raycast for each group of elements (some
    // milliseconds; see the accessibility benchmark), so not every frame of
    // an animation: after input, and twice a second while things move.
    constexpr double EVERY_MS = 500;
    if (!_options.describe ||
        (!settled && !_inputSinceDescribed && now - _describedAt < EVERY_MS)) {
        return;
    }
    _inputSinceDescribed = false;
    _describedAt = now;
    std::string described = _options.describe();
    if (described != _described) {
        _described = std::move(described);
        sp_page_accessible(_described.c_str());
    }
}

void WebLoop::Key(const char* name, bool shift, bool ctrl, bool repeat) {
    std::optional<KeyEventData> key = ParseKey(name);
    if (!key) {
        return;
    }
    Wake();
    _inputSinceDescribed = true;
    key->shift = shift;
    key->ctrl = ctrl;
    key->repeat = repeat;
    _scene.KeyDown(*key);
}

void WebLoop::GamepadButton(int standardIndex) {
    // The standard mapping's numbering of the buttons the game answers.
    std::optional<ControllerButton> button;
    switch (standardIndex) {
        case 0:
            button = ControllerButton::A;
            break;
        case 1:
            button = ControllerButton::B;
            break;
        case 2:
            button = ControllerButton::X;
            break;
        case 3:
            button = ControllerButton::Y;
            break;
        case 4:
            button = ControllerButton::LeftShoulder;
            break;
        case 5:
            button = ControllerButton::RightShoulder;
            break;
        case 9:
            button = ControllerButton::Start;
            break;
        case 12:
            button = ControllerButton::DPadUp;
            break;
        case 13:
            button = ControllerButton::DPadDown;
            break;
        case 14:
            button = ControllerButton::DPadLeft;
            break;
        case 15:
            button = ControllerButton::DPadRight;
            break;
        default:
            return;
    }
    Wake();
    _inputSinceDescribed = true;
    _scene.ControllerDown(*button);
    // B is the back gesture, as on the desktop.
    if (*button == ControllerButton::B && _options.onBack) {
        _options.onBack();
    }
}

void WebLoop::Accessible(int index, bool activate) {
    Wake();
    _inputSinceDescribed = true;
    if (_options.onAccessible) {
        _options.onAccessible(index, activate);
    }
}

void WebLoop::Pointer(int kind, float x, float y, bool touch) {
    Wake();
    // A move changes nothing a screen reader is told until the finger
    // comes up; a drag's frames are not slowed by descriptions.
    _inputSinceDescribed = _inputSinceDescribed || kind != 1;
    Vector2 at{x, y};
    switch (kind) {
        case 0:
            // As the desktop loop: the press says which kind of pointer
            // the game serves until the next one.
            Input::SetPointerIsTouch(touch);
            _scene.PointerDown(at);
            break;
        case 1:
            _scene.PointerMove(at);
            break;
        case 2:
            _scene.PointerUp(at);
            break;
        case 4:
            // A cancelled touch: the finger is gone too.
            _scene.PointerCancel();
            break;
        default:
            if (!_scene.pointerPressed()) {
                _scene.PointerLeave();
            }
            break;
    }
}

void WebLoop::Visible(bool visible) {
    Wake();
    if (!visible && !_clock.paused()) {
        _clock.Pause();
        _scene.NotifyPause(true);
        if (_options.onHidden) {
            _options.onHidden();
        }
    } else if (visible && _clock.paused() && !_quit) {
        _clock.Resume();
        _scene.NotifyPause(false);
    }
}

void WebLoop::PageHide(bool mayReturn) {
    // The scene hears of the pause before the quit. onHidden can therefore run twice, the second
    // time to write out what NotifyQuit changed.
    Visible(false);
    if (!mayReturn && !_quit) {
        // The page is going away for good: the game's quit.
        _quit = true;
        _scene.NotifyQuit();
        if (_options.onHidden) {
            _options.onHidden();
        }
    }
}

void WebLoop::Focus(bool focused) {
    Wake();
    _scene.NotifyFocus(focused);
}

void WebLoop::Back() {
    Wake();
    _inputSinceDescribed = true;
    if (_options.onBack) {
        _options.onBack();
    }
}

}  // namespace engine::web
