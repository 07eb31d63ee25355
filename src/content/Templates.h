// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "engine/core/Template.h"

// The game's templates, one builder per file of this folder.
namespace content {

// Declares builders without parameters that hand their result over in a unique_ptr, so the caller
// owns the template and decides how long it lives. TutorialPopupTemplate shows the pattern: each
// call builds a fresh object tree and translates its words while building. The two topping
// templates are declared in headers of their own.
std::unique_ptr<engine::Template> BackgroundTemplate();
std::unique_ptr<engine::Template> PopupOverlayTemplate();
std::unique_ptr<engine::Template> SplashTemplate();
std::unique_ptr<engine::Template> NoticePopupTemplate();
std::unique_ptr<engine::Template> ModeSelectTemplate();
std::unique_ptr<engine::Template> ModeTemplate();
std::unique_ptr<engine::Template> DailyTemplate();
std::unique_ptr<engine::Template> CustomTemplate();
std::unique_ptr<engine::Template> StatsTemplate();
std::unique_ptr<engine::Template> ClearPopupTemplate();
std::unique_ptr<engine::Template> DiscardPopupTemplate();
std::unique_ptr<engine::Template> SettingPopupTemplate();
std::unique_ptr<engine::Template> RatingPopupTemplate();
std::unique_ptr<engine::Template> TutorialPopupTemplate();
std::unique_ptr<engine::Template> ComfortsPopupTemplate();
std::unique_ptr<engine::Template> KeysPopupTemplate();

}  // namespace content
