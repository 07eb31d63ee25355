// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Building blocks of the effect sounds: a mono clip of float samples, a few
// oscillators and envelopes that add into it, and the 16-bit WAV writer.

#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// Peak level of every finished clip: -3 dBFS, so that two clips played at
// once by the effects player stay clear of clipping too.
constexpr float kPeak = 0.708f;

enum class Wave { Sine, Triangle, Soft };  // Soft: a rounded square, for buzzy tones

struct Note {
    float start = 0;        // seconds into the clip
    float freq = 440;       // Hz at the start
    float freqEnd = 0;      // Hz at the end of the glide; 0 keeps freq
    float glide = 0.05f;    // seconds the glide takes
    float attack = 0.005f;  // seconds to full level
    float decay = 0.2f;     // seconds for the level to fall to 1/e
    float length = 0.5f;    // seconds after which the note is cut (with a short release)
    float gain = 1;
    Wave wave = Wave::Sine;
    float vibrato = 0;  // depth in semitones, at 5.5 Hz
};

class Clip {
  public:
    explicit Clip(float seconds);

    void Add(const Note& note);
    // Adds a struck partial set: the note at each ratio, with its own gain and
    // a decay shortened by `decayScale` per partial (bells, marimba).
    void AddStruck(Note note, const std::vector<float>& ratios, const std::vector<float>& gains,
                   float decayScale);
    // Adds low-passed noise (a tick or a thump), `cutoff` in Hz.
    void AddNoise(float start, float decay, float length, float cutoff, float gain, uint32_t seed);

    // Removes any DC offset, fades the ends so that nothing clicks, and
    // scales the loudest sample to kPeak.
    void Finish();

    const std::vector<float>& Samples() const { return _samples; }

  private:
    std::vector<float> _samples;
};

// Writes 16-bit mono PCM at kSampleRate. Throws std::runtime_error when the
// file cannot be written.
void WriteWav(const std::string& path, const Clip& clip);

}  // namespace synth
