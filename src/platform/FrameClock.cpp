/*
 * Reports seconds since this clock object was made, so readings of two clocks don't share a zero.
 */
#include "platform/FrameClock.h"

namespace platform {

double RealClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
}

}  // namespace platform
