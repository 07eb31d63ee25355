#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"

namespace engine {
class Scene;
class SceneObject;
class Text;
}  // namespace engine

// The scene the desktop program shows until the game's own screens exist,
// and the scene the rendering tests and the benchmark draw: sprites (SVG
// and PNG, rotated, tinted, kept in proportion), a missing sprite, text
// with colour markup in several sizes and alignments, group alpha, a
// clipping mask, rounded rectangles of every kind, and a pad that shows and
// logs the pointer events it receives.
class TestScene {
  public:
    // The size the scene is laid out for, in UI units.
    static constexpr int WIDTH = 540;
    static constexpr int HEIGHT = 960;

    // Builds the scene under the canvas of `scene`. Its pictures are read
    // from `dataDir`.
    static void Build(engine::Scene& scene, const std::string& dataDir);
};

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

    void OnPointerDown(const engine::PointerEventData& e) override { _Report("down", e); }
    void OnPointerUp(const engine::PointerEventData& e) override { _Report("up", e); }
    void OnPointerClick(const engine::PointerEventData& e) override { _Report("click", e); }
    void OnBeginDrag(const engine::PointerEventData& e) override { _Report("begin-drag", e); }
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override { _Report("end-drag", e); }

  protected:
    void Start() override;

  private:
    void _Report(const char* what, const engine::PointerEventData& e);
};
