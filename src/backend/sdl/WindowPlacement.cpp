// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/WindowPlacement.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace engine::sdl {

namespace {

// Finds where the window opens and keeps it between runs as key=value text. Choose accepts a
// remembered placement only when it meets the minimum size and this test puts it wholly in one
// area; touching edges count as inside. Otherwise it works out a new one from the first area.
// Write puts down the five keys that Read insists on, so the two must change together.
bool Inside(const WindowPlacement& window, const WindowPlacement::Area& area) {
    return window.x >= area.x && window.y >= area.y &&
           window.x + window.width <= area.x + area.width &&
           window.y + window.height <= area.y + area.height;
}

}  // namespace

WindowPlacement WindowPlacement::Choose(const std::vector<Area>& usable,
                                        const std::optional<WindowPlacement>& remembered) {
    if (remembered && remembered->width >= MIN_WIDTH && remembered->height >= MIN_HEIGHT &&
        std::any_of(usable.begin(), usable.end(),
                    [&](const Area& area) { return Inside(*remembered, area); })) {
        return *remembered;
    }
    const Area area = usable.empty() ? Area{0, 0, 540, 960 + FRAME_ALLOWANCE} : usable.front();
    // The title bar comes off the height first. In a 1920 by 1080 area room is 1040, the width
    // 1040 * 9 / 16 = 585 and the height 1040 again.
    const int room = area.height - FRAME_ALLOWANCE;
    WindowPlacement chosen;
    chosen.width = std::max(MIN_WIDTH, std::min(area.width, room * 9 / 16));
    // Held to the minimum width, the window gives up a little of its
    // portrait shape before it outgrows the display.
    chosen.height = std::max(MIN_HEIGHT, std::min(room, chosen.width * 16 / 9));
    chosen.x = area.x + std::max(0, (area.width - chosen.width) / 2);
    // Centres window and title bar together: (1080 - 1040 + 40) / 2 = 40 leaves the bar its place
    // above the inside.
    chosen.y = area.y + std::max(0, (area.height - chosen.height + FRAME_ALLOWANCE) / 2);
    chosen.fullscreen = remembered && remembered->fullscreen;
    return chosen;
}

std::optional<WindowPlacement> WindowPlacement::Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    std::map<std::string, int> values;
    for (std::string line; std::getline(file, line);) {
        const size_t equals = line.find('=');
        int value = 0;
        char rest = 0;
        // One conversion means a number with nothing after it; "12px" also fills rest, gives 2 and
        // is skipped.
        if (equals != std::string::npos &&
            std::sscanf(line.c_str() + equals + 1, "%d%c", &value, &rest) == 1) {
            values[line.substr(0, equals)] = value;
        }
    }
    for (const char* key : {"x", "y", "width", "height", "fullscreen"}) {
        if (!values.contains(key)) {
            return std::nullopt;
        }
    }
    WindowPlacement placement{values["x"], values["y"], values["width"], values["height"],
                              values["fullscreen"] != 0};
    if (placement.width <= 0 || placement.height <= 0) {
        return std::nullopt;
    }
    return placement;
}

bool WindowPlacement::Write(const std::string& path) const {
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << "# The game's window as it was last closed, to open the same way again.\n"
             << "[window]\nx=" << x << "\ny=" << y << "\nwidth=" << width << "\nheight=" << height
             << "\nfullscreen=" << (fullscreen ? 1 : 0) << "\n";
        // Flushing here shows a failed write while the old file is still in place; the block then
        // closes the stream before the rename.
        if (!file.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace engine::sdl
