/*
 * Wires the settings' buttons and keeps the sound caption in step with the stored flag. The flag
 * in the preference store is the only record of the sound setting: SoundOn reads it anew each
 * time, and this class keeps no copy.
 */
#include "popups/SettingPopup.h"

#include "app/AudioManager.h"
#include "app/SplashScreenController.h"
#include "app/TemplateStore.h"
#include "platform/PreferenceStore.h"
#include "popups/TOCUtility.h"
#include "state/VersionModel.h"

namespace {

// The flag is stored in the negative: 1 means silent, and any other value, 0 included, means sound
// on.
bool SoundOn() {
    return platform::PreferenceStore::Current().GetInt(AudioManager::NO_AUDIO_FLAG) != 1;
}

}  // namespace

void SettingPopup::Initialize(std::any /*data*/) {
    OnClick(backButton.get(), [this] { Hide(); });
    OnClick(tutorialButton.get(), [this] { HandleTutorialClick(); });
    OnClick(privacyPolicyButton.get(), [this] { HandlePrivacyPolicyClick(); });
    OnClick(soundButton.get(), [this] { HandleSoundClick(); });
    if (soundButton && soundButton->text) {
        soundButton->text->text = SplashScreenController::SoundCaption(SoundOn());
    }
    if (versionText) {
        versionText->text = VersionModel::GetCurrentVersion().ToString();
    }
}

void SettingPopup::HandleSoundClick() {
    const bool on = !SoundOn();
    platform::PreferenceStore::Current().SetInt(AudioManager::NO_AUDIO_FLAG, on ? 0 : 1);
    // Called after the write, so that a check reading the flag finds the new value.
    AudioManager::CheckIfOn();
    if (soundButton && soundButton->text) {
        // Set here because UpdateView is empty and would not refresh the caption.
        soundButton->text->text = SplashScreenController::SoundCaption(on);
    }
}

void SettingPopup::HandleTutorialClick() {
    // Over this popup: closing the tutorial comes back here.
    Popup::Show(TemplateStore::store->tutorialPopup.get());
}

void SettingPopup::HandlePrivacyPolicyClick() {
    TOCUtility::Open();
}
