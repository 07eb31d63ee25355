// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/BackgroundView.h"
#include "content/Layout.h"
#include "content/Palette.h"
#include "content/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "widgets/AspectCover.h"

namespace content {

// One background: a plain dough colour under two pictures, the portrait one
// for phones and the wide one for large displays; each covers the whole
// canvas without being stretched out of shape.
std::unique_ptr<engine::Template> BackgroundTemplate() {
    auto t = std::make_unique<engine::Template>("Background");
    Element root(t->root());
    root.Stretch();
    auto* view = root.Add<BackgroundView>();
    view->fill = root.Fill(Palette::DOUGH);
    view->group = root.Add<engine::CanvasGroup>();

    Element small = root.Child("Small");
    view->smallImage = small.Picture("sprites/bg_menu_small", Palette::ART_TINT, false);
    small.Add<AspectCover>()->aspect = 720.0f / 1280.0f;

    Element large = root.Child("Large");
    view->largeImage = large.Picture("sprites/bg_menu_large", Palette::ART_TINT, false);
    large.Add<AspectCover>()->aspect = 1920.0f / 1080.0f;
    large.object()->SetActive(false);
    return t;
}

}  // namespace content
