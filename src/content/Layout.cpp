// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"

namespace content {

Element Element::Child(const std::string& name) const {
    // An Element holds just a pointer, so a copy names the same object. Keep the result of a chain
    // as an Element, not an Element&: the placing methods return a reference to this temporary.
    return Element(engine::SceneObject::Create(name, _object));
}

Element& Element::Stretch(Padding p) {
    engine::RectTransform* r = rect();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetPivot({0.5f, 0.5f});
    // The engine counts y up, so the right and top paddings are negated. A negative padding pushes
    // its side outwards: {0, 10, 0, -10} makes both vertical offsets -10, which moves the whole
    // rectangle down by 10.
    r->SetOffsetMin({p.left, p.bottom});
    r->SetOffsetMax({-p.right, -p.top});
    return *this;
}

Element& Element::Dock(Side side, float thickness, Padding p) {
    engine::RectTransform* r = rect();
    switch (side) {
        case Side::Top:
            r->SetAnchors({0, 1}, {1, 1});
            r->SetPivot({0.5f, 1});
            // Top(60, {24, 26, 24, 0}) gives -86 and -26 here, a strip from 26 to 86 below the
            // parent's top. The padding of the side opposite the strip is not read, in this case
            // or the other three.
            r->SetOffsetMin({p.left, -p.top - thickness});
            r->SetOffsetMax({-p.right, -p.top});
            break;
        case Side::Bottom:
            r->SetAnchors({0, 0}, {1, 0});
            r->SetPivot({0.5f, 0});
            r->SetOffsetMin({p.left, p.bottom});
            r->SetOffsetMax({-p.right, p.bottom + thickness});
            break;
        case Side::Left:
            r->SetAnchors({0, 0}, {0, 1});
            r->SetPivot({0, 0.5f});
            r->SetOffsetMin({p.left, p.bottom});
            r->SetOffsetMax({p.left + thickness, -p.top});
            break;
        case Side::Right:
            r->SetAnchors({1, 0}, {1, 1});
            r->SetPivot({1, 0.5f});
            r->SetOffsetMin({-p.right - thickness, p.bottom});
            r->SetOffsetMax({-p.right, -p.top});
            break;
    }
    return *this;
}

Element& Element::At(float x, float y, float width, float height) {
    engine::RectTransform* r = rect();
    r->SetAnchors({0, 1}, {0, 1});
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta({width, height});
    // The pivot is the centre, so half the size is added before y is flipped: At(20, 22, 80, 80)
    // gives (60, -62).
    r->SetAnchoredPosition({x + width * 0.5f, -(y + height * 0.5f)});
    return *this;
}

Element& Element::Center(float width, float height) {
    return AnchorAt(0.5f, 0.5f, width, height);
}

Element& Element::AnchorAt(float fx, float fy, float width, float height) {
    engine::RectTransform* r = rect();
    // Anchors count up while fy counts down: an fy of 1 becomes 0, the parent's bottom edge.
    r->SetAnchors({fx, 1 - fy}, {fx, 1 - fy});
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta({width, height});
    // The centre lies right on the anchor point, so at an edge of the parent half the element
    // hangs outside until Offset brings it in.
    r->SetAnchoredPosition({0, 0});
    return *this;
}

Element& Element::Offset(float dx, float dy) {
    engine::RectTransform* r = rect();
    // Adds to the present position, so repeated calls add up. It has to follow the placing call,
    // since At, Center and AnchorAt overwrite the position.
    r->SetAnchoredPosition(r->anchoredPosition() + engine::Vector2{dx, -dy});
    return *this;
}

engine::Image* Element::Fill(engine::Color color, bool catchesPointer) const {
    auto* image = Add<engine::Image>();
    image->color = color;
    image->raycastTarget = catchesPointer;
    return image;
}

engine::Image* Element::Picture(const std::string& sprite, engine::Color tint,
                                bool preserveAspect) const {
    auto* image = Add<engine::Image>();
    image->sprite.name = sprite;
    image->color = tint;
    image->preserveAspect = preserveAspect;
    image->raycastTarget = false;
    return image;
}

engine::Text* Element::Label(const std::string& text, float size, engine::Alignment alignment,
                             engine::Color color) const {
    auto* label = Add<engine::Text>();
    label->text = text;
    label->fontSize = size;
    // A caption longer in another language shrinks before it spills, down
    // to this floor, still legible at phone size.
    label->minFontSize = size * 0.7f;
    label->alignment = alignment;
    label->color = color;
    return label;
}

RoundRectGraphic* Element::Panel(engine::Color color, int radius) const {
    auto* panel = Add<RoundRectGraphic>();
    panel->radius = radius;
    panel->hasTop = true;
    panel->doesNotHaveBottom = false;
    panel->color = color;
    // A card that must stop taps turns this on again through the returned pointer, as PopupCard
    // does for its face.
    panel->raycastTarget = false;
    return panel;
}

}  // namespace content
