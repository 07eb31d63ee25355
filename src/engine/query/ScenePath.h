// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

// Finding elements as tests, scripts and the browser page name them: a path
// from the top of the tree ("Canvas/SplashUI/Play"), a path below the canvas
// ("SplashUI/Play"), or a name alone (the nearest such object, children
// before their descendants); and reading what they show. The one place these
// rules live: the scene driver of the tests and the shipped program's script
// runner both find their elements here, so a path that works in a test works
// in a script.
namespace engine::scene_path {

SceneObject* Find(const Scene& scene, std::string_view nameOrPath);
// The centre of an element on screen, in pixels; the origin for none.
Vector2 CenterOf(const SceneObject* object);
// Active in the hierarchy, not fading out to nothing (group alpha above 0)
// and at least partly on screen.
bool IsVisible(const Scene& scene, const SceneObject* object);
// The element's text: its own label, else the first label below it; markup
// removed. Empty when it has none.
std::string TextOf(const SceneObject* object);
// The element's sprite, or its first image's below it; empty when none.
std::string SpriteOf(const SceneObject* object);
// How opaque the element is drawn: its own picture's or label's colour
// alpha (1 when it has neither) times its canvas groups' alpha; 0 when it
// is not visible. A mark hidden by a clear colour reads 0.
float AlphaOf(const Scene& scene, const SceneObject* object);
// The visible tree under the canvas, one line per object: its path, its
// screen rectangle [x,y wxh] (pixels, y up), whether it is active, and
// what it shows: text("..."), sprite(...), alpha(...). The children of
// an inactive object are left out.
std::string Dump(const Scene& scene);

}  // namespace engine::scene_path
