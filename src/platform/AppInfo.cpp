// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppInfo.h"

#include <sys/utsname.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include "platform/HomeDirectory.h"

namespace platform {

namespace {

std::atomic<bool> g_developmentMode{false};

// The first line of a small system file, trimmed; empty when unreadable.
std::string ReadFirstLine(const char* path) {
    // A file that fails to open makes getline fail too, leaving the line empty.
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
        line.pop_back();
    }
    return line;
}

// Firmware fills unused fields with placeholders that tell a reader nothing.
bool IsPlaceholder(const std::string& text) {
    return text.empty() || text == "To be filled by O.E.M." || text == "Default string" ||
           text == "System Product Name" || text == "None";
}

std::string OsReleaseName() {
    // The second path is tried only when the first yields no PRETTY_NAME line.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test; the prefix is the 12 characters cut off below.
            if (line.rfind("PRETTY_NAME=", 0) != 0) {
                continue;
            }
            std::string value = line.substr(12);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                value.back() == value.front()) {
                value = value.substr(1, value.size() - 2);
            }
            return value;
        }
    }
    return {};
}

}  // namespace

std::string AppInfo::Version() {
    return SP_VERSION;
}

std::string AppInfo::DeviceModel() {
    std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (!IsPlaceholder(vendor)) {
        model = vendor;
    }
    if (!IsPlaceholder(product)) {
        // Either part may be missing: a real vendor with a placeholder product gives the vendor
        // alone, without a trailing space.
        model += (model.empty() ? "" : " ") + product;
    }
    if (!model.empty()) {
        return model;
    }
    utsname names{};
    if (uname(&names) == 0) {
        return names.machine;
    }
    return "unknown";
}

std::string AppInfo::OperatingSystem() {
    std::string description = OsReleaseName();
    utsname names{};
    if (uname(&names) == 0) {
        std::string kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
        // The separator appears only when a distribution name was found; if uname fails, that name
        // stands alone.
        description += (description.empty() ? "" : "; ") + kernel;
    }
    return description.empty() ? "unknown" : description;
}

std::string AppInfo::UserDataDirectory(const std::string& folder) {
    // Relative XDG paths are invalid by the XDG rules and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/" + folder;
    }
    // No home at all: the store has been refused already unless it was
    // given by path; the events and screenshots then go to the temp folder
    // rather than wherever the game was started from.
    return HomeDirectory::Find().value_or("/tmp") + "/.local/share/" + folder;
}

bool AppInfo::IsDevelopmentMode() {
    return g_developmentMode.load();
}

void AppInfo::SetDevelopmentMode(bool on) {
    g_developmentMode.store(on);
}

}  // namespace platform
