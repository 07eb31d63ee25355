// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "widgets/ValueAnimator.h"

// One tile of the board: the placed topping with its pop animation, the
// nine pencil-mark pictures, four display states and the tile's drags. What
// it shows is set from outside; the tile keeps no game state.
class TileView : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler {
  public:
    engine::Event<> onBeginDrag;
    engine::Event<int, int> onDrop;  // offsetX, offsetY
    engine::Event<> onEndDrag;

    // Template members.
    engine::Ref<engine::SceneObject> pencilContainer;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> selectedGO;
    engine::Ref<engine::SceneObject> normalGO;
    engine::Ref<engine::SceneObject> highlitGO;
    engine::Ref<engine::SceneObject> conflictGO;

    // The mark of value m + 1 at index m; the board fills as many as its
    // largest value.
    std::array<engine::Ref<engine::Image>, 9> pencils;

    // Shows exactly the given marks (values 1..9).
    void SetPencils(std::span<const int32_t> pencilIds);
    void ClearPencils();
    // Shrinks, swells and settles the topping, starting after `delay`
    // seconds; a second request restarts from the scale shown now.
    void ScaleAnimation(float delay);

    // Which side of the tile's centre a release lies on, from the pointer
    // minus the centre (screen units, y up):
    // (±1, 0) or (0, ±1); ties and the centre itself go to the left.
    static void ReleaseSide(engine::Vector2 delta, int& offsetX, int& offsetY);

    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    void OnDrop(const engine::PointerEventData& e) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<ValueAnimator> _scaleAnimator;
};
