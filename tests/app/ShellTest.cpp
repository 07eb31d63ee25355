// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application shell at the level of the scene: start-up, screen
// changes and their lifetimes, saving, the back gesture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellScreens.h"
#include "app/AudioManager.h"
#include "app/ContentStore.h"
#include "app/SplashUI.h"
#include "app/TemplateStore.h"
#include "content/GameContent.h"
#include "engine/ui/CanvasScaler.h"
#include "state/StateManager.h"
#include "support/GameFixture.h"
#include "toppings/Toppings.h"
#include "widgets/WidgetHost.h"

namespace {

using namespace shell_test;
using platform::LogLevel;
using ::testing::ElementsAre;

// The shell's tests start on the splash screen, which needs nothing of the
// game's own screens.
GameHarness::Options SplashFirst() {
    GameHarness::Options options;
    options.firstScreen = content::ShowSplash;
    return options;
}

// The constructor does not start the game, so a test can still act on the harness before start-up,
// as the focus test does. A test that uses the fixture's game calls Start or StartOnFirst itself.
class ShellTest : public GameFixture {
  protected:
    ShellTest() : GameFixture(SplashFirst()) {
        // The journal and both counters are shared by the whole process. Without this reset a test
        // would count the lines and controllers of the tests run before it.
        Journal().clear();
        FirstController::created = 0;
        SecondController::created = 0;
    }
    // Starts on the first test screen and clears the journal.
    void StartOnFirst() {
        // Only the journal is cleared afterwards. FirstController::created keeps the controller
        // made here, so it reads 1 when a test body goes on and 2 after a change back to the first
        // screen.
        StartOn<FirstController>();
        Journal().clear();
    }
    // An x of 0 is the place of a view at rest. The slide tests read a positive x as right of it
    // and a negative one as left.
    engine::Vector2 Position(const char* path) {
        return Require(path)->rectTransform()->anchoredPosition();
    }
    // Counts whole lines only, so "first back" does not count "first back button".
    size_t Count(const std::string& line) {
        return static_cast<size_t>(std::count(Journal().begin(), Journal().end(), line));
    }
};

TEST_F(ShellTest, StartUpReportsEmptySlotsThenTheDisplayThenLoadsTheSave) {
    Start();
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        lines.push_back(line.message);
    }
    // Every slot the content leaves empty so far, in declaration order,
    // then the display.
    std::vector<std::string> expected;
    // The expectation is built from the store's own slot list, so filling another template changes
    // no line of this test.
    for (const TemplateStore::SlotInfo& slot : context->templates().Slots()) {
        if (!slot.filled) {
            expected.push_back(std::string("[TemplateStore] Field ") + slot.name + " is null");
        }
    }
    expected.push_back("Is large display? False");
    // This has to be an assertion that stops the test: the range built below reads as many lines
    // as are expected, and a shorter log would be read past its end.
    ASSERT_GE(lines.size(), expected.size());
    // Splits the log in two. The first part must match exactly, and the search for the load
    // message starts behind it, which proves the order as well as the presence.
    const auto reported = static_cast<std::ptrdiff_t>(expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + reported), expected);
    // The save is loaded after the display is known: the missing records
    // are reported after it.
    EXPECT_NE(std::find(lines.begin() + reported, lines.end(),
                        "[CACHE - board] Load failed. Exception=Doesn't exist"),
              lines.end());

    ASSERT_NE(main()->services(), nullptr);
    EXPECT_NE(services().state.coin, nullptr);
    // Addresses are compared, not values: the services must refer to the context's own objects,
    // since a copy would drift apart from them.
    EXPECT_EQ(&services().toppings, &context->toppings());
    EXPECT_EQ(&services().content, &context->content());
    EXPECT_EQ(&services().store, &context->templates());
    EXPECT_EQ(driver.scene().targetFrameRate(), 60);
    // The first screen is at rest at once, over an opaque background.
    EXPECT_TRUE(Visible("SplashUI"));
    EXPECT_EQ(Position("SplashUI").x, 0);
    EXPECT_EQ(main()->backgroundManager()->currentBackground()->group->alpha, 1);
}

// The store and the context are declared outside the block and outlive the scene, so what the
// teardown wrote can still be read after the scene driver is gone.
TEST(ShellTeardown, SavesThenLetsGoOfTheServices) {
    platform::Log::Capture quiet;
    platform::MemoryPreferenceStore kept;
    GameContext::Options options = content::GameOptions("");
    options.store = &kept;
    GameContext context(std::move(options));
    {
        engine::SceneDriver driver(540, 960);
        engine::Ref<Main> root = Main::CreateRoot(context);
        driver.Frame();
        ASSERT_NE(root->services(), nullptr);
        // Start-up may already have written to the store. Emptying it here means that a "topping"
        // key found later can only come from the teardown.
        kept.DeleteAll();
        engine::Destroy(root->sceneObject());
        // The checks wait for one more frame after Destroy. By then the reference to the root
        // reads empty and no game counts as running.
        driver.Frame();
        EXPECT_FALSE(root);
        EXPECT_EQ(RunningGame(), nullptr);
    }
    EXPECT_TRUE(kept.HasKey("topping")) << "the state is saved before teardown";
    EXPECT_EQ(WidgetHost::Current(), nullptr);
}

struct DisplayCase {
    int width, height;
    bool large;
};

class DisplayTest : public ::testing::TestWithParam<DisplayCase> {};

// Each size gets its own harness, because width and height have to be in the options before the
// game is built.
TEST_P(DisplayTest, ALargeDisplayKeepsAColumnSixHundredUnitsWide) {
    const DisplayCase c = GetParam();
    GameHarness::Options options = SplashFirst();
    options.width = c.width;
    options.height = c.height;
    GameHarness game(options);
    game.Start();
    EXPECT_TRUE(game.Logged(LogLevel::Info,
                            std::string("Is large display? ") + (c.large ? "True" : "False")));
    Main* m = game.main();
    EXPECT_EQ(m->IsLargeDisplay(), c.large);
    if (c.large) {
        EXPECT_EQ(m->uiContainer->sceneObject()->name, "Container");
        EXPECT_FLOAT_EQ(m->uiContainer->rect().width, 600);
        // Only the width is limited. The column is as tall as the canvas.
        EXPECT_FLOAT_EQ(m->uiContainer->rect().height, m->canvas->rect().height);
        // The reference width grows to 540 * 1.4 = 756 units on a large display, so the column of
        // 600 leaves room at its sides.
        EXPECT_FLOAT_EQ(game.driver.scene().canvasScaler()->referenceResolution.x, 540 * 1.4f);
        EXPECT_NE(game.Find("Canvas/Container/SplashUI"), nullptr);
        EXPECT_TRUE(game.Visible("Canvas/Background/Large"));
        EXPECT_FALSE(game.Visible("Canvas/Background/Small"));
    } else {
        // A small display has no container object. The canvas itself takes that role, which is why
        // the path of the splash view is one step shorter here.
        EXPECT_EQ(m->uiContainer.get(), m->canvas.get());
        EXPECT_NE(game.Find("Canvas/SplashUI"), nullptr);
        EXPECT_TRUE(game.Visible("Canvas/Background/Small"));
    }
}

// Height over width decides: 960/540 is about 1.78 and small, 2048/1536 about 1.33 and large,
// 800/1200 about 0.67 and large.
INSTANTIATE_TEST_SUITE_P(Sizes, DisplayTest,
                         ::testing::Values(DisplayCase{540, 960, false},
                                           DisplayCase{1536, 2048, true},
                                           // exactly 1.4: not large (the test is strictly less)
                                           DisplayCase{1000, 1400, false},
                                           DisplayCase{1200, 800, true}));

TEST_F(ShellTest, EveryFocusPauseAndQuitEventSaves) {
    // Before start-up there is no state: the events do nothing.
    driver.scene().NotifyFocus(false);
    EXPECT_FALSE(store.HasKey("topping"));
    Start();
    // Both directions of focus and pause are listed, since gaining focus and resuming save just as
    // losing focus and pausing do.
    const std::vector<std::function<void()>> events = {
        [&] { driver.scene().NotifyFocus(true); }, [&] { driver.scene().NotifyFocus(false); },
        [&] { driver.scene().NotifyPause(true); }, [&] { driver.scene().NotifyPause(false); },
        [&] { driver.scene().NotifyQuit(); },
    };
    for (size_t i = 0; i < events.size(); ++i) {
        // The key is deleted before each event. Otherwise the save made by the event before it
        // would let this one pass.
        store.DeleteKey("topping");
        events[i]();
        EXPECT_TRUE(store.HasKey("topping")) << "event " << i;
    }
}

TEST_F(ShellTest, AFocusLossDuringAPressIsAReleaseOutsideEveryElement) {
    Start();
    int played = 0;
    Button("Play")->onClick.AddListener(main(), [&] { ++played; });
    Press("Play");
    driver.scene().NotifyFocus(false);
    // Leaves time for a late click to arrive and for the button to come up before both are
    // checked.
    Advance(0.2f);
    EXPECT_FALSE(driver.scene().pointerPressed());
    EXPECT_EQ(played, 0);
    EXPECT_EQ(Button("Play")->depth(), 0) << "the button is up again";
    EXPECT_EQ(Find("NoticePopup"), nullptr);
}

// "Sound: off" holds from the first frame of the next start: no effect and
// no music is heard; without the switch (or with it on) both play.
TEST(ShellSound, TheStoredSoundSwitchAppliesFromTheFirstFrame) {
    // The stored flag says "no audio", so it is the reverse of the expected state: 1 means off, 0
    // means on.
    struct Case {
        const char* stored;
        int value;  // -1: no key
        bool on;
    } cases[] = {{"off", 1, false}, {"on", 0, true}, {"never set", -1, true}};
    for (const Case& k : cases) {
        GameHarness::Options options = SplashFirst();
        GameHarness game(options);
        // A value of -1 writes nothing, which tests the default of a player who never touched the
        // switch. The flag has to be stored before Start to count from the first frame.
        if (k.value >= 0) {
            game.store.SetInt(AudioManager::NO_AUDIO_FLAG, k.value);
        }
        game.Start();
        AudioManager& audio = *game.main()->audio;
        EXPECT_EQ(audio.soundSource().IsEnabled(), k.on) << k.stored;
        EXPECT_EQ(audio.musicSource().IsEnabled(), k.on) << k.stored;
        audio.PlaySound(platform::SoundClip{"click.wav"});
        EXPECT_EQ(game.sound()->oneShots.empty(), !k.on) << k.stored;
    }
}

TEST_F(ShellTest, ClearSaveOnStartWipesTheStoreBeforeAnythingLoads) {
    GameHarness::Options options = SplashFirst();  // the home screen would give the daily gift
    options.clearSaveOnStart = true;
    // This harness is separate from the fixture's, which stays unstarted, because the wipe has to
    // be chosen in the options before the game is built.
    GameHarness game(options);
    game.store.SetInt("default-save/COIN", 900);
    game.store.SetString("unrelated", "x");
    game.Start();
    EXPECT_EQ(RunningServices().state.coin->GetCoins(), 0);
    // A key the game does not know is gone too, so the whole store was wiped and not just the
    // coins.
    EXPECT_FALSE(game.store.HasKey("unrelated"));
}

TEST_F(ShellTest, AScreenChangeSlidesTheNewViewInAndRemovesTheOldOne) {
    StartOnFirst();
    Tap("First/Go");
    // The old controller is disposed before the new one is initialised, and the old view ends
    // before the new one is created. "First remove" and "Second start" are not here yet: they come
    // when the slide is over.
    EXPECT_THAT(Journal(), ElementsAre("first go", "first dispose", "second initialize",
                                       "First end", "Second create"));
    // The second screen enters from the right, the first leaves to the left
    // (Main reads the slide's animator before it steps, a frame behind).
    Frame(2);
    EXPECT_GT(Position("Second").x, 0);
    EXPECT_LT(Position("First").x, 0);
    EXPECT_EQ(controller()->retiredCount(), 1u) << "the disposed controller waits for its view";
    // Just longer than the slide of 0.4 s, so both views have reached their ends.
    Advance(0.45f);
    EXPECT_EQ(Find("First"), nullptr);
    EXPECT_EQ(Position("Second").x, 0);
    EXPECT_EQ(Count("First remove"), 1u);
    EXPECT_EQ(Count("Second start"), 1u);
    // The disposed controller is let go only in a frame after its view is gone, so the count is
    // read one frame later.
    Frame();
    EXPECT_EQ(controller()->retiredCount(), 0u);
}

TEST_F(ShellTest, AChangeMidSlideCutsTheOldestViewShort) {
    StartOnFirst();
    Tap("First/Go");
    // Half way through the slide of 0.4 s, with the background's fade still running too.
    Advance(0.2f);
    BackgroundView* halfFaded = main()->backgroundManager()->currentBackground();
    // The change is asked for in code, because the screens take no input while they slide.
    RunningServices().controller.TransitionTo<FirstController>();
    EXPECT_TRUE(Logged(LogLevel::Error, "Shouldn't happen"));
    EXPECT_EQ(main()->backgroundManager()->oldBackground(), halfFaded);
    EXPECT_TRUE(halfFaded->fill->enabled()) << "now the opaque one underneath";
    // "First end" stands here twice: the first view is still on its way out when the second change
    // begins, and it is ended again together with the second view.
    EXPECT_THAT(Journal(),
                ElementsAre("first go", "first dispose", "second initialize", "First end",
                            "Second create", "second dispose", "first initialize", "First end",
                            "Second end", "First create"));
    Advance(0.5f);
    EXPECT_EQ(Count("First remove"), 0u) << "the view cut short gets no OnRemove";
    EXPECT_EQ(Count("Second remove"), 1u);
    // The start of the original first view was cleared from the journal by StartOnFirst, so this
    // one belongs to the new first view.
    EXPECT_EQ(Count("First start"), 1u);
    EXPECT_EQ(Find("Second"), nullptr);
    EXPECT_EQ(Position("First").x, 0);
    Frame();
    EXPECT_EQ(controller()->retiredCount(), 0u);
}

TEST_F(ShellTest, TheOutgoingViewTakesNoInputAndItsControllerNoCalls) {
    StartOnFirst();
    // The button is looked up before the change, so that the test can still click it from code
    // when its screen is on the way out.
    PressButton* oldGo = Button("First/Go");
    Tap("First/Go");
    // A tap where the old button now is reaches nothing.
    driver.Tap(Require("First/Go"));
    // Even a click raised by code finds the disposed controller silent.
    oldGo->Click();
    Advance(0.5f);
    EXPECT_EQ(Count("first go"), 1u);
    EXPECT_EQ(SecondController::created, 1);
    EXPECT_FALSE(Logged(LogLevel::Error, "Shouldn't happen"));
}

TEST_F(ShellTest, ADoubleTapOnAButtonThatChangesTheScreenChangesItOnce) {
    StartOnFirst();
    // The point is taken once, before the view moves, so both taps land on the same spot of the
    // display as a player's double tap would.
    const engine::Vector2 at = engine::SceneDriver::CenterOf(Require("First/Go"));
    driver.Tap(at);
    driver.Tap(at);
    Advance(0.5f);
    EXPECT_EQ(SecondController::created, 1);
    EXPECT_EQ(FirstController::created, 1);
    size_t emptySlots = 0;
    for (const TemplateStore::SlotInfo& slot : context->templates().Slots()) {
        emptySlots += slot.filled ? 0 : 1;
    }
    // Each empty slot logs one error at start-up. A second change that was asked for and refused
    // would add another, so this equality shows that the second tap never got as far as asking.
    EXPECT_EQ(log.Count(LogLevel::Error), emptySlots) << "only the empty template slots";
}

TEST_F(ShellTest, OnlyOneScreenChangeStartsPerFrame) {
    StartOnFirst();
    // No frame passes between these two calls. The first one is carried out and the second only
    // logs an error.
    RunningServices().controller.TransitionTo<SecondController>();
    RunningServices().controller.TransitionTo<SecondController>();
    EXPECT_EQ(SecondController::created, 1);
    EXPECT_TRUE(Logged(LogLevel::Error, "A second screen change in one frame is ignored"));
    Frame();
    RunningServices().controller.TransitionTo<FirstController>();
    // One was made by StartOnFirst and one by this change. The limit is per frame, so a new frame
    // is enough even though the slide is still running.
    EXPECT_EQ(FirstController::created, 2);
}

TEST_F(ShellTest, HandlesToADisposedControllerReadEmpty) {
    StartOnFirst();
    auto* first = Controller<FirstController>();
    ASSERT_NE(first, nullptr);
    Handle<ScreenController> handle = first->HandleTo<ScreenController>(first);
    int ran = 0;
    // Queued while the controller is still alive. The change below disposes it before the next
    // frame comes, so the action must not run.
    first->NextFrame([&] { ++ran; });
    EXPECT_TRUE(handle);
    RunningServices().controller.TransitionTo<SecondController>();
    EXPECT_FALSE(handle) << "disposed, though still in memory while its view slides";
    Frame();
    EXPECT_EQ(ran, 0) << "a next-frame action of a disposed controller is dropped";
    auto* second = Controller<SecondController>();
    // The same call on the live controller is the counter-check: it does not run at once, but in
    // the frame that follows.
    second->NextFrame([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    Frame();
    EXPECT_EQ(ran, 1);
}

TEST_F(ShellTest, BackPressesTheScreensBackButtonButNotDuringASlide) {
    StartOnFirst();
    Back();
    // The gesture reaches the controller's Back first, and the button is pressed after that, hence
    // the two lines in this order.
    EXPECT_THAT(Journal(), ElementsAre("first back", "first back button"));
    Tap("First/Go");
    Journal().clear();
    Back();
    EXPECT_TRUE(Journal().empty()) << "nothing during a slide";
    // Longer than both the slide and the background's fade, after which the gesture works again.
    Advance(0.8f);
    Back();
    EXPECT_THAT(Journal(), ::testing::Contains("second back button"));
}

// The slide takes 0.4 s, the background's fade 0.7 s: the back gesture
// waits for both (and a few frames), so it never starts a second change
// over a background still fading in.
TEST(ShellChange, BackWaitsUntilTheBackgroundHasFadedIn) {
    // At 0.1 s the slide is running; at 0.5 and 0.6 s only the fade is; 0.7 s is the fade's
    // nominal end, where the few extra frames count.
    for (const float at : {0.1f, 0.5f, 0.6f, 0.7f}) {
        GameHarness game(SplashFirst());
        game.StartOn<FirstController>();
        game.Tap("First/Go");
        game.Advance(at);
        // The change itself has written lines by now. Clearing them leaves the journal to the
        // gesture alone.
        Journal().clear();
        game.Back();
        EXPECT_TRUE(Journal().empty()) << at << " s into the change";
        EXPECT_FALSE(game.Logged(LogLevel::Error, "Shouldn't happen")) << at;
        game.Advance(0.8f);
        game.Back();
        EXPECT_THAT(Journal(), ::testing::Contains("second back button")) << at;
    }
}

TEST_F(ShellTest, TheFirstBackgroundIsOpaqueAndTheNextFadesInOverIt) {
    StartOnFirst();
    BackgroundManager* backgrounds = main()->backgroundManager();
    BackgroundView* first = backgrounds->currentBackground();
    EXPECT_EQ(first->group->alpha, 1);
    Tap("First/Go");
    BackgroundView* second = backgrounds->currentBackground();
    ASSERT_NE(second, first);
    // The order of the children is the order of drawing, so the old background at index 0 lies
    // beneath the new one at index 1.
    EXPECT_EQ(main()->canvas->sceneObject()->GetChild(0), first->sceneObject());
    EXPECT_EQ(main()->canvas->sceneObject()->GetChild(1), second->sceneObject());
    EXPECT_LT(second->group->alpha, 0.2f);
    // Over an opaque background the new one fades in as its picture alone:
    // its plain colour would show through the picture half way.
    EXPECT_TRUE(first->fill->enabled());
    EXPECT_FALSE(second->fill->enabled());
    // 0.4 s ends the slide but not the fade of 0.7 s, so the new background must be part of the
    // way in.
    Advance(0.4f);
    EXPECT_GT(second->group->alpha, 0.4f);
    EXPECT_LT(second->group->alpha, 1.0f);
    EXPECT_NE(backgrounds->oldBackground(), nullptr) << "the fade outlasts the slide";
    // 0.8 s in all, past the end of the fade: the old background is dropped and the new one gets
    // its plain colour back.
    Advance(0.4f);
    EXPECT_EQ(second->group->alpha, 1);
    EXPECT_EQ(backgrounds->oldBackground(), nullptr);
    EXPECT_TRUE(second->fill->enabled()) << "alone again, it keeps its colour under the picture";
}

}  // namespace
