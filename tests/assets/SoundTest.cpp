// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seven effect clips are valid 16-bit PCM files that SDL loads, short,
// audible, free of clipping and of clicks at their ends.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Each clip is checked twice, once from its raw bytes and once through SDL. Parse walks the file's
// chunks into a Wav, and the first test measures length, loudness and end samples from it. The
// second test hands the same path to SDL_LoadWAV and uses nothing of the parsed data. Both run
// over one table of clips, each with its own length limits.
const std::string kSounds = std::string(SP_ASSETS_DIR) + "/sounds/";

struct Wav {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
    std::string error;  // empty when the file parsed
};

// RIFF numbers are little-endian. The top byte is made unsigned before its shift, since 128 or
// more shifted by 24 does not fit an int. The caller must make sure that at + 3 lies inside b.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Reads the chunks as a strict player would: sizes must fit the file.
Wav Parse(const std::string& path) {
    Wav w;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        w.error = "not a RIFF/WAVE file";
        return w;
    }
    if (U32(b, 4) + 8 != b.size()) {
        w.error = "RIFF size does not match the file";
        return w;
    }
    bool fmt = false;
    // Here at stands on a chunk's 8-byte header: four letters, then the size of the body.
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = U32(b, at + 4);
        if (at + 8 + size > b.size()) {
            w.error = "chunk runs past the end";
            return w;
        }
        if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
            w.format = U16(b, at + 8);
            w.channels = U16(b, at + 10);
            w.rate = U32(b, at + 12);
            w.bits = U16(b, at + 22);
            fmt = true;
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            // An odd last byte holds no whole sample and is dropped: size 5 gives i = 0 and 2.
            for (size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<int16_t>(U16(b, at + 8 + i)));
        }
        // A body of odd length is followed by a pad byte that size does not count: 5 bytes move at
        // on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!fmt)
        w.error = "no fmt chunk";
    return w;
}

struct ClipCase {
    const char* file;
    double minSeconds, maxSeconds;
};

class EffectClip : public testing::TestWithParam<ClipCase> {};

TEST_P(EffectClip, IsShortCleanPcm) {
    const ClipCase c = GetParam();
    const Wav w = Parse(kSounds + c.file);
    ASSERT_EQ(w.error, "") << c.file;
    EXPECT_EQ(w.format, 1);  // PCM
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.rate, 44100u);
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    // Stops here on an empty clip, because front() and back() below need a sample.
    ASSERT_FALSE(w.samples.empty());

    int peak = 0;
    for (int16_t s : w.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    // In whole numbers the peak must lie from 8192 to 29489.
    EXPECT_LT(peak, 32767 * 9 / 10) << "too close to clipping";
    EXPECT_GT(peak, 32767 / 4) << "too quiet beside the other clips";
    // A clip that starts or stops away from zero clicks.
    EXPECT_LT(std::abs(w.samples.front()), 330);
    EXPECT_LT(std::abs(w.samples.back()), 330);
}

TEST_P(EffectClip, LoadsWithSdl) {
    SDL_AudioSpec audio;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV((kSounds + GetParam().file).c_str(), &audio, &buffer, &length), nullptr)
        << SDL_GetError();
    EXPECT_EQ(audio.format, AUDIO_S16LSB);
    EXPECT_GT(length, 0u);
    SDL_FreeWAV(buffer);
}

// Taps and drags follow each other quickly: their clips stay short; the two
// result clips may ring out.
INSTANTIATE_TEST_SUITE_P(
    Assets, EffectClip,
    testing::Values(ClipCase{"button.wav", 0.03, 0.2}, ClipCase{"pickup.wav", 0.05, 0.3},
                    ClipCase{"dropOff.wav", 0.05, 0.3}, ClipCase{"metallic.wav", 0.1, 0.8},
                    ClipCase{"error.wav", 0.1, 0.6}, ClipCase{"win.wav", 0.5, 2.5},
                    ClipCase{"highscore.wav", 0.5, 2.5}),
    [](const auto& p) {
        // GoogleTest allows no dot in a test name, so "dropOff.wav" becomes "dropOff".
        std::string n = p.param.file;
        return n.substr(0, n.find('.'));
    });

}  // namespace
