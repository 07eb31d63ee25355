// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/ResultPopupTemplate.h"

#include "content/Palette.h"
#include "content/PlayLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/Translate.h"
#include "screens/board/ResultPopup.h"
#include "screens/board/StarContainer.h"

namespace {

using namespace play_layout;
using engine::Alignment;
using engine::Color;
using engine::SceneObject;

// Assembles the result popup as an object tree under a full-size root and hands the parts that
// change to the ResultPopup component on that root. The panel holds everything but the confetti
// layer. Its rows are measured down from the top edge and its two buttons up from the bottom edge.
// Texts start as placeholders such as "0" or an empty string, and the popup keeps pointers to them
// so that real results can be written in later.
constexpr float PANEL_WIDTH = 460;
// A change of height lands in the gap between the total line, which ends 456 units below the top,
// and the double button, which starts at 484.
constexpr float PANEL_HEIGHT = 682;

// A pill with a caption: the new-best and success banners.
SceneObject* Banner(const char* name, SceneObject* parent, const std::string& caption,
                    Color color) {
    // Both banners are built at this same spot, 12 to 72 units below the panel's top, so they
    // cover each other if shown together. The corner radius of 30 is half the height, which makes
    // the ends round.
    SceneObject* banner = Place(name, parent, {0.5f, 1}, {0, -42}, {320, 60});
    Rounded(banner, 30, color);
    Label(Stretch("Caption", banner), caption, 28, CREAM);
    return banner;
}

// One reward line: the caption on the left, a coin and the amount on the
// right.
engine::Text* RewardLine(const char* name, SceneObject* parent, float y, engine::Text** caption,
                         const std::string& text, float size) {
    // `y` is the distance from the panel's top down to the middle of the line, hence the minus
    // sign. The line is 404 units wide, 28 short of the panel on each side.
    SceneObject* line = Place(name, parent, {0.5f, 1}, {0, -y}, {PANEL_WIDTH - 56, 40});
    engine::Text* label = Label(Place("Caption", line, {0, 0.5f}, {130, 0}, {260, 40}), text, size,
                                content::Palette::INK, Alignment::MiddleLeft);
    if (caption != nullptr) {
        *caption = label;
    }
    Picture(Place("Coin", line, {1, 0.5f}, {-18, 0}, {30, 30}), "sprites/coin")->preserveAspect =
        true;
    // The amount is right-aligned and ends at 364 of the line's 404 units, 7 before the coin, so
    // longer numbers grow to the left.
    return Label(Place("Amount", line, {1, 0.5f}, {-100, 0}, {120, 40}), "0", size,
                 content::Palette::INK, Alignment::MiddleRight);
}

}  // namespace

std::unique_ptr<engine::Template> content::ResultPopupTemplate() {
    auto t = std::make_unique<engine::Template>("ResultPopup");
    SceneObject* root = t->root();
    root->rectTransform()->SetAnchors({0, 0}, {1, 1});
    root->rectTransform()->SetSizeDelta({0, 0});
    auto* popup = root->AddComponent<ResultPopup>();

    SceneObject* panel = Place("Panel", root, {0.5f, 0.5f}, {0, 0}, {PANEL_WIDTH, PANEL_HEIGHT});
    // Rounded leaves the pointer off; the panel turns it on so that a press between the buttons
    // stops here.
    Rounded(panel, 36, content::Palette::CREAM)->raycastTarget = true;
    SceneObject* rim = Stretch("Rim", panel, 8);
    Rounded(rim, 30, content::Palette::active.plate);

    popup->highscoreGO = Banner("NewBest", panel, platform::Tr("New best time!"), TOMATO);
    popup->successGO = Banner("Success", panel, platform::Tr("Pizza done!"), BASIL);

    // Room for four stars of 72 with three gaps of 8, 312 units in all.
    SceneObject* stars = Place("Stars", panel, {0.5f, 1}, {0, -124}, {4 * 72 + 3 * 8, 72});
    auto* row = stars->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 8;
    // Without forced expansion spare width is not shared out among the stars: three would take 232
    // units and stay together in the middle, with 40 free on each side.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = Alignment::MiddleCenter;
    auto* starContainer = stars->AddComponent<StarContainer>();
    SceneObject* star = Place("StarTemplate", stars, {0.5f, 0.5f}, {0, 0}, {72, 72});
    Picture(star, "sprites/star_empty")->preserveAspect = true;
    starContainer->starTemplate = star;
    popup->starContainer = starContainer;

    popup->durationText = Label(Place("Duration", panel, {0.5f, 1}, {0, -196}, {300, 52}),
                                "00:00:00", 44, content::Palette::INK);
    popup->gradeText = Label(Place("Grade", panel, {0.5f, 1}, {0, -232}, {360, 22}), "", 19,
                             content::Palette::INK_SOFT);
    popup->hintsText = Label(Place("Hints", panel, {0.5f, 1}, {0, -254}, {300, 20}), "", 17,
                             content::Palette::INK_SOFT);

    // These two captions are kept so that the popup can reword them; the speed and total lines
    // pass nullptr, and their captions stay as set here.
    engine::Text* difficultyLabel = nullptr;
    engine::Text* toppingLabel = nullptr;
    popup->difficultyCoinText =
        RewardLine("DifficultyLine", panel, 284, &difficultyLabel, platform::Tr("Difficulty"), 22);
    popup->toppingCoinText =
        RewardLine("ToppingLine", panel, 328, &toppingLabel, platform::Tr("Toppings"), 22);
    popup->speedCoinText =
        RewardLine("SpeedLine", panel, 372, nullptr, platform::Tr("Speed bonus"), 22);
    popup->difficultyLabel = difficultyLabel;
    popup->toppingLabel = toppingLabel;
    // The multiplication leaves the ink's hue alone and scales its alpha to 35 percent.
    Rounded(Place("Rule", panel, {0.5f, 1}, {0, -402}, {PANEL_WIDTH - 56, 3}), 1,
            content::Palette::INK * Color{1, 1, 1, 0.35f});
    popup->totalCoinText = RewardLine("TotalLine", panel, 436, nullptr, platform::Tr("Total"), 30);

    popup->doubleButton =
        TextButton("DoubleButton", panel, {0.5f, 0}, {0, 160}, {PANEL_WIDTH - 80, 76},
                   platform::Tr("Double it!"), BASIL, CREAM);
    popup->claimButton = TextButton("ClaimButton", panel, {0.5f, 0}, {0, 66},
                                    {PANEL_WIDTH - 80, 64}, platform::Tr("Claim"), CRUST, INK);

    // In front of the panel; the pieces never catch the pointer.
    popup->confettiContainer = Stretch("Confetti", root);
    return t;
}
