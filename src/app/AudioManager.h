// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/AudioOutput.h"

namespace platform {
class PreferenceStore;
}

// The one place through which the game makes sound: short effects that
// overlap on the sound player, and one music clip at a time on the music
// player, switched with one-second fades. The sound switch is read from
// the preference store it is given.
class AudioManager : public engine::Component {
  public:
    static constexpr const char* NO_AUDIO_FLAG = "NO_AUDIO";
    static constexpr float MUSIC_SOURCE_MAX_VOLUME = 0.5f;
    static constexpr float DEFAULT_AT = -100;
    static constexpr float FADE_IN_DURATION = 1;

    AudioManager(std::unique_ptr<platform::AudioPlayer> music,
                 std::unique_ptr<platform::AudioPlayer> sound,
                 platform::PreferenceStore& preferences);

    void PlaySound(const platform::SoundClip& clip);
    void PlayMusic(const platform::SoundClip& music, bool fadeIn);
    void StopMusic();
    // Applies the sound switch stored under "NO_AUDIO": 1 silences both
    // players; anything else turns them on and restarts the music if the
    // music player had been off.
    void CheckIfOn();
    // The switch as stored: on unless "NO_AUDIO" is 1.
    bool SoundOn() const;
    // Stores the switch and applies it.
    void SetSoundOn(bool on);

    platform::AudioPlayer& musicSource() const { return *_musicSource; }
    platform::AudioPlayer& soundSource() const { return *_soundSource; }

  protected:
    void Update() override;

  private:
    void PlayMusic_(const platform::SoundClip& music, bool fadeIn);
    void StartMusic(const platform::SoundClip& music);

    std::unique_ptr<platform::AudioPlayer> _musicSource;
    std::unique_ptr<platform::AudioPlayer> _soundSource;
    platform::PreferenceStore& _preferences;
    platform::SoundClip _current;
    platform::SoundClip _next;
    float _changeAt = DEFAULT_AT;
    bool _stop = false;
};
