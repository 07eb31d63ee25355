// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/JsonText.h"

#include <cstdio>

#include "platform/Utf8.h"

namespace platform {

// Builds the quoted string one UTF-8 sequence at a time: each step measures the sequence at the
// front, writes it escaped or unchanged, and removes it from the view.
std::string JsonText::Quote(std::string_view text) {
    std::string out = "\"";
    auto escape = [&](unsigned code) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\u%04x", code);
        out += hex;
    };
    while (!text.empty()) {
        size_t length = utf8::SequenceLength(text);
        auto byte = static_cast<unsigned char>(text[0]);
        if (length == 0) {
            escape(0xfffd);
            // Skips just the one bad byte, so reading resumes at the very next one.
            length = 1;
        } else if (byte == '"' || byte == '\\') {
            out += '\\';
            out += text[0];
        } else if (byte < 0x20 || byte == 0x7f) {
            escape(byte);
        } else if (byte == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0) {
            // U+0080 to U+009F, the second block of control characters.
            escape(static_cast<unsigned char>(text[1]));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out + "\"";
}

}  // namespace platform
