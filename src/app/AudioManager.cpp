#include "app/AudioManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "platform/PreferenceStore.h"

engine::Ref<AudioManager> AudioManager::_instance;

AudioManager::AudioManager(std::unique_ptr<platform::AudioPlayer> music,
                           std::unique_ptr<platform::AudioPlayer> sound)
    : _musicSource(std::move(music)), _soundSource(std::move(sound)) {
    // Music loops until it is switched; effects play once.
    _musicSource->SetLoop(true);
}

AudioManager* AudioManager::instance() {
    if (!_instance) {
        engine::Scene* scene = engine::Scene::Current();
        if (scene == nullptr) {
            return nullptr;
        }
        for (const auto& root : scene->roots()) {
            if (AudioManager* found = root->GetComponentInChildren<AudioManager>(true)) {
                _instance = found;
                break;
            }
        }
    }
    return _instance.get();
}

void AudioManager::PlaySound(const platform::SoundClip& clip) {
    if (AudioManager* self = instance()) {
        self->_soundSource->PlayOneShot(clip);
    }
}

void AudioManager::PlayMusic(const platform::SoundClip& music, bool fadeIn) {
    if (AudioManager* self = instance()) {
        self->PlayMusic_(music, fadeIn);
    }
}

void AudioManager::StopMusic() {
    if (AudioManager* self = instance()) {
        self->_stop = true;
        self->_changeAt = engine::Time::time() + FADE_IN_DURATION;
        self->_next = {};
    }
}

void AudioManager::CheckIfOn() {
    AudioManager* self = instance();
    if (self == nullptr) {
        return;
    }
    if (platform::PreferenceStore::Current().GetInt(NO_AUDIO_FLAG) == 1) {
        self->_musicSource->SetEnabled(false);
        self->_soundSource->SetEnabled(false);
        return;
    }
    bool musicWasOff = !self->_musicSource->IsEnabled();
    self->_musicSource->SetEnabled(true);
    self->_soundSource->SetEnabled(true);
    if (musicWasOff) {
        self->_musicSource->SetClip(self->_current);
        self->_musicSource->Play();
    }
}

void AudioManager::StartMusic(const platform::SoundClip& music) {
    _current = music;
    _musicSource->SetClip(music);
    _musicSource->Play();
    _next = {};
}

void AudioManager::PlayMusic_(const platform::SoundClip& music, bool fadeIn) {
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
