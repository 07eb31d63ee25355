// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Less motion and the evening theme, each as the player's comfort or, left
// on Auto, as the system prefers.
#include <gtest/gtest.h>

#include "app/BackgroundView.h"
#include "app/CoinFlights.h"
#include "app/MainController.h"
#include "app/PanScreenViewManager.h"
#include "app/Services.h"
#include "content/Palette.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "popups/ComfortsPopup.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/Currency.h"
#include "state/ComfortSettings.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"
#include "widgets/Confetti.h"
#include "widgets/Wobble.h"

namespace {

using Feedback = ComfortSettings::Feedback;
using Theme = ComfortSettings::Theme;

// Plays whole games in the harness and checks what ends up on screen. The motion tests build a new
// MotionGame for each row of MOTION_CASES and compare positions, alpha and counts with the row's
// expected outcome; the theme tests compare the background's fill with the light and dark
// palettes. The system's wish goes in through the harness options before a game is built, while
// the comfort is written to the game's state or chosen by tapping through the pages.
struct MotionCase {
    const char* name;
    Feedback comfort;
    bool systemPrefers;
    // The expected outcome: On and Off decide by themselves, and systemPrefers counts only under
    // Automatic.
    bool reduced;
};
// The On and Off rows each set the system against the comfort, so code that looked at the system
// alone would fail both.
const MotionCase MOTION_CASES[] = {
    {"comfort on", Feedback::On, false, true},
    {"comfort off, over the system's wish", Feedback::Off, true, false},
    {"auto, the system asks for less", Feedback::Automatic, true, true},
    {"auto, the system does not", Feedback::Automatic, false, false},
};

class MotionGame : public GameHarness {
  public:
    // OptionsFor has to be static, since it runs before the GameHarness base is built.
    explicit MotionGame(const MotionCase& c) : GameHarness(OptionsFor(c)) {
        Start();
        // Reading the settings first and changing one field keeps the other comforts as they were.
        ComfortSettings s = ComfortSettings::Read(state());
        s.reduceMotion = c.comfort;
        s.Write(state());
        Advance(1);  // the home screen at rest
    }

  private:
    static Options OptionsFor(const MotionCase& c) {
        Options options;
        options.appearance.reducedMotion = c.systemPrefers;
        return options;
    }
};

// A view without a CanvasGroup counts as fully opaque, so an expected alpha of 1 holds whether the
// group is absent or at rest.
float AlphaOf(const engine::SceneObject* view) {
    const auto* group = view->GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group->alpha : 1;
}

TEST(ReducedMotion, AScreenChangeFadesInPlaceInsteadOfSliding) {
    for (const MotionCase& c : MOTION_CASES) {
        MotionGame game(c);
        game.Tap("MediumButton");
        // Early enough to catch the change under way: a fade is then between 0.1 and 0.9, and a
        // slide is still more than 50 units from its resting place.
        game.Advance(0.07f);
        PanScreenViewManager& screens = game.services().screens;
        const engine::SceneObject* view = screens.currentScreen()->sceneObject();
        const engine::Vector2 at = view->rectTransform()->anchoredPosition();
        if (c.reduced) {
            EXPECT_EQ(at, (engine::Vector2{0, 0})) << c.name;
            EXPECT_GT(AlphaOf(view), 0.1f) << c.name;
            EXPECT_LT(AlphaOf(view), 0.9f) << c.name;
        } else {
            EXPECT_GT(at.Length(), 50) << c.name;
            EXPECT_EQ(AlphaOf(view), 1) << c.name;
        }
        // At 0.27 s the full slide must still be running, and the reduced change must not count as
        // sliding. Half a second later both kinds have to be over, with the view opaque and at the
        // origin.
        game.Advance(0.2f);
        EXPECT_EQ(screens.sliding(), !c.reduced) << c.name;
        game.Advance(0.5f);
        EXPECT_FALSE(screens.changing()) << c.name;
        EXPECT_EQ(AlphaOf(view), 1) << c.name;
        EXPECT_EQ(view->rectTransform()->anchoredPosition(), (engine::Vector2{0, 0})) << c.name;
    }
}

TEST(ReducedMotion, AWobbleStandsStill) {
    for (const MotionCase& c : MOTION_CASES) {
        MotionGame game(c);
        engine::SceneObject* object =
            engine::SceneObject::Create("Wobbly", game.services().canvas->sceneObject());
        auto* wobble = object->AddComponent<Wobble>();
        // Has to be set before the next frame is run, because Wobble::Start hands it to SetActive.
        wobble->startActivated = true;
        game.Advance(0.2f);
        // The first swing takes 0.3 s, so at 0.2 s a moving wobble is well away from upright. With
        // less motion SetActive sets the angle to 0 and starts no routine, but it has stored the
        // flag by then, so active() is true in every case.
        EXPECT_EQ(wobble->angle() == 0, c.reduced) << c.name;
        EXPECT_EQ(wobble->routineRunning(), !c.reduced) << c.name;
        EXPECT_TRUE(wobble->active()) << c.name;
    }
}

TEST(ReducedMotion, TheConfettiIsOneShortBurst) {
    for (const MotionCase& c : MOTION_CASES) {
        MotionGame game(c);
        Confetti::Shower(game.services().canvas->sceneObject());
        game.Advance(1.2f);
        ASSERT_NE(Confetti::container(), nullptr) << c.name;
        // The two bursts of 20, then a piece every 0.1 s unless reduced.
        const size_t pieces = Confetti::container()->childCount();
        // The comparison works both ways: reduced must give exactly the 40 pieces of the bursts,
        // and full motion must give some other number, as its trickle has added to them.
        EXPECT_EQ(pieces == 40, c.reduced) << c.name << ": " << pieces;
        // After 3.2 s in all, the reduced burst has removed its container, while the full shower
        // goes on until it is stopped.
        game.Advance(2);
        EXPECT_EQ(Confetti::container() == nullptr, c.reduced) << c.name;
        Confetti::StopShower();
    }
}

TEST(ReducedMotion, EarnedCoinsLandAtOnce) {
    for (const MotionCase& c : MOTION_CASES) {
        MotionGame game(c);
        Services& services = game.services();
        Currency::CreateBurst(services, 120, nullptr);
        game.Frame();
        // The count in flight is the whole amount of 120 after one frame, or 0 with less motion,
        // where no container is made either. Four seconds later it must be 0 in both.
        EXPECT_EQ(Currency::InFlight(services), c.reduced ? 0 : 120) << c.name;
        EXPECT_EQ(Currency::container(services) == nullptr, c.reduced) << c.name;
        game.Advance(4);
        EXPECT_EQ(Currency::InFlight(services), 0) << c.name;
    }
}

// --- the theme

engine::Color FillOfTheBackground(GameHarness& game) {
    const auto* view = game.Require("Background")->GetComponent<BackgroundView>();
    return view->fill->color;
}

TEST(EveningTheme, FollowsTheComfortOrOnAutoTheSystem) {
    namespace P = content::Palette;
    // The Light and Dark rows pair the comfort with a system that wants the opposite, so they pass
    // only if the comfort wins.
    const struct {
        Theme comfort;
        bool systemDark;
        bool dark;
    } cases[] = {
        {Theme::Automatic, false, false},
        {Theme::Automatic, true, true},
        {Theme::Light, true, false},
        {Theme::Dark, false, true},
    };
    for (const auto& c : cases) {
        // Declared outside both games, so that the second one reads the theme the first one
        // stored. The inner block ends the first game before the second is built.
        platform::MemoryPreferenceStore store;
        GameHarness::Options options;
        options.store = &store;
        {
            GameHarness first(options);
            first.Start();
            ComfortSettings s = ComfortSettings::Read(first.state());
            s.theme = c.comfort;
            s.Write(first.state());
        }
        // Set only now, so the system's look applies to the second game, the one whose background
        // is checked.
        options.appearance.dark = c.systemDark;
        GameHarness game(options);
        game.Start();
        EXPECT_EQ(FillOfTheBackground(game), c.dark ? P::DARK.dough : P::LIGHT.dough);
    }
}

TEST(EveningTheme, ChoosingItRemakesTheScreenAndThePagesOpenOverIt) {
    namespace P = content::Palette;
    GameHarness game;
    game.Start();
    game.Advance(1);
    game.Tap("SettingButton");
    game.Advance(0.6f);
    game.Tap("ComfortsButton");
    game.Advance(0.6f);
    // Looks the popup up on every call, because a change of look makes the page anew and a kept
    // pointer would still refer to the old one.
    auto comforts = [&game] { return game.driver.FindComponent<ComfortsPopup>("ComfortsPopup"); };
    EXPECT_EQ(comforts()->themeValue->text, "Auto");
    game.Tap("ThemeSwitch");  // Auto, Light: the look stays
    game.Advance(1);
    EXPECT_EQ(comforts()->themeValue->text, "Light");
    EXPECT_EQ(FillOfTheBackground(game), P::LIGHT.dough);
    game.Tap("ThemeSwitch");  // Dark
    game.Frame();
    // The page and the settings under it stand where they were, made anew.
    EXPECT_EQ(comforts()->themeValue->text, "Dark");
    // Only one frame has passed since the tap, so a page playing its opening movement would still
    // be moving here.
    EXPECT_FALSE(comforts()->moving());
    EXPECT_TRUE(game.Visible("SettingPopup"));
    game.Advance(1);
    EXPECT_EQ(FillOfTheBackground(game), P::DARK.dough);
    EXPECT_EQ(ComfortSettings::Read(game.state()).theme, Theme::Dark);
    game.Tap("ThemeSwitch");  // Auto again: light, as the system is
    game.Advance(1);
    EXPECT_EQ(FillOfTheBackground(game), P::LIGHT.dough);
}

}  // namespace

namespace {

// The tap to Light serves as the control: the look stays, so the controller must be the same
// object. The tap to Dark must bring a new controller, with the board and the open page still
// there and no error logged.
TEST(EveningTheme, ThePlayScreenRemadeInItKeepsTheGameInPlay) {
    GameHarness game;
    game.Start();
    game.Advance(1);
    game.Tap("MediumButton");
    game.Advance(1);
    game.Tap("NewButton");
    game.Advance(1.5f);
    game.Tap("DoneButton");  // the first grid's how to play
    game.Advance(0.6f);
    MainController* screens = game.controller();
    // Kept only to compare addresses; it must not be followed after the remake, when the
    // controller it points to has been replaced.
    const ScreenController* before = screens->current();
    ASSERT_NE(before, nullptr);
    game.Tap("SettingButton");
    game.Advance(0.6f);
    game.Tap("ComfortsButton");
    game.Advance(0.6f);
    game.Tap("ThemeSwitch");  // Light: nothing to remake
    game.Advance(1);
    EXPECT_EQ(screens->current(), before);
    game.Tap("ThemeSwitch");  // Dark
    game.Advance(1.5f);
    EXPECT_NE(screens->current(), before);
    EXPECT_NE(game.Find("BoardUI"), nullptr);
    EXPECT_TRUE(game.Visible("ComfortsPopup"));
    EXPECT_EQ(game.log.Count(platform::LogLevel::Error), 0u);
    // Closing the pages leaves the grid in play, in the evening's look.
    game.driver.Tap(game.Require("ComfortsPopup")->Find("Card/Face/BackButton"));
    game.Advance(0.6f);
    game.Tap("CloseButton");
    game.Advance(0.6f);
    EXPECT_FALSE(game.Visible("SettingPopup"));
    EXPECT_EQ(game.log.Count(platform::LogLevel::Error), 0u);
    // Fetched after the remake, so this is the new controller, and running() shows that it took
    // over the game in play.
    const auto* board = game.Controller<BoardScreenController>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->running());
}

}  // namespace
