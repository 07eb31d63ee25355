// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/SettingPopup.h"

#include "app/AudioManager.h"
#include "app/LanguageSetting.h"
#include "app/PanScreenViewManager.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/SplashScreenController.h"
#include "app/TemplateStore.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/BackupTransfer.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Translate.h"
#include "popups/TOCUtility.h"
#include "save/FormatError.h"
#include "save/StoreDocument.h"
#include "state/SavedRecords.h"
#include "state/StateManager.h"
#include "state/VersionModel.h"

void SettingPopup::Initialize() {
    OnClick(backButton.get(), [this] { Hide(); });
    OnClick(tutorialButton.get(), [this] { HandleTutorialClick(); });
    OnClick(privacyPolicyButton.get(), [this] { HandlePrivacyPolicyClick(); });
    OnClick(soundButton.get(), [this] { HandleSoundClick(); });
    if (soundButton && soundButton->text) {
        soundButton->text->text = SplashScreenController::SoundCaption(services()->audio.SoundOn());
    }
    if (keysButton) {
        OnClick(keysButton.get(),
                [this] { Popup::Show(*services(), services()->store.keysPopup.get()); });
    }
    OnClick(languageButton.get(), [this] { HandleLanguageClick(); });
    if (languageButton && languageButton->text) {
        languageButton->text->text =
            LanguageSetting::Caption(LanguageSetting::Stored(services()->preferences));
    }
    if (comfortsButton) {
        OnClick(comfortsButton.get(),
                [this] { Popup::Show(*services(), services()->store.comfortsPopup.get()); });
    }
    if (versionText) {
        versionText->text = VersionModel::GetCurrentVersion().ToString();
    }
    OnClick(saveBackupButton.get(), [this] { HandleSaveBackupClick(); });
    OnClick(restoreBackupButton.get(), [this] { HandleRestoreBackupClick(); });
}

void SettingPopup::HandleSaveBackupClick() {
    platform::BackupTransfer* transfer = platform::BackupTransfer::Current();
    if (transfer == nullptr) {
        return;
    }
    // The running game's newest state belongs in the backup.
    if (state() != nullptr) {
        state()->Save();
    }
    transfer->Offer(BACKUP_FILE, StoreDocument::Write(transfer->Snapshot()));
    if (backupMessage) {
        backupMessage->text = "";
    }
}

void SettingPopup::HandleRestoreBackupClick() {
    platform::BackupTransfer* transfer = platform::BackupTransfer::Current();
    if (transfer == nullptr) {
        return;
    }
    if (backupMessage) {
        backupMessage->text = "";
    }
    // The popup may be gone when the player has chosen.
    engine::Ref<SettingPopup> self(this);
    transfer->Pick([self](const std::string& text) {
        if (SettingPopup* popup = self.get()) {
            popup->Restore(text);
        }
    });
}

void SettingPopup::Restore(const std::string& text) {
    platform::BackupTransfer* transfer = platform::BackupTransfer::Current();
    if (transfer == nullptr) {
        return;
    }
    std::string refusal;
    try {
        const StoreDocument::Values values = StoreDocument::Read(text, SavedRecords::All());
        if (transfer->Replace(values)) {
            transfer->Restart();
            return;
        }
        refusal = platform::Tr("The browser would not store the backup; nothing was changed.");
    } catch (const FormatError& error) {
        platform::Log::Warning(std::string("Backup refused: ") + error.what());
        refusal = platform::Fill(
            platform::Tr("Not a backup of this game; nothing was changed.\n(%s)"), {error.what()});
    }
    if (backupMessage) {
        backupMessage->text = refusal;
    }
}

void SettingPopup::HandleSoundClick() {
    AudioManager& audio = services()->audio;
    const bool on = !audio.SoundOn();
    audio.SetSoundOn(on);
    if (soundButton && soundButton->text) {
        soundButton->text->text = SplashScreenController::SoundCaption(on);
    }
}

void SettingPopup::HandleLanguageClick() {
    Services& s = *services();
    // The screen under the card is still being remade for the last choice:
    // a second remake now would cut that one short.
    if (s.screens.changing()) {
        return;
    }
    const std::string next = LanguageSetting::Next(LanguageSetting::Stored(s.preferences));
    LanguageSetting::Store(s.preferences, next);
    if (s.routes.retranslate && s.routes.retranslate()) {
        // This card was made from the old words: made again in the new
        // ones, at rest where it stood, over the screen remade under it.
        engine::Destroy(sceneObject());
        if (Popup* again = Popup::Show(s, s.store.settingPopup.get())) {
            again->ShowAtOnce();
        }
        return;
    }
    // The same words (English chosen on an English system): only the
    // caption names the new choice.
    if (languageButton && languageButton->text) {
        languageButton->text->text = LanguageSetting::Caption(next);
    }
}

void SettingPopup::HandleTutorialClick() {
    // Over this popup: closing the tutorial comes back here.
    Popup::Show(*services(), services()->store.tutorialPopup.get());
}

void SettingPopup::HandlePrivacyPolicyClick() {
    TOCUtility::Open(services()->links);
}
