// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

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
    // The page of player comforts, over this popup.
    engine::Ref<PressButton> comfortsButton;
    // Opens the list of keys.
    engine::Ref<PressButton> keysButton;
    // Steps through the languages (the system's, English, every catalogue);
    // its caption names the one chosen, and the whole game speaks it at
    // once: the screen under the settings and the settings themselves are
    // made again in it.
    engine::Ref<PressButton> languageButton;
    engine::Ref<engine::Text> versionText;
    // Where the platform has a backup transfer (the template leaves them
    // out elsewhere): the whole store to a file, and back from one; the
    // message says why a file was refused.
    engine::Ref<PressButton> saveBackupButton;
    engine::Ref<PressButton> restoreBackupButton;
    engine::Ref<engine::Text> backupMessage;

    void Initialize() override;
    void UpdateView() override {}

    void HandleTutorialClick();
    void HandlePrivacyPolicyClick();
    void HandleSoundClick();
    void HandleLanguageClick();
    void HandleSaveBackupClick();
    void HandleRestoreBackupClick();
    // A backup's text: checked whole, then the store replaced and the
    // game restarted from it; else the message says why nothing changed.
    void Restore(const std::string& text);

    static constexpr const char* BACKUP_FILE = "sudoku-pizzeria-backup.json";
};
