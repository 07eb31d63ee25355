// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toppings/Reward.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "puzzle/ModeInfo.h"
#include "toppings/ToppingState.h"

namespace {

int32_t ClampToBalance(int64_t coins) {
    return static_cast<int32_t>(std::clamp<int64_t>(coins, 0, std::numeric_limits<int32_t>::max()));
}

// The speed percentage in millionths of a point. The mode table's decays
// (1, 0.5, 0.25, 0.125, 0.1 points a second) are thousandths at heart, and
// counting in whole millionths keeps 0.1 from truncating a coin away
// (149.9 % of 1000 is 1499 coins, not the 1498 that float arithmetic gives).
int64_t SpeedMicroPoints(const ModeInfo& mode, int32_t durationSeconds) {
    const int64_t maxMicro = int64_t{std::max(mode.maxSpeedBonusPercentage, 0)} * 1'000'000;
    const int64_t startMs = std::llround(double{mode.speedBonusDecayStartAt} * 1000);
    const int64_t excessMs = std::max<int64_t>(int64_t{durationSeconds} * 1000 - startMs, 0);
    const int64_t decayMilli = std::llround(double{mode.speedBonusDecayPerSecond} * 1000);
    const int64_t drop = decayMilli * excessMs;  // at most about 2e15 for a 32-bit time
    return std::clamp<int64_t>(maxMicro - drop, 0, maxMicro);
}

}  // namespace

double Reward::SpeedPercentage(const ModeInfo& mode, int32_t durationSeconds) {
    return static_cast<double>(SpeedMicroPoints(mode, durationSeconds)) / 1'000'000;
}

Reward::Amounts Reward::Compute(const ModeInfo& mode, int32_t durationSeconds,
                                float toppingPercentage) {
    Amounts a;
    const int64_t base = mode.baseCoin;
    a.baseCoins = mode.baseCoin;
    a.toppingPercentage = toppingPercentage;
    // The bonus is a whole percentage, so the double product is exact.
    a.toppingCoins = ClampToBalance(static_cast<int64_t>(
        std::trunc(static_cast<double>(toppingPercentage) * static_cast<double>(base) / 100)));
    const int64_t speedMicro = SpeedMicroPoints(mode, durationSeconds);
    a.speedPercentage = static_cast<double>(speedMicro) / 1'000'000;
    a.speedCoins = ClampToBalance(speedMicro * base / 100'000'000);
    const int64_t total = base + a.toppingCoins + a.speedCoins;
    a.total = ClampToBalance(total);
    a.doubled = ClampToBalance(total * 2);
    return a;
}

Reward::Amounts Reward::Compute(const ModeInfo& mode, int32_t durationSeconds,
                                const ToppingState& toppings) {
    Amounts a = Compute(mode, durationSeconds, toppings.GetToppingPercentage());
    const std::vector<ToppingCategory> sets = toppings.GetSets();
    a.set = sets.empty() ? ToppingCategory::NONE : sets.front();
    return a;
}

int32_t Reward::BurstCoinCount(int32_t count) {
    if (count <= 0) {
        return 0;
    }
    if (count <= BURST_FULL_COUNT) {
        return count;
    }
    // The whole square root, exactly: a float root of a large count can
    // land on the wrong side of a perfect square.
    const int64_t excess = int64_t{count} - BURST_FULL_COUNT;
    auto root = static_cast<int64_t>(std::sqrt(static_cast<double>(excess)));
    while (root * root > excess) {
        --root;
    }
    while ((root + 1) * (root + 1) <= excess) {
        ++root;
    }
    return static_cast<int32_t>(root) + BURST_FULL_COUNT;
}

std::vector<int32_t> Reward::BurstShares(int32_t count) {
    const int32_t coins = BurstCoinCount(count);
    std::vector<int32_t> shares;
    if (coins == 0) {
        return shares;
    }
    shares.reserve(static_cast<size_t>(coins));
    const int64_t share = (int64_t{count} + coins - 1) / coins;  // rounded up
    int64_t left = count;
    for (int32_t i = 0; i < coins; ++i) {
        const int64_t gain = std::min(share, left);
        left -= gain;
        shares.push_back(static_cast<int32_t>(gain));
    }
    return shares;
}

int32_t Reward::BurstReleasedBy(int32_t coinCount, double elapsedSeconds) {
    if (coinCount <= 0 || elapsedSeconds < 0) {
        return 0;
    }
    // Picture i leaves at i × BURST_DURATION / coinCount; a nanosecond of
    // slack keeps a frame that lands on a release time from missing it.
    const double released = std::floor(elapsedSeconds * coinCount / BURST_DURATION + 1e-9) + 1;
    return static_cast<int32_t>(std::min<double>(released, coinCount));
}
