// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/WebLoop.h"

#include <emscripten.h>

#include "backend/web/CanvasRenderer.h"
#include "backend/web/WebLibrary.h"
#include "engine/core/Scene.h"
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

double PageClock::Now() const {
    return (_paused ? _pausedAt : emscripten_get_now() / 1000.0) - _pausedTotal;
}

void PageClock::Pause() {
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
    if (g_loop == this) {
        g_loop = nullptr;
    }
}

void WebLoop::Run() {
    sp_page_listen();
    if (sp_page_hidden() != 0) {
        Visible(false);
    }
    Fit();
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
        _renderer.Render(list, _height, _options.background);
    }
    const double rest = _pacer.RestSeconds(_scene);
    _restUntil = rest > 0 ? emscripten_get_now() + rest * 1000 : 0;
    sp_page_frame_done(static_cast<int>(_frames), static_cast<int>(_pacer.framesDrawn()),
                       emscripten_get_now() - start);
    if (_frames == 1 && _options.onFirstFrame) {
        _options.onFirstFrame();
    }
}

void WebLoop::Pointer(int kind, float x, float y, bool touch) {
    Wake();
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
    if (_options.onBack) {
        _options.onBack();
    }
}

}  // namespace engine::web
