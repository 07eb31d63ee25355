// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/CoinCounter.h"

#include <algorithm>
#include <limits>

#include "app/CoinFlights.h"
#include "app/Services.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/board/Currency.h"
#include "state/StateManager.h"
#include "toppings/TextUtility.h"
#include "widgets/RoundRectGraphic.h"

// Builds the coin pill under the coin target on first request, then decides at each update whether
// it is visible and which amount it shows. A later Ensure finds the component on the target and
// returns it; without a target it answers null. Hold and Update meet only in services.coins: one
// changes the hold count, the other reads it together with the coins in flight.
CoinCounter* CoinCounter::Ensure(Services& services) {
    if (!services.coinTarget) {
        return nullptr;
    }
    engine::SceneObject* target = services.coinTarget->sceneObject();
    if (auto* counter = target->GetComponent<CoinCounter>()) {
        return counter;
    }
    // A cream pill left of the target's coin: the coins land on the coin.
    engine::SceneObject* panel = engine::SceneObject::Create("CoinCounter", target);
    engine::RectTransform* pr = panel->rectTransform();
    pr->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    pr->SetSizeDelta({200, 56});
    // Puts the pill's coin exactly on the target: the pill is 200 wide, so its right edge lies at
    // -70 + 100 = 30, and the coin sits 30 inside that edge, at 0. Change one of these numbers and
    // the others have to follow.
    pr->SetAnchoredPosition({-70, 0});
    auto* pill = panel->AddComponent<RoundRectGraphic>();
    pill->radius = 28;
    pill->hasTop = true;
    // Opaque: on the play screen the counter sits where the settings button
    // is, and half showing through it would look like a fault.
    pill->color = engine::Color{0.23f, 0.16f, 0.10f, 1.0f};
    pill->raycastTarget = false;
    engine::SceneObject* amount = engine::SceneObject::Create("Amount", panel);
    amount->rectTransform()->SetAnchors({0, 0}, {1, 1});
    amount->rectTransform()->SetOffsetMin({16, 0});
    amount->rectTransform()->SetOffsetMax({-64, 0});
    auto* text = amount->AddComponent<engine::Text>();
    text->fontSize = 28;
    text->alignment = engine::Alignment::MiddleRight;
    text->color = engine::Color{1.0f, 0.95f, 0.84f};
    text->wrap = false;
    engine::SceneObject* coin = engine::SceneObject::Create("Coin", panel);
    coin->rectTransform()->SetAnchors({1, 0.5f}, {1, 0.5f});
    coin->rectTransform()->SetSizeDelta({52, 52});
    coin->rectTransform()->SetAnchoredPosition({-30, 0});
    auto* picture = coin->AddComponent<engine::Image>();
    picture->sprite.name = "sprites/coin";
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    // The component sits on the target rather than the panel, so hiding the panel does not switch
    // off the object whose Update has to show it again.
    auto* counter = target->AddComponent<CoinCounter>();
    counter->SetServices(&services);
    counter->panel = panel;
    counter->amountText = text;
    panel->SetActive(false);
    return counter;
}

void CoinCounter::Hold(Services& services, bool hold) {
    int& holds = services.coins.holds;
    // Stops at zero, so a surplus release leaves no debt: from 0 it stays 0, and the next hold
    // gives 1.
    holds = std::max(0, holds + (hold ? 1 : -1));
}

void CoinCounter::Update() {
    Services* services = this->services();
    if (services == nullptr || services->state.coin == nullptr) {
        return;
    }
    const int64_t inFlight = Currency::InFlight(*services);
    const bool show = services->coins.holds > 0 || inFlight > 0;
    if (panel) {
        panel->SetActive(show);
    }
    if (show) {
        // In front of the screens and popups, behind the coins themselves.
        sceneObject()->SetAsLastSibling();
        // Has to follow the counter's own move, because the last one moved ends up in front.
        if (engine::SceneObject* coins = Currency::container(*services)) {
            coins->SetAsLastSibling();
        }
    }
    // With a balance of 620 and 120 in flight this gives 500, rising as coins land.
    const int64_t shown = std::max<int64_t>(0, services->state.coin->GetCoins() - inFlight);
    // _shown starts at -1, so even a first amount of 0 is written.
    if (shown != _shown && amountText) {
        _shown = shown;
        amountText->text = TextUtility::CoinText(
            static_cast<int32_t>(std::min<int64_t>(shown, std::numeric_limits<int32_t>::max())));
    }
}
