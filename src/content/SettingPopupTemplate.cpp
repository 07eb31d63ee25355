/*
 * Builds the settings popup: a titled card with a column of four buttons and a line of small
 * print, each stored in a field of the SettingPopup component on the root. No click handlers are
 * attached here.
 */
#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "popups/SettingPopup.h"

namespace content {

// The settings card: how to play, the legal page, close; the version in
// small print at the foot.
std::unique_ptr<engine::Template> SettingPopupTemplate() {
    auto t = std::make_unique<engine::Template>("SettingPopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<SettingPopup>();

    Element card = menu_layout::PopupCard(root, 460, 566, "Settings");
    // The first three buttons are 84 high and start 96 apart (104, 200, 296), leaving gaps of 12.
    // Close starts at 408, 28 below the third, so it stands apart.
    popup->tutorialButton = MakePressButton(card.Child("TutorialButton").At(60, 104, 340, 84),
                                            "How to play", Palette::BasilButton(), 30);
    popup->soundButton = MakePressButton(card.Child("SoundButton").At(60, 200, 340, 84),
                                         "Sound: on", Palette::TomatoButton(), 30);
    popup->privacyPolicyButton =
        MakePressButton(card.Child("PrivacyPolicyButton").At(60, 296, 340, 84), "Terms & privacy",
                        Palette::CheeseButton(), 30);
    popup->backButton = MakePressButton(card.Child("CloseButton").At(60, 408, 340, 84), "Close",
                                        menu_layout::DoughButton(), 30);
    // Starts empty, as this builder sets no version string.
    popup->versionText = card.Child("Version")
                             .Bottom(30, {20, 0, 20, 20})
                             .Label("", 18, engine::Alignment::MiddleCenter, Palette::INK_SOFT);
    return t;
}

}  // namespace content
