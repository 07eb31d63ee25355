// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "backend/web/AssetUrls.h"
#include "platform/AudioOutput.h"

namespace engine::web {

// Sound through Web Audio. The browser lets a page start sound only after
// the player has touched it or pressed a key, so until then (and wherever
// audio is refused) players keep their state and stay silent, without an
// error. Clips are fetched and decoded once, on first use.
class WebAudioOutput final : public platform::AudioOutput {
  public:
    explicit WebAudioOutput(AssetUrls urls) : _urls(std::move(urls)) {}
    std::unique_ptr<platform::AudioPlayer> CreatePlayer() override;

    // Starts fetching clips before they are first played.
    void Preload(const platform::SoundClip& clip) const;

  private:
    AssetUrls _urls;
};

}  // namespace engine::web
