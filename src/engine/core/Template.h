// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

namespace engine {

class SceneObject;

// A hierarchy kept outside every scene, to be copied with Instantiate: the
// game's templates of views, popups and widgets. Its objects get no
// lifecycle calls, are never drawn and never catch the pointer.
class Template {
  public:
    explicit Template(std::string rootName);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    // Build the template under this object (SceneObject::Create with it as
    // parent, AddComponent, ...).
    SceneObject* root() const { return _root.get(); }

  private:
    std::unique_ptr<SceneObject> _root;
};

}  // namespace engine
