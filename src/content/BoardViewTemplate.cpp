// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/BoardViewTemplate.h"

#include "content/PlayLayout.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Translate.h"
#include "screens/board/BoardUI.h"
#include "screens/board/BoxGridLayout.h"
#include "screens/board/TileView.h"
#include "screens/board/ToppingContainerView.h"
#include "widgets/PressButton.h"
#include "widgets/RoundRectGraphic.h"

namespace {

using namespace play_layout;
using engine::Alignment;
using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Board geometry, in UI units of the 540 x 960 reference: the slices of a
// 9x9 board are 179, 141, 179 wide and 179, 145, 179 high, 6 apart (the
// view scales the whole to the window).
constexpr float BOARD_GAP = 6;
constexpr float BOARD_WIDTH = 179 + 141 + 179 + 2 * BOARD_GAP;
constexpr float BOARD_HEIGHT = 179 + 145 + 179 + 2 * BOARD_GAP;
constexpr float TRAY = 92;
constexpr float TRAY_GAP = 6;

// One board slice: its picture and a grid of its tiles; the board view sets
// the sprite, paddings, cell size and size per box.
SceneObject* MakeSlice(SceneObject* parent) {
    SceneObject* slice = Place("Slice", parent, {0.5f, 0.5f}, {0, 0}, {159, 159});
    Picture(slice, "sprites/slice9x9_0");
    slice->AddComponent<engine::GridLayoutGroup>();
    return slice;
}

// One tile: the plain, highlighted and selected backgrounds under the
// topping, the nine pencil cells over it, the conflict mark on top.
SceneObject* MakeTile(SceneObject* parent) {
    SceneObject* tile = Place("Tile", parent, {0.5f, 0.5f}, {0, 0}, {43, 43});
    HitArea(tile);
    auto* button = tile->AddComponent<engine::Button>();
    auto* view = tile->AddComponent<TileView>();
    view->button = button;
    view->normalGO = Stretch("Normal", tile);
    Picture(view->normalGO.get(), "sprites/tile_normal");
    view->highlitGO = Stretch("Highlight", tile);
    Picture(view->highlitGO.get(), "sprites/tile_highlight");
    view->selectedGO = Stretch("Selected", tile);
    Picture(view->selectedGO.get(), "sprites/tile_selected");
    SceneObject* icon = Stretch("Icon", tile, 2);
    view->icon = Picture(icon, "");
    view->icon->preserveAspect = true;
    view->icon->color = Color::Clear();
    // The marks fill the tile, each a third of its side (half on the 4x4
    // board), so that a mark reads as its topping.
    SceneObject* pencils = Stretch("Pencils", tile);
    pencils->AddComponent<engine::GridLayoutGroup>();
    view->pencilContainer = pencils;
    view->conflictGO = Stretch("Conflict", tile);
    Picture(view->conflictGO.get(), "sprites/tile_conflict");
    return tile;
}

SceneObject* MakePencil(SceneObject* parent) {
    SceneObject* pencil = Place("Pencil", parent, {0.5f, 0.5f}, {0, 0}, {13, 13});
    Picture(pencil, "")->preserveAspect = true;
    return pencil;
}

// One tray: nine places for its pictures in a loose pile of three rows,
// the overlay that dims it, the complete or drop icon.
SceneObject* MakeTray(SceneObject* parent) {
    SceneObject* tray = Place("Tray", parent, {0.5f, 0.5f}, {0, 0}, {TRAY, TRAY});
    engine::Image* back = Picture(tray, "sprites/tray", true);
    (void)back;
    auto* button = tray->AddComponent<engine::Button>();
    auto* view = tray->AddComponent<ToppingContainerView>();
    view->button = button;
    view->completeIcon.name = "sprites/tray_complete";
    view->dropIcon.name = "sprites/tray_drop";
    SceneObject* pile = Stretch("Pile", tray, 12);
    const float step = (TRAY - 24) / 3;
    for (int i = 0; i < 9; ++i) {
        const float col = static_cast<float>(i % 3) - 1;
        // The first pictures lie in the bottom row, so a tray that is half
        // used still shows a pile rather than a gap at its foot.
        const int line = i / 3;
        const float row = 1 - static_cast<float>(line);
        // Alternate rows shift a little, so the pile reads as loose pieces.
        const float shift = line % 2 == 0 ? -2.0f : 2.0f;
        view->locations.emplace_back(Place(("Place " + std::to_string(i)).c_str(), pile,
                                           {0.5f, 0.5f}, {col * step + shift, -row * step},
                                           {step, step}));
    }
    SceneObject* overlay = Stretch("Overlay", tray);
    view->overlay = Picture(overlay, "sprites/tray_overlay");
    SceneObject* icon = Place("Icon", tray, {0.5f, 0.5f}, {0, 0}, {TRAY * 0.55f, TRAY * 0.55f});
    view->icon = Picture(icon, "sprites/tray_complete");
    SceneObject* selected = Stretch("Selected", tray);
    view->selectedGO = selected;
    Picture(selected, "sprites/tray_selected");
    selected->SetActive(false);
    return tray;
}

SceneObject* TrayRow(const char* name, SceneObject* parent, float y, int count) {
    const float width = static_cast<float>(count) * TRAY + static_cast<float>(count - 1) * TRAY_GAP;
    SceneObject* row = Place(name, parent, {0.5f, 1}, {0, -y - TRAY / 2}, {width, TRAY});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = TRAY_GAP;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = Alignment::MiddleCenter;
    return row;
}

}  // namespace

std::unique_ptr<engine::Template> content::BoardViewTemplate() {
    auto t = std::make_unique<engine::Template>("BoardUI");
    SceneObject* root = t->root();
    engine::RectTransform* rr = root->rectTransform();
    rr->SetAnchors({0, 0}, {1, 1});
    rr->SetSizeDelta({0, 0});
    // Catches drops that miss every tile and tray.
    HitArea(root);
    auto* ui = root->AddComponent<BoardUI>();

    for (int i = 0; i < 9; ++i) {
        ui->slices9x9[static_cast<size_t>(i)].name = "sprites/slice9x9_" + std::to_string(i);
    }
    for (int i = 0; i < 4; ++i) {
        ui->slices4x4[static_cast<size_t>(i)].name = "sprites/slice4x4_" + std::to_string(i);
    }

    // Where each part sits is the view's to decide (BoardUI::Relayout), for
    // the window of the moment; the template gives their sizes and their
    // look at the reference size.
    // Top bar: back, title and timer, settings.
    SceneObject* top = Place("TopBar", root, {0.5f, 1}, {0, -62}, {540, 124});
    ui->topBar = top;
    ui->backButton =
        IconButton("BackButton", top, {0, 0.5f}, {52, 8}, 64, "sprites/icon_back", CREAM);
    ui->settingButton =
        IconButton("SettingButton", top, {1, 0.5f}, {-52, 8}, 64, "sprites/icon_settings", CREAM);
    // Beside the settings, level with the timer, below the title's line.
    ui->pauseButton =
        IconButton("PauseButton", top, {1, 0.5f}, {-120, -22}, 48, "sprites/icon_pause", CREAM);
    SceneObject* title = Place("Title", top, {0.5f, 0.5f}, {0, 28}, {300, 44});
    ui->titleText = Label(title, platform::Tr("Easy"), 34, CREAM);
    // The timer text and its pill are one element, hidden together at the win.
    SceneObject* timer = Place("Timer", top, {0.5f, 0.5f}, {0, -18}, {150, 40});
    Rounded(timer, 20, Color{0.23f, 0.16f, 0.10f, 0.55f});
    ui->timerText = Label(timer, "00:00:00", 24, CREAM);
    SceneObject* rank = Place("Rank", top, {0.5f, 0.5f}, {0, -50}, {200, 24});
    Label(rank, "", 18, CREAM);
    ui->rankGO = rank;

    // The board: box slices laid out by their own sizes, scaled as a whole
    // to the space the window leaves it.
    SceneObject* board = Place("Board", root, {0.5f, 0.5f}, {0, 44}, {BOARD_WIDTH, BOARD_HEIGHT});
    auto* grid = board->AddComponent<BoxGridLayout>();
    grid->spacing = {BOARD_GAP, BOARD_GAP};
    grid->childAlignment = Alignment::MiddleCenter;
    ui->boardGrid = grid;
    ui->boardContainer = board;

    // The controls beside the board, never on it: undo, redo and the notes
    // switch (the comforts add them), and the clear button at the row's end.
    SceneObject* controls =
        Place("Controls", root, {0.5f, 0}, {0, 266}, {BoardUI::CONTROLS_WIDTH, 72});
    ui->controlsGO = controls;
    SceneObject* clearHolder = Place("ClearHolder", controls, {1, 0.5f}, {-36, 0}, {72, 72});
    SceneObject* clear = Stretch("ClearButton", clearHolder);
    Rounded(clear, 36, TOMATO)->raycastTarget = true;
    Picture(Stretch("Icon", clear, 14), "sprites/icon_clear");
    ui->clearButton = clear->AddComponent<engine::Button>();

    // The trays, five over four.
    SceneObject* trays = Place("Trays", root, {0.5f, 0}, {0, 28 + TRAY + TRAY_GAP / 2},
                               {540, 2 * TRAY + TRAY_GAP + 8});
    ui->containersGO = trays;
    ui->containerRow1 = TrayRow("Row1", trays, 0, 5);
    ui->containerRow2 = TrayRow("Row2", trays, TRAY + TRAY_GAP, 4);

    // The templates the view copies; hidden by the view at creation.
    SceneObject* templates = Node("Templates", root);
    ui->sliceTemplate = MakeSlice(templates);
    ui->tileTemplate = MakeTile(templates);
    ui->pencilTemplate = MakePencil(templates);
    ui->containerTemplate = MakeTray(templates);
    AddBoardComforts(ui);
    AddBoardHint(ui);

    // Covers the board, the trays and the controls while the game is
    // paused, wholly, so that no tile shows through; the top bar (its pause
    // button) stays over it.
    SceneObject* paused = Stretch("PauseOverlay", root);
    auto* cover = paused->AddComponent<engine::Image>();
    cover->color = Color{0.23f, 0.16f, 0.10f, 1};
    SceneObject* pausedText = Place("Text", paused, {0.5f, 0.5f}, {0, 60}, {440, 60});
    Label(pausedText, platform::Tr("Paused"), 44, CREAM);
    ui->resumeButton = TextButton("ResumeButton", paused, {0.5f, 0.5f}, {0, -30}, {220, 72},
                                  platform::Tr("Resume"), CREAM, Color{0.23f, 0.16f, 0.10f, 1});
    ui->pauseOverlay = paused;
    return t;
}

engine::SceneObject* content::TrayTemplate(engine::SceneObject* parent) {
    return MakeTray(parent);
}
