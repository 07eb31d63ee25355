// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/render/FramePacer.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

bool FramePacer::NeedsDraw(const DrawList& list) {
    if (!_invalid && list == _last) {
        ++_quiet;
        ++_skipped;
        return false;
    }
    _invalid = false;
    _quiet = 0;
    ++_drawn;
    _last = list;
    return true;
}

double FramePacer::RestSeconds(const Scene& scene) const {
    if (_invalid || _quiet < _options.quietFramesBeforeRest || scene.pointerPressed()) {
        // A held finger may turn into a long press or a drag any moment.
        return 0;
    }
    return std::min(scene.SecondsToNextWake(), _options.restPoll);
}

}  // namespace engine
