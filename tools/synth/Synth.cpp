// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace synth {

namespace {

// Builds sounds by summing layers into a buffer of floats and writes the result as a WAV file. A
// Clip starts silent at a fixed length; notes and noise add into it, and whatever runs past its
// end is dropped. Finish belongs after the last layer, since it fades and rescales the whole
// buffer. WriteWav does no levelling of its own and only clamps.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Each shape peaks at 1 so that gain means the same for all: asin(1) is pi/2, which 2/pi brings
// back to 1, and Soft divides by its own peak.
float Shape(Wave wave, float phase) {
    const float s = std::sin(phase);
    switch (wave) {
        case Wave::Sine:
            return s;
        case Wave::Triangle:
            return 2.0f / std::numbers::pi_v<float> * std::asin(s);
        case Wave::Soft:
            return std::tanh(1.8f * s) / std::tanh(1.8f);
    }
    return s;
}

// Small deterministic noise source, so a rebuild gives the same files.
struct XorShift {
    // Must not be zero, since the shifts and xors would then yield zero forever.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit range onto -1 to 1; a state of 2147483648 gives 0.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

}  // namespace

Clip::Clip(float seconds)
    : _samples(static_cast<size_t>(seconds * static_cast<float>(kSampleRate)), 0.0f) {}

void Clip::Add(const Note& n) {
    const float dt = 1.0f / static_cast<float>(kSampleRate);
    const auto first = static_cast<size_t>(n.start * static_cast<float>(kSampleRate));
    const float release = 0.01f;
    float phase = 0;
    for (size_t i = first; i < _samples.size(); ++i) {
        const float t = static_cast<float>(i - first) * dt;
        if (t > n.length + release)
            break;
        float f = n.freq;
        if (n.freqEnd > 0) {
            // exponential glide: even steps of pitch, as the ear hears them
            const float k = std::min(1.0f, t / std::max(n.glide, dt));
            // From 400 Hz to 800 Hz the halfway pitch is about 566 Hz, not 600; past the glide k
            // stays 1 and the pitch holds.
            f = n.freq * std::pow(n.freqEnd / n.freq, k);
        }
        if (n.vibrato > 0)
            f *= std::pow(2.0f, n.vibrato / 12.0f * std::sin(kTwoPi * 5.5f * t));
        // Phase is accumulated rather than computed from t, so a changing pitch bends the wave
        // without jumps.
        phase += kTwoPi * f * dt;
        // Attack is floored at one sample to avoid dividing by zero; decay has no floor and must
        // be positive.
        float env = (1.0f - std::exp(-t / std::max(n.attack, dt))) * std::exp(-t / n.decay);
        if (t > n.length)
            env *= 1.0f - (t - n.length) / release;
        _samples[i] += n.gain * env * Shape(n.wave, phase);
    }
}

// The note is a by-value copy reused for each partial, so its base values are saved first. With
// decay 0.25 and scale 0.35 the partials decay in 0.25, 0.0875 and about 0.031 s.
void Clip::AddStruck(Note note, const std::vector<float>& ratios, const std::vector<float>& gains,
                     float decayScale) {
    const float base = note.freq, baseGain = note.gain, baseDecay = note.decay;
    for (size_t k = 0; k < ratios.size() && k < gains.size(); ++k) {
        note.freq = base * ratios[k];
        note.gain = baseGain * gains[k];
        note.decay = baseDecay * std::pow(decayScale, static_cast<float>(k));
        Add(note);
    }
}

void Clip::AddNoise(float start, float decay, float length, float cutoff, float gain,
                    uint32_t seed) {
    XorShift rnd{seed ? seed : 1u};
    const float dt = 1.0f / static_cast<float>(kSampleRate);
    // A higher cutoff brings this nearer 1, letting more of each new value through: about 0.12 at
    // 900 Hz, 0.57 at 6000 Hz.
    const float a = 1.0f - std::exp(-kTwoPi * cutoff * dt);  // one-pole low-pass
    const auto first = static_cast<size_t>(start * static_cast<float>(kSampleRate));
    float y = 0;
    for (size_t i = first; i < _samples.size(); ++i) {
        const float t = static_cast<float>(i - first) * dt;
        if (t > length)
            break;
        y += a * (rnd.Next() - y);
        _samples[i] += gain * std::exp(-t / decay) * y;
    }
}

// The offset goes first so the fades end at true zero, and the peak is measured last because both
// steps change it.
void Clip::Finish() {
    if (_samples.empty())
        return;
    double sum = 0;
    for (float s : _samples)
        sum += s;
    const auto dc = static_cast<float>(sum / static_cast<double>(_samples.size()));
    for (float& s : _samples)
        s -= dc;
    const size_t fadeIn = std::min<size_t>(_samples.size(), kSampleRate / 1000);        // 1 ms
    const size_t fadeOut = std::min<size_t>(_samples.size(), kSampleRate * 15 / 1000);  // 15 ms
    for (size_t i = 0; i < fadeIn; ++i)
        _samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    for (size_t i = 0; i < fadeOut; ++i)
        _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    float peak = 0;
    for (float s : _samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float& s : _samples)
            s *= kPeak / peak;
}

void WriteWav(const std::string& path, const Clip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<uint32_t>(clip.Samples().size() * 2);
    out.write("RIFF", 4);
    // Counts everything after this field: 4 bytes of form name, 24 of format chunk and 8 of data
    // header, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : clip.Samples()) {
        const float c = std::clamp(s, -1.0f, 1.0f);
        // Going through int16_t keeps the two's complement bits: -1.0 becomes -32767, stored as
        // 0x8001.
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace synth
