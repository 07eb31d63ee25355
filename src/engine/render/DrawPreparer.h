// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "engine/render/DrawList.h"

namespace engine {

// Hands the backend what a coming frame will show, so that it can make the
// pictures and lay out the texts of a screen before the frame that first
// shows it, drawing nothing. The backend installs one, as it installs the
// text measurer; without one, preparing does nothing.
using DrawPreparer = std::function<void(const DrawList& soon)>;
void SetDrawPreparer(DrawPreparer preparer);
void PrepareDraw(const DrawList& soon);
// Whether a preparer is installed: without one, making a list to prepare
// is work for nothing.
bool DrawPreparerInstalled();

}  // namespace engine
