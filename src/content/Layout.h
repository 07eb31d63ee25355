// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "widgets/RoundRectGraphic.h"

// The small layout vocabulary the templates are written in, so that a
// template reads like a layout file:
//
//   Element root(t.root());
//   root.Stretch();
//   Element logo = root.Child("Logo").Center(420, 295).Offset(0, -140);
//   logo.Picture("sprites/logo");
//   root.Child("Footer").Bottom(60, {20, 0, 20, 16}).Label("v1", 18);
//
// Sizes and positions are UI units of the reference resolution (a 540 x 960
// portrait phone). Offsets and At() positions count y downwards from the
// top, as one sketches a screen on paper; the engine itself counts y up.
namespace content {

// Space kept free inside an element's parent, per side.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Padding() = default;
    constexpr Padding(float all) : left(all), top(all), right(all), bottom(all) {}
    constexpr Padding(float horizontal, float vertical)
        : left(horizontal), top(vertical), right(horizontal), bottom(vertical) {}
    constexpr Padding(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
};

enum class Side { Top, Bottom, Left, Right };

class Element {
  public:
    Element(engine::SceneObject* object) : _object(object) {}

    engine::SceneObject* object() const { return _object; }
    engine::RectTransform* rect() const { return _object->rectTransform(); }
    operator engine::SceneObject*() const { return _object; }

    // A new element under this one (active, centred, 100 x 100 until placed).
    Element Child(const std::string& name) const;

    // --- placing: each replaces the element's anchors, pivot, size and
    // position.
    // Fills the parent, less the padding.
    Element& Stretch(Padding padding = {});
    // A strip along one side of the parent, `thickness` deep, spanning the
    // parent along that side less the padding (the padding on the side
    // itself moves the strip inwards).
    Element& Dock(Side side, float thickness, Padding padding = {});
    Element& Top(float height, Padding padding = {}) { return Dock(Side::Top, height, padding); }
    Element& Bottom(float height, Padding padding = {}) {
        return Dock(Side::Bottom, height, padding);
    }
    // A fixed size at (x, y) from the parent's top-left corner, y down.
    Element& At(float x, float y, float width, float height);
    // A fixed size centred in the parent.
    Element& Center(float width, float height);
    // A fixed size with its centre at a point of the parent given in
    // fractions (0, 0 top-left; 1, 1 bottom-right).
    Element& AnchorAt(float fx, float fy, float width, float height);
    // Moves the element from where it was placed, y down.
    Element& Offset(float dx, float dy);

    // --- what it shows
    template <class T, class... Args>
    T* Add(Args&&... args) const {
        return _object->AddComponent<T>(std::forward<Args>(args)...);
    }
    // A solid colour; it does not catch the pointer unless asked.
    engine::Image* Fill(engine::Color color, bool catchesPointer = false) const;
    // A sprite by asset name ("sprites/logo"), tinted.
    engine::Image* Picture(const std::string& sprite, engine::Color tint = engine::Color::White(),
                           bool preserveAspect = true) const;
    // A label in the game font.
    engine::Text* Label(const std::string& text, float size,
                        engine::Alignment alignment = engine::Alignment::MiddleCenter,
                        engine::Color color = engine::Color::Black()) const;
    // A rounded panel, every corner rounded.
    RoundRectGraphic* Panel(engine::Color color, int radius) const;

  private:
    engine::SceneObject* _object;
};

}  // namespace content
