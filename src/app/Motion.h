// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Services;

// Whether the game moves less: the player's "Reduce motion" comfort, or
// while that is on Auto, the system's preference. Slides become short
// fades, wobbles stand still, the confetti is one short burst and earned
// coins land at once; nothing else changes.
bool MotionReduced(const Services& services);

// How long the fade that stands in for a slide lasts.
constexpr float REDUCED_SLIDE_SECONDS = 0.15f;
