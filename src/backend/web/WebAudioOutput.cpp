// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/WebAudioOutput.h"

#include <algorithm>

#include "backend/web/WebLibrary.h"

namespace engine::web {

namespace {

// Plays clips by handing the page a player number and a resolved URL, while the clip, volume and
// switches are kept here as plain fields. The getters answer from those fields without asking the
// page. Play reads clip, loop and enabled as they stand at that moment, so set them first.
class WebAudioPlayer final : public platform::AudioPlayer {
  public:
    explicit WebAudioPlayer(const AssetUrls& urls) : _urls(urls), _id(sp_audio_player()) {}
    ~WebAudioPlayer() override { sp_audio_stop(_id); }

    void PlayOneShot(const platform::SoundClip& clip) override {
        if (_enabled && clip) {
            sp_audio_one_shot(_id, _urls.Resolve(clip.path).c_str());
        }
    }
    void SetClip(const platform::SoundClip& clip) override {
        // An empty clip is stored too, and makes a later Play return early; a sound already
        // started is not stopped here.
        _clip = clip;
        if (clip) {
            sp_audio_preload(_urls.Resolve(clip.path).c_str());
        }
    }
    const platform::SoundClip& Clip() const override { return _clip; }
    void Play() override {
        if (!_enabled || !_clip) {
            return;
        }
        _playing = true;
        sp_audio_play(_id, _urls.Resolve(_clip.path).c_str(), _loop ? 1 : 0);
    }
    void Stop() override {
        _playing = false;
        sp_audio_stop(_id);
    }
    // As the player was told: a clip that could not sound yet (audio still
    // locked) still counts as playing, as the silent player does.
    bool IsPlaying() const override { return _playing; }
    // The page hears of this only at the next Play.
    void SetLoop(bool loop) override { _loop = loop; }
    void SetVolume(float volume) override {
        // 1.5 is kept and sent as 1, and -0.2 as 0.
        _volume = std::clamp(volume, 0.0f, 1.0f);
        sp_audio_volume(_id, _volume);
    }
    float Volume() const override { return _volume; }
    void SetEnabled(bool enabled) override {
        _enabled = enabled;
        if (!enabled) {
            // Enabling again does not resume the clip; that takes a new Play.
            Stop();
        }
    }
    bool IsEnabled() const override { return _enabled; }

  private:
    // Refers to the member of the WebAudioOutput that made the player, so that output must outlive
    // it.
    const AssetUrls& _urls;
    int _id;
    platform::SoundClip _clip;
    float _volume = 1.0f;
    bool _enabled = true;
    bool _playing = false;
    bool _loop = false;
};

}  // namespace

std::unique_ptr<platform::AudioPlayer> WebAudioOutput::CreatePlayer() {
    return std::make_unique<WebAudioPlayer>(_urls);
}

void WebAudioOutput::Preload(const platform::SoundClip& clip) const {
    if (clip) {
        sp_audio_preload(_urls.Resolve(clip.path).c_str());
    }
}

}  // namespace engine::web
