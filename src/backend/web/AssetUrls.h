// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::web {

// The game names its sprites, sounds and fonts by file, as on the desktop
// (under the assets folder, or absolute paths made from the source tree).
// In the browser those files are served beside the page: each known folder
// maps to a URL, and a name outside all of them is taken as a URL itself.
class AssetUrls {
  public:
    // `folder` (a path as the game writes it) is served at `url`.
    void Map(std::string folder, std::string url);

    // The URL of a named file: the longest mapped folder it lies in
    // replaced by its URL; a relative name is taken under `relativeTo`
    // first (as the desktop resolves names under its assets folder).
    std::string Resolve(const std::string& name, const std::string& relativeTo = {}) const;

  private:
    std::vector<std::pair<std::string, std::string>> _folders;
};

}  // namespace engine::web
