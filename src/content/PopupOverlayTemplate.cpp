// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/Palette.h"
#include "content/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "popups/PopupOverlay.h"

namespace content {

// The dimming layer behind a popup: dark brown rather than black, so the
// dimmed screen keeps its warmth. It reaches far beyond the UI column, so
// that on a large display the whole window is dimmed and blocked.
std::unique_ptr<engine::Template> PopupOverlayTemplate() {
    auto t = std::make_unique<engine::Template>("PopupOverlay");
    Element root(t->root());
    root.Stretch({-2000, 0, -2000, 0});
    auto* overlay = root.Add<PopupOverlay>();
    overlay->image = root.Fill(Palette::Hex(0x1e1009), true);
    overlay->canvasGroup = root.Add<engine::CanvasGroup>();
    return t;
}

}  // namespace content
