// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AudioManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "platform/PreferenceStore.h"

AudioManager::AudioManager(std::unique_ptr<platform::AudioPlayer> music,
                           std::unique_ptr<platform::AudioPlayer> sound,
                           platform::PreferenceStore& preferences)
    : _musicSource(std::move(music)), _soundSource(std::move(sound)), _preferences(preferences) {
    // Music loops until it is switched; effects play once.
    _musicSource->SetLoop(true);
}

void AudioManager::PlaySound(const platform::SoundClip& clip) {
    _soundSource->PlayOneShot(clip);
}

void AudioManager::PlayMusic(const platform::SoundClip& music, bool fadeIn) {
    PlayMusic_(music, fadeIn);
}

void AudioManager::StopMusic() {
    _stop = true;
    _changeAt = engine::Time::time() + FADE_IN_DURATION;
    _next = {};
}

bool AudioManager::SoundOn() const {
    return _preferences.GetInt(NO_AUDIO_FLAG) != 1;
}

void AudioManager::SetSoundOn(bool on) {
    _preferences.SetInt(NO_AUDIO_FLAG, on ? 0 : 1);
    CheckIfOn();
}

void AudioManager::CheckIfOn() {
    if (!SoundOn()) {
        _musicSource->SetEnabled(false);
        _soundSource->SetEnabled(false);
        return;
    }
    const bool musicWasOff = !_musicSource->IsEnabled();
    _musicSource->SetEnabled(true);
    _soundSource->SetEnabled(true);
    if (musicWasOff) {
        _musicSource->SetClip(_current);
        _musicSource->Play();
    }
}

void AudioManager::StartMusic(const platform::SoundClip& music) {
    _current = music;
    _musicSource->SetClip(music);
    _musicSource->Play();
    _next = {};
}

void AudioManager::PlayMusic_(const platform::SoundClip& music, bool fadeIn) {
    // Asking for the clip already on the player does not restart it.
    if (!music || music == _musicSource->Clip()) {
        return;
    }
    _stop = false;
    if (!fadeIn) {
        StartMusic(music);
        // A moment in the past: the per-frame step holds full volume.
        _changeAt = -5;
    } else if (_changeAt == DEFAULT_AT) {
        StartMusic(music);
        _changeAt = engine::Time::time();  // fade in from silence
    } else {
        _next = music;
        _changeAt = engine::Time::time() + FADE_IN_DURATION;  // fade out, then switch
    }
}

void AudioManager::Update() {
    if (_changeAt == DEFAULT_AT) {
        return;
    }
    const float now = engine::Time::time();
    const bool fading = (_next || _stop) ? _changeAt > now : now - _changeAt < 1;
    if (engine::Scene* scene = this->scene(); scene != nullptr && fading) {
        scene->RequestFrame();  // a fade is heard, not seen: keep the frames coming
    }
    if (_next || _stop) {
        float remaining = _changeAt - now;
        if (remaining > 0) {
            _musicSource->SetVolume(remaining * MUSIC_SOURCE_MAX_VOLUME);
            return;
        }
        if (_next) {
            // _changeAt keeps the end of the fade-out: from the next frame
            // on the new clip fades in from there.
            platform::SoundClip next = _next;
            StartMusic(next);
        }
        // After a stop the volume stays where the last faded frame left it.
        return;
    }
    _musicSource->SetVolume(std::clamp(now - _changeAt, 0.0f, 1.0f) * MUSIC_SOURCE_MAX_VOLUME);
}
