// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "screens/menu/CustomUI.h"

namespace content {

namespace {

using engine::Alignment;

constexpr float CELL = 50;
// One unit of crust between tiles, four between boxes, eight round the edge.
constexpr float LINE = 1;
constexpr float BOX_LINE = 4;
constexpr float EDGE = 8;
constexpr float BOARD = EDGE * 2 + 9 * CELL + 6 * LINE + 2 * BOX_LINE;
constexpr float BOARD_TOP = 140;
constexpr float PICK = 46;
constexpr float PICK_GAP = 4;
constexpr float PICKS_TOP = BOARD_TOP + BOARD + 16;

float CellOffset(int i) {
    const int boxesBefore = i / 3;
    return EDGE + static_cast<float>(i) * (CELL + LINE) +
           static_cast<float>(boxesBefore) * (BOX_LINE - LINE);
}

// The empty board: crust between the dough tiles draws the lines, thicker
// round the boxes. Each tile catches taps and shows the topping placed.
void Board(Element card, CustomUI& view) {
    card.Child("Lip").Stretch({0, 6, 0, -6}).Panel(Palette::CRUST, 18);
    Element face = card.Child("Face").Stretch();
    face.Panel(Palette::CRUST_DARK, 18);
    for (int y = 0; y < CustomUI::SIZE; ++y) {
        for (int x = 0; x < CustomUI::SIZE; ++x) {
            Element tile = face.Child("Tile" + std::to_string(y * 9 + x + 1))
                               .At(CellOffset(x), CellOffset(y), CELL, CELL);
            view.tileFaces.emplace_back(tile.Fill(Palette::DOUGH, true));
            view.tiles.emplace_back(tile.Add<engine::Button>());
            Element topping = tile.Child("Topping").Stretch(4);
            engine::Image* image = topping.Picture("");
            image->raycastTarget = false;
            view.tileToppings.emplace_back(image);
            topping.object()->SetActive(false);
        }
    }
}

// The nine equipped toppings and the eraser, in one row under the board.
void Picker(Element row, CustomUI& view) {
    for (int i = 0; i < CustomUI::PICKS; ++i) {
        const bool eraser = i == CustomUI::SIZE;
        Element pick = row.Child(eraser ? std::string("Eraser") : "Pick" + std::to_string(i + 1))
                           .At(static_cast<float>(i) * (PICK + PICK_GAP), 0, PICK, PICK);
        // The toppings stand on cream in both themes, as on the trays.
        pick.Panel(eraser ? Palette::CRUST : Palette::LIGHT.cream, 10)->raycastTarget = true;
        view.picks.emplace_back(pick.Add<engine::Button>());
        engine::Image* image =
            eraser ? pick.Child("Icon").Stretch(9).Picture("sprites/icon_clear", Palette::WHITE)
                   : pick.Child("Icon").Stretch(4).Picture("");
        image->raycastTarget = false;
        if (!eraser) {
            view.pickToppings.emplace_back(image);
        }
    }
}

}  // namespace

// The entry of the player's own puzzle: back at the top left, the title
// and a line of how, the empty board, the toppings to place with the
// eraser, a card with what the check found, and paste, clear and check at
// the foot. Everything keeps to the 540-unit column, so every window
// shape shows it whole.
std::unique_ptr<engine::Template> CustomTemplate() {
    auto t = std::make_unique<engine::Template>("CustomUI");
    Element root(t->root());
    root.Stretch();
    auto* view = root.Add<CustomUI>();

    view->backButton = menu_layout::IconButton(root.Child("BackButton").At(20, 22, 80, 80),
                                               "sprites/icon_back", Palette::CreamButton());
    root.Child("Title")
        .Top(64, {110, 26, 110, 0})
        .Label(platform::Tr("Your own pizza"), 40, Alignment::MiddleCenter, Palette::INK);
    root.Child("How")
        .Top(34, {30, 98, 30, 0})
        .Label(platform::Tr("Digits 1 to 9, and 0 or . for an empty tile"), 22,
               Alignment::MiddleCenter, Palette::INK_SOFT);

    Element card =
        root.Child("Board").AnchorAt(0.5f, 0, BOARD, BOARD).Offset(0, BOARD_TOP + BOARD / 2);
    Board(card, *view);

    constexpr float PICKS_WIDTH = CustomUI::PICKS * PICK + (CustomUI::PICKS - 1) * PICK_GAP;
    Element picks =
        root.Child("Picks").AnchorAt(0.5f, 0, PICKS_WIDTH, PICK).Offset(0, PICKS_TOP + PICK / 2);
    Picker(picks, *view);

    // The message sits on cream so that its red reads on any background.
    constexpr float MESSAGE_TOP = PICKS_TOP + PICK + 16;
    Element message =
        root.Child("Message").AnchorAt(0.5f, 0, BOARD, 92).Offset(0, MESSAGE_TOP + 46);
    message.Panel(Palette::Hex(0xfff3d6, 0.94f), 18);
    view->messageText = message.Child("Text")
                            .Stretch({16, 6, 16, 6})
                            .Label("", 22, Alignment::MiddleCenter, Palette::INK);

    // The foot: paste, clear and check sharing the width.
    Element foot = root.Child("Foot").Bottom(80, {30, 0, 30, 40});
    auto third = [&foot](const char* name, float from, float to) {
        Element button = foot.Child(name).Bottom(80, {4, 0, 4, 0});
        const engine::Vector2 low = button.rect()->anchorMin();
        const engine::Vector2 high = button.rect()->anchorMax();
        button.rect()->SetAnchors({from, low.y}, {to, high.y});
        return button;
    };
    view->pasteButton = MakePressButton(third("PasteButton", 0, 0.32f), platform::Tr("Paste"),
                                        Palette::CreamButton(), 28);
    view->clearButton = MakePressButton(third("ClearButton", 0.32f, 0.62f), platform::Tr("Clear"),
                                        Palette::CreamButton(), 28);
    view->checkButton = MakePressButton(third("CheckButton", 0.62f, 1), platform::Tr("Check"),
                                        Palette::TomatoButton(), 28);
    return t;
}

}  // namespace content
