/*
 * Reports seconds since _origin on a monotonic clock, unaffected by system time changes.
 */
#include "engine/Clock.h"

namespace engine {

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
}

}  // namespace engine
