// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "platform/Translate.h"
#include "screens/board/StarContainer.h"
#include "screens/menu/ModeUI.h"

namespace content {

namespace {

using engine::Alignment;

// Sets the panel's height and the loop below, and with it how many entries the view's two lists
// get.
constexpr int ROWS = 5;
constexpr float ROW_HEIGHT = 66;
constexpr float PANEL_WIDTH = 440;
constexpr float STAR_SIZE = 38;

// A row of four star places; the container fills it from its template.
StarContainer* StarRow(Element row) {
    // Four stars and three gaps make 4 * 38 + 3 * 4 = 164; with the 18 kept free at the edge that
    // is 182, inside the 190 the time label leaves on its right. Larger stars need that padding
    // raised too.
    Element stars = row.Child("Stars").Dock(Side::Right, 4 * STAR_SIZE + 3 * 4, {0, 0, 18, 0});
    auto* layout = stars.Add<engine::HorizontalLayoutGroup>();
    // The same 4 that the width above counts for each gap.
    layout->spacing = 4;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = Alignment::MiddleRight;
    auto* container = stars.Add<StarContainer>();
    Element star = stars.Child("StarTemplate").Center(STAR_SIZE, STAR_SIZE);
    star.Picture("sprites/star_empty");
    container->starTemplate = star.object();
    return container;
}

}  // namespace

// The mode screen: back at the top left, the mode's name, a cream card of
// best times (rank, time, stars), and at the foot "resume" over "new".
std::unique_ptr<engine::Template> ModeTemplate() {
    auto t = std::make_unique<engine::Template>("ModeUI");
    Element root(t->root());
    root.Stretch();
    auto* view = root.Add<ModeUI>();

    view->backButton = menu_layout::IconButton(root.Child("BackButton").At(20, 22, 80, 80),
                                               "sprites/icon_back", Palette::CreamButton());
    // The back button ends at x = 100, so 110 on the left clears it; the same on the right keeps
    // the name centred on the screen.
    view->titleText = root.Child("Title")
                          .Top(72, {110, 26, 110, 0})
                          .Label("", 46, Alignment::MiddleCenter, Palette::INK);

    root.Child("BestTimes")
        .Top(40, {40, 128, 40, 0})
        .Label(platform::Tr("Best times"), 26, Alignment::MiddleCenter, Palette::INK_SOFT);
    // The 28 is 14 above the first row and 14 below the last: 5 * 66 + 28 = 358.
    const float panelHeight = ROWS * ROW_HEIGHT + 28;
    // AnchorAt puts the card's centre on the top edge of the screen. Moving it down by 176 plus
    // half its height, 355 in all, brings its top edge to 176, which is 8 below the end of the
    // heading at 168.
    Element card = root.Child("Times")
                       .AnchorAt(0.5f, 0, PANEL_WIDTH, panelHeight)
                       .Offset(0, 176 + panelHeight / 2);
    card.Child("Lip").Stretch({0, 8, 0, -8}).Panel(Palette::CRUST, 30);
    Element face = card.Child("Face").Stretch();
    face.Panel(Palette::CREAM, 30);
    for (int i = 0; i < ROWS; ++i) {
        Element row = face.Child("Row" + std::to_string(i + 1))
                          .Top(ROW_HEIGHT, {0, 14 + static_cast<float>(i) * ROW_HEIGHT, 0, 0});
        // The line lies along the top of its own row, so the first row goes without and lines
        // appear just between rows.
        if (i > 0) {
            row.Child("Rule").Top(2, {24, 0, 24, 0}).Fill(Palette::DOUGH);
        }
        row.Child("Rank")
            .Dock(Side::Left, 40, {22, 0, 0, 0})
            .Label(std::to_string(i + 1), 28, Alignment::MiddleCenter, Palette::CRUST_DARK);
        // Time and stars are pushed once per row in the same pass, so the same index in highscores
        // and stars means the same rank; keep the two pushes together.
        view->highscores.push_back(row.Child("Time")
                                       .Stretch({78, 0, 190, 0})
                                       .Label("--:--:--", 30, Alignment::MiddleLeft, Palette::INK));
        view->stars.push_back(StarRow(row));
    }

    view->gradeText = root.Child("Grade")
                          .Bottom(34, {60, 0, 60, 258})
                          .Label("", 24, Alignment::MiddleCenter, Palette::INK_SOFT);
    view->resumeButton = MakePressButton(root.Child("ResumeButton").Bottom(92, {90, 0, 90, 160}),
                                         platform::Tr("Resume"), Palette::BasilButton(), 34);
    view->newButton = MakePressButton(root.Child("NewButton").Bottom(92, {90, 0, 90, 50}),
                                      platform::Tr("New pizza"), Palette::TomatoButton(), 34);
    return t;
}

}  // namespace content
