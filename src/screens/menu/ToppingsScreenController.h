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
class Toppings;
struct Services;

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
    // The catalogue in the list's order.
    static std::vector<const ToppingInfo*> Listed(const Toppings& catalogue);
    // Fills `ui`, a copy of the view prepared ahead of the screen, with the
    // texts the screen shows first.
    static void FillAhead(Services& services, ToppingsUI& ui);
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
    // The texts and marks of `t` as the current topping.
    static void ShowTopping(Services& services, ToppingsUI& ui, const ToppingInfo& t);
    // The set bonus and the total bonus of what is equipped.
    static void ShowBonus(Services& services, ToppingsUI& ui);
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
