#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "popups/Popup.h"
#include "widgets/PressButton.h"

// The settings: how to play (the tutorial, opened over this popup), the
// sound switch, the legal page, and the version of the game.
class SettingPopup : public Popup {
  public:
    // Popup::backButton closes the settings (and takes the back gesture).
    engine::Ref<PressButton> tutorialButton;
    engine::Ref<PressButton> privacyPolicyButton;
    // Turns the sounds off and on again; its caption says which it is.
    engine::Ref<PressButton> soundButton;
    engine::Ref<engine::Text> versionText;

    void Initialize(std::any data) override;
    void UpdateView() override {}

    void HandleTutorialClick();
    void HandlePrivacyPolicyClick();
    void HandleSoundClick();
};
