// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "popups/Popup.h"
#include "widgets/PressButton.h"

// What a notice says.
struct NoticePopupData {
    std::string title;
    std::string message;
    std::string button = "OK";
    // Called when the player closes it; may be empty.
    std::function<void()> onClose;
};

// A message with a title and one button that closes it (also the back
// gesture's button).
class NoticePopup : public PopupOf<NoticePopupData> {
  public:
    using Data = NoticePopupData;

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> messageText;
    engine::Ref<PressButton> okButton;

    using PopupOf::Initialize;
    void Initialize(const Data& d) override;
    void UpdateView() override {}
};
