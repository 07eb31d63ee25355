// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// One piece of the celebration shower, and the shower itself: two bursts
// from the sides, then a rain of pieces from the top, one every 0.1 s (with
// less motion, the bursts alone, faded out after 1.5 s).
// Pieces move on the fixed step (drag, gravity, a terminal speed) and turn
// about their own random axis. Positions are screen pixels, y up.
//
// At most one shower runs; a new one first fades the running one out. The
// shower's routine runs on its own container and ends once that container
// is no longer the running shower's.
class Confetti : public engine::Component {
  public:
    // Starts a shower under `parent`.
    static void Shower(engine::SceneObject* parent);
    // Fades the running shower out over 0.4 s; nothing when none runs.
    static void StopShower();
    // A piece under the running shower's container.
    static Confetti* Create(float vx, float vy, engine::Vector3 startPosition);

    // The running shower's container, or null.
    static engine::SceneObject* container() { return _container.get(); }

    float vx() const { return _vx; }
    float vy() const { return _vy; }

  protected:
    void Awake() override;
    void FixedUpdate() override;

  private:
    static Confetti* CreateUnder(engine::SceneObject* parent, float vx, float vy,
                                 engine::Vector3 startPosition);
    static engine::Routine ShowerRoutine(engine::Ref<engine::SceneObject> own);
    static engine::Routine FadeOut(engine::Ref<engine::SceneObject> target);

    static engine::Ref<engine::SceneObject> _container;

    engine::Ref<engine::Image> _image;
    engine::Vector3 _savedPosition{0, 0, 0};
    engine::Vector3 _direction{0, 0, 1};
    float _phase = 0;
    float _vx = 0;
    float _vy = 0;
};
