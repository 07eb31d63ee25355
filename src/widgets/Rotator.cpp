// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Rotator.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

void Rotator::Apply() {
    // Reduced in double precision first: after hours of play a float angle
    // would advance in visible steps.
    const double degrees = std::fmod(static_cast<double>(degreePerSecond) * scene()->time(), 360.0);
    rectTransform()->SetLocalEulerAngles({0, 0, static_cast<float>(degrees)});
}
