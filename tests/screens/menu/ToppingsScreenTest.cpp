// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toppings screen through the running game with real taps and drags:
// what it shows for the player's save, buying, equipping, the bonus lines,
// and what the save holds after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ToppingsFixture.h"
#include "screens/board/Currency.h"
#include "screens/menu/ModeSelectScreenController.h"
#include "toppings/ToppingCategory.h"

namespace {

using Look = ToppingView::Look;

// Opens the coloured part of a bonus text, which the expected strings close with </color>. The
// comparisons cover the markup too, so a change of colour or of letter case in the screen's text
// has to be made here as well.
constexpr const char* GREEN = "<color=#2ff47E>";

struct ToppingsScreenTest : ToppingsFixture {
    void SetCoins(int32_t coins) {
        // Emptying the balance first makes the result exact whatever the daily gift has already
        // paid. With 500 coins in hand, SetCoins(7499) takes 500 away and then adds 7499.
        CoinState& c = *State().coin;
        c.DecreaseCoin(c.GetCoins());
        c.IncreaseCoin(coins);
    }
    void Own(int32_t id) {
        auto& model = const_cast<ToppingState::Model&>(State().topping->GetModel());
        model.ownedToppings->push_back(id);
    }
};

// The index is the tray's rank, counted from 0: black olive lies in tray 2 and prawn in tray 4.
// The tests below rely on these positions.
const std::vector<std::string> DEFAULT_TRAYS = {
    "sprites/tomato",    "sprites/redOnion", "sprites/blackOlive",
    "sprites/brocolli",  "sprites/prawn",    "sprites/pineapple",
    "sprites/pepperoni", "sprites/mushroom", "sprites/ham"};

TEST_F(ToppingsScreenTest, AFreshSaveOpensOnBlackOliveWithTheDefaultEquipment) {
    // Every frame of the slide already shows the first topping: the list
    // measures against its own middle, which slides with it.
    game->Tap("CustomizeButton");
    // Checked before each frame, from the moment of the tap, so a selection that is wrong for a
    // single frame of the slide fails with that frame's number.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_EQ(Current(), "black olive") << "frame " << frame << " of the slide";
        game->Frame();
    }
    game->Advance(0.2f);

    // The list is not sorted by id, so the whole sequence is compared. Its first nine entries are
    // the nine toppings equipped by default, and the tenth, 26, is the first without a tick.
    const std::vector<int32_t> order = {2,  3,  16, 18, 19, 20, 21, 23, 30, 26, 27, 25, 7,  32, 33,
                                        8,  34, 17, 6,  35, 36, 37, 38, 39, 28, 29, 40, 41, 42, 1,
                                        43, 57, 56, 5,  44, 24, 45, 46, 22, 47, 48, 4,  49, 50, 51,
                                        52, 31, 58, 15, 9,  13, 11, 14, 12, 10, 53, 54, 55};
    std::vector<int32_t> listed;
    for (const ToppingInfo* t : Screen()->toppings()) {
        listed.push_back(t->id);
    }
    EXPECT_EQ(listed, order);
    // Entry i of the list is child i + 1: the template stays first, hidden.
    engine::SceneObject* list = Ui().toppingList->sceneObject();
    // The hidden template shifts the children by one against the listed toppings. Code that walks
    // the children has to add 1 to a list index, as the check of the first entry does here.
    EXPECT_FALSE(list->GetChild(0)->activeSelf());
    EXPECT_EQ(list->GetChild(1)->name, "black olive");
    EXPECT_EQ(Ui().toppingList->GetHovered(), list->GetChild(1));

    ToppingsUI& ui = Ui();
    EXPECT_EQ(ui.nameText->text, "black olive");
    EXPECT_EQ(ui.flavourText->text, "for that salty kick");
    EXPECT_EQ(ui.currentTopping->sprite.name, "sprites/blackOlive");
    EXPECT_EQ(ui.statText->text,
              std::string(GREEN) + "+0%</color> coin bonus\nvegetarian, classic");
    // Of the selected mark, the tray prompt, the unlock slider and the buy button, just the mark
    // is shown, because black olive is already equipped.
    EXPECT_TRUE(Shown(ui.selectedGO));
    EXPECT_FALSE(Shown(ui.chooseTrayGO));
    EXPECT_FALSE(Shown(ui.unlockSliderGO));
    EXPECT_FALSE(BuyShown());
    EXPECT_EQ(TraySprites(), DEFAULT_TRAYS);
    // The marked tray is the one that holds the topping in the middle of the list, here black
    // olive in tray 2.
    EXPECT_EQ(MarkedTrays(), std::vector<int>{2});
    EXPECT_EQ(ui.setBonusText->text, "(Combine ingredients by set for an extra bonus)");
    EXPECT_EQ(ui.totalBonusText->text, "Total coin bonus: 0%");
    for (int32_t id : {30, 23, 2, 3, 21, 20, 19, 18, 16}) {
        EXPECT_TRUE(Ticked(id)) << Topping(id).name;
    }
    EXPECT_FALSE(Ticked(26));
    // The entries tell what the 500 coins of the gift can buy from what
    // they cannot, and from what no coins buy.
    EXPECT_EQ(Screen()->GetToppingView(Toppings::STUFFED_OLIVE)->look(), Look::Affordable);
    EXPECT_EQ(Screen()->GetToppingView(Toppings::BACON)->look(), Look::TooDear);
    EXPECT_EQ(Screen()->GetToppingView(Toppings::GOLDEN_MUSHROOM)->look(), Look::Locked);
    EXPECT_EQ(Screen()->GetToppingView(Toppings::STRANGE_EGG)->look(), Look::Usable);
    EXPECT_EQ(Events("Customise_topping_visited").size(), 1u);
    EXPECT_TRUE(game->Visible("CoinBalance"));
    EXPECT_EQ(ui.coinBalance.text->text, "500") << "the daily gift of the first home visit";

    Restart();
    EXPECT_EQ(State().topping->GetToppings().size(), 9u);
    // Compared in slot order and not as a set, so a save that kept the nine toppings but mixed up
    // their slots would fail. Element 2 is id 2, black olive.
    EXPECT_EQ(std::vector<int32_t>(State().topping->GetToppings().begin(),
                                   State().topping->GetToppings().end()),
              (std::vector<int32_t>{30, 23, 2, 3, 21, 20, 19, 18, 16}));
    OpenToppings();
    EXPECT_EQ(Current(), "black olive");
    EXPECT_EQ(TraySprites(), DEFAULT_TRAYS);
}

// One balance and its outcome. `balanceAfter` is the text on screen, with its thousands separator,
// so 7499 becomes "7,499".
struct BuyCase {
    int32_t coins;
    bool bought;
    const char* balanceAfter;
};

struct BuyingBacon : ToppingsScreenTest, ::testing::WithParamInterface<BuyCase> {};

// The two balances lie on either side of the price of 7,500: one coin short leaves everything as
// it was, and the exact sum is enough and leaves 0.
TEST_P(BuyingBacon, TakesItsPriceOnlyWhenTheBalanceCoversIt) {
    const BuyCase& c = GetParam();
    SetCoins(c.coins);
    OpenToppings();
    SelectByDrag(Toppings::BACON);
    ToppingsUI& ui = Ui();
    EXPECT_TRUE(BuyShown());
    EXPECT_EQ(ui.coinCostText->text, "7,500");
    EXPECT_FALSE(Shown(ui.chooseTrayGO));
    EXPECT_FALSE(Shown(ui.unlockSliderGO));
    // Read before the purchase, so `bought` here means that the balance covers the price.
    EXPECT_EQ(Screen()->GetToppingView(Toppings::BACON)->look(),
              c.bought ? Look::Affordable : Look::TooDear);

    // TapBuy also runs a frame, so the texts and buttons read below already reflect the purchase.
    TapBuy();
    EXPECT_EQ(ui.coinBalance.text->text, c.balanceAfter);
    EXPECT_EQ(State().coin->GetCoins(), c.bought ? 0 : c.coins);
    EXPECT_EQ(State().topping->CanEquip(Toppings::BACON), c.bought);
    EXPECT_EQ(BuyShown(), !c.bought);
    EXPECT_EQ(Shown(ui.chooseTrayGO), c.bought) << "bought, it waits for a tray";
    EXPECT_FALSE(Shown(ui.selectedGO)) << "buying does not equip";
    EXPECT_FALSE(State().topping->IsEquipped(Toppings::BACON));
    const auto purchased = Events("Topping_Purchased");
    // A refused purchase must send no event. The size is asserted because the first element is
    // read next when the purchase went through.
    ASSERT_EQ(purchased.size(), c.bought ? 1u : 0u);
    if (c.bought) {
        EXPECT_EQ(Property(purchased[0], "Topping_Type"), "bacon");
        EXPECT_EQ(Screen()->GetToppingView(Toppings::BACON)->look(), Look::Usable);
    }

    Restart();
    EXPECT_EQ(State().coin->GetCoins(), c.bought ? 0 : c.coins);
    EXPECT_EQ(State().topping->CanEquip(Toppings::BACON), c.bought);
    const auto& owned = *State().topping->GetModel().ownedToppings;
    // Counting, instead of just looking for bacon, also catches an id that was saved twice.
    EXPECT_EQ(std::count(owned.begin(), owned.end(), Toppings::BACON), c.bought ? 1 : 0);
    OpenToppings();
    SelectByDrag(Toppings::BACON);
    // `ui` points into the game that Restart destroyed, so the view is fetched anew through Ui()
    // from here on.
    EXPECT_EQ(BuyShown(), !c.bought);
    EXPECT_EQ(Shown(Ui().chooseTrayGO), c.bought);
}

// Short of the price, Buy answers: the price shakes and a note says why,
// then both settle; with the price in hand no note shows.
TEST_F(ToppingsScreenTest, BuyingWithoutEnoughCoinsShakesThePriceAndSaysSo) {
    SetCoins(7499);
    OpenToppings();
    SelectByDrag(Toppings::BACON);
    ToppingsUI& ui = Ui();
    engine::RectTransform* price = ui.coinCostText->rectTransform();
    // The resting place is taken before the tap, as the reference for both the shake and the
    // return.
    const engine::Vector2 rest = price->anchoredPosition();
    TapBuy();
    float moved = 0;
    // The price may pass through its resting place while it shakes, so the largest distance over
    // 20 frames is kept. A single sample could read zero in the middle of the movement.
    for (int frame = 0; frame < 20; ++frame) {
        moved = std::max(moved, std::abs(price->anchoredPosition().x - rest.x));
        game->Frame();
    }
    EXPECT_GT(moved, 2.0f) << "the price shook";
    EXPECT_TRUE(game->Visible("NotEnoughCoins"));
    engine::SceneObject* note = game->Require("NotEnoughCoins");
    ASSERT_EQ(note->childCount(), 1u);
    EXPECT_EQ(note->GetChild(0)->GetComponent<engine::Text>()->text, ToppingsUI::NOT_ENOUGH_COINS);
    // The 20 frames above have already run, so after this full duration the note's time is
    // certainly over. The position is then compared exactly, with no tolerance for a leftover
    // shift.
    game->Advance(ToppingsUI::NOTE_DURATION);
    EXPECT_EQ(price->anchoredPosition().x, rest.x) << "and came to rest where it was";
    EXPECT_FALSE(game->Visible("NotEnoughCoins")) << "briefly";
    EXPECT_EQ(State().coin->GetCoins(), 7499);

    // One coin more than before is enough. The same tap on the same screen now buys bacon and
    // leaves no note behind.
    SetCoins(7500);
    TapBuy();
    EXPECT_FALSE(game->Visible("NotEnoughCoins"));
    EXPECT_TRUE(State().topping->CanEquip(Toppings::BACON));
}

// The daily gift of the restart's home visit is not due again on the same
// day, so the balance after the restart is what the buy left.
INSTANTIATE_TEST_SUITE_P(Balances, BuyingBacon,
                         ::testing::Values(BuyCase{7499, false, "7,499"},
                                           BuyCase{7500, true, "0"}));

TEST_F(ToppingsScreenTest, EquippingBaconOnSlotFourReplacesPrawn) {
    SetCoins(7500);
    OpenToppings();
    SelectByDrag(Toppings::BACON);
    TapBuy();
    ASSERT_TRUE(State().topping->CanEquip(Toppings::BACON));

    // A tray takes the topping in the middle of the list, so bacon has to be selected and owned
    // before the tap. Prawn loses its slot and its tick, but the other eight trays stay as they
    // were.
    TapTray(4);
    EXPECT_EQ(State().topping->GetToppingId(4), Toppings::BACON);
    EXPECT_FALSE(Ticked(Toppings::PRAWN));
    EXPECT_TRUE(Ticked(Toppings::BACON));
    std::vector<std::string> trays = DEFAULT_TRAYS;
    trays[4] = "sprites/bacon";
    EXPECT_EQ(TraySprites(), trays);
    EXPECT_EQ(MarkedTrays(), std::vector<int>{4});
    EXPECT_TRUE(Shown(Ui().selectedGO));
    EXPECT_FALSE(Shown(Ui().chooseTrayGO));
    // The default toppings add up to 0 %, so the 10 % comes from bacon alone.
    EXPECT_EQ(Ui().totalBonusText->text, "Total coin bonus: 10%");
    const auto equipped = Events("Topping_Equip");
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(Property(equipped[0], "topping"), "bacon");

    // Bacon is equipped now: no tray takes it again, its own included.
    for (int rank : {4, 0}) {
        TapTray(rank);
    }
    EXPECT_EQ(State().topping->GetToppingId(0), Toppings::TOMATO);
    // Still the one event from the first equip: the two taps that were ignored must not be
    // reported.
    EXPECT_EQ(Events("Topping_Equip").size(), 1u);

    Restart();
    EXPECT_EQ(State().topping->GetToppingId(4), Toppings::BACON);
    EXPECT_FALSE(State().topping->IsEquipped(Toppings::PRAWN));
    OpenToppings();
    EXPECT_EQ(TraySprites(), trays);
    EXPECT_TRUE(Ticked(Toppings::BACON));
    EXPECT_FALSE(Ticked(Toppings::PRAWN));
    EXPECT_EQ(Ui().totalBonusText->text, "Total coin bonus: 10%");
}

TEST_F(ToppingsScreenTest, AnEquippedToppingTakesNoTrayAndALockedOneNone) {
    OpenToppings();
    // Black olive is in slot 2: neither slot 2 nor another takes it.
    for (int rank : {2, 0, 8}) {
        TapTray(rank);
    }
    // Moves on to the second case. Black olive was refused for being equipped already, and this
    // topping is refused because the player does not own it.
    SelectByDrag(Toppings::STUFFED_OLIVE);  // for sale, not owned
    TapTray(3);
    // Checked once after all four taps, since one accepted tap would have changed a tray or sent
    // an event.
    EXPECT_EQ(TraySprites(), DEFAULT_TRAYS);
    EXPECT_TRUE(Events("Topping_Equip").empty());
}

// The parameter says whether the vegetarian achievement has been completed before the screen
// opens.
struct GoldenMushroom : ToppingsScreenTest, ::testing::WithParamInterface<bool> {};

TEST_P(GoldenMushroom, ShowsItsUnlockConditionUntilTheVegetarianAchievement) {
    const bool achieved = GetParam();
    if (achieved) {
        State().achievement->SignalCompleted(ToppingCategory::VEGETARIAN);
    }
    OpenToppings();
    SelectByDrag(Toppings::GOLDEN_MUSHROOM);
    ToppingsUI& ui = Ui();
    EXPECT_EQ(ui.nameText->text, "golden mushroom");
    EXPECT_EQ(ui.statText->text,
              std::string(GREEN) + "+25%</color> coin bonus\nrustic, other-worldly");
    EXPECT_EQ(Shown(ui.unlockSliderGO), !achieved);
    // The condition text is filled in for both parameters, even when the slider that carries it is
    // hidden.
    EXPECT_EQ(ui.unlockConditionText->text, "Complete a pizza with only vegetarian ingredients");
    EXPECT_FALSE(BuyShown()) << "never sold for coins";
    EXPECT_EQ(Shown(ui.chooseTrayGO), achieved);
    EXPECT_EQ(Screen()->GetToppingView(Toppings::GOLDEN_MUSHROOM)->look(),
              achieved ? Look::Usable : Look::Locked);

    // The same tap is made in both cases. With the achievement the golden mushroom takes tomato's
    // slot, and without it tomato stays.
    TapTray(0);
    EXPECT_EQ(State().topping->GetToppingId(0),
              achieved ? Toppings::GOLDEN_MUSHROOM : Toppings::TOMATO);

    Restart();
    EXPECT_EQ(State().achievement->HasCompleted(ToppingCategory::VEGETARIAN), achieved);
    EXPECT_EQ(State().topping->GetToppingId(0),
              achieved ? Toppings::GOLDEN_MUSHROOM : Toppings::TOMATO);
    OpenToppings();
    SelectByDrag(Toppings::GOLDEN_MUSHROOM);
    EXPECT_EQ(Shown(Ui().unlockSliderGO), !achieved);
    // After the restart the topping is already equipped, so the selected mark appears where the
    // tray prompt was shown before.
    EXPECT_EQ(Shown(Ui().selectedGO), achieved);
}

INSTANTIATE_TEST_SUITE_P(BeforeAndAfter, GoldenMushroom, ::testing::Bool());

TEST_F(ToppingsScreenTest, NineOtherWorldlyToppingsShowTheirSetBonus) {
    // Four are usable from the start; five golden ones need the
    // achievements of their other category.
    for (ToppingCategory c :
         {ToppingCategory::VEGETARIAN, ToppingCategory::MEAT, ToppingCategory::CLASSIC,
          ToppingCategory::CHEESE, ToppingCategory::RUSTIC}) {
        // Completed before the screen opens, so the golden toppings are usable by the time they
        // are dragged to the middle.
        State().achievement->SignalCompleted(c);
    }
    const std::vector<int32_t> golden = {9, 15, 31, 58, 12, 14, 13, 53, 10};
    OpenToppings();
    // Tray by tray, the default toppings are all replaced. The drag comes first because the tap
    // equips whatever is in the middle, and the assert stops at the first tray that did not take
    // its topping.
    for (int rank = 0; rank < 9; ++rank) {
        SelectByDrag(golden[static_cast<size_t>(rank)]);
        TapTray(rank);
        ASSERT_EQ(State().topping->GetToppingId(rank), golden[static_cast<size_t>(rank)]);
    }
    // 7 x 25 + 2 x 20 from the toppings, 50 for the set.
    const std::string setLine = "other_worldly set bonus: " + std::string(GREEN) + "+50%</color>";
    EXPECT_EQ(Ui().setBonusText->text, setLine);
    EXPECT_EQ(Ui().totalBonusText->text, "Total coin bonus: 265%");
    EXPECT_EQ(Events("Topping_Equip").size(), 9u);

    Restart();
    OpenToppings();
    // The set line and the total come out the same from the saved slots, so the bonus does not
    // depend on the equips having been made in this run.
    EXPECT_EQ(Ui().setBonusText->text, setLine);
    EXPECT_EQ(Ui().totalBonusText->text, "Total coin bonus: 265%");
}

TEST_F(ToppingsScreenTest, TheBalanceCountsUpAsClaimedCoinsLand) {
    // A claim credits the reward and launches its coins, and a second
    // later this screen opens (as the result popup does).
    State().coin->IncreaseCoin(100);
    Currency::CreateBurst(RunningServices(), 100, nullptr);
    game->Advance(1);
    RunningServices().controller.TransitionTo<ToppingsScreenController>();
    game->Frame();
    int64_t last = Ui().shownBalance();
    // The screen opens with coins still in flight, so it has to show less than the 600 already
    // credited.
    EXPECT_LT(last, 600);
    bool rose = false;
    // Ends when the last coin has landed. The limit of 240 frames keeps a coin that never lands
    // from hanging the test, and the check of InFlight after the loop then fails.
    for (int frame = 0; frame < 240 && Currency::InFlight(RunningServices()) > 0; ++frame) {
        game->Frame();
        EXPECT_GE(Ui().shownBalance(), last) << "never counts down";
        rose = rose || Ui().shownBalance() > last;
        last = Ui().shownBalance();
    }
    // Needed besides the check inside the loop, which a balance that stood still would also pass.
    EXPECT_TRUE(rose);
    EXPECT_EQ(Currency::InFlight(RunningServices()), 0);
    // One more frame lets the text catch up with the coin that landed last.
    game->Frame();
    EXPECT_EQ(Ui().coinBalance.text->text, "600");
}

TEST_F(ToppingsScreenTest, BackReturnsHomeAndTheListIsClippedWhileItLeaves) {
    OpenToppings();
    // Kept from before the tap, because the leaving view is still read while it slides out. It
    // must not be used after the 0.6 seconds below, when the view is gone.
    ToppingsUI* view = Screen()->ui();
    EXPECT_FALSE(view->toppingMask->enabled()) << "not clipped while shown";
    game->driver.Tap(Ui().backButton->sceneObject());
    // Read with no frame in between, so clipping is on and the keys are off as soon as the tap is
    // handled, before the slide moves the list.
    EXPECT_TRUE(view->toppingMask->enabled());
    EXPECT_FALSE(view->toppingList->acceptsKeys);
    game->Advance(0.6f);
    EXPECT_NE(game->Controller<ModeSelectScreenController>(), nullptr);
    EXPECT_EQ(game->Find("ToppingsUI"), nullptr) << "the view is gone after its slide";
    // The selection routine ended with its screen: frames go on without it.
    game->Advance(0.2f);
}

}  // namespace
