// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/PressButton.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "widgets/WidgetHost.h"

namespace {

// Progress of a running press animation; 1 when none runs (so the depth is
// the last end depth).
float Progress(double now, double startAt, double endAt) {
    // The second test also keeps the division below from a span of zero.
    if (startAt == 0 || endAt <= startAt) {
        return 1;
    }
    return static_cast<float>(std::clamp((now - startAt) / (endAt - startAt), 0.0, 1.0));
}

}  // namespace

double PressButton::Now() const {
    const engine::Scene* s = scene();
    return s != nullptr ? s->time() : 0;
}

void PressButton::Initialize() {
    // Runs once, from Awake or from an earlier ShowAsPressed or ShowAsFree. A second run would
    // measure the already raised face and raise it again.
    if (_initialized) {
        return;
    }
    _initialized = true;
    // A deeper button starts higher instead of sinking lower: with depthFactor 2 the face rests 4
    // units up and travels 8, ending 4 below its laid-out place, just as with depthFactor 1.
    const float raise = (depthFactor - 1) * OFFSET;
    if (text) {
        _cacheTextHeight = text->rectTransform()->rect().height + raise;
    }
    if (topRect) {
        _cacheTopHeight = topRect->anchoredPosition().y + raise;
    }
    ShowNormal();
    // Writes the resting pose at once, without waiting for the first Update.
    Set(0);
}

void PressButton::Set(float t) {
    _depth = t;
    if (text) {
        text->rectTransform()->SetSize(1, _cacheTextHeight + depthFactor * t * OFFSET);
    }
    if (topRect) {
        const engine::Vector2 p = topRect->anchoredPosition();
        topRect->SetAnchoredPosition({p.x, _cacheTopHeight - depthFactor * t * OFFSET});
    }
}

void PressButton::Animate(float endOffset) {
    const double now = Now();
    // Read before the times are overwritten, so a change of direction starts from the depth
    // reached. A release halfway down goes from 0.5 to 0, again in a full 0.1 s.
    const float p = Progress(now, _startAt, _endAt);
    const float current = _startOffset + p * (_endOffset - _startOffset);
    _startAt = now;
    _endAt = now + 0.1;
    _startOffset = current;
    _endOffset = endOffset;
}

void PressButton::Update() {
    if (_startAt == 0) {
        return;
    }
    const float p = Progress(Now(), _startAt, _endAt);
    Set(_startOffset + p * (_endOffset - _startOffset));
    // Tested after Set, so the last step lands on the end depth before the animation stops.
    if (p >= 1) {
        _startAt = 0;
    }
}

void PressButton::ShowAsPressed(engine::Color color) {
    Initialize();
    if (topGraphic) {
        topGraphic->color = color;
    }
    if (shadowGraphic) {
        shadowGraphic->color = color * shadowColor;
    }
    ShowPressed();
    // From here the pointer handlers and Click turn presses away until the flag is cleared.
    _heldDown = true;
}

void PressButton::ShowAsFree() {
    Initialize();
    if (topGraphic) {
        topGraphic->color = engine::Color::White();
    }
    if (shadowGraphic) {
        shadowGraphic->color = shadowColor;
    }
    ShowNormal();
    _heldDown = false;
}

void PressButton::SetColor(const ButtonColorInfo& colors) {
    if (!_available) {
        // Shown once the button is available again.
        _availableTop = colors.topColor;
        _availableShadow = colors.shadowColor;
        _availableRim = colors.rimColor;
        return;
    }
    if (topGraphic) {
        topGraphic->color = colors.topColor;
    }
    if (shadowGraphic) {
        shadowGraphic->color = colors.shadowColor;
    }
    if (darkRimGraphic) {
        darkRimGraphic->color = colors.shadowColor;
    }
    if (lightRimGraphic) {
        lightRimGraphic->color = colors.rimColor;
    }
}

void PressButton::SetAvailable(bool available) {
    // Needed for more than speed: a second call with false would save the grey as the button's own
    // colours and lose the real ones.
    if (available == _available) {
        return;
    }
    _available = available;
    engine::Graphic* top = topGraphic.get();
    engine::Graphic* shadow = shadowGraphic.get();
    engine::Graphic* rim = lightRimGraphic.get();
    if (!available) {
        if (top) {
            _availableTop = top->color;
            top->color = unavailableFace;
        }
        if (shadow) {
            _availableShadow = shadow->color;
            shadow->color = unavailableShadow;
        }
        if (rim) {
            _availableRim = rim->color;
            rim->color = unavailableRim;
        }
        return;
    }
    if (top) {
        top->color = _availableTop;
    }
    if (shadow) {
        shadow->color = _availableShadow;
    }
    if (rim) {
        rim->color = _availableRim;
    }
}

void PressButton::OnPointerDown(const engine::PointerEventData&) {
    if (!_enabled || _heldDown || _pointerHeld) {
        return;
    }
    // Set before the event goes out, so a listener that calls Click cannot start a second press
    // inside this one.
    _pointerHeld = true;
    ShowPressed();
    // Clears what an earlier exit left behind; otherwise this press would end without a click.
    _ignoreNextClick = false;
    onStartClick.Invoke();
}

void PressButton::OnPointerUp(const engine::PointerEventData&) {
    if (!_pointerHeld) {
        return;  // not the release of a press this button took
    }
    // Cleared before the next test, so a button disabled or held down during the press can take a
    // new one later. Such a press ends without onClick or onEndClick.
    _pointerHeld = false;
    if (!_enabled || _heldDown) {
        return;
    }
    Release();
}

void PressButton::Release() {
    ShowNormal();
    // The sound belongs to the click: it is heard only if onClick has a listener and the pointer
    // stayed on the button.
    if (onClick.hasListeners() && !_ignoreNextClick) {
        if (const WidgetHost* host = WidgetHost::Current(); host && host->playButtonSound) {
            host->playButtonSound();
        }
        onClick.Invoke();
    }
    // Raised even when the click was dropped, so what onStartClick began can be ended here.
    onEndClick.Invoke();
}

void PressButton::OnPointerExit(const engine::PointerEventData&) {
    if (_heldDown) {
        return;
    }
    ShowNormal();
    // Coming back before the release does not undo this. An exit without a press sets it too,
    // which does no harm as each new press clears it.
    _ignoreNextClick = true;
}

void PressButton::Click() {
    if (!_enabled || _heldDown || _pointerHeld || !isActiveAndEnabled()) {
        return;
    }
    // The same steps as a pointer press, but start, click and end events are all raised before
    // this returns.
    ShowPressed();
    _ignoreNextClick = false;
    onStartClick.Invoke();
    Release();
}
