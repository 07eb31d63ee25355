// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PlayLayout.h"

#include "engine/ui/RectTransform.h"

namespace play_layout {

using engine::Alignment;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Builds the pieces of a UI template in layers: an object is created under its parent and given a
// rectangle, a graphic component is added to it, and the two button builders combine these steps
// into a root holding a shadow, a face and its content. The helpers keep no state of their own.
// Each returns a raw pointer to what it made, so a caller can adjust it or store it in a view's
// field. Shadows are made before faces, since later siblings lie in front.
SceneObject* Node(const char* name, SceneObject* parent) {
    return SceneObject::Create(name, parent);
}

SceneObject* Stretch(const char* name, SceneObject* parent, float inset) {
    SceneObject* o = Node(name, parent);
    engine::RectTransform* r = o->rectTransform();
    r->SetAnchors({0, 0}, {1, 1});
    r->SetOffsetMin({inset, inset});
    r->SetOffsetMax({-inset, -inset});
    return o;
}

SceneObject* Place(const char* name, SceneObject* parent, Vector2 anchor, Vector2 offset,
                   Vector2 size) {
    SceneObject* o = Node(name, parent);
    engine::RectTransform* r = o->rectTransform();
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // object's full size.
    r->SetAnchors(anchor, anchor);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(offset);
    return o;
}

engine::Image* Picture(SceneObject* o, const std::string& sprite, bool catches) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite.name = sprite;
    image->raycastTarget = catches;
    return image;
}

engine::Image* HitArea(SceneObject* o) {
    auto* image = o->AddComponent<engine::Image>();
    image->color = Color::Clear();
    return image;
}

engine::Text* Label(SceneObject* o, const std::string& text, float size, Color color,
                    Alignment alignment) {
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    // Shrinks before it spills (a longer caption of another language).
    label->minFontSize = size * 0.7f;
    label->color = color;
    label->alignment = alignment;
    label->wrap = false;
    return label;
}

RoundRectGraphic* Rounded(SceneObject* o, int radius, Color color) {
    auto* g = o->AddComponent<RoundRectGraphic>();
    g->radius = radius;
    g->hasTop = true;
    g->color = color;
    // Off here so that decoration lets the pointer through; a caller turns it on for the shape
    // that should catch it, as both button builders do for their shadow.
    g->raycastTarget = false;
    return g;
}

PressButton* IconButton(const char* name, SceneObject* parent, Vector2 anchor, Vector2 offset,
                        float size, const std::string& icon, Color face) {
    // The root is OFFSET taller than the round face: the shadow rests on its bottom edge and the
    // face sits OFFSET higher, flush with its top. A size of 80 gives both a radius of 40.
    SceneObject* root = Place(name, parent, anchor, offset, {size, size + PressButton::OFFSET});
    SceneObject* shadow = Place("Shadow", root, {0.5f, 0}, {0, size / 2}, {size, size});
    RoundRectGraphic* shadowGraphic =
        Rounded(shadow, static_cast<int>(size / 2), face * PressButton::shadowColor);
    shadowGraphic->raycastTarget = true;
    SceneObject* top =
        Place("Top", root, {0.5f, 0}, {0, size / 2 + PressButton::OFFSET}, {size, size});
    RoundRectGraphic* topGraphic = Rounded(top, static_cast<int>(size / 2), face);
    Picture(Stretch("Icon", top, size * 0.2f), icon);
    auto* button = root->AddComponent<PressButton>();
    button->topGraphic = topGraphic;
    button->shadowGraphic = shadowGraphic;
    button->topRect = top->rectTransform();
    return button;
}

PressButton* TextButton(const char* name, SceneObject* parent, Vector2 anchor, Vector2 offset,
                        Vector2 size, const std::string& caption, Color face, Color ink) {
    // Here the given height already includes OFFSET: the shadow gives it up at the top and the
    // face at the bottom, so each is size.y - OFFSET high.
    SceneObject* root = Place(name, parent, anchor, offset, size);
    SceneObject* shadow = Stretch("Shadow", root);
    shadow->rectTransform()->SetOffsetMax({0, -PressButton::OFFSET});
    RoundRectGraphic* shadowGraphic = Rounded(shadow, 18, face * PressButton::shadowColor);
    shadowGraphic->raycastTarget = true;
    SceneObject* top = Stretch("Top", root);
    top->rectTransform()->SetOffsetMin({0, PressButton::OFFSET});
    RoundRectGraphic* topGraphic = Rounded(top, 18, face);
    // The caption is a child of the face and so moves with it. A button 64 high gets font size
    // 26.88, which Label lets shrink to about 18.8.
    engine::Text* text = Label(Stretch("Caption", top), caption, size.y * 0.42f, ink);
    auto* button = root->AddComponent<PressButton>();
    button->topGraphic = topGraphic;
    button->shadowGraphic = shadowGraphic;
    button->topRect = top->rectTransform();
    (void)text;
    return button;
}

}  // namespace play_layout
