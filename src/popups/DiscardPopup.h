#pragma once

#include <memory>

#include "app/CustomObject.h"
#include "engine/core/Ref.h"
#include "popups/IDiscardPopupDelegate.h"
#include "popups/Popup.h"
#include "widgets/PressButton.h"

// Asks whether to throw the grid in progress away for a new one. The popup
// may outlive the screen that opened it, so its data is either a delegate
// it keeps alive itself (std::shared_ptr<IDiscardPopupDelegate>, holding
// what the answer needs) or a Handle<IDiscardPopupDelegate> to an owner
// that may be gone by the time the player answers (then nothing happens).
class DiscardPopup : public Popup {
  public:
    engine::Ref<PressButton> confirmButton;
    engine::Ref<PressButton> cancelButton;

    void Initialize(std::any data) override;
    void UpdateView() override {}

    // The popup starts to hide before the owner hears the answer.
    void HandleConfirmClick();
    void HandleCancelClick();

  private:
    IDiscardPopupDelegate* Delegate() const;

    std::shared_ptr<IDiscardPopupDelegate> _kept;
    Handle<IDiscardPopupDelegate> _delegate;
};
