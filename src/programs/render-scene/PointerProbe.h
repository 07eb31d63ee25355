// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// Logs every pointer event on its element as one line,
//   "[Probe] <event> <x> <y> <element>"
// with the screen position in pixels (y up), and moves a marker there:
// the real-window test reads these lines to check that input arrives where
// it was sent.
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  public:
    engine::Ref<engine::SceneObject> marker;
    engine::Ref<engine::Text> label;

    void OnPointerDown(const engine::PointerEventData& e) override { Report("down", e); }
    void OnPointerUp(const engine::PointerEventData& e) override { Report("up", e); }
    void OnPointerClick(const engine::PointerEventData& e) override { Report("click", e); }
    void OnBeginDrag(const engine::PointerEventData& e) override { Report("begin-drag", e); }
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override { Report("end-drag", e); }

  protected:
    void Start() override;
    // Reported too, so that a test sees the program end the way the game
    // relies on to save.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void Report(const char* what, const engine::PointerEventData& e);
};
