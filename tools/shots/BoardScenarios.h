#pragma once

#include <vector>

#include "Scenarios.h"

// The play screen's pictures: the board, a selection with marks and a
// conflict, the pop wave, and the result popup with coins in flight.
std::vector<Scenario> BoardScenarios();
