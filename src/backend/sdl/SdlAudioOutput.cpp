// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine::sdl {

namespace {

// Channels 0 .. OWN_CHANNELS-1 belong to players (their held clip); the
// rest mix one-shot effects.
constexpr int OWN_CHANNELS = 4;
// Leaves 20 channels for one-shots, so that many effects can sound at once.
constexpr int TOTAL_CHANNELS = 24;

// Maps 0..1 onto the mixer's 0..128, rounding to the nearest step: 0.5 gives 64 and 0.3 gives 38.
// Values outside the range are clamped first.
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A player is little more than a channel number and its settings; the decoded sounds belong to the
// output. It keeps a reference to that output and halts its channel when destroyed, so it must not
// outlive the output.
class SdlAudioPlayer final : public platform::AudioPlayer {
  public:
    SdlAudioPlayer(SdlAudioOutput& output, int channel) : _output(output), _channel(channel) {}
    ~SdlAudioPlayer() override { Stop(); }

    void PlayOneShot(const platform::SoundClip& clip) override {
        if (!_enabled || !clip) {
            return;
        }
        Mix_Chunk* chunk = _output.Load(clip);
        if (chunk == nullptr) {
            return;
        }
        // -1 asks for the first free channel that is not reserved, so an effect never lands on a
        // player's own channel. The result is -1 when none is free.
        int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0) {
            // The channel is known only once it plays. Its volume has to be set each time, because
            // a mixer channel keeps the volume of whatever used it before.
            Mix_Volume(channel, ToMixVolume(_volume));
        }
        // With every channel busy the effect is skipped: a dropped click is
        // better than cutting off one that plays.
    }
    // Only remembers the clip; what is playing goes on until Play or Stop.
    void SetClip(const platform::SoundClip& clip) override { _clip = clip; }
    const platform::SoundClip& Clip() const override { return _clip; }
    void Play() override {
        if (!_enabled || !_clip) {
            return;
        }
        Mix_Chunk* chunk = _output.Load(_clip);
        if (chunk == nullptr) {
            return;
        }
        Mix_Volume(_channel, ToMixVolume(_volume));
        // -1 repeats without end, 0 plays once. A clip still playing on this channel is replaced.
        // The loop setting is read here, so SetLoop counts from the next Play.
        Mix_PlayChannel(_channel, chunk, _loop ? -1 : 0);
    }
    void Stop() override { Mix_HaltChannel(_channel); }
    bool IsPlaying() const override { return Mix_Playing(_channel) != 0; }
    void SetLoop(bool loop) override { _loop = loop; }
    // Changes the held clip's volume at once, while one-shots already sounding keep the volume
    // they started with.
    void SetVolume(float volume) override {
        _volume = std::clamp(volume, 0.0f, 1.0f);
        Mix_Volume(_channel, ToMixVolume(_volume));
    }
    float Volume() const override { return _volume; }
    // Disabling halts the held clip but not one-shots under way; enabling again does not resume
    // it, so Play must be called.
    void SetEnabled(bool enabled) override {
        _enabled = enabled;
        if (!enabled) {
            Stop();
        }
    }
    bool IsEnabled() const override { return _enabled; }

  private:
    SdlAudioOutput& _output;
    int _channel;
    platform::SoundClip _clip;
    float _volume = 1.0f;
    bool _enabled = true;
    bool _loop = false;
};

}  // namespace

void SdlAudioOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<platform::AudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::Log::Warning(std::string("No audio device (") + SDL_GetError() +
                               "); the game runs without sound");
        return std::make_unique<platform::SilentAudioOutput>();
    }
    Mix_AllocateChannels(TOTAL_CHANNELS);
    // Keeps channels 0 to 3 out of the search for a free channel that one-shots rely on.
    Mix_ReserveChannels(OWN_CHANNELS);
    return std::unique_ptr<platform::AudioOutput>(new SdlAudioOutput());
}

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    // The chunks must be freed after playback stops and before the mixer closes. Left to the
    // member's own destructor, they would be freed after Mix_CloseAudio.
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Channels are handed out in order and not given back when a player is destroyed, so the fifth
// call gets a silent player even if earlier ones are gone.
std::unique_ptr<platform::AudioPlayer> SdlAudioOutput::CreatePlayer() {
    if (_nextOwnChannel >= OWN_CHANNELS) {
        platform::Log::Error("Out of audio players; this one stays silent");
        return std::make_unique<platform::SilentAudioPlayer>();
    }
    return std::make_unique<SdlAudioPlayer>(*this, _nextOwnChannel++);
}

// Looks clips up by path and decodes on first use. The map keeps ownership, so the pointer is
// valid until the output is destroyed and callers must not free it.
Mix_Chunk* SdlAudioOutput::Load(const platform::SoundClip& clip) {
    auto found = _chunks.find(clip.path);
    if (found == _chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
        if (chunk == nullptr) {
            platform::Log::Error("Could not load the sound " + clip.path + ": " + Mix_GetError());
        }
        // A failed file is remembered as null, so its error is logged once.
        found = _chunks.emplace(clip.path, chunk).first;
    }
    return found->second.get();
}

}  // namespace engine::sdl
