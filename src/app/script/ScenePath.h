#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

// Finding elements as tests and scripts name them: a path from the top of
// the tree ("Canvas/SplashUI/Play"), a path below the canvas
// ("SplashUI/Play"), or a name alone (the nearest such object, children
// before their descendants). The same rules as the scene driver's.
namespace scene_path {

engine::SceneObject* Find(const engine::Scene& scene, std::string_view nameOrPath);
// The centre of an element on screen, in pixels.
engine::Vector2 CenterOf(const engine::SceneObject* object);
// Active in the hierarchy, not fading out to nothing (group alpha above 0)
// and at least partly on screen.
bool IsVisible(const engine::Scene& scene, const engine::SceneObject* object);
// The element's text: its own label, else the first label below it; markup
// removed. Empty when it has none.
std::string TextOf(const engine::SceneObject* object);
// The element's sprite, or its first image's below it; empty when none.
std::string SpriteOf(const engine::SceneObject* object);
// How opaque the element is drawn: its own picture's or label's colour
// alpha (1 when it has neither) times its canvas groups' alpha; 0 when it
// is not visible. A mark hidden by a clear colour reads 0.
float AlphaOf(const engine::Scene& scene, const engine::SceneObject* object);
// The visible tree under the canvas, one line per object: its path, its
// screen rectangle [x,y wxh] (pixels, y up), whether it is active, and
// what it shows: text("..."), sprite(...), alpha(...). The children of
// an inactive object are left out.
std::string Dump(const engine::Scene& scene);

}  // namespace scene_path
