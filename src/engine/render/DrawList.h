// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What a frame shows, as a flat list of commands in back-to-front order:
// draw them in sequence, each over the previous ones.
//
// All positions are screen pixels with y UPWARDS from the bottom-left corner
// of the screen (see Math.h); a y-down backend draws a point (x, y) at pixel
// (x, screenHeight - y). Colours are straight (not premultiplied) RGBA with
// every enclosing group alpha already multiplied into the alpha.

// A clip rectangle in screen pixels. Only what lies inside is drawn.
struct ClipRect {
    bool enabled = false;
    Rect rect;
    bool operator==(const ClipRect&) const = default;
};

// Text horizontal and vertical placement inside a rectangle; also the child
// alignment of layout groups.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// The alignment as fractions: x 0 = left, 1 = right; y 0 = bottom, 1 = top.
Vector2 AlignmentFraction(Alignment a);

// A sprite (or, with an empty sprite name, a plain colour) stretched over a
// quadrilateral.
struct DrawQuad {
    std::string sprite;  // asset name; empty: a solid rectangle of `color`
    Color color;         // tint multiplied with the sprite's pixels
    // bottom-left, top-left, top-right, bottom-right of the element; the
    // sprite's bottom-left texel maps to corners[0]. For a 3D-rotated
    // element these are the corners projected onto the screen.
    std::array<Vector2, 4> corners;
    // When set, the sprite keeps its own aspect ratio: the backend draws it
    // as large as fits inside the corners, centred.
    bool preserveAspect = false;
    ClipRect clip;
    bool operator==(const DrawQuad&) const = default;
};

struct MeshVertex {
    Vector2 position;  // screen pixels
    Color32 color;
    Vector2 uv;
    bool operator==(const MeshVertex&) const = default;
};

// A triangle mesh in a solid colour per vertex (no texture).
struct DrawMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // three per triangle
    ClipRect clip;
    bool operator==(const DrawMesh&) const = default;
};

// One run of text in one colour; a label with colour markup becomes several.
struct TextSpan {
    std::string text;
    Color color;
    bool operator==(const TextSpan&) const = default;
};

struct DrawText {
    std::string text;             // as set on the label, markup included
    std::vector<TextSpan> spans;  // the markup parsed: the visible text in order
    std::string font;             // asset name; empty: the default font
    float fontSize = 0;           // in screen pixels
    Color color;                  // the label's base colour
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;  // wrap at the rectangle's width, else overflow
    Rect rect;         // the layout rectangle on screen (axis aligned)
    // The layout rectangle's corners as for DrawQuad: differs from `rect`
    // only when the label is rotated.
    std::array<Vector2, 4> corners;
    ClipRect clip;
    bool operator==(const DrawText&) const = default;
};

using DrawCommand = std::variant<DrawQuad, DrawMesh, DrawText>;
using DrawList = std::vector<DrawCommand>;

}  // namespace engine
