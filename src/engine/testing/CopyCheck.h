// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

// Where a copy made by Instantiate still points into its original: words
// inside the copied objects and components that hold an address inside an
// object or component of the original hierarchy. A component that keeps a
// raw pointer or reference to a scene object or component, where it should
// keep a Ref, shows up here, since Instantiate remaps only Refs. A word is
// reported when it holds the same address as the original at the same
// place, as a copied pointer does. Only the bytes of the objects themselves
// are read, not what their members own on the heap (the elements of a
// vector, say). One line per finding, naming the copied object, the
// component's index and type, and the byte offset.
std::vector<std::string> PointersIntoOriginal(const SceneObject* original, const SceneObject* copy);

}  // namespace engine
