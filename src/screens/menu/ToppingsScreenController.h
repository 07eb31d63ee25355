// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "screens/menu/ToppingsUI.h"

class ToppingInfo;

// The toppings screen: the whole catalogue in a sideways list ordered by
// price, the topping in the middle of the list described in detail, buying
// it with coins, and equipping it on one of the nine slots that become the
// board's symbols. Whatever the player scrolls to the middle becomes the
// current topping within a frame.
class ToppingsScreenController : public ScreenController {
  public:
    ~ToppingsScreenController() override;

    // data is not used.
    struct Args {};

    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    // Stops the selection routine.
    void Dispose() override;

    void SetToppingIdx(int idx);
    void ResetTrayContents();
    void ResetBonus();
    void HandleClickContainer(int rank);
    void HandleCoinBuyClick();
    void HandleBackClick();

    // For tests and tools.
    ToppingsUI* ui() const { return _ui.get(); }
    const std::vector<const ToppingInfo*>& toppings() const { return _toppings; }
    int currentToppingIdx() const { return _currentToppingIdx; }
    const ToppingInfo* currentTopping() const;
    ToppingView* GetToppingView(int32_t id) const;
    // The list index of a topping id; -1 when it is not listed.
    int IndexOf(int32_t id) const;

  private:
    engine::Routine SelectionRoutine();
    // Greys, locks and prices the entries for what the player owns and has.
    void ResetEntryLooks();

    engine::Ref<ToppingsUI> _ui;
    std::vector<const ToppingInfo*> _toppings;
    int _currentToppingIdx = 0;
    std::vector<engine::Ref<ToppingView>> _toppingViews;
    engine::RoutineHandle _routine;
    int64_t _looksForCoins = -1;
};
