// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/render-scene/TestScene.h"

#include "programs/render-scene/PointerProbe.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "widgets/RoundRectGraphic.h"

namespace {

using engine::Alignment;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Lays out one screen by hand in units of a 540 x 960 column, a section for each drawing feature.
// Box turns sketch coordinates into anchored positions, and Picture, Label and Panel each put one
// graphic on a Box. Build sets the canvas scaling, then adds the background, then the sections
// from top to bottom. Within a section the panel is created before what lies on it, because later
// siblings are drawn over earlier ones.
constexpr Color INK{0.23f, 0.16f, 0.10f};
constexpr Color CREAM{0.98f, 0.93f, 0.83f};
constexpr Color TOMATO{0.78f, 0.22f, 0.18f};
constexpr Color BASIL{0.25f, 0.56f, 0.23f};

// An element placed from the top-left corner of its parent, in UI units
// with y growing downwards: how one sketches a screen on paper.
SceneObject* Box(const char* name, SceneObject* parent, float x, float y, float w, float h) {
    SceneObject* object = SceneObject::Create(name, parent);
    engine::RectTransform* rect = object->rectTransform();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({w, h});
    // With the pivot in the middle, this is the offset from the parent's top-left corner to the
    // box's centre, y negated since UI coordinates grow upwards. The pad marker, 32 x 32 at (234,
    // 104), gets (250, -120). A rotated box therefore turns in place.
    rect->SetAnchoredPosition({x + w * 0.5f, -(y + h * 0.5f)});
    return object;
}

engine::Image* Picture(const char* name, SceneObject* parent, float x, float y, float w, float h,
                       const std::string& sprite, Color tint = Color::White()) {
    auto* image = Box(name, parent, x, y, w, h)->AddComponent<engine::Image>();
    image->sprite.name = sprite;
    image->color = tint;
    image->raycastTarget = false;
    return image;
}

// Unlike Picture and Panel this leaves raycastTarget at the component's default, so a label laid
// over something that listens must switch it off itself.
engine::Text* Label(const char* name, SceneObject* parent, float x, float y, float w, float h,
                    const std::string& text, float size, Alignment alignment, Color color = INK) {
    auto* label = Box(name, parent, x, y, w, h)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = alignment;
    label->color = color;
    return label;
}

// The two flags run in opposite senses: going by the table in Build, true and false round every
// corner, false and true round none, and true twice rounds only the top.
RoundRectGraphic* Panel(const char* name, SceneObject* parent, float x, float y, float w, float h,
                        int radius, bool hasTop, bool doesNotHaveBottom, Color color) {
    auto* panel = Box(name, parent, x, y, w, h)->AddComponent<RoundRectGraphic>();
    panel->radius = radius;
    panel->hasTop = hasTop;
    panel->doesNotHaveBottom = doesNotHaveBottom;
    panel->color = color;
    panel->raycastTarget = false;
    return panel;
}

}  // namespace

void TestScene::Build(engine::Scene& scene, const std::string& dataDir) {
    engine::CanvasScaler* scaler = scene.canvasScaler();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // At exactly this size one UI unit is one pixel, so the coordinates below can be checked
    // directly against a default render.
    scaler->referenceResolution = {static_cast<float>(WIDTH), static_cast<float>(HEIGHT)};
    scaler->matchWidthOrHeight = 0.5f;

    // A fixed column of the reference size, centred: a wider or taller
    // window shows the background around it.
    SceneObject* canvas = scene.canvasObject();
    auto* background = SceneObject::Create("Background", canvas)->AddComponent<engine::Image>();
    // Anchored to all four corners with no extra size, it fills the canvas whatever the window's
    // shape, unlike the column.
    background->rectTransform()->SetAnchors({0, 0}, {1, 1});
    background->rectTransform()->SetSizeDelta({0, 0});
    background->color = Color{0.93f, 0.84f, 0.68f};
    background->raycastTarget = false;
    SceneObject* root = SceneObject::Create("Column", canvas);
    root->rectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root->rectTransform()->SetSizeDelta({static_cast<float>(WIDTH), static_cast<float>(HEIGHT)});
    const std::string data = dataDir + "/";

    // Title with colour markup.
    Label("Title", root, 20, 16, 500, 56,
          "<color=#c8372dff>Sudoku</color> <color=#3f8f3a>Pizzeria</color> test", 40,
          Alignment::MiddleCenter);

    // Sprites: natural, tinted, rotated, in proportion, PNG, missing, broken.
    Panel("Sprites Panel", root, 20, 84, 500, 150, 18, true, false, CREAM);
    // An empty box over the same rectangle as the panel holds the section's elements, so their
    // coordinates count from the panel's corner: the pizza at (14, 14) lands at (34, 98) in the
    // column.
    SceneObject* sprites = Box("Sprites", root, 20, 84, 500, 150);
    Picture("Pizza", sprites, 14, 14, 80, 80, data + "pizza.svg");
    Picture("Pizza Tinted", sprites, 104, 14, 80, 80, data + "pizza.svg",
            Color{0.55f, 0.75f, 1.0f});
    Picture("Mushroom Rotated", sprites, 194, 14, 80, 80, data + "mushroom.svg")
        ->rectTransform()
        ->SetLocalEulerAngles({0, 0, 30});
    // Turned by 45 degrees, the 90 x 60 box spans about 106 units each way, from x 276 to 382,
    // just short of the next picture at 384.
    Picture("Arrow Rotated", sprites, 284, 24, 90, 60, data + "arrow.svg", TOMATO)
        ->rectTransform()
        ->SetLocalEulerAngles({0, 0, -45});
    auto* kept = Picture("Pizza Aspect", sprites, 384, 14, 104, 60, data + "pizza.svg");
    kept->preserveAspect = true;
    Picture("Gradient Png", sprites, 14, 104, 80, 36, data + "gradient.png");
    Picture("Missing Sprite", sprites, 104, 104, 36, 36, data + "no-such-sprite.svg");
    Picture("Broken Png", sprites, 148, 104, 36, 36, data + "broken.png");
    Label("Sprites Caption", sprites, 194, 104, 296, 36,
          "svg, tint, rotation, aspect, png, <color=#c8372d>missing</color>", 15,
          Alignment::MiddleLeft);

    // Text: three alignments, several sizes, wrapping.
    Panel("Text Panel", root, 20, 246, 500, 200, 18, true, true, CREAM);
    SceneObject* texts = Box("Texts", root, 20, 246, 500, 200);
    // This label and the next two share one box, and only their alignment keeps them apart, so the
    // texts have to stay short.
    Label("Left", texts, 16, 12, 468, 30, "Left <color=#3f8f3a>basil</color>", 22,
          Alignment::UpperLeft);
    Label("Center", texts, 16, 12, 468, 30, "Centre", 16, Alignment::UpperCenter, TOMATO);
    Label("Right", texts, 16, 12, 468, 30, "Right 28", 28, Alignment::UpperRight);
    Label("Wrapped", texts, 16, 52, 300, 136,
          "A long line of text wraps at the width of its box, keeps the <color=#c8372d>red "
          "tomato</color> colour across the break, and stays inside.",
          17, Alignment::MiddleLeft);
    Label("Bottom Right", texts, 330, 52, 154, 136, "bottom\nright\n12:34:56", 18,
          Alignment::LowerRight, BASIL);

    // Group alpha: the same row at full and at half opacity.
    SceneObject* opaque = Box("Opaque Group", root, 20, 458, 240, 100);
    Panel("Opaque Panel", opaque, 0, 0, 240, 100, 14, true, false, TOMATO);
    Picture("Opaque Pizza", opaque, 12, 10, 80, 80, data + "pizza.svg");
    Label("Opaque Label", opaque, 100, 10, 130, 80, "alpha 1", 24, Alignment::MiddleCenter,
          Color::White());
    SceneObject* faded = Box("Faded Group", root, 280, 458, 240, 100);
    faded->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    Panel("Faded Panel", faded, 0, 0, 240, 100, 14, true, false, TOMATO);
    Picture("Faded Pizza", faded, 12, 10, 80, 80, data + "pizza.svg");
    Label("Faded Label", faded, 100, 10, 130, 80, "alpha 0.5", 24, Alignment::MiddleCenter,
          Color::White());

    // Clipping: a big rotated pizza and a long label cut by the mask.
    SceneObject* mask = Box("Mask", root, 20, 570, 240, 110);
    mask->AddComponent<engine::RectMask>();
    mask->AddComponent<engine::Image>()->color = Color{0.36f, 0.25f, 0.16f};
    // Reaches 40 units above the mask, 60 past its right edge and 30 below it; the label after it
    // overhangs on the left and right, so all four edges are tested.
    Picture("Clipped Pizza", mask, 120, -40, 180, 180, data + "pizza.svg")
        ->rectTransform()
        ->SetLocalEulerAngles({0, 0, 20});
    Label("Clipped Label", mask, -30, 40, 400, 40, "clipped clipped clipped", 30,
          Alignment::MiddleLeft, Color::White());

    // Rounded rectangles: every corner combination, a zero radius and an
    // oversized radius.
    struct Kind {
        const char* name = nullptr;
        int radius = 0;
        bool hasTop = false, doesNotHaveBottom = false;
        Color color;
    };
    // The first four rows run through the four flag combinations at one radius. The last radius,
    // 30, is more than half of the 50-unit height.
    const Kind kinds[] = {
        {"Round Bottom", 16, false, false, TOMATO},
        {"Round All", 16, true, false, BASIL},
        {"Round Top", 16, true, true, Color{0.85f, 0.64f, 0.37f}},
        {"Round None", 16, false, true, INK},
        {"Radius Zero", 0, true, false, TOMATO},
        {"Radius Large", 30, true, false, BASIL},
    };
    // Three to a row with gaps of 8: i = 4 gives column 1, row 1, so x = 362 and y = 628. The
    // bound is written out, so a new row in the table needs it raised, and a third line of shapes
    // would run into the pad at y 700.
    for (int i = 0; i < 6; ++i) {
        float x = 280.0f + static_cast<float>(i % 3) * 82.0f;
        const int row = i / 3;
        float y = 570.0f + static_cast<float>(row) * 58.0f;
        Panel(kinds[i].name, root, x, y, 74, 50, kinds[i].radius, kinds[i].hasTop,
              kinds[i].doesNotHaveBottom, kinds[i].color);
    }

    // The pointer pad: catches the pointer and shows what arrived.
    auto* pad = Panel("Pad", root, 20, 700, 500, 240, 24, true, false, CREAM);
    // Panel switched this off; the pad needs it back on to be hit.
    pad->raycastTarget = true;
    auto* probe = pad->sceneObject()->AddComponent<PointerProbe>();
    auto* status = Label("Pad Label", pad->sceneObject(), 16, 12, 468, 40, "Tap or drag here", 22,
                         Alignment::UpperCenter);
    // It lies over the pad and could otherwise take the hit in its place.
    status->raycastTarget = false;
    probe->label = status;
    // Starts in the exact centre of the 500 x 240 pad; its radius is half its side.
    auto* marker =
        Box("Pad Marker", pad->sceneObject(), 234, 104, 32, 32)->AddComponent<RoundRectGraphic>();
    marker->radius = 16;
    marker->hasTop = true;
    marker->color = TOMATO;
    marker->raycastTarget = false;
    probe->marker = marker->sceneObject();
}
