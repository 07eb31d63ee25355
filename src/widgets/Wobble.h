// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "widgets/EasingFunction.h"

// Rocks its element back and forth in bursts, to invite a tap: a quick
// series of swings of 25 degrees to either side, then a second of rest.
// Switched off, it returns to upright in 0.2 s. With less motion it stays
// upright. Its routines run on the
// game's root object and end quietly once the element is gone.
class Wobble : public engine::Component {
  public:
    static constexpr float ANGLE = 25;

    bool startActivated = false;

    void SetActive(bool active);
    void StopRoutine();
    // Turns the element to `t` degrees about the axis facing the viewer.
    void Set(float t);

    float angle() const { return _t; }
    bool active() const { return _active; }
    bool routineRunning() const { return _routine.running(); }

  protected:
    void Start() override { SetActive(startActivated); }
    void OnDestroy() override { StopRoutine(); }

  private:
    // The loop awaits each swing in place, so stopping the loop stops the
    // swing it is waiting for too.
    static engine::Routine Movement(engine::Ref<Wobble> self, float toValue, float duration,
                                    EasingFunction function);
    static engine::Routine Loop(engine::Ref<Wobble> self);
    static engine::Routine Hide(engine::Ref<Wobble> self);

    float _t = 0;
    bool _active = false;
    engine::RoutineHandle _routine;
};
