// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "widgets/ButtonColorInfo.h"

// Every button of the game: a coloured top face over a darker shadow. The
// face sinks while the pointer holds it and rises on release, in 0.1 s from
// wherever it is; the release plays the button sound and raises onClick,
// unless the pointer left the button meanwhile.
//
// Screens and popups only listen to the events. A second press while one is
// held (a second finger, a double tap) is ignored.
class PressButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
  public:
    // Units the top face travels per unit of depthFactor.
    static constexpr float OFFSET = 4;
    // The tint that turns a face colour into its shadow.
    static constexpr engine::Color shadowColor{0.8f, 0.8f, 0.8f, 1};
    // The warm grey of a button that cannot do its job now: face, rim
    // highlight and shadow. Clearly apart from every colour scheme, and
    // the palette's dark ink still reads on it.
    static constexpr engine::Color unavailableFace{0.74f, 0.71f, 0.68f, 1};
    static constexpr engine::Color unavailableRim{0.85f, 0.82f, 0.79f, 1};
    static constexpr engine::Color unavailableShadow{0.55f, 0.52f, 0.50f, 1};

    engine::Event<> onStartClick;
    engine::Event<> onEndClick;
    engine::Event<> onClick;

    float depthFactor = 1;
    engine::Ref<engine::Graphic> topGraphic;
    engine::Ref<engine::Graphic> shadowGraphic;
    engine::Ref<engine::Graphic> lightRimGraphic;  // may be empty
    engine::Ref<engine::Graphic> darkRimGraphic;   // may be empty
    engine::Ref<engine::RectTransform> topRect;
    engine::Ref<engine::Text> text;  // may be empty

    void Enable() { _enabled = true; }
    void Disable() {
        _enabled = false;
        _heldDown = false;
    }
    bool isEnabled() const { return _enabled; }
    bool heldDown() const { return _heldDown; }

    // Holds the button down in `color` (its shadow darker) until ShowAsFree
    // or Disable; the pointer is ignored meanwhile.
    void ShowAsPressed(engine::Color color);
    void ShowAsFree();
    void SetColor(const ButtonColorInfo& colors);
    // Greys the button while what it does is not possible now (undo with
    // nothing to undo, a hint without the coins), and gives it its colours
    // back after. The look only: it still takes presses, so that the screen
    // can say why nothing happens.
    void SetAvailable(bool available);
    bool isAvailable() const { return _available; }
    // Drops every listener of onClick (the press and release events keep
    // theirs).
    void RemoveAllListener() { onClick.RemoveAllListeners(); }

    // A whole press and release as the player would make it, for the back
    // key and scripts: ignored when disabled, held down or already pressed.
    void Click();

    // The press depth shown now: 0 up, 1 fully down.
    float depth() const { return _depth; }

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

  protected:
    void Awake() override { Initialize(); }
    void Update() override;

  private:
    void Initialize();
    void Set(float t);
    void ShowPressed() { Animate(1); }
    void ShowNormal() { Animate(0); }
    void Animate(float endOffset);
    void Release();
    double Now() const;

    bool _ignoreNextClick = false;
    bool _available = true;
    // The colours the grey of SetAvailable(false) covers.
    engine::Color _availableTop, _availableShadow, _availableRim;
    float _cacheTextHeight = 0;
    float _cacheTopHeight = 0;
    bool _heldDown = false;
    bool _initialized = false;
    bool _enabled = true;
    // The pointer pressed this button and has not released it yet.
    bool _pointerHeld = false;
    double _startAt = -1;
    double _endAt = 0;
    float _startOffset = 0;
    float _endOffset = 0;
    float _depth = 0;
};
