// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "widgets/AccessibleLabel.h"

// What a screen reader is told of the scene: the elements the player can
// reach now (the board's tiles, the trays, every control the keyboard can
// focus; nothing under a popup's overlay), each with a role, a name, where
// it is and whether the keyboard is on it, and the latest news. The browser
// build keeps its page's accessible layer in step with it; the tests read
// it to see what a screen reader would.
namespace accessibility {

struct Node {
    AccessibleLabel::Role role = AccessibleLabel::Role::Control;
    std::string name;
    engine::Rect rect;  // screen pixels, y up
    int row = -1;
    int column = -1;
    bool focused = false;
    // Pressed as the keyboard presses it (focus and Return) when true,
    // else tapped at its centre (a tile, a tray).
    bool focusable = false;
    engine::Ref<engine::SceneObject> object;
};

struct Tree {
    std::vector<Node> nodes;
    std::string status;
};

Tree Describe(const engine::Scene& scene);

// The tree as the page reads it: {"w":..,"h":..,"status":"..","grid":"board",
// "rowName":"row %s","nodes":[{"role":"cell"|"control",
// "name":"..","x":..,"y":..,"w":..,"h":..,"row":..,"column":..,"focused":true}]}, rectangles
// in screen pixels from the top left.
std::string ToJson(const Tree& tree, int screenWidth, int screenHeight);

// What a control without a label of its own is called: its text, else its
// element's name in words ("BackButton": "back").
std::string NameOf(const engine::SceneObject* o);

}  // namespace accessibility
