// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scenarios.h"

#include "BoardScenarios.h"
#include "ComfortScenarios.h"

#include "app/TemplateStore.h"
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "platform/Clipboard.h"
#include "popups/Popup.h"
#include "popups/TutorialPopup.h"
#include "puzzle/CustomPuzzle.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "puzzle/SudokuGenerator.h"
#include "screens/menu/ToppingsScreenController.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"
#include "widgets/Confetti.h"

namespace {

// The home screen after its entrance, with some coins.
void AtHome(GameHarness& game) {
    // Added to whatever the balance already holds, so a scenario that earned coins beforehand
    // shows more than 12000.
    RunningServices().state.coin->IncreaseCoin(12000);
    // Longer than the 1.2 s of the home-entrance picture, which catches the logo still moving.
    game.Advance(1.6f);
}

// The Medium mode screen with three best times and a grid in progress.
void AtMedium(GameHarness& game) {
    // Given slowest first: 1:02:05, 20:50 and 16:20. The screen's own order therefore comes from
    // the high scores and not from the order of these calls.
    for (int32_t seconds : {3725, 1250, 980}) {
        RunningServices().state.highscore->SubmitHighscore(Modes::SUDOKU_9x9_MEDIUM, seconds);
    }
    const ModeInfo& medium = *Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM);
    // Saved under the mode's id before the mode screen opens, so that it has a grid to resume. The
    // discard popup's scenario builds on the same grid: a new game is asked for while this one is
    // in progress.
    RunningServices().state.board->SaveCurrentBoard(
        medium.id, std::make_shared<SudokuGame>(
                       medium, SudokuGenerator::GenerateBoard(*medium.logic, medium.difficulty)));
    AtHome(game);
    game.Tap("MediumButton");
    game.Advance(0.8f);
}

// The toppings screen from the home screen's customise button, with
// `coins` in the balance and topping `id` brought to the middle as the
// right arrow key does.
void AtToppings(GameHarness& game, int32_t coins, int32_t id = 0) {
    CoinState& balance = *RunningServices().state.coin;
    // Empties the balance first, so that it ends at exactly `coins` whatever the fresh save
    // started with.
    balance.DecreaseCoin(balance.GetCoins());
    balance.IncreaseCoin(coins);
    game.Advance(1.6f);
    game.Tap("CustomizeButton");
    game.Advance(0.6f);
    auto* screen = game.Controller<ToppingsScreenController>();
    // An id of 0 means no moving along the list: the topping that is current when the screen opens
    // stays in the middle.
    if (screen == nullptr || id == 0) {
        return;
    }
    // Presses one key for each place between the current topping and the wanted one: from index 2
    // to index 5, three presses. It goes to the right only, so an id at or before the current
    // topping leaves the list where it is.
    for (int i = screen->currentToppingIdx(); i < screen->IndexOf(id); ++i) {
        game.driver.PressKey(engine::Key::Right);
    }
    game.Advance(0.4f);
}

// What the shots' clipboard holds: a puzzle of the hints' kind, copied
// from elsewhere.
constexpr const char* PASTED_LINE =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// A clipboard that always holds one text, as a desktop's would.
class FixedClipboard final : public platform::Clipboard {
  public:
    // Replaced before each scenario that uses the clipboard, while the object itself stays the
    // same.
    std::string text;
    // Answers before it returns, so a paste needs no waiting for a callback from the desktop.
    void ReadText(std::function<void(std::string)> done) override { done(text); }
};

// The entry of one's own puzzle from the home screen, the clipboard
// holding `copied`.
void AtOwnPuzzle(GameHarness& game, const std::string& copied) {
    // Static because the clipboard is installed by address and is still read after this function
    // has returned. Later calls reuse the object and change just its text.
    static FixedClipboard clipboard;
    clipboard.text = copied;
    // Installed before the home screen is run, so that the entry screen finds this clipboard from
    // its first frame.
    platform::Clipboard::Install(&clipboard);
    AtHome(game);
    game.Tap("OwnPuzzleButton");
    game.Advance(0.8f);
}

// A player some weeks in: wins of Easy, Medium and the daily, hints, coins
// earned and spent, toppings bought, and a daily streak up to today.
void WithHistory(GameHarness& game) {
    // Fills the state directly, without playing. It moves the date, so callers run it before
    // AtHome and before they open the screen that shows the history.
    StateManager& s = RunningServices().state;
    // Twenty-two wins, two more than the chart of the latest 20 has room for, with times that fall
    // from about ten minutes to about five so that the chart has a slope.
    const int32_t easy[] = {612, 540, 701, 488, 455, 530, 402, 610, 395, 420, 388,
                            470, 360, 415, 352, 399, 341, 380, 333, 347, 329, 318};
    // Four more starts than wins, so the share of games won is 22 of 26, about 85 percent, and not
    // a full hundred.
    for (int32_t i = 0; i < 26; ++i) {
        s.stats->CountStart(Modes::SUDOKU_9x9_EASY);
    }
    for (const int32_t seconds : easy) {
        s.stats->CountWin(Modes::SUDOKU_9x9_EASY, seconds);
    }
    for (int i = 0; i < 3; ++i) {
        s.stats->CountHint(Modes::SUDOKU_9x9_EASY);
    }
    for (const int32_t seconds : {1320, 980, 1105}) {
        s.stats->CountStart(Modes::SUDOKU_9x9_MEDIUM);
        s.stats->CountWin(Modes::SUDOKU_9x9_MEDIUM, seconds);
    }
    // Today is the 17th: the days won are the 2nd to the 8th and the 10th
    // to the 16th, so yesterday ends a streak of seven.
    game.utc.Advance(std::chrono::hours(24 * 16));
    const int64_t first = DailyPuzzle::DayNumber({2024, 3, 1});
    for (int day = 2; day <= 16; ++day) {
        // Leaving out the 9th breaks the run in two: seven days before it and seven after,
        // fourteen wins in all.
        if (day != 9) {
            // The day number counts from the 1st, hence the minus one: day 2 is first + 1. The
            // times differ from day to day, from 774 on the 2nd to 1292 on the 16th.
            s.daily->RecordWin(first + day - 1, 700 + 37 * day);
            s.stats->CountStart(DailyState::BOARD_KEY);
            s.stats->CountWin(DailyState::BOARD_KEY, 700 + 37 * day);
        }
    }
    s.coin->IncreaseCoin(14250);
    // Spent after it was earned, so that the balance covers it and both totals have a figure to
    // show. It leaves 12100 from these two calls.
    s.coin->DecreaseCoin(2150);
    for (int i = 0; i < 4; ++i) {
        s.stats->CountToppingBought();
    }
}

// Shows a popup straight from its template, for popups that a tap on the home screen does not lead
// to or that would take longer to reach. The wait lets it come to rest.
void Open(GameHarness& game, const engine::Template* popup) {
    Popup::Show(RunningServices(), popup);
    game.Advance(0.8f);
}

}  // namespace

// Collects the whole picture set in the order the pictures are written. A row with no fourth
// member starts on the home screen; the splash rows name their own first screen, and their steps
// do not go through AtHome.
std::vector<Scenario> Scenarios() {
    std::vector<Scenario> all = {
        {"splash", "the first screen at rest: logo, title, play and sound buttons",
         [](GameHarness& game) { game.Advance(0.5f); }, content::ShowSplash},
        {"notice-popup", "the welcome popup at rest over the dimmed splash screen",
         [](GameHarness& game) {
             game.Tap("Play");
             game.Advance(0.8f);
         },
         content::ShowSplash},
        {"press-buttons", "the play button held down beside the sound button at rest",
         [](GameHarness& game) {
             // Pressed and not released, so the button is still down when the picture is taken.
             game.Press("Play");
             game.Advance(0.3f);
         },
         content::ShowSplash},
        {"confetti", "a confetti shower 0.3 s after its bursts, over the splash screen",
         [](GameHarness& game) {
             Confetti::Shower(game.main()->uiContainer->sceneObject());
             game.Advance(0.7f);
         },
         content::ShowSplash},
        {"home",
         "the home screen after its entrance: logo, five difficulties with their coins, "
         "settings, balance, customise",
         AtHome},
        {"home-focus", "the home screen by keys: the focus ring around Medium after three Tabs",
         [](GameHarness& game) {
             AtHome(game);
             for (int i = 0; i < 3; ++i) {
                 game.driver.scene().KeyDown(engine::Key::Tab);
                 // A frame after each key lets the focus move before the next Tab arrives.
                 game.Frame();
             }
             game.Advance(0.2f);
         }},
        {"home-entrance", "the home screen 1.2 s after start: the logo gliding up, fading in",
         [](GameHarness& game) { game.Advance(1.2f); }},
        {"mode",
         "the Medium mode screen: three best times with stars, two empty rows, resume "
         "and new",
         AtMedium},
        {"daily", "the daily pizza: the month's calendar, the streaks and the day's button",
         [](GameHarness& game) {
             AtHome(game);
             game.Tap("DailyButton");
             game.Advance(0.8f);
         }},
        {"custom-empty",
         "the entry of one's own puzzle: the empty board, the picker, paste, "
         "clear and check",
         [](GameHarness& game) { AtOwnPuzzle(game, ""); }},
        {"custom-pasted", "the entry with a pasted line read into the board",
         [](GameHarness& game) {
             AtOwnPuzzle(game, PASTED_LINE);
             game.Tap("PasteButton");
             game.Advance(0.3f);
         }},
        {"custom-error", "the entry refusing a puzzle with a clash, its message in red",
         [](GameHarness& game) {
             std::string clash = PASTED_LINE;
             // Turns the opening "53" into "55", a clash within one row.
             clash[1] = '5';  // a second 5 in the first row
             AtOwnPuzzle(game, clash);
             game.Tap("PasteButton");
             game.Advance(0.3f);
             // The message comes from the check, not from the paste: the clashing line is read
             // into the board first and refused here.
             game.Tap("CheckButton");
             // The selection elsewhere, so that both clashing tiles show.
             game.Tap("CustomUI/Board/Face/Tile41");
             game.Advance(0.3f);
         }},
        {"custom-discard",
         "the discard popup over the entry: another puzzle checked while a custom pizza is "
         "in progress",
         [](GameHarness& game) {
             const CustomPuzzle::Checked inProgress = CustomPuzzle::Check(PASTED_LINE);
             // Saved under the custom puzzle's own key and before the entry opens, so that
             // checking another puzzle finds one already in progress.
             RunningServices().state.board->SaveCurrentBoard(
                 CustomState::BOARD_KEY,
                 std::make_shared<SudokuGame>(*inProgress.mode, inProgress.clues));
             std::string other = PASTED_LINE;
             // Swaps the digits round by one, 5 to 6 and 9 to 1, and leaves the dots. A consistent
             // renaming keeps the puzzle solvable in just one way if it was so before, yet makes
             // it a different puzzle from the one saved above.
             for (char& c : other) {
                 c = c >= '1' && c <= '9' ? static_cast<char>('1' + (c - '0') % 9) : c;
             }
             AtOwnPuzzle(game, other);
             game.Tap("PasteButton");
             game.Advance(0.3f);
             game.Tap("CheckButton");
             game.Advance(0.8f);
         }},
        {"daily-won", "the daily pizza on the 17th: fourteen days won, a streak of seven",
         [](GameHarness& game) {
             // The history comes first because it moves the date; the calendar then opens on the
             // 17th.
             WithHistory(game);
             AtHome(game);
             game.Tap("DailyButton");
             game.Advance(0.8f);
         }},
        {"stats", "the statistics of Easy: figures, the chart of its latest 20 wins, the totals",
         [](GameHarness& game) {
             WithHistory(game);
             AtHome(game);
             game.Tap("StatsButton");
             game.Advance(0.8f);
         }},
        {"stats-empty", "the statistics of a fresh game: no wins yet, every figure at zero",
         [](GameHarness& game) {
             // No history is added here, in contrast to the scenario above; the coins from AtHome
             // do not count as a game played.
             AtHome(game);
             game.Tap("StatsButton");
             game.Advance(0.8f);
         }},
        {"mode-empty", "the Pro mode screen with no times and no grid: only new",
         [](GameHarness& game) {
             AtHome(game);
             game.Tap("ProButton");
             game.Advance(0.8f);
         }},
        {"discard-popup", "the discard popup over the Medium mode screen",
         [](GameHarness& game) {
             AtMedium(game);
             game.Tap("NewButton");
             game.Advance(0.8f);
         }},
        {"clear-popup", "the clear popup (as the board screen opens it) over the home screen",
         [](GameHarness& game) {
             AtHome(game);
             // The board screen is not needed for this picture: the template is taken from the
             // store and shown over home.
             Open(game, RunningServices().store.clearPopup.get());
         }},
        {"setting-popup", "the settings over the home screen: how to play, terms, close, version",
         [](GameHarness& game) {
             AtHome(game);
             game.Tap("SettingButton");
             game.Advance(0.8f);
         }},
        {"rating-popup", "the rating request's first page: like or dislike",
         [](GameHarness& game) {
             AtHome(game);
             Open(game, RunningServices().store.ratingPopup.get());
         }},
        {"rating-like", "the rating request after like: rate the game",
         [](GameHarness& game) {
             AtHome(game);
             Open(game, RunningServices().store.ratingPopup.get());
             // Swaps the popup's page in place, hence a shorter wait than for a popup that opens.
             game.Tap("LikeButton");
             game.Advance(0.3f);
         }},
        {"rating-dislike", "the rating request after dislike: send feedback",
         [](GameHarness& game) {
             AtHome(game);
             Open(game, RunningServices().store.ratingPopup.get());
             game.Tap("DislikeButton");
             game.Advance(0.3f);
         }},
        {"toppings",
         "the toppings screen on a fresh save: black olive current and equipped, the "
         "default trays with slot 3 marked, no set bonus",
         [](GameHarness& game) { AtToppings(game, 500); }},
        {"toppings-locked",
         "golden mushroom current, locked until the vegetarian achievement: the unlock "
         "condition; the locked golden toppings greyed with a padlock in the list",
         [](GameHarness& game) { AtToppings(game, 12000, Toppings::GOLDEN_MUSHROOM); }},
        {"toppings-buy",
         "bacon current with 8,000 coins: its buy button and price; the dearer toppings "
         "priced in red",
         [](GameHarness& game) { AtToppings(game, 8000, Toppings::BACON); }},
        {"tutorial-first", "the tutorial's first page over the settings: greyed left arrow",
         [](GameHarness& game) {
             AtHome(game);
             game.Tap("SettingButton");
             game.Advance(0.8f);
             game.Tap("TutorialButton");
             game.Advance(0.8f);
         }},
        {"tutorial-keys", "the tutorial's page of keys, after the pictures",
         [](GameHarness& game) {
             AtHome(game);
             Open(game, RunningServices().store.tutorialPopup.get());
             // Six steps from the first page lead to the seventh. A page added or removed before
             // it changes this count and the one in the next scenario.
             for (int i = 0; i < 6; ++i) {
                 game.Tap("RightButton");
             }
             game.Advance(0.3f);
         }},
        {"tutorial-last",
         "the tutorial's last page, the game controller's buttons: greyed right "
         "arrow",
         [](GameHarness& game) {
             AtHome(game);
             Open(game, RunningServices().store.tutorialPopup.get());
             // One step more than for the page of keys, to the eighth and last page, where the
             // right arrow is greyed.
             for (int i = 0; i < 7; ++i) {
                 game.Tap("RightButton");
             }
             game.Advance(0.3f);
         }},
        {"keys-popup", "the settings' list of keys and controller buttons",
         [](GameHarness& game) {
             AtHome(game);
             game.Tap("SettingButton");
             game.Advance(0.8f);
             game.Tap("KeysButton");
             game.Advance(0.8f);
         }},
    };
    // The returned vector lives until the loop ends, so its rows can be moved out of it instead of
    // copied. The same holds for the loop below.
    for (Scenario& s : BoardScenarios()) {
        all.push_back(std::move(s));
    }
    for (Scenario& s : ComfortScenarios()) {
        all.push_back(std::move(s));
    }
    return all;
}
