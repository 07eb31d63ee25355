// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CustomObject.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The coin counter the flying coins head for. The balance is credited the
// moment a reward is claimed; the counter shows the balance less the coins
// still in the air, so it counts up coin by coin as they land and never
// shows more than the player has.
struct Services;

class CoinCounter : public CustomComponent {
  public:
    engine::Ref<engine::Text> amountText;
    // The group shown while there is something to count (a result popup is
    // open or coins fly); hidden otherwise.
    engine::Ref<engine::SceneObject> panel;

    // The counter on the game's coin target, made there the first time it
    // is asked for.
    static CoinCounter* Ensure(Services& services);
    // Keeps the counter shown, for as long as the result popup is open.
    static void Hold(Services& services, bool hold);

    int64_t shown() const { return _shown; }

  protected:
    void Update() override;

  private:
    int64_t _shown = -1;
};
