#pragma once

namespace platform {

// A point or direction in three dimensions, as the random source draws them.
struct Vector3 {
    float x = 0, y = 0, z = 0;
};

}  // namespace platform
