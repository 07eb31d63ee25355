// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recipes.h"

namespace synth {

namespace {

// Equal-tempered pitches used by the recipes.
constexpr float C3 = 130.81f, G3 = 196.00f, C4 = 261.63f, G4 = 392.00f, C5 = 523.25f, E5 = 659.25f,
                G5 = 783.99f, C6 = 1046.50f, E6 = 1318.51f, G6 = 1567.98f, C7 = 2093.00f;

// Marimba-like bars: the strong fourth partial of a tuned bar, quickly damped.
const std::vector<float> kBarRatios{1.0f, 3.93f, 9.2f};
const std::vector<float> kBarGains{1.0f, 0.28f, 0.07f};
// A small bell: inharmonic partials that ring a little apart.
const std::vector<float> kBellRatios{1.0f, 2.0f, 2.76f, 4.07f, 5.4f};
const std::vector<float> kBellGains{1.0f, 0.45f, 0.35f, 0.18f, 0.08f};

// A soft wooden tock: a short falling pitch with a tiny tick on top.
Clip Button() {
    Clip c(0.09f);
    c.Add({.freq = C6,
           .freqEnd = G5,
           .glide = 0.03f,
           .attack = 0.001f,
           .decay = 0.018f,
           .length = 0.08f});
    c.Add({.freq = 2 * C6,
           .freqEnd = 2 * G5,
           .glide = 0.03f,
           .attack = 0.001f,
           .decay = 0.008f,
           .length = 0.05f,
           .gain = 0.25f});
    c.AddNoise(0, 0.003f, 0.02f, 6000, 0.3f, 7);
    c.Finish();
    return c;
}

// Lifting a topping: a bubbly rise of an octave.
Clip Pickup() {
    Clip c(0.16f);
    c.Add({.freq = G4,
           .freqEnd = G5,
           .glide = 0.09f,
           .attack = 0.006f,
           .decay = 0.06f,
           .length = 0.15f,
           .wave = Wave::Triangle});
    c.Add({.freq = 2 * G4,
           .freqEnd = 2 * G5,
           .glide = 0.09f,
           .attack = 0.006f,
           .decay = 0.04f,
           .length = 0.12f,
           .gain = 0.2f});
    c.Finish();
    return c;
}

// Putting it down: a plop that falls onto the dough, with a soft thump.
Clip DropOff() {
    Clip c(0.19f);
    c.Add({.freq = G5,
           .freqEnd = C4,
           .glide = 0.1f,
           .attack = 0.002f,
           .decay = 0.055f,
           .length = 0.18f});
    c.Add({.freq = C3, .attack = 0.002f, .decay = 0.04f, .length = 0.12f, .gain = 0.6f});
    c.AddNoise(0, 0.012f, 0.05f, 900, 0.35f, 11);
    c.Finish();
    return c;
}

// Tapping a tray: a small bell on E6, struck with a light tick.
Clip Metallic() {
    Clip c(0.6f);
    c.AddStruck({.freq = E6, .attack = 0.001f, .decay = 0.22f, .length = 0.58f}, kBellRatios,
                kBellGains, 0.6f);
    c.AddNoise(0, 0.002f, 0.01f, 8000, 0.25f, 3);
    c.Finish();
    return c;
}

// A conflict: two low, muffled bonks, the second lower. It says "not there"
// without scolding.
Clip Error() {
    Clip c(0.36f);
    for (auto [start, f] : {std::pair{0.0f, G3}, std::pair{0.15f, G3 * 0.9439f}}) {
        c.Add({.start = start,
               .freq = f,
               .attack = 0.004f,
               .decay = 0.07f,
               .length = 0.13f,
               .wave = Wave::Soft});
        c.Add({.start = start,
               .freq = f * 1.012f,
               .attack = 0.004f,
               .decay = 0.07f,
               .length = 0.13f,
               .gain = 0.5f});
    }
    c.Finish();
    return c;
}

// A solved grid: a marimba arpeggio up the C major chord, ending on the chord.
Clip Win() {
    Clip c(1.4f);
    const float notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        c.AddStruck({.start = 0.11f * static_cast<float>(i),
                     .freq = notes[i],
                     .attack = 0.002f,
                     .decay = 0.25f,
                     .length = 0.6f,
                     .gain = 0.8f},
                    kBarRatios, kBarGains, 0.35f);
    for (float f : {C5, E5, G5, C6})
        c.AddStruck({.start = 0.44f,
                     .freq = f,
                     .attack = 0.003f,
                     .decay = 0.38f,
                     .length = 0.9f,
                     .gain = 0.45f},
                    kBarRatios, kBarGains, 0.35f);
    c.Finish();
    return c;
}

// A new best time: a quicker, higher bell arpeggio and a shimmering chord
// with a few glints on top.
Clip Highscore() {
    Clip c(1.8f);
    const float notes[] = {G5, C6, E6, G6, C7};
    for (int i = 0; i < 5; ++i)
        c.AddStruck({.start = 0.075f * static_cast<float>(i),
                     .freq = notes[i],
                     .attack = 0.002f,
                     .decay = 0.22f,
                     .length = 0.5f,
                     .gain = 0.6f},
                    kBellRatios, kBellGains, 0.55f);
    for (float f : {C5, E5, G5, C6})
        c.Add({.start = 0.38f,
               .freq = f,
               .attack = 0.03f,
               .decay = 0.5f,
               .length = 1.35f,
               .gain = 0.3f,
               .wave = Wave::Triangle,
               .vibrato = 0.08f});
    const float glints[] = {0.55f, 0.72f, 0.86f, 1.02f, 1.2f};
    const float glintPitch[] = {C7, G6, E6 * 2, C7, G6 * 2};
    for (int i = 0; i < 5; ++i)
        c.AddStruck({.start = glints[i],
                     .freq = glintPitch[i],
                     .attack = 0.001f,
                     .decay = 0.1f,
                     .length = 0.3f,
                     .gain = 0.18f},
                    kBellRatios, kBellGains, 0.5f);
    c.Finish();
    return c;
}

}  // namespace

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes{
        {"button.wav", Button},       {"pickup.wav", Pickup}, {"dropOff.wav", DropOff},
        {"metallic.wav", Metallic},   {"error.wav", Error},   {"win.wav", Win},
        {"highscore.wav", Highscore},
    };
    return recipes;
}

}  // namespace synth
