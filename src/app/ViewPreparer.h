// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

// Makes ahead, a little each frame, what the first frames of a screen that
// is sure to come will need: the backend lays out its texts and rasterises
// its pictures (see engine::PrepareDraw) while the screen before it is
// still showing, so that the frame that creates it does not do all that
// at once. Works on a copy of the view's template kept inactive beside the
// views (it never wakes, runs or shows), where the view will rest; the
// copy goes once every part of it has been handed over, or when Stop is
// called. What the screen's controller adds to the view is in the copy
// only as far as a fill given to Start puts it there.
class ViewPreparer {
  public:
    // CPU time a frame gives to preparing, about: the frames of the screen
    // before keep their pace.
    static constexpr double BUDGET_SECONDS = 0.001;

    ViewPreparer() = default;
    ~ViewPreparer();
    ViewPreparer(const ViewPreparer&) = delete;
    ViewPreparer& operator=(const ViewPreparer&) = delete;

    // Fills the copy's root as the screen's controller will fill the view
    // (its texts, say), before any of it is handed over.
    using Fill = std::function<void(engine::SceneObject& copy)>;

    // Starts on `viewTemplate`, copied under `container` (the views'
    // parent) and filled by `fill` if given; drops the copy of one under
    // way.
    void Start(const engine::Template& viewTemplate, engine::SceneObject& container,
               const Fill& fill = {});
    // Hands over the next parts of the copy, for about BUDGET_SECONDS.
    void Step();
    void Stop();
    bool preparing() const { return static_cast<bool>(_holder); }

  private:
    engine::Ref<engine::SceneObject> _holder;
    // The copy's objects in tree order, and how many are handed over.
    std::vector<engine::Ref<engine::SceneObject>> _parts;
    size_t _next = 0;
};
