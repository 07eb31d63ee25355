// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace platform {
class PreferenceStore;
}

// The language the player chose in the settings, kept in the store: empty
// (the default) follows the system, "en" is English, else the name of a
// catalogue ("de", "pt_BR"). A new choice shows at once: the game makes its
// templates and the screen in play again in it (GameContext::UseLanguage).
class LanguageSetting {
  public:
    LanguageSetting() = delete;

    static constexpr const char* KEY = "Language";

    static std::string Stored(const platform::PreferenceStore& store);
    static void Store(platform::PreferenceStore& store, const std::string& language);

    // Loads the catalogue the stored choice asks for from `localeDir`;
    // answers the language in use (empty: English).
    static std::string Apply(const platform::PreferenceStore& store, const std::string& localeDir);

    // What the settings offer, in order: the system's, English, then every
    // language with a catalogue in the directory the game's language came
    // from.
    static std::vector<std::string> Choices();
    // The choice after `current`, round and round.
    static std::string Next(const std::string& current);
    // "Language: Deutsch", "Language: system".
    static std::string Caption(const std::string& choice);
};
