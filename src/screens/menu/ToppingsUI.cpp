// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/ToppingsUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Services.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/FocusStop.h"
#include "platform/Translate.h"
#include "screens/board/Currency.h"
#include "state/StateManager.h"
#include "toppings/TextUtility.h"
#include "widgets/RoundRectGraphic.h"

namespace {

// The pictures of toppings the player cannot afford yet.
constexpr engine::Color TOO_DEAR_TINT{1, 1, 1, 0.55f};

}  // namespace

void ToppingView::SetLook(Look look, int32_t price) {
    _look = look;
    if (image) {
        image->color = look == Look::Locked    ? lockedTint
                       : look == Look::TooDear ? TOO_DEAR_TINT
                                               : engine::Color::White();
    }
    if (lockGO) {
        lockGO->SetActive(look == Look::Locked);
    }
    const bool forSale = look == Look::Affordable || look == Look::TooDear;
    if (priceGO) {
        priceGO->SetActive(forSale);
    }
    if (forSale && priceText) {
        priceText->text = TextUtility::CoinText(price);
        priceText->color = look == Look::TooDear ? priceShortInk : priceInk;
    }
}

void ToppingsUI::OnCreate() {
    if (containerTemplate) {
        containerTemplate->SetActive(false);
    }
    for (int rank = 0; rank < SLOTS; ++rank) {
        engine::SceneObject* row = rank < 5 ? containerRow1.get() : containerRow2.get();
        engine::SceneObject* copy = engine::Instantiate(containerTemplate.get(), row);
        copy->SetActive(true);
        // Named by slot for scripts and tests; slot 1 is board value 1.
        copy->name = "Slot " + std::to_string(rank + 1);
        auto* tray = copy->GetComponent<ToppingContainerView>();
        _containers[static_cast<size_t>(rank)] = tray;
        tray->HideIcon();
        tray->HideOverlay();
        tray->button->onClick.AddListener(this, [this, rank] { onClickContainer.Invoke(rank); });
        // A slot is dragged too, but the keyboard presses it to equip.
        if (copy->GetComponent<engine::FocusStop>() == nullptr) {
            copy->AddComponent<engine::FocusStop>();
        }
    }
    if (toppingMask) {
        toppingMask->SetEnabled(false);
    }
    coinBalance.Place(*rectTransform(),
                      services() != nullptr ? services()->coinTarget.get() : nullptr);
    ShowBalance();
}

void ToppingsUI::OnEnd() {
    // Clipped while it leaves, so the list does not run across the next
    // screen; and the arrow keys belong to that screen from now on.
    if (toppingMask) {
        toppingMask->SetEnabled(true);
    }
    if (toppingList) {
        toppingList->acceptsKeys = false;
    }
}

ToppingContainerView* ToppingsUI::GetContainer(int rank) const {
    return _containers.at(static_cast<size_t>(rank)).get();
}

void ToppingsUI::PlaceEntry(engine::SceneObject* entry, int index, int count) {
    engine::RectTransform* r = entry->rectTransform();
    r->SetAnchors({0, 0.5f}, {0, 0.5f});
    r->SetAnchoredPosition({entrySpacing * (static_cast<float>(index) + 0.5f), 0});
    engine::RectTransform* list = toppingList->rectTransform();
    list->SetSizeDelta({entrySpacing * static_cast<float>(count), list->sizeDelta().y});
}

void ToppingsUI::ShowEntryInMiddle(int index) {
    // The list is anchored and pivoted at the middle of its viewport.
    engine::RectTransform* list = toppingList->rectTransform();
    const float x = list->sizeDelta().x * 0.5f - entrySpacing * (static_cast<float>(index) + 0.5f);
    list->SetAnchoredPosition({x, list->anchoredPosition().y});
    // As every frame leaves them: the frame that creates the screen does
    // not lay out and draw the entries far off it.
    ScaleEntries();
}

void ToppingsUI::Update() {
    coinBalance.Place(*rectTransform(),
                      services() != nullptr ? services()->coinTarget.get() : nullptr);
    ShowBalance();
    ScaleEntries();
}

void ToppingsUI::ScaleEntries() {
    if (!toppingList) {
        return;
    }
    engine::SceneObject* list = toppingList->sceneObject();
    const engine::RectTransform* r = list->rectTransform();
    const engine::SceneObject* viewport = list->parent();
    // Entries this far from the middle are off the screen and left out of
    // the frame altogether: drawing the whole list costs the software
    // renderer a millisecond a frame.
    const float reach =
        (viewport ? viewport->rectTransform()->rect().width * 0.5f : 0) + entrySpacing * 1.5f;
    // An entry's distance from the middle of the viewport, in entries.
    const float origin = r->anchoredPosition().x - r->sizeDelta().x * 0.5f;
    const size_t count = list->childCount();
    for (size_t i = 1; i < count; ++i) {
        engine::SceneObject* entry = list->GetChild(i);
        const float x = origin + entry->rectTransform()->anchoredPosition().x;
        const bool onScreen = std::fabs(x) <= reach;
        if (entry->activeSelf() != onScreen) {
            entry->SetActive(onScreen);
        }
        if (!onScreen) {
            continue;
        }
        const float near = std::max(0.0f, 1.0f - std::fabs(x) / entrySpacing);
        const float scale = 1.0f + (MIDDLE_SCALE - 1.0f) * near;
        auto* view = entry->GetComponent<ToppingView>();
        engine::RectTransform* body =
            view && view->body ? view->body.get() : entry->rectTransform();
        if (body->localScale().x != scale) {
            body->SetLocalScale({scale, scale, 1});
        }
    }
}

void ToppingsUI::ShowBalance() {
    if (state() == nullptr || state()->coin == nullptr) {
        return;
    }
    // A claimed reward is in the balance at once; its coins are still in
    // the air while this screen slides in, so they are held back here and
    // the balance counts up as each one lands.
    coinBalance.Show(
        std::max<int64_t>(0, int64_t{state()->coin->GetCoins()} - Currency::InFlight(*services())));
}

void ToppingsUI::ShowNotEnoughCoins() {
    if (!coinBuyButton || !coinCostText) {
        return;
    }
    if (!_note) {
        // A dark pill above the button, as the coin counter: cream on ink
        // reads on any background.
        engine::SceneObject* note =
            engine::SceneObject::Create("NotEnoughCoins", coinBuyButton->sceneObject());
        engine::RectTransform* r = note->rectTransform();
        r->SetAnchors({0.5f, 1}, {0.5f, 1});
        r->SetSizeDelta({250, 44});
        r->SetAnchoredPosition({0, 34});
        auto* pill = note->AddComponent<RoundRectGraphic>();
        pill->radius = 22;
        pill->color = engine::Color{0.23f, 0.16f, 0.10f, 1.0f};
        pill->raycastTarget = false;
        engine::SceneObject* label = engine::SceneObject::Create("Text", note);
        label->rectTransform()->SetAnchors({0, 0}, {1, 1});
        label->rectTransform()->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<engine::Text>();
        text->text = platform::Tr(NOT_ENOUGH_COINS);
        text->fontSize = 22;
        text->color = engine::Color{1.0f, 0.95f, 0.84f, 1.0f};
        text->alignment = engine::Alignment::MiddleCenter;
        text->wrap = false;
        _note = note;
    }
    StopRoutine(_shake);
    _shake = StartRoutine(ShakePrice());
}

engine::Routine ToppingsUI::ShakePrice() {
    engine::Ref<engine::RectTransform> price = coinCostText->rectTransform();
    const engine::Vector2 rest = price->anchoredPosition();
    _note->SetActive(true);
    const float start = engine::Time::time();
    for (float t = 0; t < NOTE_DURATION; t = engine::Time::time() - start) {
        if (price) {
            // Three swings, dying away.
            const float k = std::min(t / SHAKE_DURATION, 1.0f);
            const float dx = 10 * (1 - k) * std::sin(k * 6 * 3.14159265f);
            price->SetAnchoredPosition({rest.x + dx, rest.y});
        }
        co_await engine::WaitFrame{};
    }
    if (price) {
        price->SetAnchoredPosition(rest);
    }
    if (_note) {
        _note->SetActive(false);
    }
}
