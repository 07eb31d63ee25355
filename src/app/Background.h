#pragma once

#include "engine/ui/Sprite.h"

// A screen's background picture, in a wide version for large displays and
// a portrait one for phones.
struct Background {
    engine::Sprite large;
    engine::Sprite small;
};
