// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/PressButton.h"
#include "widgets/RoundRectGraphic.h"

// The few layout words the play screen's templates are written in, in UI
// units of the 540 x 960 reference, and its palette.
namespace play_layout {

constexpr engine::Color INK{0.23f, 0.16f, 0.10f};
constexpr engine::Color CREAM{0.99f, 0.95f, 0.86f};
constexpr engine::Color TOMATO{0.80f, 0.24f, 0.18f};
constexpr engine::Color CRUST{0.90f, 0.58f, 0.22f};
constexpr engine::Color BASIL{0.27f, 0.58f, 0.25f};

engine::SceneObject* Node(const char* name, engine::SceneObject* parent);
// Fills the parent, inset by `inset` on every side.
engine::SceneObject* Stretch(const char* name, engine::SceneObject* parent, float inset = 0);
// A fixed size, its centre at `anchor` of the parent (fractions, y up)
// moved by `offset` units (y up).
engine::SceneObject* Place(const char* name, engine::SceneObject* parent, engine::Vector2 anchor,
                           engine::Vector2 offset, engine::Vector2 size);
engine::Image* Picture(engine::SceneObject* o, const std::string& sprite, bool catches = false);
// A transparent picture that only catches the pointer.
engine::Image* HitArea(engine::SceneObject* o);
engine::Text* Label(engine::SceneObject* o, const std::string& text, float size,
                    engine::Color color,
                    engine::Alignment alignment = engine::Alignment::MiddleCenter);
RoundRectGraphic* Rounded(engine::SceneObject* o, int radius, engine::Color color);
// A press button: a darker shadow under a face that sinks when pressed,
// with an icon or a caption on the face.
PressButton* IconButton(const char* name, engine::SceneObject* parent, engine::Vector2 anchor,
                        engine::Vector2 offset, float size, const std::string& icon,
                        engine::Color face);
PressButton* TextButton(const char* name, engine::SceneObject* parent, engine::Vector2 anchor,
                        engine::Vector2 offset, engine::Vector2 size, const std::string& caption,
                        engine::Color face, engine::Color ink);

}  // namespace play_layout
