#pragma once

#include <memory>

#include "engine/core/Template.h"

// The game's templates, one builder per file of this folder.
namespace content {

std::unique_ptr<engine::Template> BackgroundTemplate();
std::unique_ptr<engine::Template> PopupOverlayTemplate();
std::unique_ptr<engine::Template> SplashTemplate();
std::unique_ptr<engine::Template> NoticePopupTemplate();

}  // namespace content
