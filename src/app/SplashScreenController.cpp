/*
 * Shows the splash view and connects its two buttons to the given play action and to the stored
 * sound setting. The slide direction is set before the view is requested, and the buttons are
 * wired last because they belong to the new view.
 */
#include "app/SplashScreenController.h"

#include "app/AudioManager.h"
#include "app/BackgroundManager.h"
#include "app/ContentStore.h"
#include "app/PanScreenViewManager.h"
#include "app/SplashUI.h"
#include "app/TemplateStore.h"
#include "platform/PreferenceStore.h"

namespace {

bool SoundOn() {
    // The stored flag is inverted: 1 means silent, and every other value counts as sound on.
    return platform::PreferenceStore::Current().GetInt(AudioManager::NO_AUDIO_FLAG) != 1;
}

}  // namespace

void SplashScreenController::Initialize(std::any data) {
    // The pointer form of any_cast yields null for data of another type, so _onPlay then stays
    // unset and a press on play does nothing.
    if (auto* d = std::any_cast<Data>(&data)) {
        _onPlay = d->onPlay;
    }
    PanScreenViewManager::nextDirection = {-1, 0};
    const TemplateStore* templates = TemplateStore::store;
    auto* view = dynamic_cast<SplashUI*>(PanScreenViewManager::manager->ShowScreen(
        templates != nullptr ? templates->splashUI.get() : nullptr));
    BackgroundManager::manager->ShowScreen(
        ContentStore::store != nullptr ? &ContentStore::store->menuBackground : nullptr);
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
        view->soundButton->text->text = SoundCaption(SoundOn());
    }
}

void SplashScreenController::ToggleSound() {
    const bool on = !SoundOn();
    platform::PreferenceStore::Current().SetInt(AudioManager::NO_AUDIO_FLAG, on ? 0 : 1);
    AudioManager::CheckIfOn();
    if (_view && _view->soundButton && _view->soundButton->text) {
        _view->soundButton->text->text = SoundCaption(on);
    }
}
