// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/SvgSize.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine::sdl {

namespace {

// The value of attribute `name` in the tag, or empty when it has none.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The character before the match must be whitespace, so looking for "width" passes over
        // the one inside "stroke-width".
        if (at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1])) == 0) {
            continue;  // part of another name ("stroke-width")
        }
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])) != 0) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            // The name without '=' is not this attribute, so the search goes on. A value without
            // proper quotes ends it instead.
            continue;
        }
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i])) != 0) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            return std::nullopt;
        }
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        // An empty value is returned as an empty view, not as a missing attribute: width=""
        // therefore makes SvgNaturalSize refuse the picture rather than fall back to the view box.
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in pixels: a positive number, optionally followed by "px".
std::optional<double> Pixels(std::string_view text) {
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string value(text);
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    std::string_view rest(end);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())) != 0) {
        rest.remove_suffix(1);
    }
    // "720", "720px" and "720px " give 720. "50%" and "10mm" leave a rest other than "px" and are
    // refused, as is "720 px", whose rest keeps its leading space.
    if (end == value.c_str() || !(number > 0) || !std::isfinite(number) ||
        (!rest.empty() && rest != "px")) {
        return std::nullopt;
    }
    return number;
}

// The width and height of a view box "min-x min-y width height".
std::optional<std::pair<double, double>> ViewBoxSize(std::string_view text) {
    // Commas become spaces because strtod skips leading whitespace but would stop at a comma.
    std::string value(text);
    for (char& c : value) {
        if (c == ',') {
            c = ' ';
        }
    }
    const char* at = value.c_str();
    double numbers[4];
    for (double& number : numbers) {
        char* end = nullptr;
        number = std::strtod(at, &end);
        if (end == at) {
            return std::nullopt;
        }
        at = end;
    }
    // The negated test also refuses NaN. An infinite size passes here and is caught by the upper
    // limit in SvgNaturalSize when it is used.
    if (!(numbers[2] > 0) || !(numbers[3] > 0)) {
        return std::nullopt;
    }
    return std::pair{numbers[2], numbers[3]};
}

}  // namespace

std::optional<std::pair<int, int>> SvgNaturalSize(std::string_view svg) {
    size_t start = svg.find("<svg");
    while (start != std::string_view::npos && start + 4 < svg.size() &&
           std::isspace(static_cast<unsigned char>(svg[start + 4])) == 0 && svg[start + 4] != '>') {
        start = svg.find("<svg", start + 1);  // "<svgfoo": not the root
    }
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // The tag keeps the whitespace after "<svg", which Attribute needs in front of the first name.
    const std::string_view tag = svg.substr(start + 4, end - start - 4);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    const auto viewBox = Attribute(tag, "viewBox");
    std::optional<std::pair<double, double>> box;
    if (viewBox) {
        // A view box that cannot be read is no failure by itself: it matters only when width or
        // height is missing.
        box = ViewBoxSize(*viewBox);
    }
    std::optional<double> w = width ? Pixels(*width) : std::nullopt;
    std::optional<double> h = height ? Pixels(*height) : std::nullopt;
    // A size given in another unit is not ours to convert.
    if ((width && !w) || (height && !h)) {
        return std::nullopt;
    }
    // Each side falls back alone: width="300" with the box "0 0 100 200" gives 300 x 200.
    if (!w && box) {
        w = box->first;
    }
    if (!h && box) {
        h = box->second;
    }
    // The limit keeps the rounded sizes well inside the range of int, where the casts below are
    // defined.
    if (!w || !h || *w > 1e6 || *h > 1e6) {
        return std::nullopt;
    }
    return std::pair{static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h))};
}

}  // namespace engine::sdl
