#pragma once

#include <memory>

#include "engine/core/Template.h"

// One flying coin of a reward burst.
namespace content {

std::unique_ptr<engine::Template> CoinTemplate();

}  // namespace content
