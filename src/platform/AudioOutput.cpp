// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AudioOutput.h"

#include <algorithm>

namespace platform {

// Tracks a player's state without sound, recording one-shots and started clips only while it is
// enabled and the clip is not empty.
void SilentAudioPlayer::PlayOneShot(const SoundClip& clip) {
    if (_enabled && clip) {
        oneShots.push_back(clip);
    }
}

void SilentAudioPlayer::Play() {
    if (!_enabled || !_clip) {
        return;
    }
    _playing = true;
    started.push_back(_clip);
}

void SilentAudioPlayer::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudioPlayer::SetEnabled(bool enabled) {
    _enabled = enabled;
    // The held clip survives switching off, so a later Play can start it again once enabled.
    if (!enabled) {
        _playing = false;
    }
}

}  // namespace platform
