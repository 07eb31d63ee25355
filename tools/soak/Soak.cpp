// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Soak.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "app/BackgroundManager.h"
#include "app/Main.h"
#include "app/PanScreenViewManager.h"
#include "app/ScreenController.h"
#include "engine/input/PointerEvents.h"
#include "engine/query/ScenePath.h"
#include "engine/ui/Button.h"
#include "platform/MainThreadQueue.h"
#include "popups/Popup.h"
#include "puzzle/SudokuGame.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/BoardUI.h"
#include "screens/board/ResultPopup.h"
#include "screens/board/TileView.h"
#include "screens/menu/ToppingsScreenController.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"
#include "toppings/DailyGiftState.h"
#include "toppings/Toppings.h"
#include "widgets/PressButton.h"

namespace {

// The save's integer keys, as the store holds them.
const std::string SAVE = "default-save/";
// Built at start-up from SAVE, which has to stay above these three: objects at namespace scope in
// one file are initialised in the order they are written.
const std::string COIN_KEY = SAVE + Flags::COIN;
const std::string PENDING_KEY = SAVE + ResultPopup::PENDING_REWARD;
const std::string GIFT_KEY = SAVE + Flags::LAST_DAILY_GIFT_COIN;

// 2024-03-01 12:00:00 UTC, as the game fixture's.
constexpr int64_t START_UTC = 1709294400;

// Turns a compiler's type name into a readable one for the report. The demangler's buffer comes
// from malloc and is released with free, which accepts null, so the failure case needs no branch
// of its own; the raw name is used then.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name != nullptr ? name : type.name();
    std::free(name);
    return result;
}

// Taken through a reference to a polymorphic object, typeid gives the real class, so a base
// reference to a controller or a popup is reported under its concrete type.
template <class T>
std::string NameOf(const T& object) {
    return TypeName(typeid(object));
}

// Answers whether a component takes part in pointer input at all. The handler interfaces are asked
// by dynamic_cast, so a new kind of handler must be added here before the run will aim at it.
bool CatchesPointer(const engine::Component* c) {
    return dynamic_cast<const engine::IPointerClickHandler*>(c) != nullptr ||
           dynamic_cast<const engine::IPointerDownHandler*>(c) != nullptr ||
           dynamic_cast<const engine::IBeginDragHandler*>(c) != nullptr ||
           dynamic_cast<const engine::IDropHandler*>(c) != nullptr ||
           dynamic_cast<const engine::IScrollHandler*>(c) != nullptr;
}

// Gathers the objects a pointer could act on, parents before their children. An inactive or dying
// object is left out with everything below it, since its children cannot be reached either.
void CollectHandlers(engine::SceneObject* o, std::vector<engine::SceneObject*>& out) {
    if (!o->activeSelf() || o->isDestroying()) {
        return;
    }
    for (const auto& c : o->components()) {
        if (CatchesPointer(c.get())) {
            out.push_back(o);
            // An object is listed once however many handlers it has; a second entry would make it
            // likelier to be picked.
            break;
        }
    }
    for (const auto& child : o->children()) {
        CollectHandlers(child.get(), out);
    }
}

// Walks up the parents. It lets a raycast that hits a button's picture or label count as reaching
// the button, and a raycast that hits nothing count as a miss.
bool IsAncestorOrSelf(const engine::SceneObject* ancestor, const engine::SceneObject* o) {
    for (; o != nullptr; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

// Rounds to whole units for the log: (12.6, -3.2) becomes "(13,-3)". The event itself uses the
// exact point, so the text cannot reproduce it to the fraction.
std::string Point(engine::Vector2 p) {
    return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
           std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

// Calls f for each component of type T below an active object. Objects being destroyed are visited
// too, unlike in CollectHandlers, so a caller that minds has to ask.
template <class T>
void Each(engine::SceneObject* o, const std::function<void(T*)>& f) {
    if (!o->activeSelf()) {
        return;
    }
    for (T* t : o->GetComponents<T>()) {
        f(t);
    }
    for (const auto& child : o->children()) {
        Each<T>(child.get(), f);
    }
}

}  // namespace

// Sets up the save and the bookkeeping, but no game: Start makes that. The random numbers follow
// from the seed alone, so the same options give the same sequence of draws.
Soak::Soak(Options options)
    : _options(options), _utc(START_UTC), _rng(options.seed ^ 0x50a4'50a4'50a4ull) {
    // Written before the hooks are in place and noted as the opening figure, so the ledger starts
    // out level with the save.
    _store.SetInt(COIN_KEY, _options.startCoins);
    _startBalance = _options.startCoins;
    // The store calls back into this object, so the hooks must not be used once it is gone.
    _store.onIntWrite = [this](std::string_view key, int32_t before, int32_t after) {
        OnIntWrite(key, before, after);
    };
    _store.onStringWrite = [this](std::string_view key, std::string_view before,
                                  std::string_view after) { OnHintCount(key, before, after); };
}

Soak::~Soak() {
    // The game goes first, while the store, the hooks and the report still exist: quitting saves,
    // and each save can run the hooks above.
    _game.reset();
}

// --- the ledger, from the store's integer writes

void Soak::OnIntWrite(std::string_view key, int32_t before, int32_t after) {
    // Reads the life of a reward from its changes: 0 to 50 is a win, 50 to 0 is a claim that
    // credits 50. A change from 50 to 30 is neither and leaves the ledger alone.
    if (key == PENDING_KEY) {
        if (before > 0 && after == 0) {
            _credited += before;  // a claim, or the credit at start-up
            ++_report.claims;
        } else if (before == 0 && after > 0) {
            ++_report.wins;
        } else if (after < 0) {
            Note("a pending reward of " + std::to_string(after) + " coins");
        }
    } else if (key == GIFT_KEY && after != before) {
        // A stored 0 means no gift was given before, so there is no gap to measure.
        if (before != 0) {
            // Subtracting as unsigned keeps the gap right when the 32-bit time wraps: from
            // 2147483600 to -2147483596 is 100 seconds, where signed arithmetic would overflow.
            const auto gap =
                static_cast<int32_t>(static_cast<uint32_t>(after) - static_cast<uint32_t>(before));
            if (gap <= DailyGiftState::DAY) {
                Note("a daily gift " + std::to_string(gap) + " s after the one before");
            }
        }
        // Entered even when the gap was too short. The finding above reports the early gift;
        // leaving it out here would add a second one about the balance.
        _credited += DailyGiftState::GIFT;
        ++_report.gifts;
    }
}

// A hint taken is written as the grid's count ("<count>|<clues>"): each
// step up of the same grid's count spent the hint's price.
void Soak::OnHintCount(std::string_view key, std::string_view before, std::string_view after) {
    if (!key.starts_with("hints/")) {
        return;
    }
    // Text without a bar, such as an empty entry, counts as no hints. The part before the bar is
    // copied because atoi needs a terminated string.
    const auto count = [](std::string_view text) {
        const size_t bar = text.find('|');
        return bar == std::string_view::npos ? 0
                                             : std::atoi(std::string(text.substr(0, bar)).c_str());
    };
    const auto clues = [](std::string_view text) {
        const size_t bar = text.find('|');
        return bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
    };
    // The old count matters only for the same grid. "2|A" to "3|A" is one hint, and so is "2|A" to
    // "1|B", because the new grid starts from 0. An entry that is cleared gives 0 and costs
    // nothing.
    const int32_t was = clues(before) == clues(after) ? count(before) : 0;
    _spent += static_cast<int64_t>(count(after) - was) * BoardScreenController::HINT_COST;
}

// --- running

void Soak::Start() {
    // Used for the first start and for each restart. The store and the ledger carry over; the game
    // object is new.
    ++_starts;
    ++_report.starts;
    // Covers the game's construction and its first frame. In that time CheckLog files the template
    // slot errors apart; afterwards the same message is a finding.
    _startingUp = true;
    // Start number n gets gameSeed + n - 1, so restarts differ from one another and yet repeat
    // from run to run.
    _game = std::make_unique<SoakGame>(_store, _options.gameSeed + _starts - 1, _options.width,
                                       _options.height);
    CheckLog(false);
    Frame(FRAME);
    _startingUp = false;
    // A grid saved before a restart comes back with the same clues.
    if (RunningGame() != nullptr && RunningServices().state.board != nullptr) {
        // Runs before _savedClues is emptied, since CheckGame compares a grid it has not met with
        // the snapshot kept under its key.
        for (const auto& [modeId, saved] : RunningServices().state.board->model().boards) {
            if (saved) {
                CheckGame(saved, modeId, "the saved grid of mode " + std::to_string(modeId));
            }
        }
    }
    // The comparison across the restart is done once. From here the grids are followed by their
    // objects, and a later grid in the same mode must not be held against the old one.
    _savedClues.clear();
    Check();
}

Soak::Report Soak::Run() {
    Start();
    for (_event = 0; _event < _options.events; ++_event) {
        // Findings from the start count too, so a run can end before its first event.
        if (_options.stopAtFirstFinding && !_report.findings.empty()) {
            break;
        }
        Step();
    }
    _report.events = std::min(_event, _options.events);
    // Read while the game still runs; after the reset below there are no services to ask.
    if (RunningGame() != nullptr && RunningServices().state.coin != nullptr) {
        _report.finalCoins = RunningServices().state.coin->GetCoins();
    }
    // Ends the game inside the run, so that errors logged while it quits still reach the report
    // through the CheckLog that follows.
    _game.reset();  // the quit saves
    CheckLog(false);
    return _report;
}

void Soak::Step() {
    // Lets Step be called without Run, which sets the number itself.
    if (_event < 0) {
        _event = 0;
    }
    // Whatever was logged since the last event, outside the game's frames.
    CheckLog(false);
    // Marks the time in which the event has begun but is not yet among the recent ones, so that
    // Note can add it to a finding.
    _inEvent = true;
    SendEvent();
    _inEvent = false;
    // Counted under the first word of the description: "tap (12,30)" counts as "tap". A help that
    // fell back to a tap is therefore counted as a tap.
    ++_report.eventCounts[_lastEvent.substr(0, _lastEvent.find(' '))];
    _recent.push_back(std::to_string(_event) + ": " + _lastEvent);
    // Keeps the latest twelve events, the trail a finding is printed with.
    if (_recent.size() > 12) {
        _recent.erase(_recent.begin());
    }
    if (_options.trace != nullptr) {
        MainController* controller = RunningController();
        *_options.trace << _event << ' '
                        << (controller && controller->current() ? NameOf(*controller->current())
                                                                : std::string("-"))
                        << ": " << _lastEvent;
        *_options.trace << '\n';
    }
    // The rules are checked once per event, after its frames have run, not in the middle of a
    // drag.
    Check();
    Observe();
}

// True while a screen or a background is still on its way out; a missing manager counts as nothing
// moving.
bool Soak::SlideRunning() {
    // A screen change while the previous slide (or background fade) still
    // runs cuts it short, and says so; nothing else may.
    Main* root = RunningGame();
    PanScreenViewManager* pan = root != nullptr ? root->screenViewManager() : nullptr;
    BackgroundManager* background = root != nullptr ? root->backgroundManager() : nullptr;
    return (pan != nullptr && pan->oldScreen() != nullptr) ||
           (background != nullptr && background->oldBackground() != nullptr);
}

void Soak::Direct(const char* what, const std::function<void()>& send) {
    // Asked before the send, because the send can start a new slide of its own. What CheckLog may
    // excuse is a slide that was already running.
    const bool slideRunning = SlideRunning();
    try {
        send();
    } catch (const std::exception& e) {
        // A standard exception becomes a finding and the run goes on, so one fault does not hide
        // those after it. The log is read either way.
        Note(std::string(what) + " threw: " + e.what());
    }
    CheckLog(slideRunning);
}

// One frame as the game's loop makes it: the clock moves first, then the queued work runs, then
// the scene steps, so both see the new time. It goes through Direct, so each frame has its log and
// exceptions checked.
void Soak::Frame(float seconds) {
    Direct("a frame", [&] {
        _game->clock().Advance(seconds);
        platform::MainThreadQueue::Shared().RunPending();
        _game->scene().Step(seconds);
    });
    ++_report.frames;
}

// Runs frames until the time is used up. The last step is cut to what remains: 0.05 s in frames of
// 0.02 s would be 0.02, 0.02 and 0.01. The remainder thus ends at exactly 0.
void Soak::Wait(float seconds, bool ragged) {
    while (seconds > 0) {
        // A ragged wait has the long and uneven frames of a busy device.
        const float frame = ragged ? FRAME * static_cast<float>(1 + Pick(8)) : FRAME;
        const float step = std::min(seconds, frame);
        Frame(step);
        seconds -= step;
    }
}

// Lets go where the pointer stands, if a press from an earlier event is still held. The gestures
// below begin with it, so that two presses do not overlap.
void Soak::EndPress() {
    if (_pressed) {
        Release(_game->scene().pointerPosition());
    }
}

// Down and up are a frame apart, so the game sees the button held for one frame; the quick-tap
// event covers the case without it.
void Soak::Tap(engine::Vector2 point) {
    EndPress();
    _game->scene().PointerDown(point);
    Frame(FRAME);
    _game->scene().PointerUp(point);
    Frame(FRAME);
}

// Moves in equal parts, one frame each, and lands exactly on the goal at the last one. Four steps
// put the pointer at a quarter, a half, three quarters and the end, six frames with the press and
// the release. Steps must be at least 1 for the game to see any movement.
void Soak::Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
    EndPress();
    _game->scene().PointerDown(from);
    Frame(FRAME);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        _game->scene().PointerMove(from + (to - from) * t);
        Frame(FRAME);
    }
    _game->scene().PointerUp(to);
    Frame(FRAME);
}

// Leaves the pointer down when the event is over. Waits, moves, keys or a resize can then happen
// in the middle of a press, until something calls Release or the pointer leaves.
void Soak::Press(engine::Vector2 point) {
    EndPress();
    _game->scene().PointerDown(point);
    _pressed = true;
    Frame(FRAME);
}

// Starts from where the pointer is and leaves the button as it is: a drag goes on during a held
// press, otherwise it is plain hovering.
void Soak::MoveTo(engine::Vector2 point, int steps) {
    const engine::Vector2 from = _game->scene().pointerPosition();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        _game->scene().PointerMove(from + (point - from) * t);
        Frame(FRAME);
    }
}

// Sends the release whether or not a press is held, so the game also meets a pointer that comes up
// without having gone down.
void Soak::Release(engine::Vector2 point) {
    _game->scene().PointerUp(point);
    _pressed = false;
    Frame(FRAME);
}

// Plays a sensible move on the running board, since random taps would hardly finish a grid. It
// answers false before sending anything when there is no board, no solution or nothing left to do,
// and SendEvent then sends a tap instead.
bool Soak::HelpOnBoard() {
    MainController* controller = RunningController();
    auto* board = controller != nullptr
                      ? dynamic_cast<BoardScreenController*>(controller->current())
                      : nullptr;
    if (board == nullptr || !board->running() || board->ui() == nullptr || !board->game()) {
        return false;
    }
    SudokuGame& game = *board->game();
    const Board* solution = game.GetSolution();
    if (solution == nullptr) {
        return false;
    }
    // Sorts the cells by comparing with the solution. Cells that are filled and right appear in
    // neither list and are left alone.
    std::vector<std::pair<int, int>> empty;
    std::vector<std::pair<int, int>> wrong;
    for (int x = 0; x < game.Width(); ++x) {
        for (int y = 0; y < game.Height(); ++y) {
            if (game.Get(x, y) == 0) {
                empty.emplace_back(x, y);
            } else if (game.Get(x, y) != (*solution)(x, y)) {
                wrong.emplace_back(x, y);
            }
        }
    }
    // Needs a list that is not empty; both uses below come after that was checked.
    auto any = [this](const std::vector<std::pair<int, int>>& cells) {
        return cells[static_cast<size_t>(Pick(static_cast<int32_t>(cells.size())))];
    };
    // A full grid with a mistake must have it removed to be won, so the coin is tossed only while
    // empty cells remain.
    if (!wrong.empty() && (empty.empty() || Chance(0.5f))) {
        // Take a wrong topping back off the board: to its tray, or anywhere.
        const auto [x, y] = any(wrong);
        TileView* tile = board->ui()->GetTileView(x, y);
        const engine::Vector2 to =
            Chance(0.5f) ? Centre(board->ui()->GetContainer(game.Get(x, y))->sceneObject())
                         : OffScreenPoint();
        _lastEvent =
            "help off tile " + std::to_string(x) + "," + std::to_string(y) + " to " + Point(to);
        Drag(Centre(tile->sceneObject()), to, 3 + Pick(8));
        return true;
    }
    // Nothing is empty and nothing is wrong: the grid is solved.
    if (empty.empty()) {
        return false;
    }
    const auto [x, y] = any(empty);
    int value = (*solution)(x, y);
    if (Chance(0.1f)) {
        // Drawn from the whole range, so it can still hit the right value: one time in nine on a
        // 9x9 grid.
        value = 1 + Pick(game.Logic()->MaxValue());  // a wrong one now and then
    }
    ToppingContainerView* tray = board->ui()->GetContainer(value);
    TileView* tile = board->ui()->GetTileView(x, y);
    if (tray == nullptr || tile == nullptr) {
        return false;
    }
    // Written before the drag, so that a finding made during it names this event and not the last
    // one. The events in SendEvent do the same.
    _lastEvent = "help tray " + std::to_string(value) + " -> tile " + std::to_string(x) + "," +
                 std::to_string(y);
    Drag(Centre(tray->sceneObject()), Centre(tile->sceneObject()), 3 + Pick(8));
    return true;
}

// Quits and starts again on the same store, keeping what the grids held so that Start can compare.
// The order matters: finish the press, bring the snapshots up to date, file them by mode, and only
// then end the game.
void Soak::Restart() {
    EndPress();
    // The release may have changed a grid (a drop, a tap on a tray that
    // fills the selected tile): what the quit saves is the grids as they
    // are now, not as the last event left them.
    CheckBoards();
    // The saved grids must come back with their clues; the game objects
    // themselves do not (a new one may even take an old one's address).
    _savedClues.clear();
    if (RunningGame() != nullptr && RunningServices().state.board != nullptr) {
        for (const auto& [modeId, saved] : RunningServices().state.board->model().boards) {
            // Moves each snapshot from the object's address to the mode's key, the one thing that
            // is the same on both sides of the restart. A null grid finds no entry, since null is
            // never recorded.
            if (auto it = _cluesByGame.find(saved.get()); saved && it != _cluesByGame.end()) {
                _savedClues[modeId] = it->second.clues;
            }
        }
    }
    // The addresses mean nothing once the old game is gone.
    _cluesByGame.clear();
    _game.reset();  // the quit saves
    // The new game has not been told of any loss of focus, so the run's own idea of it starts over
    // as well.
    _focused = true;
    Start();
}

// Changes the window to one of six shapes, possibly the one it already has, and leaves a held
// press as it is. The size lasts until the next restart, which goes back to the one in the
// options.
void Soak::Resize() {
    static constexpr std::pair<int, int> SIZES[] = {{540, 960}, {1080, 1920}, {1536, 2048},
                                                    {960, 540}, {720, 1280},  {300, 500}};
    const auto [w, h] = SIZES[Pick(static_cast<int32_t>(std::size(SIZES)))];
    _lastEvent = "resize " + std::to_string(w) + "x" + std::to_string(h);
    Direct("a resize", [&] { _game->scene().SetScreenSize(w, h); });
    Frame(FRAME);
}

void Soak::SendEvent() {
    // Worked out before the event is chosen, for the scene as it stands now. The list holds plain
    // pointers to scene objects, so it must not be used again after frames have run.
    const std::vector<Target> targets = Targets();
    struct Kind {
        const char* name;
        int weight;
    };
    // The weights of the kinds; a held press leaves out what needs the
    // pointer up first only by releasing it first, as a player would.
    static constexpr Kind KINDS[] = {
        {"tap", 28},     {"double-tap", 4}, {"quick-tap", 2}, {"tap-point", 4}, {"drag", 12},
        {"drag-out", 8}, {"swipe", 4},      {"help", 14},     {"press", 4},     {"move", 3},
        {"release", 3},  {"wait", 10},      {"wait-long", 3}, {"escape", 6},    {"key", 2},
        {"scroll", 2},   {"focus", 3},      {"pause", 1},     {"leave", 1},     {"day", 1},
        {"resize", 1},   {"restart", 1}};
    int total = 0;
    for (const Kind& k : KINDS) {
        total += k.weight;
    }
    // Walks along the weights, which add up to 117. A roll of 30 passes the 28 of "tap", leaves 2,
    // and falls within the 4 of "double-tap".
    int roll = Pick(total);
    std::string kind;
    for (const Kind& k : KINDS) {
        if (roll < k.weight) {
            kind = k.name;
            break;
        }
        roll -= k.weight;
    }
    // Unfocused, the player mostly comes back before doing anything else.
    if (!_focused && Chance(0.6f)) {
        // This and the two choices below replace the kind that was rolled, and a later one wins
        // over an earlier one.
        kind = "focus";
    }
    // On the play screen the player mostly plays, so that grids get won
    // and the result, the claim and what follows are reached too.
    if (auto* board = RunningController() != nullptr
                          ? RunningController()->Current<BoardScreenController>()
                          : nullptr;
        board != nullptr && board->running() && Chance(0.45f)) {
        // With the 14 in 117 from the table, a little over half of the events on a running board
        // are such moves while the game has the focus.
        kind = "help";
    }
    // On the toppings screen the player looks along the list.
    if (RunningController() != nullptr &&
        RunningController()->Current<ToppingsScreenController>() != nullptr && Chance(0.1f)) {
        kind = "hold-key";
    }

    engine::Scene& scene = _game->scene();
    if (kind == "tap") {
        const engine::Vector2 p = SomeTarget(targets);
        _lastEvent = "tap " + Point(p);
        Tap(p);
    } else if (kind == "double-tap") {
        // Two taps on the same place, as fast as a finger goes (or faster).
        const engine::Vector2 p = SomeTarget(targets);
        // None to three frames, on top of the one that ends the first tap.
        const int gap = Pick(4);
        _lastEvent = "double-tap " + Point(p) + " " + std::to_string(gap) + " frames apart";
        Tap(p);
        Frames(gap);
        Tap(p);
    } else if (kind == "quick-tap") {
        // Down and up within one frame: both reach the game in the next.
        const engine::Vector2 p = SomeTarget(targets);
        _lastEvent = "quick-tap " + Point(p);
        // Comes first here as in Tap, since this case talks to the scene directly.
        EndPress();
        scene.PointerDown(p);
        scene.PointerUp(p);
        Frame(FRAME);
    } else if (kind == "tap-point") {
        const engine::Vector2 p = RandomPoint();
        _lastEvent = "tap-point " + Point(p);
        Tap(p);
    } else if (kind == "drag") {
        const engine::Vector2 from = SomeTarget(targets);
        const engine::Vector2 to = SomeTarget(targets);
        const int steps = 1 + Pick(14);
        _lastEvent = "drag " + Point(from) + " " + Point(to) + " in " + std::to_string(steps);
        Drag(from, to, steps);
    } else if (kind == "drag-out") {
        const engine::Vector2 from = SomeTarget(targets);
        const engine::Vector2 to = Chance(0.5f) ? OffScreenPoint() : RandomPoint();
        const int steps = 1 + Pick(14);
        _lastEvent = "drag-out " + Point(from) + " " + Point(to) + " in " + std::to_string(steps);
        Drag(from, to, steps);
    } else if (kind == "swipe") {
        // A quick flick sideways across the screen, as along a list.
        const engine::Vector2 from = SomeTarget(targets);
        const auto w = static_cast<float>(scene.screenWidth());
        // From 30 to 90 percent of the width, more often to the left: 162 to 486 units on a screen
        // 540 wide. The goal may lie beyond the edge.
        const float dx = (0.3f + 0.6f * _rng.Value()) * w * (Chance(0.6f) ? -1.0f : 1.0f);
        const engine::Vector2 to{from.x + dx, from.y + (_rng.Value() - 0.5f) * 40};
        // Two to four moves, far fewer than a drag can have, which makes the pointer fast enough
        // for a flick.
        const int steps = 2 + Pick(3);
        _lastEvent = "swipe " + Point(from) + " " + Point(to) + " in " + std::to_string(steps);
        Drag(from, to, steps);
    } else if (kind == "help") {
        if (!HelpOnBoard()) {
            // No move could be made on the board, so the event becomes a tap and is described as
            // one.
            const engine::Vector2 p = SomeTarget(targets);
            _lastEvent = "tap " + Point(p);
            Tap(p);
        }
    } else if (kind == "press") {
        const engine::Vector2 p = SomeTarget(targets);
        _lastEvent = "press " + Point(p);
        Press(p);
    } else if (kind == "move") {
        const engine::Vector2 p = Chance(0.7f) ? SomeTarget(targets) : OffScreenPoint();
        const int steps = 1 + Pick(6);
        _lastEvent = "move " + Point(p) + " in " + std::to_string(steps);
        MoveTo(p, steps);
    } else if (kind == "release") {
        const engine::Vector2 p =
            _pressed && Chance(0.5f) ? scene.pointerPosition() : SomeTarget(targets);
        _lastEvent = "release " + Point(p);
        Release(p);
    } else if (kind == "wait" || kind == "wait-long") {
        // The short wait stays below 0.65 s, so the next event may well fall into a running
        // animation. The long one goes up to 3.6 s and lets most things come to rest.
        const float seconds =
            kind == "wait" ? 0.05f + 0.6f * _rng.Value() : 0.6f + 3 * _rng.Value();
        const bool ragged = Chance(0.3f);
        _lastEvent = kind + " " + std::to_string(seconds) + (ragged ? " ragged" : "");
        Wait(seconds, ragged);
    } else if (kind == "escape") {
        _lastEvent = "escape";
        // As the desktop loop: the key goes to the scene's queue, the back
        // gesture at once.
        scene.KeyDown(engine::Key::Escape);
        Direct("the back gesture", [] { RunningGame()->Back(); });
        Frame(FRAME);
    } else if (kind == "key") {
        static constexpr engine::Key KEYS[] = {
            engine::Key::Left,  engine::Key::Right, engine::Key::Up, engine::Key::Down,
            engine::Key::Enter, engine::Key::Space, engine::Key::D,  engine::Key::Tab};
        const engine::Key key = KEYS[Pick(static_cast<int32_t>(std::size(KEYS)))];
        const bool repeat = Chance(0.2f);
        _lastEvent = "key " + std::to_string(static_cast<int>(key)) + (repeat ? " repeat" : "");
        scene.KeyDown(key, repeat);
        Frame(FRAME);
    } else if (kind == "hold-key") {
        // An arrow key held down: the first press, then the key's repeats.
        const engine::Key key = Chance(0.7f) ? engine::Key::Right : engine::Key::Left;
        const int repeats = 3 + Pick(30);
        _lastEvent = std::string("hold-key ") + (key == engine::Key::Right ? "right" : "left") +
                     " " + std::to_string(repeats);
        scene.KeyDown(key);
        Frames(2);
        for (int i = 0; i < repeats; ++i) {
            scene.KeyDown(key, true);
            Frames(2);
        }
    } else if (kind == "scroll") {
        const engine::Vector2 p = SomeTarget(targets);
        // From -2 to 2 in both directions, so a scroll of nothing is among them.
        const engine::Vector2 notches{static_cast<float>(Pick(5) - 2),
                                      static_cast<float>(Pick(5) - 2)};
        _lastEvent = "scroll " + Point(p) + " " + Point(notches);
        // Moving with the button down would turn the scroll into a drag, so a held press scrolls
        // where it is.
        if (!_pressed) {
            scene.PointerMove(p);
        }
        scene.PointerScroll(notches);
        Frame(FRAME);
    } else if (kind == "focus") {
        // Flipped first, so that the text and the notice both carry the new state.
        _focused = !_focused;
        _lastEvent = _focused ? "focus-gained" : "focus-lost";
        Direct("a focus change", [&] { scene.NotifyFocus(_focused); });
        Frame(FRAME);
    } else if (kind == "pause") {
        // Minimised and restored: the frame clock stands still meanwhile.
        _lastEvent = "pause";
        Direct("a pause", [&] {
            scene.NotifyPause(true);
            scene.NotifyPause(false);
        });
        Frame(FRAME);
    } else if (kind == "leave") {
        _lastEvent = "leave";
        scene.PointerLeave();
        // The press is given up without a release, and so a later EndPress sends none.
        _pressed = false;
        Frame(FRAME);
    } else if (kind == "day") {
        // One to forty hours, so that some jumps stay within the day and others pass midnight or
        // miss a whole day. The frame clock does not move, so to animations hardly any time has
        // gone by.
        const int64_t seconds = 3600 * (1 + Pick(40));
        _lastEvent = "day +" + std::to_string(seconds) + " s";
        _utc.Advance(std::chrono::seconds(seconds));
        Frame(FRAME);
    } else if (kind == "resize") {
        Resize();
    } else if (kind == "restart") {
        _lastEvent = "restart";
        Restart();
    }
}

// --- targets

std::vector<Soak::Target> Soak::Targets() const {
    std::vector<engine::SceneObject*> handlers;
    engine::Scene& scene = _game->scene();
    for (const auto& root : scene.roots()) {
        CollectHandlers(root.get(), handlers);
    }
    // Their part on the screen (a long list reaches far beyond it); whether
    // the pointer reaches them there (no popup's overlay in front) is asked
    // of the one picked only, a raycast being the dear part.
    const auto w = static_cast<float>(scene.screenWidth());
    const auto h = static_cast<float>(scene.screenHeight());
    std::vector<Target> reachable;
    for (engine::SceneObject* o : handlers) {
        // Takes the least and greatest of the four corners, which holds for turned or mirrored
        // objects as well.
        const auto corners = o->rectTransform()->GetWorldCorners();
        float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
        for (const engine::Vector3& c : corners) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            bottom = std::min(bottom, c.y);
            top = std::max(top, c.y);
        }
        // Cuts the object to the screen before its middle is taken: a list from -200 to 900 on a
        // screen 540 wide becomes 0 to 540, with its middle at 270 and not at 350.
        left = std::max(left, 0.0f);
        bottom = std::max(bottom, 0.0f);
        right = std::min(right, w);
        top = std::min(top, h);
        // Nothing of it is on the screen, or it has no area; there is no point to aim at.
        if (right <= left || top <= bottom) {
            continue;
        }
        const engine::Vector2 middle{(left + right) / 2, (bottom + top) / 2};
        const bool button = o->GetComponent<PressButton>() != nullptr ||
                            o->GetComponent<engine::Button>() != nullptr;
        reachable.push_back({o, {left, bottom, right - left, top - bottom}, middle, button});
    }
    return reachable;
}

engine::Vector2 Soak::Centre(const engine::SceneObject* o) const {
    return engine::SceneDriver::CenterOf(o);
}

// Any place on the screen, with no regard to what is there, so bare background and covered objects
// are touched too.
engine::Vector2 Soak::RandomPoint() {
    const engine::Scene& scene = _game->scene();
    return {_rng.Value() * static_cast<float>(scene.screenWidth()),
            _rng.Value() * static_cast<float>(scene.screenHeight())};
}

engine::Vector2 Soak::OffScreenPoint() {
    const engine::Scene& scene = _game->scene();
    const auto w = static_cast<float>(scene.screenWidth());
    const auto h = static_cast<float>(scene.screenHeight());
    // Starts from a point on the screen and pushes one coordinate out by up to about 200 units, so
    // the pointer leaves by one side and not by a corner.
    engine::Vector2 p = RandomPoint();
    switch (Pick(4)) {
        case 0:
            p.x = -1 - 200 * _rng.Value();
            break;
        case 1:
            p.x = w + 200 * _rng.Value();
            break;
        case 2:
            p.y = -1 - 200 * _rng.Value();
            break;
        default:
            p.y = h + 200 * _rng.Value();
            break;
    }
    return p;
}

// Picks where the next gesture goes. One time in twenty, or when nothing can be hit, it is any
// point on the screen; otherwise a weighted draw among the targets, with a raycast to confirm the
// choice.
engine::Vector2 Soak::SomeTarget(const std::vector<Target>& targets) {
    if (targets.empty() || Chance(0.05f)) {
        return RandomPoint();
    }
    // Buttons are what the player mostly presses: they count four times;
    // a large surface (a list to drag, the board) counts eight, and is hit
    // anywhere on it rather than at its middle.
    const engine::Scene& scene = _game->scene();
    const float screenArea =
        static_cast<float>(scene.screenWidth()) * static_cast<float>(scene.screenHeight());
    auto large = [&](const Target& t) {
        return t.visible.width * t.visible.height > 0.08f * screenArea;
    };
    // Holds each index as often as it weighs. A button, a large surface and a plain object give 4
    // + 8 + 1 entries, so the button is drawn 4 times in 13.
    std::vector<size_t> weighted;
    for (size_t i = 0; i < targets.size(); ++i) {
        weighted.insert(weighted.end(), large(targets[i]) ? 8 : targets[i].button ? 4 : 1, i);
    }
    // Only one the pointer really reaches at its middle: not covered by a
    // popup's overlay. A few tries first; when they all miss (a popup
    // covers most), every one is asked.
    auto reaches = [&](const Target& t) {
        // The hit may be a child of the target, such as a label; an object in front that is not
        // below it makes the target unreachable.
        return IsAncestorOrSelf(t.object, scene.Raycast(t.middle));
    };
    const Target* picked = nullptr;
    for (int attempt = 0; attempt < 4 && picked == nullptr; ++attempt) {
        const Target& t =
            targets[weighted[static_cast<size_t>(Pick(static_cast<int32_t>(weighted.size())))]];
        if (reaches(t)) {
            picked = &t;
        }
    }
    if (picked == nullptr) {
        std::vector<size_t> reachable;
        for (size_t i : weighted) {
            // Copies of an index lie next to each other in the weighted list, so one already
            // accepted is recognised by the last entry and not added twice.
            if (reachable.empty() || reachable.back() != i) {
                if (reaches(targets[i])) {
                    // Takes over the full weight at once, so the chances among the reachable ones
                    // stay in proportion.
                    reachable.insert(reachable.end(),
                                     std::count(weighted.begin(), weighted.end(), i), i);
                }
            }
        }
        if (reachable.empty()) {
            return RandomPoint();
        }
        picked =
            &targets[reachable[static_cast<size_t>(Pick(static_cast<int32_t>(reachable.size())))]];
    }
    const Target& t = *picked;
    engine::Vector2 p = t.middle;
    // Mostly the middle, sometimes anywhere on it.
    if (large(t) || Chance(0.3f)) {
        // Within the visible part, so the point is on the screen. For a large surface this spreads
        // the taps over the tiles or rows instead of repeating its middle.
        p.x = t.visible.x + _rng.Value() * t.visible.width;
        p.y = t.visible.y + _rng.Value() * t.visible.height;
    }
    return p;
}

// --- checks

void Soak::Note(const std::string& what) {
    // The first findings carry the events that led to them.
    std::vector<std::string> recent;
    // Later findings have just their text and event number, which keeps a long run with a repeated
    // fault readable.
    if (_report.findings.size() < 3) {
        recent = _recent;
        // Step files the event among the recent ones after it was sent, so a finding made
        // meanwhile has to add it here.
        if (_inEvent) {
            recent.push_back(std::to_string(_event) + ": " + _lastEvent + " (while it was sent)");
        }
    }
    _report.findings.push_back({_event, what, std::move(recent)});
    if (_options.trace != nullptr) {
        *_options.trace << "FINDING after event " << _event << ": " << what << '\n';
    }
}

// Sorts what was logged since the last call: warnings are counted, two known errors are counted
// apart, and any other error is a finding. The flag says whether a slide was running before the
// action that led here.
void Soak::CheckLog(bool slideWasRunning) {
    for (const platform::Log::Line& line : _log.Lines()) {
        if (line.level == platform::LogLevel::Warning) {
            ++_report.warnings[line.message];
        } else if (line.level == platform::LogLevel::Error) {
            // The template slots not filled yet are expected errors of the
            // start-up for now, reported apart.
            if (_startingUp && line.message.starts_with("[TemplateStore] Field ")) {
                ++_report.startUpErrors[line.message];
                continue;
            }
            // The message alone does not say what went wrong, so it is excused only together with
            // a running slide; at any other time it is a finding.
            if (line.message == "Shouldn't happen" && slideWasRunning) {
                ++_report.cutShortSlides;
                continue;
            }
            Note("error in the log: " + line.message);
        }
    }
    // Emptied so that no line is counted twice. The callers rely on this to tie an error to the
    // frame or action just before it.
    _log.Clear();
}

// The controllers come first, then the grids, then the coins. A finding in one does not keep the
// next from running.
void Soak::Check() {
    if (!_game) {
        return;
    }
    CheckControllers();
    CheckBoards();
    CheckCoins();
}

// Checks that the controller, the screen shown and the scene agree. It returns early where a later
// comparison would need a missing object.
void Soak::CheckControllers() {
    MainController* controller = RunningController();
    PanScreenViewManager* pan = (&RunningServices().screens);
    if (controller == nullptr || pan == nullptr) {
        Note("no main controller or screen manager");
        return;
    }
    ScreenController* current = controller->current();
    const std::string currentName = current != nullptr ? NameOf(*current) : "";
    PanScreenView* shown = pan->currentScreen();
    if (current == nullptr) {
        Note("no current screen controller");
        return;
    }
    if (current->disposed()) {
        Note("the current controller " + currentName + " is disposed");
    }
    if (shown == nullptr) {
        Note("no screen is shown under " + currentName);
        return;
    }
    // The same object is meant, not merely the same kind of screen: a new controller over its
    // predecessor's view is a finding.
    if (current->view() != shown) {
        Note("the shown screen " + shown->sceneObject()->name + " is not the view of the current " +
             "controller " + currentName);
    }
    // Every screen view in the scene is the current one or the one sliding
    // out; none is left behind.
    std::vector<PanScreenView*> views;
    for (const auto& root : _game->scene().roots()) {
        Each<PanScreenView>(root.get(), [&](PanScreenView* v) {
            // A view already marked for destruction is on its way out in order and is not counted
            // as left behind.
            if (!v->sceneObject()->isDestroying()) {
                views.push_back(v);
            }
        });
    }
    for (PanScreenView* v : views) {
        if (v != shown && v != pan->oldScreen()) {
            Note("a screen view " + v->sceneObject()->name +
                 " is shown with no controller (neither current nor sliding out)");
        }
    }
}

// Checks one grid against the rules of the game and against its own past, then records it as the
// past for the next time. `key` is the store's key for the grid and matters just after a restart.
void Soak::CheckGame(const std::shared_ptr<SudokuGame>& shared, int32_t key,
                     const std::string& where) {
    const SudokuGame& game = *shared;
    if (game.Logic() == nullptr) {
        return;
    }
    const int32_t maxValue = game.Logic()->MaxValue();
    // Filled column by column, x outside and y inside. The comparisons below go by position, so
    // every snapshot must use this order.
    ClueSnapshot now;
    now.width = game.Width();
    now.height = game.Height();
    now.maxValue = maxValue;
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            const int32_t v = game.Get(x, y);
            const std::string cell =
                where + " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            if (v < 0 || v > maxValue) {
                Note(cell + " holds " + std::to_string(v) + ", outside 1.." +
                     std::to_string(maxValue));
            }
            if (game.IsClue(x, y) && v == 0) {
                Note(cell + " is a clue without a value");
            }
            const std::vector<int32_t>& marks = game.GetPencils(x, y);
            for (int32_t m : marks) {
                if (m < 1 || m > maxValue) {
                    Note(cell + " has the pencil mark " + std::to_string(m));
                }
            }
            if (v != 0 && !marks.empty()) {
                Note(cell + " holds a value and pencil marks");
            }
            // Zero stands for a cell that is not a clue, so a clue that appears, vanishes or
            // changes its value alters the list.
            now.clues.push_back(game.IsClue(x, y) ? v : 0);
            now.values.push_back(v);
            now.marks.push_back(marks);
        }
    }
    auto compare = [&](const ClueSnapshot& was, const char* since) {
        // The size is compared too, since grids of different shape could have lists of the same
        // length.
        if (was.width != now.width || was.height != now.height || was.clues != now.clues) {
            Note("the clues of " + where + " changed " + since);
        }
    };
    auto it = _cluesByGame.find(&game);
    // An address may be reused after a grid is gone. The weak pointer settles it: it yields this
    // very object or the entry is an old one. Then the snapshot from before a restart is tried,
    // and a grid with neither is simply recorded.
    if (it != _cluesByGame.end() && it->second.game.lock() == shared) {
        compare(it->second.clues, "during play");
    } else if (auto saved = _savedClues.find(key); saved != _savedClues.end()) {
        compare(saved->second, "across the restart");
        // The quit saved the grid: it comes back as it was left.
        if (saved->second.values != now.values || saved->second.marks != now.marks) {
            Note(where + " came back from the restart with other toppings or marks");
        }
    }
    _cluesByGame[&game] = {shared, now};
}

// Checks the grid in play and the saved ones, each object once even when the one in play is also
// in the store. The pointers seen are then used to drop the snapshots of grids that no longer
// exist.
void Soak::CheckBoards() {
    if (RunningGame() == nullptr || RunningServices().state.board == nullptr) {
        return;
    }
    std::set<const SudokuGame*> seen;
    MainController* controller = RunningController();
    auto* board = controller != nullptr
                      ? dynamic_cast<BoardScreenController*>(controller->current())
                      : nullptr;
    if (board != nullptr && board->game()) {
        // Saved under its mode's id, or under a key of its own (the daily
        // grid): the store's key is what a restart brings it back by.
        int32_t key = board->game()->Mode() != nullptr ? board->game()->Mode()->id : -1;
        for (const auto& [boardKey, saved] : RunningServices().state.board->model().boards) {
            if (saved == board->game()) {
                key = boardKey;
            }
        }
        CheckGame(board->game(), key, "the grid in play");
        seen.insert(board->game().get());
        CheckBoardView(*board);
    }
    for (const auto& [modeId, saved] : RunningServices().state.board->model().boards) {
        // The insertion tells whether the grid is new, so the one in play, added above, is passed
        // over.
        if (saved && seen.insert(saved.get()).second) {
            CheckGame(saved, modeId, "the saved grid of mode " + std::to_string(modeId));
        }
    }
    // Forget grids that are gone.
    std::erase_if(_cluesByGame, [&](const auto& entry) { return !seen.contains(entry.first); });
}

// Compares what the player sees with the grid behind it, cell by cell. A board without a view,
// rules or tiles has nothing to compare yet and is skipped.
void Soak::CheckBoardView(const BoardScreenController& board) {
    const SudokuGame& game = *board.game();
    BoardUI* ui = board.ui();
    if (ui == nullptr || game.Logic() == nullptr || ui->Tiles().empty()) {
        return;
    }
    // The tiles show what the grid holds: its topping or nothing, and its
    // marks, never a topping the grid does not have.
    for (int32_t x = 0; x < game.Width(); ++x) {
        for (int32_t y = 0; y < game.Height(); ++y) {
            const TileView* tile = ui->GetTileView(x, y);
            if (tile == nullptr || !tile->icon) {
                continue;
            }
            const int32_t v = game.Get(x, y);
            const engine::Sprite shown = tile->icon->sprite;
            // An empty cell is expected to show the empty sprite, so a picture left over from a
            // removed topping is found as well.
            const engine::Sprite expected =
                v >= 1 && v <= game.Logic()->MaxValue()
                    ? RunningController()->Current<BoardScreenController>()->ui()->GetSprite(v)
                    : engine::Sprite{};
            const std::string cell = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
            if (shown != expected) {
                Note("the tile " + cell + " shows '" + shown.name + "' where the grid holds " +
                     std::to_string(v) + " ('" + expected.name + "')");
            }
            const std::vector<int32_t>& marks = game.GetPencils(x, y);
            // Goes by value and not by the marks held, so a mark shown too many is found as well
            // as one missing. Value m sits in slot m - 1, and no value above 9 is looked up.
            for (int32_t m = 1; m <= game.Logic()->MaxValue() && m <= 9; ++m) {
                const engine::Ref<engine::Image>& pencil =
                    tile->pencils[static_cast<size_t>(m - 1)];
                if (!pencil) {
                    continue;
                }
                // A mark can be hidden through an inactive parent or by being fully transparent;
                // either counts as not shown.
                const bool showing =
                    pencil->sceneObject()->activeInHierarchy() && pencil->color.a > 0;
                const bool marked = std::find(marks.begin(), marks.end(), m) != marks.end();
                if (marked && !showing) {
                    Note("the tile " + cell + " hides its mark " + std::to_string(m));
                } else if (!marked && showing) {
                    Note("the tile " + cell + " shows the mark " + std::to_string(m) +
                         ", which the grid does not hold");
                }
            }
        }
    }
}

// Balances the books: what was started with, plus the rewards and gifts credited, less the hints
// and toppings paid for, must be the game's balance. Credits and hints come from the store's
// writes, while purchases are found here by comparing the owned toppings with those of the last
// check.
void Soak::CheckCoins() {
    if (RunningGame() == nullptr || RunningServices().state.coin == nullptr ||
        RunningServices().state.topping == nullptr) {
        return;
    }
    // Every topping newly owned was paid for at its price.
    std::set<int32_t> owned;
    if (const auto& list = RunningServices().state.topping->GetModel().ownedToppings) {
        owned.insert(list->begin(), list->end());
    }
    for (int32_t id : owned) {
        if (!_owned.contains(id)) {
            if (Toppings::toppings != nullptr && RunningServices().toppings.Contains(id)) {
                // Must happen before the balance is compared, or the purchase would show up as
                // coins missing.
                _spent += RunningServices().toppings.Get(id).coinValue;
            } else {
                // Without a price nothing is added to the spending, though it still counts as a
                // purchase below.
                Note("owns topping " + std::to_string(id) + ", which is not in the catalogue");
            }
            ++_report.purchases;
        }
    }
    // A topping that disappears is reported and not refunded in the ledger.
    for (int32_t id : _owned) {
        if (!owned.contains(id)) {
            Note("topping " + std::to_string(id) + " was owned and is not any more");
        }
    }
    _owned = std::move(owned);
    // For example 500 at the start, 250 credited and 100 spent gives 650. It is kept in 64 bits,
    // so that the sums do not overflow in a long run.
    const int64_t expected = _startBalance + _credited - _spent;
    const int32_t balance = RunningServices().state.coin->GetCoins();
    if (balance != expected) {
        Note("the balance is " + std::to_string(balance) + " coins, the ledger says " +
             std::to_string(expected) + " (start " + std::to_string(_startBalance) + ", credited " +
             std::to_string(_credited) + ", spent " + std::to_string(_spent) + ")");
        // One report per fault: carry on from what the game holds.
        _startBalance = static_cast<int32_t>(balance - _credited + _spent);
    }
    if (balance < 0) {
        Note("the balance is negative: " + std::to_string(balance));
    }
}

// Records what was on the screen after the event, to show how much of the game a run has reached.
// It makes no findings.
void Soak::Observe() {
    if (MainController* controller = RunningController(); controller && controller->current()) {
        ++_report.screens[NameOf(*controller->current())];
    }
    // A set of names, so two popups of one kind count once for the event.
    std::set<std::string> popups;
    for (const auto& root : _game->scene().roots()) {
        Each<Popup>(root.get(), [&](Popup* p) { popups.insert(NameOf(*p)); });
    }
    for (const std::string& p : popups) {
        ++_report.popups[p];
    }
}

// Works from the report alone, so it can be used after the game has ended. Expected start-up
// errors and warnings get a section only when there are some, while the number of findings is
// printed even at zero.
void Soak::Print(const Report& report, std::ostream& out) {
    out << "events: " << report.events << ", frames: " << report.frames
        << ", starts: " << report.starts << "\n";
    out << "event kinds:";
    for (const auto& [kind, count] : report.eventCounts) {
        out << ' ' << kind << '=' << count;
    }
    out << "\nscreens (events spent on each):";
    for (const auto& [name, count] : report.screens) {
        out << "\n  " << name << ": " << count;
    }
    out << "\npopups (events during which each was up):";
    for (const auto& [name, count] : report.popups) {
        out << "\n  " << name << ": " << count;
    }
    out << "\nwins: " << report.wins << ", claims: " << report.claims << ", gifts: " << report.gifts
        << ", purchases: " << report.purchases << ", cut-short slides: " << report.cutShortSlides
        << ", final balance: " << report.finalCoins << "\n";
    if (!report.startUpErrors.empty()) {
        out << "start-up errors expected for now (template slots not filled yet):\n";
        for (const auto& [message, count] : report.startUpErrors) {
            out << "  " << message << " (" << count << " starts)\n";
        }
    }
    if (!report.warnings.empty()) {
        out << "warnings:\n";
        for (const auto& [message, count] : report.warnings) {
            out << "  " << message << " (" << count << ")\n";
        }
    }
    out << "findings: " << report.findings.size() << "\n";
    for (const Finding& f : report.findings) {
        out << "  after event " << f.event << ": " << f.what << "\n";
        // Prints the trail for the first three findings; for later ones the list is empty and the
        // loop writes nothing.
        for (const std::string& e : f.recent) {
            out << "      " << e << "\n";
        }
    }
}
