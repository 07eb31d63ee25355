// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "popups/Popup.h"
#include "widgets/PressButton.h"

// How to play, one picture per page, leafed through with two arrows. At
// either end the working arrow gives way to a greyed one. Every page shown
// is reported as a "Tutorial_Steps" event.
class TutorialPopup : public Popup {
  public:
    std::vector<engine::Sprite> sprites;  // one per page, in page order
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SceneObject> leftButtonDisabledGO;
    engine::Ref<engine::SceneObject> rightButtonDisabledGO;
    engine::Ref<PressButton> leftButton;
    engine::Ref<PressButton> rightButton;
    engine::Ref<PressButton> closeButton;
    // What each page's picture shows, in words, and where it is written;
    // either may be empty.
    std::vector<std::string> captions;
    engine::Ref<engine::Text> captionText;
    // "2 / 6"; may be empty.
    engine::Ref<engine::Text> pageText;
    // Pages that show a table (the keys) instead of a picture: shown with
    // their page, by index; a page may have none.
    std::vector<engine::Ref<engine::SceneObject>> tables;

    void Initialize() override;
    void UpdateView() override {}

    void HandleLeft() { Show(_idx - 1); }
    void HandleRight() { Show(_idx + 1); }
    // Shows a page, clamped to the pages there are.
    void Show(int idx);

    int index() const { return _idx; }

  private:
    int _idx = 0;
};
