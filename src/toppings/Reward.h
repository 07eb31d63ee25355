// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "toppings/ToppingCategory.h"

class ModeInfo;
class ToppingState;

// The coins a won grid earns, and how a burst of flying coins shares them
// out. Pure arithmetic: the result popup shows these figures and credits the
// total; nothing here touches the balance.
class Reward {
  public:
    // The parts of one reward. Every amount is whole coins, truncated.
    struct Amounts {
        int32_t baseCoins = 0;        // the mode's base amount
        float toppingPercentage = 0;  // the equipment's coin bonus, in percent (whole)
        int32_t toppingCoins = 0;     // that percentage of the base amount
        double speedPercentage = 0;   // of the base amount, for the solving time
        int32_t speedCoins = 0;
        int32_t total = 0;    // base + topping + speed, at most the balance's range
        int32_t doubled = 0;  // twice the total, at most the balance's range
        // The first category set the equipment completes, or NONE; for the
        // end-of-puzzle event.
        ToppingCategory set = ToppingCategory::NONE;
    };

    Reward() = delete;

    // The speed percentage is the mode's maximum up to its start time, then
    // falls by its per-second decay for every second beyond, never below 0.
    static double SpeedPercentage(const ModeInfo& mode, int32_t durationSeconds);
    // The reward of `mode` won in `durationSeconds` with a topping bonus of
    // `toppingPercentage` percent.
    static Amounts Compute(const ModeInfo& mode, int32_t durationSeconds, float toppingPercentage);
    // The same with the bonus and set of the equipped toppings.
    static Amounts Compute(const ModeInfo& mode, int32_t durationSeconds,
                           const ToppingState& toppings);

    // Most coin pictures a burst shows in full; a larger count shows this
    // many plus the square root of the excess, so a huge reward stays a
    // handful of pictures.
    static constexpr int32_t BURST_FULL_COUNT = 30;
    // Seconds over which a burst releases its coins.
    static constexpr float BURST_DURATION = 0.5f;
    // How many coin pictures a burst of `count` coins launches (0 for none).
    static int32_t BurstCoinCount(int32_t count);
    // The coins each picture adds, in launch order; they sum to `count`.
    // Every picture carries the same share, rounded up, until the remainder
    // runs out, so the last ones may carry 0: 100 coins fly as 38 pictures,
    // 33 of 3, one of 1 and four of 0. Empty for a count of 0 or less.
    static std::vector<int32_t> BurstShares(int32_t count);
    // How many of a burst's `coinCount` pictures are out `elapsedSeconds`
    // after it began: the first at once, the others evenly within
    // BURST_DURATION, several in one frame when frames are long.
    static int32_t BurstReleasedBy(int32_t coinCount, double elapsedSeconds);
};
