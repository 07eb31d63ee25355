// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/AssetUrls.h"

namespace engine::web {

namespace {

// Turns the game's file names into URLs through a table of folder and URL pairs. Map stores both
// sides without trailing slashes, and Resolve relies on that: it looks for a slash right after the
// folder and keeps it when it joins the URL to the rest.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

}  // namespace

void AssetUrls::Map(std::string folder, std::string url) {
    _folders.emplace_back(WithoutTrailingSlash(std::move(folder)),
                          WithoutTrailingSlash(std::move(url)));
}

std::string AssetUrls::Resolve(const std::string& name, const std::string& relativeTo) const {
    if (name.empty()) {
        return name;
    }
    std::string path = name;
    if (path.front() != '/' && path.find("://") == std::string::npos && !relativeTo.empty()) {
        path = WithoutTrailingSlash(relativeTo) + "/" + path;
    }
    size_t best = 0;
    const std::pair<std::string, std::string>* found = nullptr;
    for (const auto& folder : _folders) {
        const std::string& prefix = folder.first;
        bool inside = path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
                      path[prefix.size()] == '/';
        // The slash test keeps "/a/assets2/x.png" out of "/a/assets". Longer folders win, and
        // between equal ones the pair mapped last.
        if (inside && prefix.size() >= best) {
            best = prefix.size();
            found = &folder;
        }
    }
    if (found == nullptr) {
        return path;
    }
    return found->second + path.substr(found->first.size());
}

}  // namespace engine::web
