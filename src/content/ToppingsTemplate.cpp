// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ToppingsTemplate.h"

#include "content/BoardViewTemplate.h"
#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "engine/input/FocusStop.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "platform/Translate.h"
#include "screens/menu/ToppingsUI.h"
#include "widgets/SnapScrollRect.h"

namespace content {

namespace {

using engine::Alignment;
using menu_layout::FaceOf;

// Geometry in UI units of the 540 x 960 reference, y down.
constexpr float TOP_BAR = 124;
constexpr float LIST_HEIGHT = 196;
constexpr float ENTRY_SPACING = 128;
constexpr float ENTRY_PICTURE = 96;
constexpr float PLATE = 150;
constexpr float CARD_TOP = TOP_BAR + LIST_HEIGHT + 6;
constexpr float CARD_HEIGHT = 288;
constexpr float TRAY = 92;
constexpr float TRAY_GAP = 6;
constexpr float EQUIPMENT_HEIGHT = 306;

// The card and the counter the trays stand on: the dark brown of the
// sprites' outlines, so that the bright bonus colour of the texts reads.
// Opaque: the software renderer fills opaque shapes without blending, and
// these two are the largest of the screen.
constexpr engine::Color BOARD = Palette::Hex(0x3f2819);
constexpr engine::Color BOARD_LIP = Palette::Hex(0x9c5a22);
constexpr engine::Color TEXT_SOFT = Palette::Hex(0xe9d3b4);

// A padlock drawn from rounded panels: a shackle over a body, on a dark
// badge.
void Padlock(Element slot, engine::Color badge, engine::Color metal) {
    const float size = slot.rect()->sizeDelta().x;
    slot.Child("Badge").Stretch().Panel(badge, static_cast<int>(size / 2));
    const float shackle = size * 0.46f;
    slot.Child("Shackle")
        .Center(shackle, shackle)
        .Offset(0, -size * 0.12f)
        .Panel(metal, static_cast<int>(shackle / 2));
    const float hole = shackle * 0.5f;
    slot.Child("Hole")
        .Center(hole, hole)
        .Offset(0, -size * 0.11f)
        .Panel(badge, static_cast<int>(hole / 2));
    slot.Child("Body")
        .Center(size * 0.56f, size * 0.38f)
        .Offset(0, size * 0.12f)
        .Panel(metal, static_cast<int>(size * 0.08f));
}

// A small round badge with the tick of an equipped topping.
void TickBadge(Element slot) {
    slot.Child("Badge").Stretch().Panel(Palette::BASIL,
                                        static_cast<int>(slot.rect()->sizeDelta().x / 2));
    slot.Child("Icon").Stretch(5).Picture("sprites/icon_tick");
}

// One list entry: a pointer-catching cell with the picture (and its marks)
// in a body that the middle enlarges, and the price tag under it.
void MakeEntry(Element list) {
    Element entry = list.Child("ToppingTemplate").Center(ENTRY_SPACING, LIST_HEIGHT);
    // Clear, but it catches the pointer: a tap on an entry brings it to the
    // middle and a drag that starts on it moves the list.
    entry.Fill(engine::Color::Clear(), true);
    auto* view = entry.Add<ToppingView>();
    Element body = entry.Child("Body").Center(ENTRY_PICTURE, ENTRY_PICTURE).Offset(0, -14);
    view->body = body.rect();
    view->image = body.Child("Picture").Stretch().Picture("sprites/tomato");
    Element tick = body.Child("Tick").At(ENTRY_PICTURE - 26, -6, 32, 32);
    TickBadge(tick);
    view->tick = tick.object();
    Element lock = body.Child("Lock").At(ENTRY_PICTURE - 30, ENTRY_PICTURE - 32, 36, 36);
    Padlock(lock, Palette::INK, Palette::CHEESE);
    view->lockGO = lock.object();
    lock.object()->SetActive(false);

    Element price = entry.Child("Price").Center(100, 28).Offset(0, 64);
    price.Panel(Palette::CREAM, 14);
    price.Child("Coin").At(4, 3, 22, 22).Picture("sprites/coin");
    view->priceText = price.Child("Amount")
                          .Stretch({28, 0, 8, 0})
                          .Label("0", 17, Alignment::MiddleCenter, Palette::INK);
    if (Palette::dark()) {
        view->priceInk = Palette::INK;
        view->priceShortInk = Palette::TOMATO_DARK;
        // The daylight's dark silhouette would vanish on the evening table.
        view->lockedTint = Palette::Hex(0xa89a8c, 0.85f);
    }
    view->priceGO = price.object();
    price.object()->SetActive(false);
}

engine::SceneObject* TrayRow(Element parent, const char* name, float y, int count) {
    const float width = static_cast<float>(count) * TRAY + static_cast<float>(count - 1) * TRAY_GAP;
    Element row = parent.Child(name).AnchorAt(0.5f, 0, width, TRAY).Offset(0, y + TRAY / 2);
    auto* layout = row.Add<engine::HorizontalLayoutGroup>();
    layout->spacing = TRAY_GAP;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = Alignment::MiddleCenter;
    return row.object();
}

void TopBar(Element root, ToppingsUI* view) {
    view->backButton = menu_layout::IconButton(root.Child("BackButton").At(20, 22, 80, 80),
                                               "sprites/icon_back", Palette::CreamButton());
    root.Child("Title")
        .Top(60, {120, 30, 200, 0})
        .Label(platform::Tr("Toppings"), 34, Alignment::MiddleLeft, Palette::TITLE);

    // Placed by the view so that its coin covers where earned coins land.
    Element balance = root.Child("CoinBalance").Center(176, 60);
    view->coinBalance.rect = balance.rect();
    balance.Child("Pill").Stretch({0, 6, 20, 6}).Panel(Palette::PILL, 24);
    view->coinBalance.text = balance.Child("Amount")
                                 .Stretch({12, 0, 64, 0})
                                 .Label("0", 28, Alignment::MiddleRight, Palette::INK);
    Element coin = balance.Child("Coin").Center(60, 60).Offset(58, 0);
    coin.Picture("sprites/coin");
    view->coinBalance.icon = coin.rect();
}

void List(Element root, ToppingsUI* view) {
    // The viewport: the width of the screen. Its clipping is off while the
    // screen is shown and on while it leaves.
    Element viewport = root.Child("ToppingMask").Top(LIST_HEIGHT, {0, TOP_BAR, 0, 0});
    view->toppingMask = viewport.Add<engine::RectMask>();
    // Where the current topping rests, drawn behind the list.
    Element plate = viewport.Child("Plate").Center(PLATE, PLATE).Offset(0, -14);
    plate.Child("Rim").Stretch().Panel(Palette::CRUST, static_cast<int>(PLATE / 2));
    // Light in both themes: a black olive must read on it.
    plate.Child("Face").Stretch(7).Panel(Palette::LIGHT.cream, static_cast<int>(PLATE / 2 - 7));

    Element list = viewport.Child("ToppingList").Center(ENTRY_SPACING, LIST_HEIGHT);
    // Catches the pointer between the entries, so that a drag anywhere on
    // the row moves it.
    list.Fill(engine::Color::Clear(), true);
    view->toppingList = list.Add<SnapScrollRect>();
    view->entrySpacing = ENTRY_SPACING;
    MakeEntry(list);
    view->toppingTemplate = list.object()->GetChild(0);
    // Return on an entry brings it to the middle, as a click does.
    view->toppingTemplate->AddComponent<engine::FocusStop>();
}

void DetailCard(Element root, ToppingsUI* view) {
    Element card = root.Child("Detail").Top(CARD_HEIGHT, {20, CARD_TOP, 20, 0});
    // Only the lip's lower edge shows under the face: a strip, not a second
    // card, keeps the fill small.
    card.Child("Lip").Bottom(70, {0, 0, 0, -8}).Panel(BOARD_LIP, 30);
    Element face = card.Child("Face").Stretch();
    face.Panel(BOARD, 30);

    Element current = face.Child("Current").At(18, 18, 128, 128);
    current.Child("Plate").Stretch().Panel(Palette::Hex(0x5b4433), 64);
    view->currentTopping = current.Child("Picture").Stretch(10).Picture("sprites/tomato");

    view->nameText = face.Child("Name")
                         .At(162, 18, 320, 44)
                         .Label("", 31, Alignment::MiddleLeft, Palette::ON_DARK);
    view->nameText->wrap = false;
    view->flavourText =
        face.Child("Flavour").At(162, 64, 320, 54).Label("", 19, Alignment::UpperLeft, TEXT_SOFT);
    view->statText = face.Child("Stat")
                         .At(162, 120, 320, 56)
                         .Label("", 20, Alignment::UpperLeft, Palette::ON_DARK);

    // One of four shows at the card's foot: equipped, the hint to choose a
    // tray, the unlock condition or the buy button.
    Element status = face.Child("Status").At(18, 190, 464, 80);

    Element selected = status.Child("Equipped").Center(230, 50);
    selected.Panel(Palette::BASIL, 25);
    TickBadge(selected.Child("Tick").At(10, 7, 36, 36));
    selected.Child("Caption")
        .Stretch({52, 0, 16, 0})
        .Label(platform::Tr("Equipped"), 26, Alignment::MiddleCenter, Palette::WHITE);
    view->selectedGO = selected.object();

    Element choose = status.Child("ChooseTray").Stretch();
    choose.Child("Caption")
        .Stretch({0, 0, 0, 0})
        .Label(platform::Tr("Tap a tray below to put it on your pizzas"), 21,
               Alignment::MiddleCenter, Palette::CHEESE);
    view->chooseTrayGO = choose.object();

    Element unlock = status.Child("Unlock").Stretch();
    unlock.Panel(Palette::Hex(0x654631), 20);
    Padlock(unlock.Child("Lock").At(14, 16, 48, 48), Palette::INK, Palette::CHEESE);
    view->unlockConditionText = unlock.Child("Condition")
                                    .Stretch({74, 6, 14, 6})
                                    .Label("", 20, Alignment::MiddleLeft, Palette::ON_DARK);
    view->unlockSliderGO = unlock.object();

    PressButton* buy =
        MakePressButton(status.Child("BuyButton").Center(280, 70), "", Palette::BasilButton());
    view->coinBuyButton = buy;
    Element buyFace = FaceOf(buy);
    buyFace.Child("Caption")
        .Dock(Side::Left, 96, {18, 0, 0, 0})
        .Label(platform::Tr("Buy"), 30, Alignment::MiddleCenter, Palette::WHITE);
    Element tag = buyFace.Child("Price").Dock(Side::Right, 160, {0, 10, 12, 10});
    tag.Panel(Palette::CREAM, 20);
    tag.Child("Coin").Dock(Side::Left, 34, {6, 6, 0, 6}).Picture("sprites/coin");
    view->coinCostText = tag.Child("Amount")
                             .Stretch({42, 0, 10, 0})
                             .Label("0", 26, Alignment::MiddleCenter, Palette::INK);
}

void Equipment(Element root, ToppingsUI* view) {
    Element counter = root.Child("Equipment").Bottom(EQUIPMENT_HEIGHT, {10, 0, 10, 14});
    counter.Child("Lip").Bottom(70, {0, 0, 0, -8}).Panel(BOARD_LIP, 30);
    Element face = counter.Child("Face").Stretch();
    face.Panel(BOARD, 30);
    view->setBonusText = face.Child("SetBonus")
                             .Top(30, {12, 14, 12, 0})
                             .Label("", 18, Alignment::MiddleCenter, TEXT_SOFT);
    view->totalBonusText = face.Child("TotalBonus")
                               .Top(36, {16, 46, 16, 0})
                               .Label("", 26, Alignment::MiddleCenter, Palette::CHEESE);
    view->containerRow1 = TrayRow(face, "Row1", 94, 5);
    view->containerRow2 = TrayRow(face, "Row2", 94 + TRAY + TRAY_GAP, 4);
    Element templates = face.Child("Templates");
    view->containerTemplate = TrayTemplate(templates.object());
}

}  // namespace

std::unique_ptr<engine::Template> ToppingsTemplate() {
    auto t = std::make_unique<engine::Template>("ToppingsUI");
    Element root(t->root());
    root.Stretch();
    auto* view = root.Add<ToppingsUI>();
    TopBar(root, view);
    DetailCard(root, view);
    Equipment(root, view);
    // The list is built last, so that it is drawn last: nothing overlaps it,
    // and while it is dragged the frames keep the rest of the screen as it
    // was drawn (the renderer reuses a frame's unchanged beginning).
    List(root, view);
    return t;
}

void FillToppingsScreen(TemplateStore& templates) {
    templates.toppingUI = ToppingsTemplate();
}

}  // namespace content
