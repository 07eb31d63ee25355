// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard away from the board: on the home, mode and toppings screens
// and in a popup on top of one, Tab and Shift+Tab go round the controls in
// reading order, the arrows go to the nearest one, Return presses, and the
// focus never leaves the popup on top.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/RectTransform.h"
#include "screens/menu/ToppingsUI.h"
#include "widgets/AccessibilityTree.h"

namespace {

class MenuFocusTest : public MenuFixture {
  protected:
    engine::KeyboardFocus& Focus() { return driver.scene().focus(); }
    void Key(const std::string& name) {
        const auto key = engine::ParseKey(name);
        ASSERT_TRUE(key) << name;
        driver.scene().KeyDown(*key);
        Frame();
    }
    // Tabs until `path` has the focus; false when a whole round missed it.
    bool TabTo(const std::string& path) {
        const engine::SceneObject* wanted = Require(path);
        for (size_t i = 0; i <= Focus().Focusables().size(); ++i) {
            Key("tab");
            if (Focus().focused() == wanted) {
                return true;
            }
        }
        return false;
    }
};

bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
    for (; o != nullptr; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

struct Screen {
    const char* what;
    // From the home screen at rest to the screen or popup.
    std::vector<std::string> taps;
    // What is on top: every control the keyboard reaches lies under it.
    const char* top;
};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.what;
}

class FocusRound : public MenuFocusTest, public ::testing::WithParamInterface<Screen> {};

}  // namespace

TEST_P(FocusRound, TabGoesRoundTheControlsOfWhatIsOnTopInReadingOrder) {
    const Screen& s = GetParam();
    {
        StartHome();
        for (const std::string& tap : s.taps) {
            Tap(tap);
            Advance(0.8f);
        }
        const std::vector<engine::SceneObject*> all = Focus().Focusables();
        ASSERT_GE(all.size(), 2u);
        const engine::SceneObject* top = Require(s.top);
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(Within(all[i], top)) << all[i]->Path();
            if (i > 0) {
                // Reading order: a control above comes first; on one row,
                // the left one.
                const engine::Rect a = all[i - 1]->rectTransform()->screenRect();
                const engine::Rect b = all[i]->rectTransform()->screenRect();
                EXPECT_TRUE(a.center().y >= b.center().y - 1 || a.center().x < b.center().x)
                    << all[i - 1]->Path() << " before " << all[i]->Path();
            }
        }
        EXPECT_FALSE(Focus().ringShown());
        for (size_t i = 0; i < all.size(); ++i) {
            Key("tab");
            ASSERT_EQ(Focus().focused(), all[i]) << "tab " << i;
        }
        EXPECT_TRUE(Focus().ringShown());
        Key("tab");
        EXPECT_EQ(Focus().focused(), all.front()) << "round again";
        Key("shift+tab");
        EXPECT_EQ(Focus().focused(), all.back()) << "and back";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusRound,
                         ::testing::Values(Screen{"home", {}, "ModeSelectUI"},
                                           Screen{"mode", {"MediumButton"}, "ModeUI"},
                                           Screen{"toppings", {"CustomizeButton"}, "ToppingsUI"},
                                           Screen{"settings", {"SettingButton"}, "SettingPopup"}),
                         [](const ::testing::TestParamInfo<Screen>& each) {
                             return std::string(each.param.what);
                         });

TEST_F(MenuFocusTest, ArrowsGoToTheNearestControlThatWay) {
    StartHome();
    ASSERT_TRUE(TabTo("EasyButton"));
    const engine::Rect easy = Require("EasyButton")->rectTransform()->screenRect();
    Key("down");
    const engine::SceneObject* below = Focus().focused();
    ASSERT_NE(below, nullptr);
    EXPECT_LT(below->rectTransform()->screenRect().center().y, easy.center().y) << below->Path();
    Key("up");
    EXPECT_EQ(Focus().focused(), Require("EasyButton"));
}

TEST_F(MenuFocusTest, ReturnAndSpacePressAndTheFocusStaysInThePopupOnTop) {
    StartHome();
    ASSERT_TRUE(TabTo("MediumButton"));
    Key("return");
    Advance(0.8f);
    ASSERT_NE(ModeScreen(), nullptr);
    EXPECT_TRUE(Visible("ModeUI"));
    ASSERT_TRUE(TabTo("ModeUI/BackButton"));
    Key("space");
    Advance(0.8f);
    EXPECT_TRUE(Visible("ModeSelectUI"));

    ASSERT_TRUE(TabTo("SettingButton"));
    Key("return");
    Advance(0.8f);
    ASSERT_TRUE(Visible("SettingPopup"));
    const engine::SceneObject* popup = Require("SettingPopup");
    // Tab, Shift+Tab and every arrow stay among the popup's controls.
    for (const char* key : {"tab", "tab", "down", "right", "shift+tab", "up", "left", "tab"}) {
        Key(key);
        EXPECT_TRUE(Within(Focus().focused(), popup)) << key;
    }
    ASSERT_TRUE(TabTo("SettingPopup/Card/Face/CloseButton"));
    Key("return");
    Advance(0.8f);
    EXPECT_FALSE(Visible("SettingPopup"));
    // Home again: the keyboard reaches its controls once more.
    Key("tab");
    EXPECT_TRUE(Within(Focus().focused(), Require("ModeSelectUI")));
}

TEST_F(MenuFocusTest, TheToppingsListAndSlotsAreNamedForAScreenReader) {
    StartHome();
    Tap("CustomizeButton");
    Advance(0.8f);
    const accessibility::Tree tree = accessibility::Describe(driver.scene());
    int entries = 0, slots = 0;
    for (const accessibility::Node& n : tree.nodes) {
        const engine::SceneObject* o = n.object.get();
        ASSERT_NE(o, nullptr);
        if (o->parent() != nullptr && o->parent()->name == "ToppingList") {
            ++entries;
            // The topping's name, then its price when it is for sale.
            EXPECT_TRUE(n.name == o->name || n.name.starts_with(o->name + ", ")) << n.name;
            const ToppingView::Look look = o->GetComponent<ToppingView>()->look();
            EXPECT_EQ(n.name.ends_with(" coins"),
                      look == ToppingView::Look::Affordable || look == ToppingView::Look::TooDear)
                << n.name;
        }
        if (o->name.starts_with("Slot ")) {
            ++slots;
            EXPECT_EQ(n.name, "slot " + o->name.substr(5));
        }
    }
    EXPECT_GE(entries, 3);
    EXPECT_EQ(slots, 9);
}
