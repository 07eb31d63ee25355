// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SplashScreenController.h"

#include "app/AudioManager.h"
#include "app/ContentStore.h"
#include "app/SplashUI.h"
#include "app/TemplateStore.h"

// Shows the splash view and wires its two buttons, the sound caption following the audio manager's
// state. The play action is stored first, and without a view the wiring is skipped.
void SplashScreenController::Initialize(const Args& args) {
    _onPlay = args.onPlay;
    Services& s = services();
    auto* view = ShowView<SplashUI>(s.store.splashUI.get(), {-1, 0}, &s.content.menuBackground);
    _view = view;
    if (view == nullptr) {
        return;
    }
    OnClick(view->playButton.get(), [this] {
        if (_onPlay) {
            _onPlay();
        }
    });
    OnClick(view->soundButton.get(), [this] { ToggleSound(); });
    if (view->soundButton && view->soundButton->text) {
        view->soundButton->text->text = SoundCaption(services().audio.SoundOn());
    }
}

// Flips the state read from the audio manager: with sound on, it sets false and the caption
// becomes "Sound: off". A missing caption does not stop the switch.
void SplashScreenController::ToggleSound() {
    AudioManager& audio = services().audio;
    const bool on = !audio.SoundOn();
    audio.SetSoundOn(on);
    if (_view && _view->soundButton && _view->soundButton->text) {
        _view->soundButton->text->text = SoundCaption(on);
    }
}
