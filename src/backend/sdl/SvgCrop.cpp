// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/SvgCrop.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "backend/sdl/SvgSize.h"

namespace engine::sdl {

namespace {

// Rewrites an SVG's text so that its root element describes only a chosen part of the picture. The
// root tag is found and its size and view box are read, then those attributes are cut out and
// replaced by narrowed ones, while the text before and after the tag is copied unchanged.
// SvgNaturalSize acts as a gate first, so sizes in units it refuses do not reach the arithmetic
// here. A refusal comes back as an empty optional, and no partly edited text is returned.
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Where attribute `name` of the tag begins and ends (past its closing
// quote); npos when the tag has none.
std::pair<size_t, size_t> AttributeSpan(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // The tag text starts right after "<svg", so a real attribute has whitespace before it and
        // a match at position 0 cannot be one.
        if (at == 0 || !IsSpace(tag[at - 1])) {
            continue;  // part of another name ("stroke-width")
        }
        size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            return {std::string_view::npos, std::string_view::npos};
        }
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) {
            return {std::string_view::npos, std::string_view::npos};
        }
        return {at, end + 1};
    }
    return {std::string_view::npos, std::string_view::npos};
}

std::optional<std::string_view> AttributeValue(std::string_view tag, std::string_view name) {
    const auto [start, end] = AttributeSpan(tag, name);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    // Between the name and its value lie only spaces and '=', so the first quote is the opening
    // one. For ` width="10"` start is 1, quote 7 and end 11, which leaves 11 - 7 - 2 = 2
    // characters, "10".
    const size_t quote = tag.find_first_of("\"'", start);
    return tag.substr(quote + 1, end - quote - 2);
}

// "min-x min-y width height", commas allowed.
std::optional<std::array<double, 4>> ViewBox(std::string_view text) {
    std::string value(text);
    for (char& c : value) {
        if (c == ',') {
            c = ' ';
        }
    }
    const char* at = value.c_str();
    std::array<double, 4> numbers{};
    for (double& number : numbers) {
        char* end = nullptr;
        number = std::strtod(at, &end);
        // end == at means strtod found no number, as when fewer than four are given. Text after
        // the fourth number is ignored.
        if (end == at || !std::isfinite(number)) {
            return std::nullopt;
        }
        at = end;
    }
    if (!(numbers[2] > 0) || !(numbers[3] > 0)) {
        return std::nullopt;
    }
    return numbers;
}

}  // namespace

std::optional<std::string> SvgShowingRegion(std::string_view svg, const SvgRegion& region) {
    // Written as a negated "all hold" so that a NaN edge, which fails each comparison, is refused
    // too.
    if (!(region.left >= 0 && region.top >= 0 && region.right <= 1 && region.bottom <= 1 &&
          region.right > region.left && region.bottom > region.top)) {
        return std::nullopt;
    }
    const auto natural = SvgNaturalSize(svg);
    if (!natural) {
        return std::nullopt;
    }
    // The same search as in SvgNaturalSize, so the tag edited here is the one whose size was
    // accepted.
    size_t start = svg.find("<svg");
    while (start != std::string_view::npos && start + 4 < svg.size() && !IsSpace(svg[start + 4]) &&
           svg[start + 4] != '>') {
        start = svg.find("<svg", start + 1);
    }
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    size_t close = svg.find('>', start);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    if (close > start && svg[close - 1] == '/') {
        return std::nullopt;  // an empty picture: nothing to narrow
    }
    // A copy, because attributes are erased from it below. The values read from it are views into
    // this copy, so they must be used before the erasing starts.
    std::string tag(svg.substr(start + 4, close - start - 4));
    // The natural size as the rasteriser reads it (not rounded up).
    double width = natural->first, height = natural->second;
    if (const auto w = AttributeValue(tag, "width")) {
        width = std::strtod(std::string(*w).c_str(), nullptr);
    }
    if (const auto h = AttributeValue(tag, "height")) {
        height = std::strtod(std::string(*h).c_str(), nullptr);
    }
    // Without a view box one user unit is one pixel, so the box is the picture's own size.
    std::array<double, 4> box{0, 0, width, height};
    if (const auto text = AttributeValue(tag, "viewBox")) {
        const auto parsed = ViewBox(*text);
        if (!parsed) {
            return std::nullopt;
        }
        box = *parsed;
    }
    // The proportions may differ by one part in a thousand: 720 x 1280 with a box of 1080 x 1920
    // gives 0.5625 on both sides and passes.
    if (!(width > 0) || !(height > 0) ||
        std::abs(box[2] / box[3] - width / height) > 1e-3 * (width / height)) {
        return std::nullopt;
    }
    // The old attributes must go, since XML allows a name only once in a tag. The span is looked
    // up anew for each name because an erase shifts what follows.
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) {
        const auto [from, to] = AttributeSpan(tag, name);
        if (from != std::string::npos) {
            tag.erase(from, to - from);
        }
    }
    const double regionWidth = region.right - region.left;
    const double regionHeight = region.bottom - region.top;
    char attributes[256];
    // For 720 x 1280 with the box "0 0 720 1280" and a region from 0.25 to 0.75 across at full
    // height, this writes width 360, height 1280 and the box "180 0 360 1280".
    std::snprintf(attributes, sizeof attributes,
                  " width=\"%.6g\" height=\"%.6g\" viewBox=\"%.6g %.6g %.6g %.6g\"",
                  width * regionWidth, height * regionHeight, box[0] + box[2] * region.left,
                  box[1] + box[3] * region.top, box[2] * regionWidth, box[3] * regionHeight);
    std::string out;
    out.reserve(svg.size() + 128);
    out.append(svg.substr(0, start + 4));
    out.append(attributes);
    out.append(tag);
    out.append(svg.substr(close));
    return out;
}

}  // namespace engine::sdl
