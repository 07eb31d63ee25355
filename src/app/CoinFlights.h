// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The coins in the air of one run: the parent they fly under, what they
// are worth together, and how many screens hold the coin counter shown.
struct CoinFlights {
    // The shared parent of all flying coins; absent before the first coin.
    engine::Ref<engine::SceneObject> container;
    // The coins launched and not yet arrived, summed over every coin alive.
    int64_t inFlight = 0;
    // Result popups open now: each keeps the coin counter shown.
    int holds = 0;
};
