// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameContext.h"
#include "app/Main.h"
#include "engine/testing/SceneDriver.h"
#include "platform/AppEventsClient.h"
#include "platform/AudioOutput.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SystemAppearance.h"
#include "platform/UtcClock.h"
#include "widgets/PressButton.h"

// The whole game, headless, for tests and tools: the game context with an
// in-memory store, a seeded random source, silent audio, recording
// app-events and link clients, a fixed UTC date and the game's content,
// then a scene driver (manual clock, 60 frames per second) on a phone-sized
// screen. Start() runs the game's start-up as the program does.
//
//   GameHarness game;
//   game.Start();
//   game.Tap("Play");
//   EXPECT_TRUE(game.Visible("NoticePopup"));
//
// Log lines are captured (see `log`) rather than printed.
//
// Tools and benchmarks that build the game themselves reach it through
// RunningGame: the game Main::CreateRoot made in the current scene.
Main* RunningGame();
// Its services and controller; RunningServices throws when no game runs.
Services& RunningServices();
MainController* RunningController();

class GameHarness {
  public:
    struct Options {
        int width = 540;
        int height = 960;
        uint64_t seed = 1;
        // The moment the UTC clock shows (2024-03-01 12:00:00 UTC).
        int64_t utcSeconds = 1709294400;
        bool clearSaveOnStart = false;
        // The content's assets folder (sound files are named under it) and
        // the text measurer and draw preparer; tools that draw pass the
        // renderer's.
        std::string assetsDir;
        engine::Text::Measurer measurer;
        engine::DrawPreparer preparer;
        // Shows the first screen instead of the game's own (the home
        // screen); the shell's own tests start on the splash screen.
        std::function<void(Services&)> firstScreen;
        // Where the compiled catalogues are; empty: English whatever the
        // store or the system asks (see GameContext::Options).
        std::string localeDir;
        // The scene driver's frame length.
        float frameSeconds = 1.0f / 60;
        // Plays on this store instead of the harness's own `store`: a test
        // that restarts the game hands the same store to the next harness.
        platform::PreferenceStore* store = nullptr;
        // Runs after the game's content has filled the stores: a screen's
        // tests put stand-ins there for the templates they leave out.
        std::function<void(ContentStore&, TemplateStore&)> content;
        // What the system prefers, in place of the desktop's own: light and
        // in motion unless a test says otherwise.
        platform::FixedAppearance appearance;
    };

    GameHarness();
    explicit GameHarness(const Options& options);
    virtual ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Main's start-up, then one frame.
    void Start();
    // The same, with T as the first screen instead of the game's.
    template <class T>
    void StartOn(typename T::Args args = {}) {
        StartWith([args](Services& s) { s.controller.TransitionTo<T>(args); });
    }
    void StartWith(std::function<void(Services&)> firstScreen);
    bool started() const { return static_cast<bool>(_root); }

    // Members in build order; torn down in reverse (the scene first, so the
    // game saves into the store before it goes).
    platform::Log::Capture log;
    platform::MemoryPreferenceStore store;
    platform::UtcClock::Manual utc;
    platform::FixedAppearance system;
    platform::RecordingAppEventsClient* appEvents;  // owned by the context
    platform::RecordingLinkOpener* links;           // owned by the context
    std::unique_ptr<GameContext> context;
    engine::SceneDriver driver;

    Main* main() const { return _root.get(); }
    // The running game's services; throws before Start and after the end.
    Services& services() const;
    StateManager& state() const;
    MainController* controller() const { return _root ? _root->controller() : nullptr; }
    template <class T>
    T* Controller() const {
        MainController* c = controller();
        return c != nullptr ? c->Current<T>() : nullptr;
    }
    // What the game's sound player was asked to play, in order.
    platform::SilentAudioPlayer* sound() const;

    // --- the scene, as the player sees it
    void Frame(int count = 1) { driver.Frame(count); }
    void Advance(float seconds) { driver.Advance(seconds); }
    // A path from the canvas is also looked for in the phone-like column
    // (Container) that holds every view on a large display, so that one
    // path names an element at every screen size.
    engine::SceneObject* Find(std::string_view path) const;
    // As Find; a missing element throws std::out_of_range naming it.
    engine::SceneObject* Require(std::string_view path) const;
    PressButton* Button(std::string_view path) const;
    // Active, not faded out to nothing, and on screen.
    bool Visible(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    void Tap(std::string_view path) { driver.Tap(Require(path)); }
    void Press(std::string_view path) { driver.Press(Require(path)); }
    void Release() { driver.Release(); }
    void Drag(std::string_view from, std::string_view to, int steps = 10) {
        driver.Drag(Require(from), Require(to), steps);
    }
    // The back gesture, then a frame.
    void Back();
    std::string Dump() const;
    bool Logged(platform::LogLevel level, std::string_view text) const {
        return log.Contains(level, text);
    }

  private:
    Options _options;
    engine::Ref<Main> _root;
};
