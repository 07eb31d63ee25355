// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window shape the game meets, from a small window to a 21:9 desktop:
// each screen and popup keeps its controls inside the window and apart, as
// the player would find them by tapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "app/PanScreenViewManager.h"
#include "app/TemplateStore.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "popups/Popup.h"
#include "puzzle/ModeInfo.h"
#include "screens/board/BoardScreenController.h"
#include "screens/menu/ModeScreenController.h"
#include "screens/menu/ToppingsScreenController.h"
#include "testing/GameHarness.h"
#include "widgets/PressButton.h"

namespace {

// Plays the game in a GameHarness at ten window sizes and checks where its controls end up.
// Collect walks the active objects under a screen or popup and records the buttons with their
// screen rectangles. Faults turns that list into text, empty when the layout is right, so a failed
// comparison with "" prints the offending controls by path. Rectangles say nothing about what a
// tap reaches, so two tests go further: one taps the home buttons, the other raycasts at tile
// centres after a resize. Game time is advanced after a tap or a popup before anything is
// measured.
struct WindowSize {
    int width, height;
};

// GoogleTest finds this operator through the argument's type and uses it to print the parameter of
// a failed test as 540x960 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const WindowSize& s) {
    return out << s.width << "x" << s.height;
}

// Phones (small, tall, very tall), tablets portrait, and landscape from 4:3
// to 16:9.
const WindowSize SIZES[] = {{320, 480},   {360, 780}, {540, 960},  {1080, 2400}, {768, 1024},
                            {1536, 2048}, {800, 600}, {1280, 720}, {1920, 1080}, {2048, 1536}};

// A snapshot: the rectangle is the one at the moment of collecting, so the list has to be gathered
// again after a frame or a resize. The object belongs to the scene, not to this struct.
struct Control {
    std::string path;
    engine::SceneObject* object;
    engine::Rect rect;
};

// Either component is enough, and an object carrying both still counts as one control.
bool IsControl(const engine::SceneObject* o) {
    return o->GetComponent<PressButton>() != nullptr ||
           o->GetComponent<engine::Button>() != nullptr;
}

// Depth first, a parent before its children. An inactive object ends the walk for its whole
// branch, so hidden buttons can neither overlap nor lie outside. The walk goes on below a control,
// so a button nested in another is listed too; Faults leaves such pairs out.
void Collect(engine::SceneObject* o, std::vector<Control>& out) {
    if (!o->activeSelf()) {
        return;
    }
    if (IsControl(o)) {
        out.push_back({o->Path(), o, o->rectTransform()->screenRect()});
    }
    for (size_t i = 0; i < o->childCount(); ++i) {
        Collect(o->GetChild(i), out);
    }
}

// Strict ancestry: the search starts at the parent, so an object is not within itself. It ends
// with false once the root has been passed.
bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
    for (const engine::SceneObject* p = o->parent(); p != nullptr; p = p->parent()) {
        if (p == ancestor) {
            return true;
        }
    }
    return false;
}

// What is wrong with the controls under `root` in a window of that size:
// one line per control outside the window and per pair that overlaps.
std::string Faults(engine::SceneObject* root, WindowSize size) {
    std::vector<Control> controls;
    Collect(root, controls);
    std::string faults;
    // Half a pixel of tolerance for rounding in the layout. In a window 320 wide, a right edge at
    // 320.4 passes and one at 320.6 is reported.
    const float slack = 0.5f;
    for (size_t i = 0; i < controls.size(); ++i) {
        const engine::Rect& r = controls[i].rect;
        if (r.x < -slack || r.y < -slack ||
            r.x + r.width > static_cast<float>(size.width) + slack ||
            r.y + r.height > static_cast<float>(size.height) + slack) {
            faults += controls[i].path + " lies outside the window\n";
        }
        // Starting after i visits each pair once, so an overlap gives one line and not two.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            if (Within(controls[j].object, controls[i].object) ||
                Within(controls[i].object, controls[j].object)) {
                continue;  // a control's own parts
            }
            const engine::Rect both = engine::Rect::Intersect(r, controls[j].rect);
            // The shared area must exceed the tolerance in both directions. Neighbours that share
            // an edge pass, and so does an overlap 0.3 wide and 80 high; one 2 wide and 80 high is
            // reported.
            if (both.width > slack && both.height > slack) {
                faults += controls[i].path + " overlaps " + controls[j].path + "\n";
            }
        }
    }
    // Without this line an empty list would give an empty text, and a screen that shows no buttons
    // at all would pass.
    if (controls.empty()) {
        faults += "no controls under " + root->Path() + "\n";
    }
    return faults;
}

GameHarness::Options At(WindowSize size) {
    GameHarness::Options options;
    options.width = size.width;
    options.height = size.height;
    return options;
}

engine::SceneObject* CurrentScreen(GameHarness& game) {
    return game.services().screens.currentScreen()->sceneObject();
}

// The second of game time lets the change of screen play out, so that callers measure or tap the
// new screen and not one in motion.
void Open(GameHarness& game, std::string_view button) {
    game.Tap(button);
    game.Advance(1.0f);
}

// A failed ASSERT leaves only this helper, and the calling test runs on. That form of ASSERT also
// requires a void return type, so the helper cannot hand back the controller.
void ToTheBoard(GameHarness& game) {
    Open(game, "MediumButton");
    Open(game, "NewButton");
    ASSERT_NE(game.Controller<BoardScreenController>(), nullptr);
    // The first grid opens with how to play over it.
    if (game.Visible("TutorialPopup")) {
        // A popup left open could catch the raycasts that the resize test aims at the tiles.
        game.Back();
        game.Advance(1.0f);
    }
}

class LayoutTable : public ::testing::TestWithParam<WindowSize> {};

TEST_P(LayoutTable, EveryScreenKeepsItsControlsInsideTheWindowAndApart) {
    const WindowSize size = GetParam();
    {
        // Each block has its own game, destroyed at the closing brace, so the toppings path starts
        // from a new home screen and not from the board.
        GameHarness game(At(size));
        game.Start();
        game.Advance(1.5f);
        EXPECT_EQ(Faults(CurrentScreen(game), size), "") << "home";
        Open(game, "MediumButton");
        EXPECT_EQ(Faults(CurrentScreen(game), size), "") << "mode";
        Open(game, "NewButton");
        ASSERT_NE(game.Controller<BoardScreenController>(), nullptr);
        EXPECT_EQ(Faults(CurrentScreen(game), size), "") << "play";
    }
    {
        GameHarness game(At(size));
        game.Start();
        game.Advance(1.5f);
        Open(game, "CustomizeButton");
        ASSERT_NE(game.Controller<ToppingsScreenController>(), nullptr);
        EXPECT_EQ(Faults(CurrentScreen(game), size), "") << "toppings";
    }
}

TEST_P(LayoutTable, EveryPopupKeepsItsControlsInsideTheWindowAndApart) {
    const WindowSize size = GetParam();
    GameHarness game(At(size));
    game.Start();
    game.Advance(1.5f);
    const TemplateStore& store = game.services().store;
    const struct {
        const char* name;
        const engine::Template* popup;
    } popups[] = {{"clear", store.clearPopup.get()},       {"discard", store.discardPopup.get()},
                  {"rating", store.ratingPopup.get()},     {"setting", store.settingPopup.get()},
                  {"tutorial", store.tutorialPopup.get()}, {"notice", store.noticePopup.get()},
                  {"comforts", store.comfortsPopup.get()}};
    // One game serves all the popups in turn. Back has to close each before the next is shown, and
    // the popup pointer is used only before that call.
    for (const auto& p : popups) {
        Popup* popup = Popup::Show(game.services(), p.popup);
        ASSERT_NE(popup, nullptr) << p.name;
        game.Advance(1.0f);
        EXPECT_EQ(Faults(popup->sceneObject(), size), "") << p.name;
        game.Back();
        game.Advance(1.0f);
    }
}

TEST_P(LayoutTable, EachHomeButtonsCentreOpensItsOwnScreen) {
    const WindowSize size = GetParam();
    const struct {
        const char* button;
        const char* mode;
    } modes[] = {{"EasyButton", "Easy"},
                 {"MediumButton", "Medium"},
                 {"HardButton", "Hard"},
                 {"VeryHardButton", "Very Hard"},
                 {"ProButton", "Pro"}};
    // Every button needs a new game, because the tap leaves the home screen. If a neighbour
    // covered a button's centre, the tap would open the wrong mode or none, and the two checks
    // below would tell which.
    for (const auto& m : modes) {
        GameHarness game(At(size));
        game.Start();
        game.Advance(1.5f);
        Open(game, m.button);  // the driver taps the centre, through the raycast
        const ModeScreenController* mode = game.Controller<ModeScreenController>();
        ASSERT_NE(mode, nullptr) << m.button;
        EXPECT_EQ(mode->mode()->name, m.mode) << m.button;
    }
    GameHarness game(At(size));
    game.Start();
    game.Advance(1.5f);
    Open(game, "CustomizeButton");
    EXPECT_NE(game.Controller<ToppingsScreenController>(), nullptr);
}

// The window changes shape in the middle of a grid (a rotation, a resize,
// fullscreen): the board is laid out again for it and play goes on.
TEST_P(LayoutTable, ABoardInPlayIsLaidOutAgainAfterAResize) {
    const WindowSize size = GetParam();
    // Every case starts at 540x960 and only then takes the size under test, so the board has
    // already been laid out for a different shape, except in the 540x960 case itself.
    GameHarness game(At({540, 960}));
    game.Start();
    game.Advance(1.5f);
    ToTheBoard(game);
    game.driver.scene().SetScreenSize(size.width, size.height);
    // The frames run between the new size and the measurements, which must see the board as laid
    // out for the new window.
    game.Frame(2);
    EXPECT_EQ(Faults(CurrentScreen(game), size), "");
    // The expected answer is worked out from the canvas as it is now. A large-display choice kept
    // from the starting shape fails wherever the new shape calls for the other one. The comparison
    // is strict, so a canvas exactly at the ratio is not large.
    const engine::Rect canvas = game.main()->canvas->rect();
    EXPECT_EQ(game.main()->IsLargeDisplay(),
              canvas.height < canvas.width * Main::MIN_HEIGHT_TO_WIDTH_RATIO);
    // Still in play, and every tile answers where it is now drawn: the
    // pointer at its centre reaches it.
    ASSERT_NE(game.Controller<BoardScreenController>(), nullptr);
    // The four corners and the middle: a board that is shifted or scaled wrongly shows it first at
    // its corners.
    for (const char* name : {"Tile 0,0", "Tile 8,0", "Tile 4,4", "Tile 0,8", "Tile 8,8"}) {
        engine::SceneObject* tile = game.Require(name);
        const engine::SceneObject* hit =
            game.driver.scene().Raycast(tile->rectTransform()->screenRect().center());
        ASSERT_NE(hit, nullptr) << name;
        // The ray may stop at a part drawn on top of the tile, so a descendant counts as the tile
        // too.
        EXPECT_TRUE(hit == tile || Within(hit, tile)) << name << " reaches " << hit->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTable, ::testing::ValuesIn(SIZES),
                         [](const ::testing::TestParamInfo<WindowSize>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name once, so listing a size twice in SIZES would be an error.
                             return std::to_string(param.param.width) + "x" +
                                    std::to_string(param.param.height);
                         });

}  // namespace
