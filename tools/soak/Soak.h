// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "SoakGame.h"
#include "engine/core/Math.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/UtcClock.h"

class BoardScreenController;
class SudokuGame;

// Random play of the real game, headless, with the game's own invariants
// checked after every event. The soak's choices come from a random source
// of its own, seeded by `seed`; the game's source is seeded by `gameSeed`.
// The same two seeds and event count play the same run again.
//
// Events: taps, drags (between elements, off the board, off the screen),
// a press held across other events, pointer moves, waits of ragged frames,
// Escape, other keys, the wheel, focus and pause changes, a day passing,
// a window resize, a restart on the same store, and on the play screen a
// drag of a tray onto a tile (mostly the right topping, so grids get won).
class Soak {
  public:
    struct Options {
        int64_t events = 1000;
        uint64_t seed = 1;
        uint64_t gameSeed = 1;
        int width = 540;
        int height = 960;
        // Coins on the store before the first start (part of the ledger).
        int32_t startCoins = 20000;
        // Each event as it is sent, and each finding, when set.
        std::ostream* trace = nullptr;
        // Stop at the first finding (the seed and event then reproduce it).
        bool stopAtFirstFinding = true;
    };

    struct Finding {
        int64_t event;  // index of the event after which it showed; -1 at start-up
        std::string what;
        std::vector<std::string> recent;  // the events just before, for the first few
    };

    struct Report {
        int64_t events = 0;
        std::vector<Finding> findings;
        // How often each kind of event was sent.
        std::map<std::string, int64_t> eventCounts;
        // Screen controllers and popups that were current or shown, with
        // the number of events after which they were.
        std::map<std::string, int64_t> screens;
        std::map<std::string, int64_t> popups;
        int64_t starts = 0;
        int64_t wins = 0;
        int64_t claims = 0;
        int64_t gifts = 0;
        int64_t purchases = 0;
        int64_t cutShortSlides = 0;
        int64_t frames = 0;
        int32_t finalCoins = 0;
        // Errors at start-up that are expected for now (empty template
        // slots), each with how many starts reported it.
        std::map<std::string, int64_t> startUpErrors;
        // Warnings, each with its count.
        std::map<std::string, int64_t> warnings;
    };

    explicit Soak(Options options);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    Report Run();
    // Human-readable summary of a report.
    static void Print(const Report& report, std::ostream& out);

    // --- for the tests of the checks themselves: start the game, send one
    // event, check.
    void Start();
    void Step();
    SoakGame* game() const { return _game.get(); }
    WatchedStore& store() { return _store; }
    const Report& report() const { return _report; }
    // Runs the invariant checks now, as after an event.
    void Check();

  private:
    struct ClueSnapshot {
        int32_t width = 0;
        int32_t height = 0;
        int32_t maxValue = 0;
        std::vector<int32_t> clues;  // value of each clue cell, 0 elsewhere
        std::vector<int32_t> values;
        std::vector<std::vector<int32_t>> marks;
    };

    // --- events
    void SendEvent();
    void Frame(float seconds);
    // Sends what the platform hands the game at once, outside a frame (the
    // back gesture, focus and pause), and checks what it logged.
    void Direct(const char* what, const std::function<void()>& send);
    static bool SlideRunning();
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(FRAME);
        }
    }
    void Wait(float seconds, bool ragged);
    void Tap(engine::Vector2 point);
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps);
    void Press(engine::Vector2 point);
    void MoveTo(engine::Vector2 point, int steps);
    void Release(engine::Vector2 point);
    void EndPress();
    bool HelpOnBoard();
    void Restart();
    void Resize();

    // --- targets
    // An element that catches the pointer: its part on the screen, the
    // middle of that part (where it was found reachable), and whether it
    // is a button.
    struct Target {
        engine::SceneObject* object;
        engine::Rect visible;
        engine::Vector2 middle;
        bool button;
    };
    std::vector<Target> Targets() const;
    engine::Vector2 Centre(const engine::SceneObject* o) const;
    engine::Vector2 RandomPoint();
    engine::Vector2 OffScreenPoint();
    engine::Vector2 SomeTarget(const std::vector<Target>& targets);
    int32_t Pick(int32_t count) { return _rng.Range(0, count); }
    bool Chance(float p) { return _rng.Value() < p; }

    // --- checks
    void OnIntWrite(std::string_view key, int32_t before, int32_t after);
    void OnHintCount(std::string_view key, std::string_view before, std::string_view after);
    void CheckLog(bool slideWasRunning);
    void CheckControllers();
    void CheckBoards();
    void CheckCoins();
    void CheckBoardView(const BoardScreenController& board);
    void CheckGame(const std::shared_ptr<SudokuGame>& game, int32_t key, const std::string& where);
    void Note(const std::string& what);
    void Observe();

    static constexpr float FRAME = 1.0f / 60;

    Options _options;
    platform::Log::Capture _log;
    platform::UtcClock::Manual _utc;
    WatchedStore _store;
    platform::Random _rng;
    std::unique_ptr<SoakGame> _game;
    Report _report;
    int64_t _event = -1;
    std::string _lastEvent;
    std::vector<std::string> _recent;  // the last events, for a finding's report

    bool _pressed = false;
    bool _focused = true;
    uint64_t _starts = 0;
    bool _startingUp = false;
    bool _inEvent = false;

    // The coin ledger: the balance must always be what the store held at
    // first, plus the rewards credited and gifts given, less the price of
    // every topping bought.
    int64_t _credited = 0;
    int64_t _spent = 0;
    int32_t _startBalance = 0;
    std::set<int32_t> _owned;

    // Clues of every grid seen, by the game object and by mode (a grid
    // saved at a restart comes back as another object of the same mode).
    struct Seen {
        std::weak_ptr<SudokuGame> game;  // expired: the address is another grid's now
        ClueSnapshot clues;
    };
    std::map<const SudokuGame*, Seen> _cluesByGame;
    std::map<int32_t, ClueSnapshot> _savedClues;
};
