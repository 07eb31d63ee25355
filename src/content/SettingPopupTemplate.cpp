// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/BackupTransfer.h"
#include "platform/Translate.h"
#include "popups/SettingPopup.h"

namespace content {

// The settings card: how to play, the legal page, close; the version in
// small print at the foot. Where the platform can hand out and take in
// files (the browser), a row for the backup and its message line sits
// above the last row, the card taller by as much.
std::unique_ptr<engine::Template> SettingPopupTemplate() {
    auto t = std::make_unique<engine::Template>("SettingPopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<SettingPopup>();

    const bool backups = platform::BackupTransfer::Current() != nullptr;
    // The language row sits under the legal page; the backup row under it.
    const float extra = 80 + (backups ? 166 : 0);
    Element card = menu_layout::PopupCard(root, 460, 662 + extra, platform::Tr("Settings"));
    if (backups) {
        popup->saveBackupButton =
            MakePressButton(card.Child("SaveBackupButton").At(60, 488, 164, 84),
                            platform::Tr("Save a\nbackup"), menu_layout::CrustButton(), 24);
        popup->restoreBackupButton =
            MakePressButton(card.Child("RestoreBackupButton").At(236, 488, 164, 84),
                            platform::Tr("Restore a\nbackup"), menu_layout::CrustButton(), 24);
        popup->backupMessage =
            card.Child("BackupMessage")
                .At(30, 576, 400, 60)
                .Label("", 19, engine::Alignment::MiddleCenter, Palette::TOMATO_DARK);
    }
    popup->tutorialButton =
        MakePressButton(card.Child("TutorialButton").At(60, 104, 340, 84),
                        platform::Tr("How to play"), Palette::BasilButton(), 30);
    popup->soundButton = MakePressButton(card.Child("SoundButton").At(60, 200, 340, 84),
                                         platform::Tr("Sound: on"), Palette::TomatoButton(), 30);
    popup->privacyPolicyButton =
        MakePressButton(card.Child("PrivacyPolicyButton").At(60, 296, 340, 84),
                        platform::Tr("Terms & privacy"), Palette::CheeseButton(), 30);
    popup->languageButton =
        MakePressButton(card.Child("LanguageButton").At(60, 392, 340, 84),
                        platform::Tr("Language: %s"), menu_layout::OnionButton(), 26);
    // The language's name is filled in later and may be long: one line,
    // shrunk to fit, rather than two crowding the button's rim.
    popup->languageButton->text->wrap = false;
    popup->comfortsButton =
        MakePressButton(card.Child("ComfortsButton").At(60, 408 + extra, 164, 84),
                        platform::Tr("Comforts"), menu_layout::CrustButton(), 28);
    popup->keysButton = MakePressButton(card.Child("KeysButton").At(236, 408 + extra, 164, 84),
                                        platform::Tr("Keys"), menu_layout::CrustButton(), 28);
    popup->backButton = MakePressButton(card.Child("CloseButton").At(60, 504 + extra, 340, 84),
                                        platform::Tr("Close"), menu_layout::DoughButton(), 30);
    popup->versionText = card.Child("Version")
                             .Bottom(30, {20, 0, 20, 20})
                             .Label("", 18, engine::Alignment::MiddleCenter, Palette::INK_SOFT);
    return t;
}

}  // namespace content
