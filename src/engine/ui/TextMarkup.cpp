// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ui/TextMarkup.h"

#include <cctype>

namespace engine {

namespace {

// Turns label text with colour tags into runs of text, each with one colour. Parse walks the text
// once, gathering visible characters into a run, while a stack holds the colours of the open tags
// above the base colour. A recognised tag ends the current run and changes the stack; everything
// else joins the run as text. Strip goes through Parse too, so both agree on what counts as a tag.
constexpr std::string_view OPEN = "<color=#";
constexpr std::string_view CLOSE = "</color>";

int Hex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // byte of UTF-8 text can be.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

// Reads "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at the start of `s`;
// answers the tag's length, 0 when it is not one.
size_t ReadOpenTag(std::string_view s, Color& color) {
    if (s.substr(0, OPEN.size()) != OPEN) {
        return 0;
    }
    const size_t end = s.find('>', OPEN.size());
    if (end == std::string_view::npos) {
        return 0;
    }
    const std::string_view hex = s.substr(OPEN.size(), end - OPEN.size());
    if (hex.size() != 6 && hex.size() != 8) {
        return 0;
    }
    // Alpha stays 1 when only six digits are given: FF8000 becomes 1, 128/255 (about 0.502), 0 and
    // 1.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = Hex(hex[i]);
        const int lo = Hex(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return 0;
        }
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only once every digit has been checked, so a rejected tag leaves the caller's colour
    // untouched.
    color = {channels[0], channels[1], channels[2], channels[3]};
    return end + 1;
}

}  // namespace

std::vector<TextSpan> TextMarkup::Parse(std::string_view text, Color base) {
    std::vector<TextSpan> spans;
    std::vector<Color> stack{base};
    std::string run;
    // Takes the colour on top of the stack, so it must run before a push or pop; otherwise the
    // gathered text would get the wrong colour.
    auto flush = [&] {
        if (!run.empty()) {
            spans.push_back({run, stack.back()});
            run.clear();
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Color c;
            if (const size_t len = ReadOpenTag(text.substr(i), c); len > 0) {
                flush();
                stack.push_back(c);
                i += len;
                continue;
            }
            // The size check keeps the base colour on the stack, so back() stays valid; a closing
            // tag with nothing open is shown as text.
            if (stack.size() > 1 && text.substr(i, CLOSE.size()) == CLOSE) {
                flush();
                stack.pop_back();
                i += CLOSE.size();
                continue;
            }
        }
        run += text[i];
        ++i;
    }
    // Text after the last tag is still in the run here; under an unclosed tag it keeps that tag's
    // colour.
    flush();
    return spans;
}

std::string TextMarkup::Strip(std::string_view text) {
    std::string out;
    for (const auto& span : Parse(text, Color::White())) {
        out += span.text;
    }
    return out;
}

}  // namespace engine
