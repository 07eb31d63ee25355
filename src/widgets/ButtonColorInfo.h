#pragma once

#include <string>

#include "engine/core/Math.h"

// A named colour scheme of a press button.
struct ButtonColorInfo {
    std::string name;
    engine::Color topColor;
    engine::Color rimColor;
    engine::Color shadowColor;
};
