// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/ToppingsScreenController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/ContentStore.h"
#include "app/Routes.h"
#include "app/TemplateStore.h"
#include "engine/core/SceneObject.h"
#include "platform/Translate.h"
#include "state/StateManager.h"
#include "stats/Analytics.h"
#include "toppings/TextUtility.h"
#include "toppings/Toppings.h"
#include "widgets/AccessibleLabel.h"

namespace {

engine::Sprite SpriteOf(const ToppingInfo& topping) {
    return engine::Sprite{"sprites/" + topping.sprite};
}

// The set's name in the bonus line is the category's own, lowered; all but
// one read as the toppings' category names do, already in the catalogue.
// TRANSLATORS: the set of other-worldly toppings, in "%s set bonus".
[[maybe_unused]] constexpr const char* OTHER_WORLDLY_SET = platform::TrNoop("other_worldly");

std::string Lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (object) {
        object->SetActive(visible);
    }
}

}  // namespace

// The list borrows its entries: it holds the addresses of what GetAll hands out, so the catalogue
// must outlive the list and must not move them.
std::vector<const ToppingInfo*> ToppingsScreenController::Listed(const Toppings& catalogue) {
    std::vector<const ToppingInfo*> listed;
    for (const ToppingInfo& topping : catalogue.GetAll()) {
        listed.push_back(&topping);
    }
    // Cheapest first; equal prices keep their id order.
    std::stable_sort(listed.begin(), listed.end(), [](const ToppingInfo* a, const ToppingInfo* b) {
        return a->coinValue < b->coinValue;
    });
    return listed;
}

// Works without a controller. It goes through the same static functions as the live screen, so the
// copy shows what SetToppingIdx(0) and ResetBonus will write later. An empty catalogue leaves the
// topping card as it was but still gets its bonus lines.
void ToppingsScreenController::FillAhead(Services& services, ToppingsUI& ui) {
    const std::vector<const ToppingInfo*> listed = Listed(services.toppings);
    if (!listed.empty()) {
        ShowTopping(services, ui, *listed.front());
    }
    ShowBonus(services, ui);
}

// The routine works on this object's members at every frame, so it must not outlive the
// controller, even when Dispose was not called first.
ToppingsScreenController::~ToppingsScreenController() {
    _routine.Stop();
}

// If no view comes up, nothing else is set: the lists stay empty, no routine starts, and the other
// methods find _ui null or no current topping and return.
void ToppingsScreenController::Initialize(const Args& /*args*/) {
    Services& s = services();
    _ui = ShowView<ToppingsUI>(s.store.toppingUI.get(), {1, 0}, &s.content.menuBackground);
    if (!_ui) {
        return;
    }
    ToppingsUI& ui = *_ui;

    _toppings = Listed(s.toppings);
    int32_t largestId = 0;
    for (const ToppingInfo* topping : _toppings) {
        largestId = std::max(largestId, topping->id);
    }

    // Indexed by topping id, not by place in the list, so it needs the largest id plus one: ids 3,
    // 7 and 5 make eight slots, 0 to 7. Ids without a topping keep a null view, and ids must not
    // be negative.
    _toppingViews.assign(static_cast<size_t>(largestId) + 1, {});
    engine::SceneObject* list = ui.toppingList->sceneObject();
    const int count = static_cast<int>(_toppings.size());
    for (int i = 0; i < count; ++i) {
        const ToppingInfo& topping = *_toppings[static_cast<size_t>(i)];
        engine::SceneObject* entry = engine::Instantiate(ui.toppingTemplate.get(), list);
        entry->name = topping.name;
        ui.PlaceEntry(entry, i, count);
        auto* view = entry->GetComponent<ToppingView>();
        _toppingViews[static_cast<size_t>(topping.id)] = view;
        view->image->sprite = SpriteOf(topping);
    }
    // Hidden but left in the list as child 0. The entry of topping i is therefore sibling i + 1,
    // which SelectionRoutine and the view's ScaleEntries both count on.
    ui.toppingTemplate->SetActive(false);
    // The first topping is in the middle from the first frame on, so the
    // screen slides in showing what it will show at rest.
    ui.ShowEntryInMiddle(0);

    OnClick(ui.backButton.get(), [this] { HandleBackClick(); });
    OnClick(ui.coinBuyButton.get(), [this] { HandleCoinBuyClick(); });
    // The lambda holds a bare pointer to this controller, and clicks on a tray that arrive after
    // disposal are dropped.
    ui.onClickContainer.AddListener(&ui, [this](int rank) {
        if (!disposed()) {
            HandleClickContainer(rank);
        }
    });

    // These need the views stored above. ResetTrayContents ends in ResetEntryLooks, which also
    // notes the balance, so the routine does not restyle the entries again until the coins change.
    ResetTrayContents();
    SetToppingIdx(0);
    ResetBonus();

    // Started last, when the list, the views and the current index are all in place. Without a
    // host the screen still shows the first topping, but the card no longer follows the scrolling
    // and a changed balance is not noticed.
    if (engine::Component* host = s.RoutineHost()) {
        _routine = host->StartRoutine(SelectionRoutine());
    }

    services().analytics.Track("Customise_topping_visited");
}

void ToppingsScreenController::Dispose() {
    _routine.Stop();
}

// Runs once a frame for as long as the view exists. It polls rather than listens: the entry under
// the middle drives the current topping, and a changed balance drives the looks of the entries.
engine::Routine ToppingsScreenController::SelectionRoutine() {
    bool snappedOnce = false;
    co_await engine::WaitFrame{};
    while (_ui) {
        SnapScrollRect* list = _ui->toppingList.get();
        if (engine::SceneObject* hovered = list->GetHovered()) {
            const int h = hovered->GetSiblingIndex();
            // Sibling indices are one ahead of topping indices because of the template. With
            // topping 4 current, sibling 5 changes nothing, while sibling 6 calls
            // SetToppingIdx(5). The test keeps the card's texts from being rebuilt at every frame.
            if (h != _currentToppingIdx + 1) {
                SetToppingIdx(h - 1);
            }
        }
        // Done in the first pass only; repeating it would keep pulling the list back to the first
        // topping while the player scrolls.
        if (!snappedOnce) {
            snappedOnce = true;
            list->SnapTo([](engine::SceneObject* o) { return o->GetSiblingIndex() == 1; }, false);
        }
        const int32_t coins = state()->coin->GetCoins();
        // The balance can change without a purchase here, and each change may move entries between
        // affordable and too dear. ResetEntryLooks stores the new balance, which ends the
        // difference.
        if (coins != _looksForCoins) {
            ResetEntryLooks();
        }
        if (!_ui) {
            break;
        }
        co_await engine::WaitFrame{};
    }
}

// Null when the catalogue is empty, since the index then stays 0 with nothing to point at; the
// click handlers test for it.
const ToppingInfo* ToppingsScreenController::currentTopping() const {
    if (_currentToppingIdx < 0 || _currentToppingIdx >= static_cast<int>(_toppings.size())) {
        return nullptr;
    }
    return _toppings[static_cast<size_t>(_currentToppingIdx)];
}

// Null both for an id outside the table and for one inside it that has no entry, so callers must
// test the result.
ToppingView* ToppingsScreenController::GetToppingView(int32_t id) const {
    if (id < 0 || id >= static_cast<int32_t>(_toppingViews.size())) {
        return nullptr;
    }
    return _toppingViews[static_cast<size_t>(id)].get();
}

int ToppingsScreenController::IndexOf(int32_t id) const {
    for (size_t i = 0; i < _toppings.size(); ++i) {
        if (_toppings[i]->id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An index out of range keeps the former topping. Passing the current index again is allowed and
// redraws the card, which equipping and buying rely on. It does not scroll the list, so the
// routine soon returns to whichever entry is in the middle.
void ToppingsScreenController::SetToppingIdx(int idx) {
    if (!_ui || idx < 0 || idx >= static_cast<int>(_toppings.size())) {
        return;
    }
    _currentToppingIdx = idx;
    ShowTopping(services(), *_ui, *_toppings[static_cast<size_t>(idx)]);
}

// Static, and writes to nothing but the view it is given, so that it can serve both a view
// prepared ahead and the one on screen.
void ToppingsScreenController::ShowTopping(Services& services, ToppingsUI& ui,
                                           const ToppingInfo& t) {
    const ToppingState& topping = *services.state.topping;
    const bool equipped = topping.IsEquipped(t.id);
    const bool usable = topping.CanEquip(t.id);

    ui.nameText->text = platform::Tr(t.name.c_str());
    ui.flavourText->text =
        t.description.empty() ? std::string() : platform::Tr(t.description.c_str());
    ui.currentTopping->sprite = SpriteOf(t);

    std::string stat = platform::Fill(platform::Tr("<color=#2ff47E>+%s%%</color> coin bonus"),
                                      {std::to_string(t.coinIncreasePercentage)}) +
                       "\n";
    for (size_t i = 0; i < t.categories.size(); ++i) {
        stat +=
            (i > 0 ? ", " : "") +
            platform::Tr(
                services.toppings.GetCategoryName(t.categories[i]).value_or(std::string()).c_str());
    }
    ui.statText->text = stat;

    // One state decides which controls show. An equipped topping shows its mark, a usable one that
    // is not equipped asks for a tray, and one not yet usable shows the achievement hint or the
    // buy button, according to how it is unlocked.
    Show(ui.selectedGO, equipped);
    Show(ui.chooseTrayGO, usable && !equipped);
    Show(ui.unlockSliderGO, !usable && t.AchievementLocked());
    ui.unlockConditionText->text = platform::Fill(
        platform::Tr("Complete a pizza with only %s ingredients"),
        {platform::Tr(services.toppings.AchievementText(t).value_or(std::string()).c_str())});
    if (ui.coinBuyButton) {
        ui.coinBuyButton->sceneObject()->SetActive(!usable && t.unlockedByCoin);
    }
    ui.coinCostText->text = TextUtility::CoinText(t.coinValue);

    for (int rank = 0; rank < ToppingsUI::SLOTS; ++rank) {
        // A view not woken yet (one prepared ahead) has no slots.
        if (ToppingContainerView* container = ui.GetContainer(rank)) {
            // Written for every slot, not just the matching one, so that the mark of the topping
            // shown before is cleared.
            Show(container->selectedGO, topping.GetToppingId(rank) == t.id);
        }
    }
}

// Needs a view whose OnCreate has already built the trays, as they are used here without a null
// test.
void ToppingsScreenController::ResetTrayContents() {
    if (!_ui) {
        return;
    }
    const ToppingState& topping = *state()->topping;
    for (int rank = 0; rank < ToppingsUI::SLOTS; ++rank) {
        _ui->GetContainer(rank)->Setup(
            SpriteOf(services().toppings.Get(topping.GetToppingId(rank))));
    }
    // The position in this table is the topping id. All ticks are rewritten, because filling a
    // slot can also push out the topping that was there.
    for (size_t id = 0; id < _toppingViews.size(); ++id) {
        if (ToppingView* view = _toppingViews[id].get()) {
            Show(view->tick, topping.IsEquipped(static_cast<int32_t>(id)));
        }
    }
    ResetEntryLooks();
}

void ToppingsScreenController::ResetEntryLooks() {
    const ToppingState& topping = *state()->topping;
    const int32_t coins = state()->coin->GetCoins();
    _looksForCoins = coins;
    for (const ToppingInfo* t : _toppings) {
        ToppingView* view = GetToppingView(t->id);
        if (view == nullptr) {
            continue;
        }
        using Look = ToppingView::Look;
        Look look = Look::Usable;
        if (!topping.CanEquip(t->id)) {
            // The price itself is enough: at a price of 50, a balance of 50 is Affordable and 49
            // is TooDear. A topping that is not sold for coins is Locked.
            look = t->unlockedByCoin ? (coins >= t->coinValue ? Look::Affordable : Look::TooDear)
                                     : Look::Locked;
        }
        view->SetLook(look, t->coinValue);
        // What a screen reader says of the entry: its name and whether it
        // is for sale or locked.
        auto* label = view->sceneObject()->GetComponent<AccessibleLabel>();
        // The label is added on the first call and reused afterwards, so repeated refreshes do not
        // pile up components.
        if (label == nullptr) {
            label = view->sceneObject()->AddComponent<AccessibleLabel>();
        }
        std::string said = t->name;
        if (look == Look::Affordable || look == Look::TooDear) {
            const std::string price =
                platform::Fill(platform::Tr("%s coins"), {std::to_string(t->coinValue)});
            said += ", " + price;
        } else if (look == Look::Locked) {
            said += ", " + platform::Tr("locked");
        }
        label->text = said;
    }
}

void ToppingsScreenController::ResetBonus() {
    if (_ui) {
        ShowBonus(services(), *_ui);
    }
}

// Only the first set is named, even if GetSets returns several. The total is rounded before
// printing, so a sum held as 11.9999 reads 12, not 11.
void ToppingsScreenController::ShowBonus(Services& services, ToppingsUI& ui) {
    const ToppingState& topping = *services.state.topping;
    const std::vector<ToppingCategory> sets = topping.GetSets();
    const ToppingCategory set = sets.empty() ? ToppingCategory::NONE : sets.front();
    if (set != ToppingCategory::NONE) {
        ui.setBonusText->text =
            platform::Fill(platform::Tr("%s set bonus: <color=#2ff47E>+%s%%</color>"),
                           {platform::Tr(Lower(ToString(set)).c_str()),
                            std::to_string(services.toppings.GetCategoryPercentage(set))});
    } else {
        ui.setBonusText->text = platform::Tr("(Combine ingredients by set for an extra bonus)");
    }
    // A sum of whole percentages: always whole.
    ui.totalBonusText->text = platform::Fill(
        platform::Tr("Total coin bonus: %s%%"),
        {std::to_string(static_cast<long>(std::lround(topping.GetToppingPercentage())))});
}

void ToppingsScreenController::HandleClickContainer(int rank) {
    const ToppingInfo* t = currentTopping();
    // Saved at once: the equipment is no longer only in memory.
    if (t == nullptr || !state()->SaveWith([&] { return state()->topping->Equip(rank, t->id); })) {
        return;
    }
    // The trays, the ticks and the bonus follow the new equipment. The index has not changed, so
    // the routine would not redraw the card; setting it again swaps the request for a tray for the
    // equipped mark.
    ResetTrayContents();
    ResetBonus();
    SetToppingIdx(_currentToppingIdx);
    services().analytics.Track("Topping_Equip", {{"topping", t->name}});
}

void ToppingsScreenController::HandleCoinBuyClick() {
    const ToppingInfo* t = currentTopping();
    if (t == nullptr) {
        return;
    }
    bool needMoreCoins = false;
    // The coins and the topping record go to the store in one write: a run
    // killed now has either both or neither.
    if (!state()->SaveWith([&] {
            // The purchase is counted inside the same save, and only when it went through.
            // Returning false makes the handler stop before it redraws or tracks anything.
            const bool bought = state()->topping->BuyWithCoin(t->id, needMoreCoins);
            if (bought) {
                state()->stats->CountToppingBought();
            }
            return bought;
        })) {
        // Only a shortage of coins gets the note; any other failure leaves the screen as it is.
        if (needMoreCoins && _ui) {
            _ui->ShowNotEnoughCoins();
        }
        return;
    }
    // The card drops its buy button, and then all entries are restyled, since the smaller balance
    // can make others too dear as well.
    SetToppingIdx(_currentToppingIdx);
    ResetEntryLooks();
    services().analytics.Track("Topping_Purchased", {{"Topping_Type", t->name}});
}

void ToppingsScreenController::HandleBackClick() {
    if (services().routes.home) {
        services().routes.home();
    }
}
