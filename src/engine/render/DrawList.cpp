#include "engine/render/DrawList.h"

namespace engine {

Vector2 AlignmentFraction(Alignment a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
