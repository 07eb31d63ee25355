// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Random.h"

#include <random>

namespace platform {

namespace {

// Draws repeatable integers, floats and points from four 32-bit words of state. Seed() spreads one
// 64-bit seed over them, NextU32() steps them, and the other draws are built on NextU32(), so
// adding or reordering a draw shifts what follows. Shared() answers the innermost Use's source or
// a static one; Uses must end in reverse order. No lock guards any of this.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Advances the caller's state, so two calls in a row give different words.
uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

Random* g_current = nullptr;

}  // namespace

Random& Random::Shared() {
    if (g_current != nullptr) {
        return *g_current;
    }
    static Random shared;
    return shared;
}

Random::Use::Use(Random& source) : _outer(g_current) {
    g_current = &source;
}

Random::Use::~Use() {
    g_current = _outer;
}

Random::Random(uint64_t seed) : _s{} {
    Seed(seed);
}

Random::Random() : Random(EntropySeed()) {}

void Random::Seed(uint64_t seed) {
    uint64_t state = seed;
    uint64_t a = SplitMix64(state);
    uint64_t b = SplitMix64(state);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    _s[3] = static_cast<uint32_t>(b >> 32);
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) {
        _s[0] = 1;  // the all-zero state would repeat forever
    }
}

uint32_t Random::NextU32() {
    const uint32_t result = Rotl(_s[1] * 5, 7) * 9;
    const uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) {
        return min;
    }
    // Subtracting in 64 bits avoids overflow: the full int32_t range gives 4294967295, which still
    // fits.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-and-reject: unbiased without a division per draw.
    uint64_t product = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span, the count of low halves to redraw. For a span of 6 it is 4, so
        // lows 0 to 3 are rejected.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(product >> 32));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both
    // 0 and 1 reachable.
    constexpr uint32_t kMax = (1u << 24) - 1;
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(kMax);
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        // Braces fix the order of the draws as x, y, z; function-call parentheses would leave it
        // to the compiler. Points outside the sphere are redrawn, so the number of draws varies.
        const Vector3 p{Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f, Value() * 2.0f - 1.0f};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) {
            return p;
        }
    }
}

}  // namespace platform
