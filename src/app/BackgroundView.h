// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// One background: the whole picture's opacity, the plain colour under the
// pictures (for while a picture is missing or still loading) and the two
// images of which one is shown, the wide one on large displays.
class BackgroundView : public engine::Component {
  public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> largeImage;
    engine::Ref<engine::Image> smallImage;
};
