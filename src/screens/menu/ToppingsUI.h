// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "app/PanScreenView.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Translate.h"
#include "screens/board/ToppingContainerView.h"
#include "screens/menu/CoinBalance.h"
#include "widgets/PressButton.h"
#include "widgets/SnapScrollRect.h"

class ToppingInfo;

// One entry of the toppings list: the topping's picture and the tick of an
// equipped topping, with what tells a topping the player cannot use yet
// from one they can: a padlock and a greyed picture for one an achievement
// unlocks, a price tag (red while the balance is short) for one sold for
// coins.
class ToppingView : public engine::Component {
  public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SceneObject> tick;
    engine::Ref<engine::SceneObject> lockGO;
    engine::Ref<engine::SceneObject> priceGO;
    engine::Ref<engine::Text> priceText;
    // The price's ink on its tag, and when the coins fall short; the
    // template's theme chooses.
    engine::Color priceInk{0.23f, 0.13f, 0.08f, 1};
    engine::Color priceShortInk{0.80f, 0.14f, 0.12f, 1};
    // The tint of a topping the player cannot use yet: a silhouette that
    // still reads against the table.
    engine::Color lockedTint{0.32f, 0.27f, 0.24f, 0.85f};
    // What the middle enlarges: the picture with its marks.
    engine::Ref<engine::RectTransform> body;

    enum class Look { Usable, Affordable, TooDear, Locked };
    // Shows the topping's price and whether it can be used or bought.
    void SetLook(Look look, int32_t price);
    Look look() const { return _look; }

  private:
    Look _look = Look::Usable;
};

// The toppings screen's view: the list of every topping, the detail card of
// the current one, the nine equipped slots as trays, the set and total
// bonus lines and the coin balance. It holds no state of its own; the
// controller fills it.
class ToppingsUI : public PanScreenView {
  public:
    static constexpr int SLOTS = 9;
    // How much larger the entry in the middle is drawn than its neighbours.
    static constexpr float MIDDLE_SCALE = 1.3f;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> flavourText;
    engine::Ref<engine::RectMask> toppingMask;
    engine::Ref<SnapScrollRect> toppingList;
    engine::Ref<engine::SceneObject> toppingTemplate;
    engine::Ref<engine::Image> currentTopping;
    engine::Ref<engine::Text> statText;
    engine::Ref<engine::SceneObject> selectedGO;
    engine::Ref<engine::SceneObject> chooseTrayGO;
    engine::Ref<engine::SceneObject> unlockSliderGO;
    engine::Ref<engine::Text> unlockConditionText;
    engine::Ref<PressButton> coinBuyButton;
    engine::Ref<engine::Text> coinCostText;
    engine::Ref<engine::SceneObject> containerRow1;
    engine::Ref<engine::SceneObject> containerRow2;
    engine::Ref<engine::SceneObject> containerTemplate;
    engine::Ref<engine::Text> setBonusText;
    engine::Ref<engine::Text> totalBonusText;

    // The balance less the coins still flying in, so that it counts up as
    // they land.
    CoinBalance coinBalance;
    // The distance between two entries of the list, in UI units.
    float entrySpacing = 128;

    // Raised with the rank (0..8) of the tray whose button was clicked.
    engine::Event<int> onClickContainer;

    void OnCreate() override;
    void OnEnd() override;

    ToppingContainerView* GetContainer(int rank) const;

    // Places entry `index` (0 = the first topping) of `count` in the list
    // and sizes the list to hold them.
    void PlaceEntry(engine::SceneObject* entry, int index, int count);
    // Puts entry `index` in the middle at once, without a snap.
    void ShowEntryInMiddle(int index);
    // The balance is short of the price: the price shakes and a note says
    // so for a moment, so that a tap on Buy is never met with nothing.
    void ShowNotEnoughCoins();
    static constexpr float SHAKE_DURATION = 0.4f;
    static constexpr float NOTE_DURATION = 1.5f;
    static constexpr const char* NOT_ENOUGH_COINS = platform::TrNoop("Not enough coins");

    // The balance as shown: what the player has less the coins still flying
    // in, so that it counts up as they land.
    int64_t shownBalance() const { return coinBalance.shown(); }

  protected:
    void Update() override;

  private:
    void ShowBalance();
    void ScaleEntries();
    engine::Routine ShakePrice();

    engine::RoutineHandle _shake;
    engine::Ref<engine::SceneObject> _note;
    std::array<engine::Ref<ToppingContainerView>, SLOTS> _containers;
};
