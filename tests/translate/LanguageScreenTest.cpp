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
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Translate.h"
#include "popups/Popup.h"
#include "popups/SettingPopup.h"
#include "screens/board/BoardScreenController.h"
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
    // A game started without catalogues stays in English whatever is chosen.
    EXPECT_EQ(game.TextOf("TutorialButton"), "How to play");
}

std::string Errors(const GameHarness& game) {
    std::string out;
    for (const platform::Log::Line& line : game.log.Lines()) {
        if (line.level == platform::LogLevel::Error) {
            out += line.message + "\n";
        }
    }
    return out;
}

// The settings over a screen: a game that has its catalogues, English
// chosen to start with, so that the first tap is the first catalogue's.
struct LiveChoice {
    English english;
    GameHarness game{[] {
        GameHarness::Options options;
        options.localeDir = SP_LOCALE_BUILD_DIR;
        return options;
    }()};

    LiveChoice() { LanguageSetting::Store(game.store, "en"); }

    void OpenSettings() {
        game.Tap("SettingButton");
        game.Advance(0.6f);
    }
    // Taps the language button until the stored choice is `language`;
    // every step speaks the language chosen, the settings at rest.
    void Choose(const std::string& language) {
        const size_t most = LanguageSetting::Choices().size();
        for (size_t i = 0; i < most && LanguageSetting::Stored(game.store) != language; ++i) {
            game.Tap("LanguageButton");
            game.Advance(0.8f);  // the screen under the card remade
            const std::string chosen = LanguageSetting::Stored(game.store);
            if (!chosen.empty()) {
                EXPECT_EQ(platform::CurrentLanguage(), chosen == "en" ? "" : chosen);
            }
            EXPECT_TRUE(game.Visible("SettingPopup"));
            EXPECT_EQ(game.TextOf("LanguageButton"), LanguageSetting::Caption(chosen));
        }
        ASSERT_EQ(LanguageSetting::Stored(game.store), language);
        game.Advance(1);
    }
};

TEST(LanguageScreenTest, ChoosingALanguageOverTheHomeScreenSpeaksItAtOnce) {
    LiveChoice live;
    GameHarness& game = live.game;
    game.Start();
    game.Advance(1.6f);
    EXPECT_EQ(game.TextOf("Tagline"), "Pick a pizza to bake");
    live.OpenSettings();
    live.Choose("de");
    EXPECT_EQ(platform::CurrentLanguage(), "de");
    EXPECT_NE(platform::Tr("Pick a pizza to bake"), "Pick a pizza to bake");
    // The home screen under the settings and the settings themselves.
    EXPECT_EQ(game.TextOf("Tagline"), platform::Tr("Pick a pizza to bake"));
    EXPECT_EQ(game.TextOf("DailyButton"), platform::Tr("Daily pizza"));
    EXPECT_EQ(game.TextOf("SettingPopup/Card/Face/Title"), platform::Tr("Settings"));
    EXPECT_EQ(game.TextOf("TutorialButton"), platform::Tr("How to play"));
    EXPECT_EQ(game.TextOf("LanguageButton"), "Sprache: Deutsch");
    // Round through every other language back to English.
    live.Choose("en");
    EXPECT_EQ(game.TextOf("Tagline"), "Pick a pizza to bake");
    EXPECT_EQ(game.TextOf("TutorialButton"), "How to play");
    EXPECT_EQ(game.TextOf("LanguageButton"), "Language: English");
    // Closing the settings shows the home screen, nothing left over it.
    game.Tap("CloseButton");
    game.Advance(0.6f);
    EXPECT_FALSE(game.Visible("SettingPopup"));
    EXPECT_TRUE(game.Visible("DailyButton"));
    EXPECT_EQ(game.log.Count(platform::LogLevel::Error), 0u) << Errors(game);
}

TEST(LanguageScreenTest, ChoosingALanguageOverThePlayScreenKeepsTheGridInPlay) {
    LiveChoice live;
    GameHarness& game = live.game;
    game.Start();
    game.Advance(1);
    game.Tap("MediumButton");
    game.Advance(1);
    game.Tap("NewButton");
    game.Advance(1.5f);
    game.Tap("DoneButton");  // the first grid's how to play
    game.Advance(0.6f);
    // The play screen's title names the grid's difficulty.
    auto title = [&game] {
        const engine::SceneObject* o = game.Require("BoardUI")->Find("TopBar/Title");
        return o != nullptr ? o->GetComponent<engine::Text>()->text : std::string("(none)");
    };
    ASSERT_EQ(title(), "Medium");
    live.OpenSettings();
    live.Choose("de");
    EXPECT_EQ(title(), platform::Tr("Medium"));
    EXPECT_EQ(game.TextOf("TutorialButton"), platform::Tr("How to play"));
    live.Choose("en");
    EXPECT_EQ(title(), "Medium");
    game.Tap("CloseButton");
    game.Advance(0.6f);
    EXPECT_FALSE(game.Visible("SettingPopup"));
    const auto* board = game.Controller<BoardScreenController>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->running());
    EXPECT_EQ(game.log.Count(platform::LogLevel::Error), 0u);
}

}  // namespace
