#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/platform/AudioOutput.h"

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

    AudioManager(std::unique_ptr<engine::AudioPlayer> music,
                 std::unique_ptr<engine::AudioPlayer> sound);

    // The AudioManager of the current scene (found once, then remembered),
    // or null when there is none.
    static AudioManager* instance();

    static void PlaySound(const engine::SoundClip& clip);
    static void PlayMusic(const engine::SoundClip& music, bool fadeIn);
    static void StopMusic();
    // Applies the sound switch stored under "NO_AUDIO": 1 silences both
    // players; anything else turns them on and restarts the music if the
    // music player had been off.
    static void CheckIfOn();

    engine::AudioPlayer& musicSource() const { return *_musicSource; }
    engine::AudioPlayer& soundSource() const { return *_soundSource; }

  protected:
    void Update() override;

  private:
    void _PlayMusic(const engine::SoundClip& music, bool fadeIn);
    void _StartMusic(const engine::SoundClip& music);

    static engine::Ref<AudioManager> _instance;

    std::unique_ptr<engine::AudioPlayer> _musicSource;
    std::unique_ptr<engine::AudioPlayer> _soundSource;
    engine::SoundClip _current;
    engine::SoundClip _next;
    float _changeAt = DEFAULT_AT;
    bool _stop = false;
};
