// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/input/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

namespace {

// Turns the written form of a key into a KeyEventData: the text is lowercased, modifiers are
// stripped off the front, and what remains is matched as a letter, a digit or an entry of the
// table.
struct Named {
    const char* name;
    Key key;
};

// Spelled in lower case, since the text is lowercased before it is compared.
constexpr Named NAMES[] = {
    {"left", Key::Left},     {"right", Key::Right},  {"up", Key::Up},
    {"down", Key::Down},     {"return", Key::Enter}, {"enter", Key::Enter},
    {"escape", Key::Escape}, {"space", Key::Space},  {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"tab", Key::Tab},
};

}  // namespace

std::optional<KeyEventData> ParseKey(std::string_view text) {
    std::string rest(text);
    std::transform(rest.begin(), rest.end(), rest.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    KeyEventData e;
    // Goes round until no modifier is left, so their order is free: "ctrl+shift+z" loses "ctrl+"
    // in the first pass and "shift+" in the second. A modifier with nothing after it stays and
    // matches no key.
    for (bool more = true; more;) {
        more = false;
        for (const char* modifier : {"shift+", "ctrl+"}) {
            const std::string m = modifier;
            if (rest.size() > m.size() && rest.starts_with(m)) {
                (m == "shift+" ? e.shift : e.ctrl) = true;
                rest.erase(0, m.size());
                more = true;
            }
        }
    }
    if (rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'z') {
        // Needs A to Z, like the digits below, to be consecutive in Key: 'c' is A + 2.
        e.key = static_cast<Key>(static_cast<int>(Key::A) + (rest[0] - 'a'));
        return e;
    }
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9') {
        e.key = static_cast<Key>(static_cast<int>(Key::Digit0) + (rest[0] - '0'));
        return e;
    }
    for (const Named& n : NAMES) {
        if (rest == n.name) {
            e.key = n.key;
            return e;
        }
    }
    return std::nullopt;
}

}  // namespace engine
