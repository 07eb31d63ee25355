// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/GameContent.h"

#include "app/MainController.h"
#include "app/PanScreenViewManager.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/SplashScreenController.h"
#include "content/Palette.h"
#include "content/PlayScreenContent.h"
#include "content/Templates.h"
#include "content/ToppingsTemplate.h"
#include "platform/Translate.h"
#include "popups/NoticePopup.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/ResultPopup.h"
#include "screens/menu/CustomScreenController.h"
#include "screens/menu/DailyScreenController.h"
#include "screens/menu/ModeScreenController.h"
#include "screens/menu/ModeSelectScreenController.h"
#include "screens/menu/StatsScreenController.h"
#include "screens/menu/ToppingsScreenController.h"

namespace content {

namespace {

// Joins the path of a sound: "assets" and "win.wav" give "assets/sounds/win.wav". An empty
// directory adds no slash, since "/sounds/win.wav" would start at the root of the file system
// instead of being relative.
platform::SoundClip Clip(const std::string& assetsDir, const char* file) {
    return {(assetsDir.empty() ? std::string() : assetsDir + "/") + "sounds/" + file};
}

// Run by the callback that ShowSplash hands to the splash screen, and not through the notice
// route, so it works without ConnectRoutes.
void ShowWelcome(Services& services) {
    NoticePopup::Data data;
    data.title = platform::Tr("Welcome!");
    data.message = platform::Tr("The pizzeria opens soon: the grids are being baked.");
    data.button = "OK";
    Popup::Show(services, services.store.noticePopup.get(), data);
}

}  // namespace

// Fills the routes with closures that turn a request into a transition or a popup. They capture by
// reference: `screens` stands for the controller inside `services`, so the closures stay valid
// after this returns, but only as long as `services` lives.
void ConnectRoutes(Services& services) {
    MainController& screens = services.controller;
    services.routes.home = [&screens] { screens.TransitionTo<ModeSelectScreenController>(); };
    // The arguments carry the address of the caller's ModeInfo and not a copy, so a temporary must
    // not be passed here.
    services.routes.mode = [&screens](const ModeInfo& mode) {
        screens.TransitionTo<ModeScreenController>({&mode});
    };
    services.routes.daily = [&screens] { screens.TransitionTo<DailyScreenController>(); };
    // The day travels with the game, which sets this apart from the plain board route, where only
    // the game is given.
    services.routes.dailyBoard = [&screens](std::shared_ptr<SudokuGame> game, int64_t day) {
        screens.TransitionTo<BoardScreenController>({std::move(game), day});
    };
    services.routes.custom = [&screens] { screens.TransitionTo<CustomScreenController>(); };
    services.routes.customBoard = [&screens](std::shared_ptr<SudokuGame> game) {
        BoardScreenController::Args args(std::move(game));
        // The flag has to be set before the transition, which is why the arguments get a name here
        // instead of being built in the call.
        args.custom = true;
        screens.TransitionTo<BoardScreenController>(args);
    };
    services.routes.stats = [&screens] { screens.TransitionTo<StatsScreenController>(); };
    services.routes.toppings = [&screens] { screens.TransitionTo<ToppingsScreenController>(); };
    // Asks for a copy of the toppings screen ahead of its opening and fills it through the
    // callback. The template is looked up when the route runs, not when it is connected, so the
    // templates need to be filled only by then.
    services.routes.prepareToppings = [&services] {
        services.screens.Prepare(services.store.toppingUI.get(),
                                 [&services](engine::SceneObject& copy) {
                                     // A copy without a ToppingsUI is left as it is.
                                     if (auto* ui = copy.GetComponent<ToppingsUI>()) {
                                         ToppingsScreenController::FillAhead(services, *ui);
                                     }
                                 });
    };
    services.routes.board = [&screens](std::shared_ptr<SudokuGame> game) {
        screens.TransitionTo<BoardScreenController>({std::move(game)});
    };
    services.routes.notice = [&services](const std::string& title, const std::string& message) {
        NoticePopup::Data data;
        data.title = title;
        data.message = message;
        data.button = "OK";
        Popup::Show(services, services.store.noticePopup.get(), data);
    };
}

// Loads both stores: backgrounds, confetti colours and sound paths into `content`, screens, popups
// and stars into `templates`. The builders read the palette and the translations as they run, so
// the theme and the language must be set first, and a later change is picked up here only by
// filling again.
void Fill(ContentStore& content, TemplateStore& templates, const std::string& assetsDir) {
    content.menuBackground = {
        {"sprites/bg_menu_large"}, {"sprites/bg_menu_small"}, Palette::ART_TINT};
    content.gameBackground = {
        {"sprites/bg_game_large"}, {"sprites/bg_game_small"}, Palette::ART_TINT};
    // Assigning replaces the earlier colours, so a second fill does not double the list.
    content.confettiColors.assign(std::begin(Palette::CONFETTI), std::end(Palette::CONFETTI));
    content.buttonClip = Clip(assetsDir, "button.wav");
    content.pickupClip = Clip(assetsDir, "pickup.wav");
    content.dropOffClip = Clip(assetsDir, "dropOff.wav");
    content.metallicClip = Clip(assetsDir, "metallic.wav");
    content.errorClip = Clip(assetsDir, "error.wav");
    content.winClip = Clip(assetsDir, "win.wav");
    content.highscoreClip = Clip(assetsDir, "highscore.wav");

    templates.background = BackgroundTemplate();
    templates.platinumStar = {"sprites/star_platinum"};
    templates.goldStar = {"sprites/star_gold"};
    templates.silverStar = {"sprites/star_silver"};
    templates.bronzeStar = {"sprites/star_bronze"};
    templates.popupOverlay = PopupOverlayTemplate();
    templates.splashUI = SplashTemplate();
    templates.noticePopup = NoticePopupTemplate();
    templates.modeSelectUI = ModeSelectTemplate();
    templates.modeUI = ModeTemplate();
    templates.dailyUI = DailyTemplate();
    templates.customUI = CustomTemplate();
    templates.statsUI = StatsTemplate();
    templates.clearPopup = ClearPopupTemplate();
    templates.discardPopup = DiscardPopupTemplate();
    templates.settingPopup = SettingPopupTemplate();
    templates.ratingPopup = RatingPopupTemplate();
    templates.tutorialPopup = TutorialPopupTemplate();
    templates.comfortsPopup = ComfortsPopupTemplate();
    templates.keysPopup = KeysPopupTemplate();
    FillPlayScreen(templates);
    FillToppingsScreen(templates);
}

// The reward is credited before the transition, so the menu is opened with it already in the
// state.
void ShowFirstScreen(Services& services) {
    // A reward shown by a run that ended before its claim is the player's.
    ResultPopup::CreditPendingReward(services.state);
    services.controller.TransitionTo<ModeSelectScreenController>();
}

// Expects a puzzle that passed the check, as OpenPuzzleFirst makes sure of. It credits the pending
// reward itself, so a caller need not do so.
void PlayFirst(Services& services, const CustomPuzzle::Checked& puzzle) {
    ResultPopup::CreditPendingReward(services.state);
    CustomScreenController::Play(services, puzzle);
}

// Starts from a puzzle given as text: one without a problem goes straight to play, any other opens
// the entry screen with the same line handed over.
void OpenPuzzleFirst(Services& services, const std::string& line) {
    const CustomPuzzle::Checked checked = CustomPuzzle::Check(line);
    if (!checked.problem) {
        PlayFirst(services, checked);
        return;
    }
    // Reached only when PlayFirst was not called, so each path credits once.
    ResultPopup::CreditPendingReward(services.state);
    services.controller.TransitionTo<CustomScreenController>({line});
}

// The welcome notice is passed along as a callback, so the splash screen decides when it appears.
void ShowSplash(Services& services) {
    services.controller.TransitionTo<SplashScreenController>(
        {[&services] { ShowWelcome(services); }});
}

GameContext::Options GameOptions(const std::string& assetsDir) {
    GameContext::Options options;
    // The directory is captured by value, because the closure is kept in the options after the
    // reference parameter may be gone.
    options.content = [assetsDir](ContentStore& content, TemplateStore& templates) {
        Fill(content, templates, assetsDir);
    };
    options.theme = Palette::Use;
    options.routes = ConnectRoutes;
    options.firstScreen = ShowFirstScreen;
    return options;
}

}  // namespace content
