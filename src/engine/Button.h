#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerEvents.h"

namespace engine {

// A standard button: raises onClick when pressed and released on it without
// a drag. It needs a graphic on its object or a child to catch the pointer.
class Button final : public Component, public IPointerClickHandler {
  public:
    Event<> onClick;
    // False: clicks are ignored.
    bool interactable = true;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
