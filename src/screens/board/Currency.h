// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "app/CustomObject.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

struct Services;

// One flying coin, and the burst that launches many of them from a button
// towards the coin counter. The coins only show a reward that has already
// been credited: the counter counts up as they arrive (see CoinCounter),
// and nothing is lost when they never do. The coins of one game fly under
// that game's CoinFlights.
class Currency : public CustomComponent {
  public:
    static constexpr float SCALE_UP_DURATION = 0.3f;
    static constexpr float PULL_FORCE = 2400;
    static constexpr float FRICTION_FACTOR = 1;
    static constexpr int32_t BURST_RADIUS = 200;
    static constexpr float BURST_DURATION = 0.5f;
    // A coin this close to its goal has arrived.
    static constexpr float ARRIVAL_DISTANCE = 30;

    // Launches a burst worth `count` coins from `source` (absent: the
    // canvas) towards `target` (absent: the game's coin target). The
    // launch point is read now, so the burst goes on from there when the
    // button is gone. Returns at once.
    static void CreateBurst(Services& services, int32_t count, const engine::RectTransform* source,
                            const engine::RectTransform* target = nullptr);

    // The coins launched and not yet arrived, summed over every coin alive.
    static int64_t InFlight(const Services& services);
    // The shared parent of all flying coins; absent before the first coin.
    static engine::SceneObject* container(const Services& services);

    int32_t gain() const { return _gain; }

  protected:
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    static engine::Routine BurstRoutine(Services& services, int32_t count, engine::Vector2 origin,
                                        engine::Ref<engine::RectTransform> target);
    static Currency* Create(Services& services, engine::Vector2 position,
                            const engine::RectTransform* target, int32_t coin);
    void Setup(const engine::RectTransform* target, int32_t coinGain);
    engine::Vector2 Goal() const;

    engine::Ref<engine::RectTransform> _target;
    double _startTime = 0;
    engine::Vector2 _speed{0, 0};
    int32_t _gain = 0;
    bool _counted = false;  // its gain is part of the flights' inFlight
};
