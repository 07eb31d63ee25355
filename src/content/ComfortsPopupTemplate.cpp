// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "popups/ComfortsPopup.h"
#include "widgets/AccessibleLabel.h"

namespace content {

// The comforts page of the settings: a row per comfort, its name on the
// left and its switch on the right, the whole row pressed to flip it.
std::unique_ptr<engine::Template> ComfortsPopupTemplate() {
    auto t = std::make_unique<engine::Template>("ComfortsPopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<ComfortsPopup>();

    // The last row is the theme, a choice of three shown by name in place
    // of the knob.
    Element card = menu_layout::PopupCard(root, 480, 810, platform::Tr("Comforts"));
    struct Row {
        const char* name;
        const char* caption;
    };
    const Row rows[ComfortsPopup::SWITCHES] = {
        {"SameToppingSwitch", platform::TrNoop("Show same topping")},
        {"ClearMarksSwitch", platform::TrNoop("Placing clears marks")},
        {"TapToPlaceSwitch", platform::TrNoop("Tap to place")},
        {"DigitsSwitch", platform::TrNoop("Digits on toppings")},
        {"DragFeedbackSwitch", platform::TrNoop("Drag lift and ghost")},
        {"ReduceMotionSwitch", platform::TrNoop("Reduce motion")},
        {"ThemeSwitch", platform::TrNoop("Theme")},
    };
    for (size_t i = 0; i < ComfortsPopup::SWITCHES; ++i) {
        const float y = 96 + static_cast<float>(i) * 86;
        PressButton* button = MakePressButton(card.Child(rows[i].name).At(28, y, 424, 74), "",
                                              menu_layout::DoughButton(), 24);
        Element face = menu_layout::FaceOf(button);
        const bool theme = i == ComfortsPopup::THEME;
        const std::string caption = platform::Tr(rows[i].caption);
        face.Child("Caption")
            .Stretch({22, 0, 120, 0})
            .Label(caption, 25, engine::Alignment::MiddleLeft, Palette::INK);
        if (theme) {
            popup->themeValue =
                face.Child("Value")
                    .AnchorAt(1, 0.5f, 120, 60)
                    .Offset(-80, 0)
                    .Label(platform::Tr("Auto"), 25, engine::Alignment::MiddleRight, Palette::INK);
        } else {
            popup->knobs[i] = face.Child("Switch")
                                  .AnchorAt(1, 0.5f, 84, 47)
                                  .Offset(-62, 0)
                                  .Picture("sprites/switch_off");
        }
        button->sceneObject()->AddComponent<AccessibleLabel>()->text = caption;
        popup->switches[i] = button;
    }
    popup->backButton = MakePressButton(card.Child("BackButton").At(90, 710, 300, 74),
                                        platform::Tr("Back"), Palette::BasilButton(), 28);
    return t;
}

}  // namespace content
