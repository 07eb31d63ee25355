// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/Template.h"

#include "engine/core/SceneObject.h"

namespace engine {

Template::Template(std::string rootName) : _root(new SceneObject(std::move(rootName), nullptr)) {}

Template::~Template() = default;

}  // namespace engine
