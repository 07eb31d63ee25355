#pragma once

#include <memory>

#include "engine/core/Template.h"

// One flying coin of a reward burst.
std::unique_ptr<engine::Template> MakeCoinTemplate();
