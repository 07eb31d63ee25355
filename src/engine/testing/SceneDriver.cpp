// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/testing/SceneDriver.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "engine/query/ScenePath.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

namespace {

// Feeds frames and pointer or key input into a scene and reads back what it shows. An input call
// hands its event to the scene first and then runs one frame, so the scene has stepped with it on
// return; taps and drags are chains of such calls. A frame moves the manual clock and the scene by
// the same length, then calls afterFrame if set. Of the two readers, Dump walks the object tree,
// while VisibleTexts goes through the draw list.
std::string Number(float v) {
    char buf[32];
    // Keeps one decimal, so 12.34 prints as 12.3. Adding 0.0f turns a negative zero into plain
    // zero: -0.04 would otherwise print as "-0".
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 10.0f) / 10.0f + 0.0f);
    return buf;
}

}  // namespace

SceneDriver::SceneDriver(int screenWidth, int screenHeight, float frameSeconds)
    : _scene(screenWidth, screenHeight), _frameSeconds(frameSeconds) {}

void SceneDriver::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        _clock.Advance(_frameSeconds);
        _scene.Step(_frameSeconds);
        if (afterFrame) {
            afterFrame();
        }
    }
}

void SceneDriver::Advance(float seconds) {
    // Counted in whole frames so that rounding never adds a sliver of a
    // frame at the end.
    const double frames = static_cast<double>(seconds) / _frameSeconds;
    // At 1/60 s a frame, half a second divides to just under 30 in floating point; the small
    // tolerance makes that 30 whole frames instead of 29 and a sliver.
    const int whole = static_cast<int>(std::floor(frames + 1e-4));
    Frame(whole);
    const float rest = seconds - static_cast<float>(whole) * _frameSeconds;
    // The rest can be zero or slightly negative when the count above was rounded up, and then no
    // extra step runs.
    if (rest > _frameSeconds * 1e-4f) {
        _clock.Advance(rest);
        _scene.Step(rest);
        if (afterFrame) {
            afterFrame();
        }
    }
}

void SceneDriver::FixedSteps(int count) {
    const int64_t target = _scene.fixedStepCount() + count;
    // The total is read again after each frame, so frames without a fixed step only lengthen the
    // loop, and a frame with several may pass the target.
    while (_scene.fixedStepCount() < target) {
        Frame();
    }
}

SceneObject* SceneDriver::Find(std::string_view nameOrPath) const {
    return scene_path::Find(_scene, nameOrPath);
}

SceneObject* SceneDriver::Require(std::string_view nameOrPath) const {
    SceneObject* o = Find(nameOrPath);
    if (o == nullptr) {
        throw std::out_of_range("SceneDriver: no object \"" + std::string(nameOrPath) + "\"");
    }
    return o;
}

Vector2 SceneDriver::CenterOf(const SceneObject* object) {
    return scene_path::CenterOf(object);
}

void SceneDriver::Press(Vector2 point) {
    _scene.PointerDown(point);
    Frame();
}

void SceneDriver::Scroll(Vector2 point, Vector2 notches) {
    // The move comes first because the scroll call carries no position of its own.
    _scene.PointerMove(point);
    _scene.PointerScroll(notches);
    Frame();
}

void SceneDriver::PressKey(Key key) {
    _scene.KeyDown(key);
    Frame();
}

void SceneDriver::MoveTo(Vector2 point) {
    _scene.PointerMove(point);
    Frame();
}

void SceneDriver::Release(Vector2 point) {
    _scene.PointerUp(point);
    Frame();
}

void SceneDriver::Cancel() {
    _scene.PointerCancel();
    Frame();
}

void SceneDriver::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

void SceneDriver::Tap(const SceneObject* object) {
    Tap(CenterOf(object));
}

void SceneDriver::Tap(std::string_view nameOrPath) {
    // Require throws for an unknown name; a null from Find would have its centre taken as the
    // origin and tap there.
    Tap(Require(nameOrPath));
}

void SceneDriver::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        // Starts at 1/steps and ends at exactly 1, so the last move is already at `to` before the
        // release. With 10 steps the whole drag takes 12 frames: press, ten moves, release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        MoveTo(from + (to - from) * t);
    }
    Release(to);
}

void SceneDriver::Drag(const SceneObject* from, const SceneObject* to, int steps) {
    Drag(CenterOf(from), CenterOf(to), steps);
}

std::string SceneDriver::Dump() const {
    std::string out;
    std::function<void(const SceneObject*, int)> walk = [&](const SceneObject* o, int depth) {
        // Returning here drops the whole subtree, so children of an inactive object are not listed
        // even if active themselves.
        if (!o->activeSelf()) {
            return;
        }
        const Rect r = o->rectTransform()->screenRect();
        out += std::string(static_cast<size_t>(depth) * 2, ' ') + o->name + " [" + Number(r.x) +
               "," + Number(r.y) + " " + Number(r.width) + "x" + Number(r.height) + "]";
        for (const auto& c : o->components()) {
            if (!c->enabled()) {
                continue;
            }
            if (auto* image = dynamic_cast<const Image*>(c.get())) {
                out += " image(" + (image->sprite ? image->sprite.name : std::string("-")) +
                       (image->color.a <= 0 ? ", clear" : "") + ")";
            } else if (auto* text = dynamic_cast<const Text*>(c.get())) {
                out += " text(\"" + (text->richText ? TextMarkup::Strip(text->text) : text->text) +
                       "\")";
            } else if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                out += " alpha(" + Number(group->alpha) + ")";
            } else if (dynamic_cast<const MeshGraphic*>(c.get()) != nullptr) {
                out += " mesh";
            }
        }
        out += "\n";
        for (const auto& child : o->children()) {
            walk(child.get(), depth + 1);
        }
    };
    walk(canvas(), 0);
    return out;
}

std::vector<std::string> SceneDriver::VisibleTexts() const {
    std::vector<std::string> out;
    for (const DrawCommand& command : _scene.BuildDrawList()) {
        if (const auto* text = std::get_if<DrawText>(&command)) {
            std::string plain;
            // Joining the spans gives one entry per label, even when colour markup split it into
            // several runs.
            for (const auto& span : text->spans) {
                plain += span.text;
            }
            out.push_back(plain);
        }
    }
    return out;
}

}  // namespace engine
