#include "content/GameContent.h"

#include "app/Main.h"
#include "app/SplashScreenController.h"
#include "content/Palette.h"
#include "content/PlayScreenContent.h"
#include "content/Templates.h"
#include "popups/NoticePopup.h"
#include "screens/board/ResultPopup.h"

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
    FillPlayScreen(templates);
}

void ShowFirstScreen() {
    // A reward shown by a run that ended before its claim is the player's.
    ResultPopup::CreditPendingReward();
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
