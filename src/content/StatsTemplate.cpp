// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "screens/menu/StatsUI.h"
#include "screens/menu/WinTimesChart.h"
#include "state/StatsState.h"

namespace content {

namespace {

using engine::Alignment;

// Lays out the statistics screen from the top down and gives the StatsUI component pointers to the
// buttons, value texts and chart it works with. Captions are translated and fixed while the
// template is built; the mode name and the figures start empty. The two cards take their heights
// from the row counts StatsUI declares, and the same counts drive the loops that fill them, so
// each caption table must have at least that many entries.
constexpr float CARD_WIDTH = 460;
constexpr float ROW = 36;
constexpr float INSET = 24;
constexpr float CHART_HEIGHT = 120;
constexpr float MODE_ROWS = StatsUI::MODE_ROWS;
constexpr float TOTAL_ROWS = StatsUI::TOTAL_ROWS;
constexpr float MODE_TOP = 188;
// Top margin, rows, chart caption, chart and bottom margin. With the six rows listed below this is
// 16 + 216 + 44 + 120 + 20 = 416, which puts the second card's top at 188 + 416 + 22 = 626.
constexpr float MODE_HEIGHT = 16 + MODE_ROWS * ROW + 44 + CHART_HEIGHT + 20;
constexpr float TOTAL_TOP = MODE_TOP + MODE_HEIGHT + 22;
constexpr float TOTAL_HEIGHT = 16 + TOTAL_ROWS * ROW + 16;

// A cream card over a crust lip, as the daily's calendar; answers its face.
Element Card(Element root, const std::string& name, float top, float height) {
    // AnchorAt places the centre, so half the height is added to turn `top` into the card's upper
    // edge.
    Element card =
        root.Child(name).AnchorAt(0.5f, 0, CARD_WIDTH, height).Offset(0, top + height / 2);
    // Inset 8 at the top and -8 at the bottom, the lip keeps the card's size but sits 8 units
    // lower. It is made before the face so that only its lower edge shows.
    card.Child("Lip").Stretch({0, 8, 0, -8}).Panel(Palette::CRUST, 30);
    Element face = card.Child("Face").Stretch();
    face.Panel(Palette::CREAM, 30);
    return face;
}

// One line of figures: what it counts on the left, the value on the right.
engine::Text* Row(Element face, const std::string& name, int row, const char* caption) {
    // Rows count from 0, so row 2 starts 16 + 72 = 88 units below the top of the face.
    Element line =
        face.Child(name).At(INSET, 16 + static_cast<float>(row) * ROW, CARD_WIDTH - 2 * INSET, ROW);
    // Caption and value both span the whole line and stay apart only by their alignment, so a long
    // translation eats into the value's room.
    line.Child("Caption").Stretch().Label(platform::Tr(caption), 24, Alignment::MiddleLeft,
                                          Palette::INK_SOFT);
    return line.Child("Value").Stretch().Label("", 24, Alignment::MiddleRight, Palette::INK);
}

}  // namespace

// The statistics: back at the top left and the title; the mode between
// two arrows; its card with the figures and the chart of its latest wins;
// and a card of the whole game's figures beneath.
std::unique_ptr<engine::Template> StatsTemplate() {
    auto t = std::make_unique<engine::Template>("StatsUI");
    Element root(t->root());
    root.Stretch();
    auto* view = root.Add<StatsUI>();

    view->backButton = menu_layout::IconButton(root.Child("BackButton").At(20, 22, 80, 80),
                                               "sprites/icon_back", Palette::CreamButton());
    root.Child("Title")
        .Top(64, {110, 26, 110, 0})
        .Label(platform::Tr("Statistics"), 42, Alignment::MiddleCenter, Palette::INK);

    // The 64-unit strip runs from 112 to 176, leaving 12 units before the mode card. The mode's
    // name is inset by 72 on each side, an arrow's 64 plus a gap of 8.
    Element picker = root.Child("Picker").AnchorAt(0.5f, 0, CARD_WIDTH, 64).Offset(0, 112 + 32);
    view->previousButton =
        menu_layout::IconButton(picker.Child("PreviousButton").At(0, 0, 64, 64),
                                "sprites/icon_arrow_left", menu_layout::DoughButton());
    view->nextButton =
        menu_layout::IconButton(picker.Child("NextButton").At(CARD_WIDTH - 64, 0, 64, 64),
                                "sprites/icon_arrow_right", menu_layout::DoughButton());
    view->modeText = picker.Child("Mode")
                         .Stretch({72, 0, 72, 6})
                         .Label("", 32, Alignment::MiddleCenter, Palette::TOMATO_DARK);

    Element mode = Card(root, "ModeCard", MODE_TOP, MODE_HEIGHT);
    // The order here is also the order of modeValues, so code that fills the values by index must
    // change along with it. The first string names the element, the second is the text to
    // translate.
    const std::pair<const char*, const char*> modeRows[] = {
        {"Started", "Grids started"}, {"Won", "Grids won"},        {"WinRate", "Win rate"},
        {"Best", "Best time"},        {"Average", "Average time"}, {"Hints", "Hints used"}};
    for (int i = 0; i < StatsUI::MODE_ROWS; ++i) {
        view->modeValues.emplace_back(Row(mode, modeRows[i].first, i, modeRows[i].second));
    }
    // The 8 here and the 36 from caption to chart make up the 44 in MODE_HEIGHT; change them
    // together. With six rows the chart runs from 276 to 396, 20 above the card's edge.
    const float chartTop = 16 + MODE_ROWS * ROW + 8;
    mode.Child("ChartCaption")
        .At(INSET, chartTop, CARD_WIDTH - 2 * INSET, 32)
        .Label(platform::Tr("Last 20 winning times"), 22, Alignment::MiddleLeft, Palette::INK_SOFT);
    Element chart =
        mode.Child("Chart").At(INSET, chartTop + 36, CARD_WIDTH - 2 * INSET, CHART_HEIGHT);
    auto* bars = chart.Add<WinTimesChart>();
    // The number of places comes from StatsState, while the caption above spells out its 20, so a
    // new count needs a new caption as well.
    bars->places = static_cast<int32_t>(StatsState::RECENT);
    bars->barColor = Palette::CRUST;
    bars->fastestColor = Palette::BASIL;
    bars->lineColor = Palette::INK_SOFT;
    bars->raycastTarget = false;
    view->chart = bars;
    // Lies over the chart's own area, and the view gets the pointer so that it can show or hide
    // the message.
    view->chartEmptyText =
        chart.Child("Empty")
            .Stretch({0, 0, 0, 8})
            .Label(platform::Tr("No wins yet"), 24, Alignment::MiddleCenter, Palette::INK_SOFT);

    Element totals = Card(root, "TotalCard", TOTAL_TOP, TOTAL_HEIGHT);
    // As with the mode rows, the position in this table decides both the line on the card and the
    // index in totalValues.
    const std::pair<const char*, const char*> totalRows[] = {{"Streak", "Daily streak"},
                                                             {"Longest", "Longest streak"},
                                                             {"Earned", "Coins earned"},
                                                             {"Spent", "Coins spent"},
                                                             {"Bought", "Toppings bought"}};
    for (int i = 0; i < StatsUI::TOTAL_ROWS; ++i) {
        view->totalValues.emplace_back(Row(totals, totalRows[i].first, i, totalRows[i].second));
    }
    return t;
}

}  // namespace content
