#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/AudioOutput.h"

// The one place through which the game makes sound: short effects that
// overlap on the sound player, and one music clip at a time on the music
// player, switched with one-second fades. Every operation is static and
// works on the instance in the scene; with none, it does nothing.
class AudioManager : public engine::Component {
  public:
    static constexpr const char* NO_AUDIO_FLAG = "NO_AUDIO";
    static constexpr float MUSIC_SOURCE_MAX_VOLUME = 0.5f;
    static constexpr float DEFAULT_AT = -100;
    static constexpr float FADE_IN_DURATION = 1;

    AudioManager(std::unique_ptr<platform::AudioPlayer> music,
                 std::unique_ptr<platform::AudioPlayer> sound);

    // The AudioManager of the current scene (found once, then remembered),
    // or null when there is none.
    static AudioManager* instance();

    static void PlaySound(const platform::SoundClip& clip);
    static void PlayMusic(const platform::SoundClip& music, bool fadeIn);
    static void StopMusic();
    // Applies the sound switch stored under "NO_AUDIO": 1 silences both
    // players; anything else turns them on and restarts the music if the
    // music player had been off.
    static void CheckIfOn();

    platform::AudioPlayer& musicSource() const { return *_musicSource; }
    platform::AudioPlayer& soundSource() const { return *_soundSource; }

  protected:
    void Update() override;

  private:
    void PlayMusic_(const platform::SoundClip& music, bool fadeIn);
    void StartMusic(const platform::SoundClip& music);

    static engine::Ref<AudioManager> _instance;

    std::unique_ptr<platform::AudioPlayer> _musicSource;
    std::unique_ptr<platform::AudioPlayer> _soundSource;
    platform::SoundClip _current;
    platform::SoundClip _next;
    float _changeAt = DEFAULT_AT;
    bool _stop = false;
};
