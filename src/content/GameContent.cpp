#include "content/GameContent.h"

#include "app/Main.h"
#include "app/SaveTroubleNotice.h"
#include "app/SplashScreenController.h"
#include "content/Palette.h"
#include "content/PlayScreenContent.h"
#include "content/Templates.h"
#include "content/ToppingsTemplate.h"
#include "popups/NoticePopup.h"
#include "screens/board/BoardRoutes.h"
#include "screens/board/ResultPopup.h"
#include "screens/menu/ModeSelectScreenController.h"
#include "screens/menu/ToppingsScreenController.h"

namespace content {

namespace {

platform::SoundClip Clip(const std::string& assetsDir, const char* file) {
    return {(assetsDir.empty() ? std::string() : assetsDir + "/") + "sounds/" + file};
}

void ShowWelcome() {
    NoticePopup::Data data;
    data.title = "Welcome!";
    data.message = "The pizzeria opens soon: the grids are being baked.";
    data.button = "OK";
    Popup::Show(TemplateStore::store ? TemplateStore::store->noticePopup.get() : nullptr, data);
}

// A store that cannot write tells the player with a notice.
void ShowSaveTrouble(const std::string& title, const std::string& message) {
    NoticePopup::Data data;
    data.title = title;
    data.message = message;
    data.button = "OK";
    Popup::Show(TemplateStore::store ? TemplateStore::store->noticePopup.get() : nullptr, data);
}

// Where the play screen leads: back home, the toppings screen after a
// claimed reward, and whether that win may ask for a rating.
void ConnectRoutes() {
    BoardRoutes::back = [] { Main::TransitionTo<ModeSelectScreenController>(); };
    BoardRoutes::afterClaim = [] { Main::TransitionTo<ToppingsScreenController>(); };
    BoardRoutes::markRateable = [](bool rateable) {
        ModeSelectScreenController::LAST_PUZZLE_IS_RATEABLE = rateable;
    };
}

}  // namespace

void Fill(ContentStore& content, TemplateStore& templates, const std::string& assetsDir) {
    content.menuBackground = {{"sprites/bg_menu_large"}, {"sprites/bg_menu_small"}};
    content.gameBackground = {{"sprites/bg_game_large"}, {"sprites/bg_game_small"}};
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
    templates.clearPopup = ClearPopupTemplate();
    templates.discardPopup = DiscardPopupTemplate();
    templates.settingPopup = SettingPopupTemplate();
    templates.ratingPopup = RatingPopupTemplate();
    templates.tutorialPopup = TutorialPopupTemplate();
    templates.comfortsPopup = ComfortsPopupTemplate();
    FillPlayScreen(templates);
    FillToppingsScreen(templates);
    ConnectRoutes();
    SaveTroubleNotice::show = ShowSaveTrouble;
}

void ShowFirstScreen() {
    // A reward shown by a run that ended before its claim is the player's.
    ResultPopup::CreditPendingReward();
    // The home screen's run-wide flags start anew with every run of the
    // game (in one process, tests and tools start many).
    ModeSelectScreenController::FIRST = true;
    ModeSelectScreenController::LAST_PUZZLE_IS_RATEABLE = false;
    Main::TransitionTo<ModeSelectScreenController>();
}

void ShowSplash() {
    Main::TransitionTo<SplashScreenController>(SplashScreenController::Data{ShowWelcome});
}

GameContext::Options GameOptions(const std::string& assetsDir) {
    GameContext::Options options;
    options.content = [assetsDir](ContentStore& content, TemplateStore& templates) {
        Fill(content, templates, assetsDir);
    };
    options.firstScreen = ShowFirstScreen;
    return options;
}

}  // namespace content
