// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound asset, named by its file. Clips compare by file, so "the clip the
// player already holds" is a plain comparison; an empty path is no clip.
struct SoundClip {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const SoundClip&) const = default;
};

// One audio source: a clip it holds and can loop, a volume, an on/off switch,
// and one-shot effects that play over whatever it already plays.
class AudioPlayer {
  public:
    virtual ~AudioPlayer() = default;

    // Plays the clip once; several one-shots overlap, none cuts another off.
    virtual void PlayOneShot(const SoundClip& clip) = 0;

    virtual void SetClip(const SoundClip& clip) = 0;
    virtual const SoundClip& Clip() const = 0;
    // (Re)starts the held clip from its beginning; loops when looping is set.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetLoop(bool loop) = 0;

    // 0 (silent) to 1 (full); values outside are clamped.
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;

    // A switched-off player stops what it plays and ignores Play and
    // PlayOneShot until it is switched on again; switching on does not
    // resume by itself.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
};

// The sound device: makes players. Audio is optional hardware, so every
// implementation must keep working (silently) without a device.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual std::unique_ptr<AudioPlayer> CreatePlayer() = 0;
};

// A player that keeps the state a real one would have and records what it
// was asked to play, without a device: the no-audio fallback and the test
// double.
class SilentAudioPlayer final : public AudioPlayer {
  public:
    void PlayOneShot(const SoundClip& clip) override;
    void SetClip(const SoundClip& clip) override { _clip = clip; }
    const SoundClip& Clip() const override { return _clip; }
    void Play() override;
    void Stop() override { _playing = false; }
    bool IsPlaying() const override { return _playing; }
    void SetLoop(bool loop) override { _loop = loop; }
    bool IsLooping() const { return _loop; }
    void SetVolume(float volume) override;
    float Volume() const override { return _volume; }
    void SetEnabled(bool enabled) override;
    bool IsEnabled() const override { return _enabled; }

    // Every one-shot that would have been heard, in order.
    std::vector<SoundClip> oneShots;
    // Every clip started with Play, in order.
    std::vector<SoundClip> started;

  private:
    SoundClip _clip;
    float _volume = 1.0f;
    bool _enabled = true;
    bool _playing = false;
    bool _loop = false;
};

class SilentAudioOutput final : public AudioOutput {
  public:
    std::unique_ptr<AudioPlayer> CreatePlayer() override {
        return std::make_unique<SilentAudioPlayer>();
    }
};

}  // namespace platform
