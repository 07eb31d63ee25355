// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numeric conventions of a named locale in the browser build. The
// toolchain's C library knows no locale tables, so the browser's own
// formatter (Intl.NumberFormat) says how the player's language groups
// digits. Linked into the platform library in place of the desktop file.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/NumberFormat.h"

namespace {

// Answers "separator\ngroup sizes from the right" (e.g. ".\n3" or ",\n3,2"),
// or an empty text when the name is no locale the browser knows or its
// numbers are not grouped. The caller frees the text.
// clang-format off
EM_JS(char*, sp_number_grouping, (const char* name), {
    var text = UTF8ToString(name);
    var tag = text.split(".")[0].split("@")[0].replace(/_/g, "-");
    if (tag === "" || tag === "C" || tag === "POSIX") return 0;
    try {
        var supported = Intl.NumberFormat.supportedLocalesOf([tag]);
        if (supported.length === 0) return 0;
        var parts = new Intl.NumberFormat(supported[0], {useGrouping: true}).formatToParts(1234567890123);
        var separator = "";
        var sizes = [];
        parts.forEach(function(part) {
            if (part.type === "group" && separator === "") separator = part.value;
            if (part.type === "integer") sizes.push(part.value.length);
        });
        if (separator === "" || sizes.length < 2) return 0;
        sizes.shift();  // the leading group is whatever is left over
        sizes.reverse();
        // A size that only repeats the one before it is implied.
        while (sizes.length > 1 && sizes[sizes.length - 1] === sizes[sizes.length - 2]) sizes.pop();
        var answer = separator + "\n" + sizes.join(",");
        var length = lengthBytesUTF8(answer) + 1;
        var out = _malloc(length);
        stringToUTF8(answer, out, length);
        return out;
    } catch (e) {
        return 0;
    }
});
// clang-format on

}  // namespace

namespace platform {

NumberFormat NumberFormat::ForLocale(const std::string& name) {
    char* answer = sp_number_grouping(name.c_str());
    if (answer == nullptr) {
        return English();
    }
    std::string text(answer);
    std::free(answer);
    size_t newline = text.find('\n');
    std::string separator = text.substr(0, newline);
    std::vector<int> groups;
    for (size_t at = newline + 1; at < text.size();) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        groups.push_back(std::atoi(text.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    if (separator.empty() || groups.empty()) {
        return English();
    }
    return NumberFormat(std::move(separator), std::move(groups));
}

}  // namespace platform
