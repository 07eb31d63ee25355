// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/testing/SceneDriver.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

using engine::CanvasScaler;
using engine::Rect;
using engine::SceneDriver;
using engine::SceneObject;
using engine::Vector2;

namespace {

// Checks the screen rectangles that the UI layout arrives at against numbers worked out by hand,
// with a shared helper that allows a thousandth of a pixel per side. Apart from the scale table,
// which asks a scaler directly, a test builds a small tree under a driver's canvas and then reads
// the results back. One header, panel and grid layout is shared by two tests: one builds it afresh
// for two screen sizes, the other resizes a live scene between them. Rectangles give the lower
// left corner and the size, with y growing upwards.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

TEST(CanvasScaler, BlendsTheWidthAndHeightScalesLogarithmically) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // The scale is (width / 1080)^(1 - match) * (height / 1920)^match. For 2160 x 960 at 0.5 the
    // ratios 2 and 0.5 cancel out to 1, where a plain average would give 1.25. For 540 x 1920 at
    // 0.5 the result is the square root of 0.5, not 0.75.
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1},  {{540, 960}, 0.5f, 0.5f}, {{2160, 960}, 0.5f, 1},
        {{540, 1920}, 0, 0.5f},   {{540, 1920}, 1, 1},      {{540, 1920}, 0.5f, 0.70710678f},
        {{540, 1200}, 1, 0.625f},
    };
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// One layout written for 1080 × 1920 UI units that follows the height,
// shown on two screens.
struct ScreenCase {
    int width, height;
    // Expected values in screen pixels, after scaling, not in UI units.
    Rect header, panel, gridCell;
};

// The screen rectangles of a header along the top, a panel inset from the
// edges and the sixth cell of a centred grid with one cell left out.
struct Layout {
    // Plain pointers into the driver's scene, which this struct never deletes, so it must not be
    // used after the driver is gone.
    engine::RectTransform *header, *panel, *cell;

    explicit Layout(SceneDriver& driver) {
        CanvasScaler* scaler = driver.scene().canvasScaler();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        // With match 1 only the height sets the scale: 1200 / 1920 = 0.625 on the small screen,
        // whatever its width.
        scaler->matchWidthOrHeight = 1;

        header = SceneObject::Create("Header", driver.canvas())->rectTransform();
        // Anchored to the whole top edge with the pivot on its own top, so it hangs down from
        // there. The size delta of 0 adds nothing to the stretched width. On the phone its lower
        // edge is at 1920 - 200 = 1720.
        header->SetAnchors({0, 1}, {1, 1});
        header->SetPivot({0.5f, 1});
        header->SetSizeDelta({0, 200});
        header->SetAnchoredPosition({0, 0});

        panel = SceneObject::Create("Panel", driver.canvas())->rectTransform();
        panel->SetAnchors({0, 0}, {1, 1});
        // Offsets move the corners away from the stretched anchors, so an inset at the right or
        // top is negative. On the phone the size is 1080 - 80 = 1000 by 1920 - 400 = 1520.
        panel->SetOffsetMin({40, 100});
        panel->SetOffsetMax({-40, -300});

        SceneObject* grid = SceneObject::Create("Grid", driver.canvas());
        grid->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
        grid->rectTransform()->SetSizeDelta({0, 600});
        auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
        // Three columns take 3 * 100 + 2 * 10 = 320 units and two rows take 120. Centring happens
        // inside the padding: on the phone the left edge is 5 + (1075 - 320) / 2 = 382.5, and the
        // content starts 7 + (593 - 120) / 2 = 243.5 below the grid's top at 1260.
        layout->cellSize = {100, 50};
        layout->spacing = {10, 20};
        layout->padding.left = 5;
        layout->padding.top = 7;
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = 3;
        layout->childAlignment = engine::Alignment::MiddleCenter;
        std::vector<SceneObject*> cells;
        for (int i = 0; i < 6; ++i) {
            cells.push_back(SceneObject::Create("Cell " + std::to_string(i), grid));
        }
        cells[2]->SetActive(false);  // left out of the layout
        // With cell 2 skipped, cell 5 moves up to slot 4, which is the second row's middle column:
        // x = 382.5 + 110 = 492.5 and y = 1260 - 243.5 - 70 - 50 = 896.5. If the inactive cell
        // still held its slot, this one would be in the last column.
        cell = cells[5]->rectTransform();
    }

    // Only reads the scene, so it can be called again after a resize. The screen size in the
    // message tells which case failed.
    void Expect(const ScreenCase& c) const {
        const std::string screen = std::to_string(c.width) + "x" + std::to_string(c.height);
        ExpectRect(header->screenRect(), c.header, "header on " + screen);
        ExpectRect(panel->screenRect(), c.panel, "panel on " + screen);
        ExpectRect(cell->screenRect(), c.gridCell, "cell 5 (second row, middle) on " + screen);
    }
};

// GoogleTest finds this by argument type when it prints a parameter, so it has to stay in the
// namespace of ScreenCase.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class TwoScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TwoScreensTest, AnchorsAndGridsFollowTheScreen) {
    SceneDriver driver(GetParam().width, GetParam().height);
    const Layout layout(driver);
    driver.Frame();
    layout.Expect(GetParam());
}

// Scale 1: UI units are pixels.
const ScreenCase PHONE{
    1080, 1920, {0, 1720, 1080, 200}, {40, 100, 1000, 1520}, {492.5f, 896.5f, 100, 50}};
// Scale 0.625: the canvas is 864 units wide, so the centred grid moves left
// in UI units as well as shrinking.
const ScreenCase SMALL{
    540, 1200, {0, 1075, 540, 125}, {25, 62.5f, 490, 950}, {240.3125f, 560.3125f, 62.5f, 31.25f}};

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, hence "1080x1920" with no spaces.
std::string ScreenName(const ::testing::TestParamInfo<ScreenCase>& screen) {
    return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, TwoScreensTest, ::testing::Values(PHONE, SMALL), ScreenName);

TEST(TwoScreens, AResizeRelaysOutAtOnce) {
    SceneDriver driver(PHONE.width, PHONE.height);
    const Layout layout(driver);
    driver.Frame();
    // No frame runs between the resize and the check, so the new rectangles must be there as soon
    // as the call returns. Going back to the first size shows that nothing of the smaller layout
    // sticks.
    driver.scene().SetScreenSize(SMALL.width, SMALL.height);
    layout.Expect(SMALL);
    driver.scene().SetScreenSize(PHONE.width, PHONE.height);
    layout.Expect(PHONE);
}

TEST(LayoutGroups, HorizontalSharesTheWidthAndVerticalStacksOwnSizes) {
    SceneDriver driver(400, 800);
    SceneObject* row = SceneObject::Create("Row", driver.canvas());
    row->rectTransform()->SetSizeDelta({400, 100});
    auto* h = row->AddComponent<engine::HorizontalLayoutGroup>();
    h->padding = {10, 10, 10, 10};
    h->spacing = 10;
    h->childControlWidth = true;
    h->childAlignment = engine::Alignment::MiddleLeft;
    std::vector<SceneObject*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(SceneObject::Create("Item", row));
        // The width of 7 is a decoy: the row controls widths and replaces it, while the height of
        // 50 is not controlled and stays.
        items.back()->rectTransform()->SetSizeDelta({7, 50});
    }
    SceneObject* column = SceneObject::Create("Column", driver.canvas());
    column->rectTransform()->SetSizeDelta({200, 300});
    auto* v = column->AddComponent<engine::VerticalLayoutGroup>();
    v->spacing = 5;
    v->childAlignment = engine::Alignment::UpperCenter;
    SceneObject* first = SceneObject::Create("First", column);
    first->rectTransform()->SetSizeDelta({50, 30});
    SceneObject* second = SceneObject::Create("Second", column);
    second->rectTransform()->SetSizeDelta({80, 40});
    driver.Frame();

    // Row: left edge at 0, 380 inner units shared by three with two gaps.
    ExpectRect(items[0]->rectTransform()->screenRect(), {10, 375, 120, 50}, "item 0");
    // Each width is (380 - 2 * 10) / 3 = 120, so the third item starts at 10 + 2 * 130 = 270.
    ExpectRect(items[2]->rectTransform()->screenRect(), {270, 375, 120, 50}, "item 2");
    // Column: top edge at 550, centred on x = 200.
    ExpectRect(first->rectTransform()->screenRect(), {175, 520, 50, 30}, "first");
    // Below the first child's lower edge at 520 come the gap of 5 and its own height of 40, which
    // gives 475.
    ExpectRect(second->rectTransform()->screenRect(), {160, 475, 80, 40}, "second");
}

TEST(RectTransform, ReparentingKeepsTheScreenPlaceOrTheLocalLayout) {
    SceneDriver driver(400, 800);
    SceneObject* a = SceneObject::Create("A", driver.canvas());
    a->rectTransform()->SetAnchoredPosition({-100, 0});
    SceneObject* b = SceneObject::Create("B", driver.canvas());
    b->rectTransform()->SetAnchoredPosition({100, 100});
    b->rectTransform()->SetLocalEulerAngles({0, 0, 90});
    SceneObject* item = SceneObject::Create("Item", a);
    item->rectTransform()->SetAnchoredPosition({10, 0});
    // A sits at (100, 400), so the item is at (110, 400) here.
    const platform::Vector3 before = item->rectTransform()->position();

    // Keeping the place under a parent turned by 90 degrees means that the local position and the
    // local turn both have to change to make up for it.
    item->SetParent(b, true);
    EXPECT_EQ(item->parent(), b);
    EXPECT_NEAR(item->rectTransform()->position().x, before.x, 1e-3);
    EXPECT_NEAR(item->rectTransform()->position().y, before.y, 1e-3);
    EXPECT_NEAR(item->rectTransform()->rotation().ZDegrees(), 0, 1e-3) << "keeps its turn too";

    // The anchored position was rewritten by the move above, so it is set to a known value again
    // before the move that keeps local values.
    item->SetParent(a, false);
    item->rectTransform()->SetAnchoredPosition({10, 0});
    item->SetParent(b, false);
    EXPECT_EQ(item->rectTransform()->anchoredPosition(), Vector2(10, 0));
    // Under B, turned a quarter: its offset along x now points up.
    EXPECT_NEAR(item->rectTransform()->position().x, 300, 1e-3);
    // B is at (300, 500), and its quarter turn maps the offset (10, 0) to (0, 10).
    EXPECT_NEAR(item->rectTransform()->position().y, 510, 1e-3);
}

TEST(RectTransform, OffsetsSizesAndSiblingOrder) {
    SceneDriver driver(400, 800);
    SceneObject* o = SceneObject::Create("O", driver.canvas());
    auto* rt = o->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0, 0});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    // The canvas is 400 x 800, which leaves 400 - 10 - 30 = 360 by 800 - 20 - 40 = 740.
    EXPECT_EQ(rt->rect().size(), Vector2(360, 740));
    // Axis 0 is the width. The call sets the resulting width itself, even with stretched anchors,
    // where a size delta of 100 would have meant 500.
    rt->SetSize(0, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 100);

    SceneObject* p = SceneObject::Create("P", driver.canvas());
    SceneObject* q = SceneObject::Create("Q", driver.canvas());
    // The order goes from O, P, Q to Q, O, P here and to Q, P, O after the next move.
    q->SetSiblingIndex(0);
    EXPECT_EQ(driver.canvas()->GetChild(0), q);
    o->SetAsLastSibling();
    EXPECT_EQ(driver.canvas()->GetChild(2), o);
    // An index past the end is clamped to the last place, so three children give 2.
    p->SetSiblingIndex(99);
    EXPECT_EQ(p->GetSiblingIndex(), 2);
    o->SetParent(o->parent(), false);  // same parent: goes to the end
    EXPECT_EQ(o->GetSiblingIndex(), 2);
}

}  // namespace
