// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ObjectChurn.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace bench {

namespace {

// Tracks how far a scene's object count strays during a measurement. Each sample walks the trees
// under all roots again, counting every object with its descendants, and widens the recorded
// extremes.
size_t CountObjects(const engine::SceneObject* o) {
    size_t n = 1;
    for (const auto& child : o->children()) {
        n += CountObjects(child.get());
    }
    return n;
}

}  // namespace

size_t CountSceneObjects(const engine::Scene& scene) {
    size_t n = 0;
    for (const auto& root : scene.roots()) {
        n += CountObjects(root.get());
    }
    return n;
}

// Both extremes begin at the starting count, so a start of 40 followed by samples of 41 and 40
// leaves _most at 41 and _least at 40.
ObjectChurn::ObjectChurn(const engine::Scene& scene)
    : _start(static_cast<int64_t>(CountSceneObjects(scene))), _most(_start), _least(_start) {}

void ObjectChurn::Sample(const engine::Scene& scene) {
    const auto n = static_cast<int64_t>(CountSceneObjects(scene));
    _most = std::max(_most, n);
    _least = std::min(_least, n);
}

}  // namespace bench
