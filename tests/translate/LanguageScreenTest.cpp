// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each shipped catalogue, loaded as the game loads it, and the screens and
// popups it is shown on; the language choice of the settings.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/LanguageSetting.h"
#include "app/TemplateStore.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Translate.h"
#include "popups/Popup.h"
#include "popups/SettingPopup.h"
#include "testing/GameHarness.h"

namespace {

std::vector<std::string> Languages() {
    std::vector<std::string> out;
    std::stringstream list(SP_PO_LANGUAGES);
    for (std::string lang; std::getline(list, lang, ',');) {
        out.push_back(lang);
    }
    return out;
}

// The game speaks English again after every test.
struct English {
    ~English() { platform::UseCatalogue(std::nullopt, {}); }
};

TEST(LanguageScreenTest, EveryCatalogueLoadsAndTheHomeAndSettingsShowItsWords) {
    ASSERT_FALSE(Languages().empty());
    for (const std::string& lang : Languages()) {
        SCOPED_TRACE(lang);
        English english;
        ASSERT_EQ(platform::UseLanguage(SP_LOCALE_BUILD_DIR, lang), lang);
        // Texts every catalogue translates: a caption, a plural, a topping.
        for (const char* text : {"Pick a pizza to bake", "Daily pizza", "black olive"}) {
            EXPECT_NE(platform::Tr(text), text);
        }
        EXPECT_NE(platform::TrN("%s hint used", "%s hints used", 2), "%s hints used");

        GameHarness game;
        game.Start();
        game.Advance(1.6f);
        EXPECT_EQ(game.TextOf("Tagline"), platform::Tr("Pick a pizza to bake"));
        EXPECT_EQ(game.TextOf("DailyButton"), platform::Tr("Daily pizza"));
        Popup::Show(game.services(), game.services().store.settingPopup.get());
        game.Advance(0.6f);
        EXPECT_EQ(game.TextOf("SettingPopup/Card/Face/Title"), platform::Tr("Settings"));
        EXPECT_EQ(game.TextOf("TutorialButton"), platform::Tr("How to play"));
    }
}

TEST(LanguageScreenTest, TheStoredChoiceWinsOverTheSystemAndEnglishNeedsNoCatalogue) {
    English english;
    platform::MemoryPreferenceStore store;
    LanguageSetting::Store(store, Languages().front());
    EXPECT_EQ(LanguageSetting::Apply(store, SP_LOCALE_BUILD_DIR), Languages().front());
    LanguageSetting::Store(store, "en");
    EXPECT_EQ(LanguageSetting::Apply(store, SP_LOCALE_BUILD_DIR), "");
    EXPECT_EQ(platform::Tr("Settings"), "Settings");
    // A language whose catalogue went missing since it was chosen.
    LanguageSetting::Store(store, "xx");
    EXPECT_EQ(LanguageSetting::Apply(store, SP_LOCALE_BUILD_DIR), "");
}

TEST(LanguageScreenTest, TheSettingsButtonStepsThroughTheSystemEnglishAndEachCatalogue) {
    English english;
    platform::MemoryPreferenceStore seed;
    LanguageSetting::Apply(seed, SP_LOCALE_BUILD_DIR);  // the folder the choices come from
    platform::UseCatalogue(std::nullopt, {});

    GameHarness game;
    game.Start();
    game.Advance(1.6f);
    Popup::Show(game.services(), game.services().store.settingPopup.get());
    game.Advance(0.6f);
    EXPECT_EQ(game.TextOf("LanguageButton"), "Language: as the system");
    std::vector<std::string> seen;
    const size_t choices = 2 + Languages().size();
    for (size_t i = 0; i < choices; ++i) {
        game.Tap("LanguageButton");
        seen.push_back(LanguageSetting::Stored(game.store));
    }
    std::vector<std::string> expected{"en"};
    std::vector<std::string> installed = platform::InstalledLanguages(SP_LOCALE_BUILD_DIR);
    expected.insert(expected.end(), installed.begin(), installed.end());
    expected.emplace_back("");  // round to the system's again
    EXPECT_EQ(seen, expected);
    game.Tap("LanguageButton");
    EXPECT_EQ(game.TextOf("LanguageButton"), "Language: English");
    EXPECT_EQ(game.TextOf("LanguageNote"), "The new language shows from the next start.");
    // Nothing changes under the player's hands: the screens speak as before.
    EXPECT_EQ(game.TextOf("TutorialButton"), "How to play");
}

}  // namespace
