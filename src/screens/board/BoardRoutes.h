#pragma once

#include <functional>

// Where the play screen leads. The menu screens sit beside it in the same
// layer and land on their own; the game's content connects these once, and
// an unconnected route does nothing (the play screen still works on its
// own, as in tests of it alone).
struct BoardRoutes {
    // The back button: the mode select screen.
    static inline std::function<void()> back;
    // After the reward is claimed: the toppings screen.
    static inline std::function<void()> afterClaim;
    // Whether the last won grid may lead to the rating request (false for
    // the tutorial).
    static inline std::function<void(bool)> markRateable;
};
