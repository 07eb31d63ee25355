// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/AudioOutput.h"

struct Mix_Chunk;

namespace engine::sdl {

// Sound through SDL_mixer. Each player owns one mixer channel for its held
// (music) clip; one-shots go to any free channel, so effects overlap. Clips
// are decoded once and shared. When no audio device opens, Open answers a
// silent output and warns once: the game runs on without sound.
class SdlAudioOutput final : public platform::AudioOutput {
  public:
    // A working SDL_mixer output, or the silent one with a warning.
    static std::unique_ptr<platform::AudioOutput> Open();
    ~SdlAudioOutput() override;

    std::unique_ptr<platform::AudioPlayer> CreatePlayer() override;

    // The decoded clip, or null (with one error naming the file) when it
    // cannot be read.
    Mix_Chunk* Load(const platform::SoundClip& clip);

  private:
    SdlAudioOutput() = default;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> _chunks;
    int _nextOwnChannel = 0;
};

}  // namespace engine::sdl
