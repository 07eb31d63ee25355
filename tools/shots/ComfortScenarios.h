#pragma once

#include <vector>

#include "Scenarios.h"

// The player's comforts in use: the settings page, the same-topping
// highlight, undo, digits, tap to place with notes, and the drag ghost.
std::vector<Scenario> ComfortScenarios();
