// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/PressButtonTemplate.h"

#include <algorithm>

#include "content/Palette.h"
#include "widgets/Contrast.h"

namespace content {

namespace {

// How far the shadow reaches below the face at rest, in UI units.
constexpr float SHADOW_DEPTH = 8;
// The space a caption keeps on each side of the face.
constexpr float CAPTION_MARGIN = 10;

}  // namespace

PressButton* MakePressButton(Element button, const std::string& caption,
                             const ButtonColorInfo& colors, float fontSize) {
    const float height = button.rect()->sizeDelta().y;
    const float faceHeight = height - SHADOW_DEPTH;
    const int radius = static_cast<int>(std::clamp(faceHeight * 0.3f, 6.0f, 28.0f));

    Element shadow = button.Child("Shadow").Stretch({0, SHADOW_DEPTH, 0, 0});
    RoundRectGraphic* shadowFace = shadow.Panel(colors.shadowColor, radius);
    shadowFace->raycastTarget = true;

    Element top = button.Child("Top").Top(faceHeight);
    RoundRectGraphic* face = top.Panel(colors.topColor, radius);
    face->raycastTarget = true;
    const float rimInset = static_cast<float>(radius) * 0.6f;
    Element rim =
        top.Child("Rim").Top(std::max(4.0f, faceHeight * 0.16f), {rimInset, 5, rimInset, 0});
    RoundRectGraphic* rimFace = rim.Panel(colors.rimColor, std::max(2, radius / 3));

    auto* pressButton = button.Add<PressButton>();
    pressButton->topGraphic = face;
    pressButton->shadowGraphic = shadowFace;
    pressButton->lightRimGraphic = rimFace;
    pressButton->topRect = top.rect();
    if (!caption.empty()) {
        // Beside the face, not inside it: the button stretches the caption
        // downwards as the face sinks, so the text follows the face. Kept
        // clear of the rounded ends, so that a long caption shrinks before
        // it touches the edge.
        Element label = button.Child("Label").Top(faceHeight, {CAPTION_MARGIN, 0});
        engine::Text* text = label.Label(caption, fontSize, engine::Alignment::MiddleCenter,
                                         CaptionInk(colors.topColor, fontSize));
        pressButton->text = text;
    }
    pressButton->SetColor(colors);
    return pressButton;
}

engine::Color CaptionInk(engine::Color face, float fontSize) {
    return contrast::Ratio(Palette::WHITE, face) >= contrast::Required(fontSize)
               ? Palette::WHITE
               : Palette::BUTTON_INK;
}

}  // namespace content
