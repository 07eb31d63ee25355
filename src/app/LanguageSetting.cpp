// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LanguageSetting.h"

#include <algorithm>

#include "platform/PreferenceStore.h"
#include "platform/Translate.h"

namespace {

// The folder the catalogues came from at start; empty when the game was
// started without one (the tests), which offers only the system and English.
std::string& LocaleDirectoryInUse() {
    static std::string dir;
    return dir;
}

}  // namespace

std::string LanguageSetting::Stored(const platform::PreferenceStore& store) {
    return store.GetString(KEY);
}

void LanguageSetting::Store(platform::PreferenceStore& store, const std::string& language) {
    store.SetString(KEY, language);
}

std::string LanguageSetting::Apply(const platform::PreferenceStore& store,
                                   const std::string& localeDir) {
    LocaleDirectoryInUse() = localeDir;
    return platform::UseLanguage(localeDir, Stored(store));
}

std::vector<std::string> LanguageSetting::Choices() {
    std::vector<std::string> choices{"", "en"};
    for (const std::string& language : platform::InstalledLanguages(LocaleDirectoryInUse())) {
        if (language != "en") {
            choices.push_back(language);
        }
    }
    return choices;
}

std::string LanguageSetting::Next(const std::string& current) {
    const std::vector<std::string> choices = Choices();
    const auto at = std::find(choices.begin(), choices.end(), current);
    return at == choices.end() || at + 1 == choices.end() ? choices.front() : *(at + 1);
}

std::string LanguageSetting::Caption(const std::string& choice) {
    // TRANSLATORS: the language choice follows the system's language.
    const std::string system = platform::Tr("as the system");
    const std::string name = choice.empty() ? system : platform::LanguageName(choice);
    return platform::Fill(platform::Tr("Language: %s"), {name});
}
