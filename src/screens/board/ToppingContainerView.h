// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <vector>

#include "app/CustomObject.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

// One topping tray: up to nine pictures of its topping, an icon (complete or
// drop), a dimming overlay, and the tray's drags. The board shows one per
// value; the toppings screen uses the same tray for its equipped slots.
class ToppingContainerView : public CustomComponent,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IDropHandler {
  public:
    static constexpr int PICTURES = 9;

    engine::Event<> onBeginDrag;
    engine::Event<> onDrop;
    engine::Event<> onEndDrag;

    // Template members.
    engine::Sprite completeIcon;
    engine::Sprite dropIcon;
    engine::Ref<engine::Image> overlay;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> selectedGO;
    std::vector<engine::Ref<engine::SceneObject>> locations;

    // Creates the nine pictures the first time; later calls only change
    // their sprite.
    void Setup(const engine::Sprite& sprite);
    void ShowCompleteIcon();
    void ShowDropIcon();
    void HideIcon();
    void ShowOverlay();
    void HideOverlay();
    // Shows the first `count` pictures (clamped to 0..9).
    void SetCount(int count);

    // The pictures, for tests and tools: empty slots before Setup.
    const std::array<engine::Ref<engine::Image>, PICTURES>& toppings() const { return _toppings; }
    int visibleCount() const;

    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    void OnDrop(const engine::PointerEventData& e) override;

  private:
    std::array<engine::Ref<engine::Image>, PICTURES> _toppings;
    bool _created = false;
};
