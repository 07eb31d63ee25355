// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"

namespace engine {

class Scene;

// Decides, for a loop that steps a scene and draws it, which frames are
// worth drawing and how long the loop may sleep between frames, so that a
// game nobody touches costs (almost) nothing: a frame whose draw list is
// the one drawn last is not drawn again, and once a few frames in a row
// have changed nothing and the scene expects nothing (no requested frame,
// no queued input, no routine due, no finger down), the loop waits for an
// event, the next timed routine, or the rest poll, whichever comes first.
//
// Time is untouched: the scene is still stepped with the real time that
// passed, so a routine waiting two seconds wakes after two seconds, and
// tests that step a manual clock see exactly what they saw before.
class FramePacer {
  public:
    struct Options {
        // Unchanged frames in a row before the loop rests: a frame or two
        // after the last change lets things that settle a frame late (a
        // layout, a raster) show first.
        int quietFramesBeforeRest = 3;
        // The longest sleep at rest. Update code that changes what is
        // drawn on its own clock, which the scene cannot foresee (the play
        // screen's clock, once a second), shows at most this late.
        double restPoll = 0.1;
    };

    FramePacer() = default;
    explicit FramePacer(Options options) : _options(options) {}

    // The frame's draw list, after the scene stepped: answers whether it
    // must be drawn (it differs from the list drawn last, or the picture
    // on screen is out of date, see Invalidate).
    bool NeedsDraw(const DrawList& list);
    // What is on screen must be drawn again whatever the next list: the
    // window was resized or exposed, a raster that was missing arrived.
    void Invalidate() { _invalid = true; }

    // After the frame: the seconds the loop may wait for an event before
    // it steps the scene again; 0 means the next frame at the frame rate.
    double RestSeconds(const Scene& scene) const;
    bool resting(const Scene& scene) const { return RestSeconds(scene) > 0; }

    int64_t framesDrawn() const { return _drawn; }
    int64_t framesSkipped() const { return _skipped; }
    const Options& options() const { return _options; }

  private:
    Options _options;
    DrawList _last;
    bool _invalid = true;
    int _quiet = 0;  // frames in a row that drew nothing new
    int64_t _drawn = 0;
    int64_t _skipped = 0;
};

}  // namespace engine
