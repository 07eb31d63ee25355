// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scenarios.h"

#include "BoardScenarios.h"
#include "ComfortScenarios.h"

#include "app/TemplateStore.h"
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "popups/Popup.h"
#include "popups/TutorialPopup.h"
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
    RunningServices().state.coin->IncreaseCoin(12000);
    game.Advance(1.6f);
}

// The Medium mode screen with three best times and a grid in progress.
void AtMedium(GameHarness& game) {
    for (int32_t seconds : {3725, 1250, 980}) {
        RunningServices().state.highscore->SubmitHighscore(Modes::SUDOKU_9x9_MEDIUM, seconds);
    }
    const ModeInfo& medium = *Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM);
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
    balance.DecreaseCoin(balance.GetCoins());
    balance.IncreaseCoin(coins);
    game.Advance(1.6f);
    game.Tap("CustomizeButton");
    game.Advance(0.6f);
    auto* screen = game.Controller<ToppingsScreenController>();
    if (screen == nullptr || id == 0) {
        return;
    }
    for (int i = screen->currentToppingIdx(); i < screen->IndexOf(id); ++i) {
        game.driver.PressKey(engine::Key::Right);
    }
    game.Advance(0.4f);
}

void Open(GameHarness& game, const engine::Template* popup) {
    Popup::Show(RunningServices(), popup);
    game.Advance(0.8f);
}

}  // namespace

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
        {"tutorial-last", "the tutorial's last page: greyed right arrow",
         [](GameHarness& game) {
             AtHome(game);
             Open(game, RunningServices().store.tutorialPopup.get());
             for (int i = 0; i < 5; ++i) {
                 game.Tap("RightButton");
             }
             game.Advance(0.3f);
         }},
    };
    for (Scenario& s : BoardScenarios()) {
        all.push_back(std::move(s));
    }
    for (Scenario& s : ComfortScenarios()) {
        all.push_back(std::move(s));
    }
    return all;
}
