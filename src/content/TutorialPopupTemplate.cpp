// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/KeyTable.h"
#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "popups/TutorialPopup.h"

namespace content {

namespace {

using engine::Alignment;

// The pages in order, each with the line that says what its picture shows
// (the pictures have no words of their own).
struct Page {
    // Picture handed to the popup; the two pages that show a table leave it blank.
    const char* sprite;
    // Kept untranslated, since the array is constexpr: TrNoop only marks the words, and
    // platform::Tr looks them up while the popup is built.
    const char* caption;
};
// An entry's position is its index in the popup's sprites, captions and tables alike, so moving an
// entry moves the page in all three.
constexpr Page PAGES[] = {
    {"sprites/tutorial_1", platform::TrNoop("Drag a topping from its tray onto the pizza.")},
    {"sprites/tutorial_2", platform::TrNoop("Drop it on a full tile and it goes next door.")},
    {"sprites/tutorial_3", platform::TrNoop("Drag a topping off the pizza to take it away.")},
    {"sprites/tutorial_4", platform::TrNoop("Tap a tile, then trays, to pencil in small marks.")},
    {"sprites/tutorial_5",
     platform::TrNoop("Red means the same topping twice in a row, column or box.")},
    {"sprites/tutorial_6", platform::TrNoop("Finish the pizza to earn coins and stars!")},
    // The keys and the controller: tables over the picture and its caption.
    {"", ""},
    {"", ""},
};
// Both indices count from 0 and must point at the two blank entries. A seventh picture put before
// those would push them to 7 and 8, and these constants would have to follow.
constexpr size_t KEYS_PAGE = 6;
constexpr size_t CONTROLLER_PAGE = 7;

}  // namespace

// "How to play": the page's picture across the card, its caption below,
// and at the foot the two arrows (greyed at either end) around the page
// number, with the close button under them.
std::unique_ptr<engine::Template> TutorialPopupTemplate() {
    auto t = std::make_unique<engine::Template>("TutorialPopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<TutorialPopup>();

    Element card = menu_layout::PopupCard(root, 500, 700, platform::Tr("How to play"));
    Element frame = card.Child("Picture").At(25, 96, 450, 338);
    frame.Panel(Palette::FRAME, 24);
    popup->image = frame.Child("Page").Stretch(6).Picture(PAGES[0].sprite);
    popup->captionText =
        card.Child("Caption")
            .At(30, 444, 440, 84)
            .Label(platform::Tr(PAGES[0].caption), 25, Alignment::MiddleCenter, Palette::INK);
    // The blank entries are pushed too: leaving them out would make these lists shorter than
    // tables and break the shared index.
    for (const Page& page : PAGES) {
        popup->sprites.push_back({page.sprite});
        popup->captions.emplace_back(platform::Tr(page.caption));
    }
    // One slot per page, eight in all; only slots 6 and 7 are filled below, the others keep their
    // default value.
    popup->tables.resize(std::size(PAGES));
    // Called after the picture and caption are built, so that the table is drawn over them. Its
    // height of 432 runs from 96 to 528, just where the caption ends (444 + 84), so the panel
    // covers both. It starts inactive because the card is laid out showing page 0.
    const auto table = [&card](const char* name, const char* title) {
        Element page = card.Child(name).At(25, 96, 450, 432);
        page.Panel(Palette::FRAME, 24);
        page.Child("Title")
            .Top(40, {0, 6, 0, 0})
            .Label(platform::Tr(title), 25, Alignment::MiddleCenter, Palette::INK_SOFT);
        page.object()->SetActive(false);
        return page;
    };
    Element keys = table("KeysPage", "Keys");
    KeyTable(keys.Child("Rows").At(16, 46, 418, 378), KEYBOARD_KEYS, 27, 160, 17);
    popup->tables[KEYS_PAGE] = keys.object();
    Element pad = table("ControllerPage", "Game controller");
    KeyTable(pad.Child("Rows").At(16, 62, 418, 350), CONTROLLER_KEYS, 46, 160, 22);
    popup->tables[CONTROLLER_PAGE] = pad.object();

    Element arrows = card.Child("Arrows").At(30, 536, 440, 80);
    popup->leftButton =
        menu_layout::IconButton(arrows.Child("LeftButton").At(0, 0, 80, 80),
                                "sprites/icon_arrow_left", menu_layout::DoughButton());
    // Same place and size as the live arrow, so that exchanging the two shifts nothing.
    Element leftOff = arrows.Child("LeftDisabled").At(0, 0, 80, 80);
    menu_layout::DisabledIcon(leftOff, "sprites/icon_arrow_left_off");
    popup->leftButtonDisabledGO = leftOff.object();
    popup->rightButton =
        menu_layout::IconButton(arrows.Child("RightButton").At(360, 0, 80, 80),
                                "sprites/icon_arrow_right", menu_layout::DoughButton());
    // 360 is the row's 440 less the arrow's 80, which sets it flush with the right edge.
    Element rightOff = arrows.Child("RightDisabled").At(360, 0, 80, 80);
    menu_layout::DisabledIcon(rightOff, "sprites/icon_arrow_right_off");
    popup->rightButtonDisabledGO = rightOff.object();
    popup->pageText = arrows.Child("PageNumber")
                          .Stretch({90, 0, 90, 0})
                          .Label("1 / 6", 28, Alignment::MiddleCenter, Palette::INK_SOFT);

    popup->closeButton = MakePressButton(card.Child("DoneButton").Bottom(72, {140, 0, 140, 18}),
                                         platform::Tr("Got it!"), Palette::BasilButton(), 28);
    return t;
}

}  // namespace content
