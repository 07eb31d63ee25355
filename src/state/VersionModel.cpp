// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/VersionModel.h"

#include <charconv>
#include <vector>

#include "platform/Log.h"

namespace {

[[noreturn]] void Malformed() {
    throw VersionModel::ArgumentError("Malformed version: expected x.xx.xx", "-version");
}

int32_t ParsePart(std::string_view part) {
    std::string_view digits = part;
    // std::from_chars takes no leading plus, so one is removed here.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole part must be a number that fits: an empty part, as in "1..2", trailing characters,
    // as in "3b", and a value out of range are all refused.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        Malformed();
    }
    return value;
}

}  // namespace

VersionModel::VersionModel(std::string_view version) {
    std::vector<int32_t> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = version.find('.', start);
        // After the last dot, npos minus start is still a count past the end, and substr cuts it
        // to what is left. A trailing dot leaves an empty part, which ParsePart refuses.
        parts.push_back(ParsePart(version.substr(start, dot - start)));
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    // Checked before the resize, which would otherwise silently cut a fourth part off.
    if (parts.size() > 3) {
        Malformed();
    }
    // Parts left out count as zero: "1.2" becomes 1.2.0.
    parts.resize(3, 0);
    major = parts[0];
    minor = parts[1];
    patch = parts[2];
}

std::string VersionModel::ToString() const {
    // The leading "v" is for display; the constructor refuses a text that has it.
    std::string text = "v";
    text += std::to_string(major);
    text += '.';
    text += std::to_string(minor);
    text += '.';
    text += std::to_string(patch);
    return text;
}

VersionModel VersionModel::GetCurrentVersion() {
    return GetCurrentVersion(SP_VERSION);
}

VersionModel VersionModel::GetCurrentVersion(std::string_view applicationVersion) {
    // A version text that fails to parse is logged and answered with 1.0.0 instead of passing the
    // exception on to the caller.
    try {
        return VersionModel(applicationVersion);
    } catch (const std::exception&) {
        platform::Log::Error("[MainManager] Couldn't retrieve version");
        return VersionModel("1.0.0");
    }
}
