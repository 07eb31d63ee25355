// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/BoardUI.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/Services.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "state/StateManager.h"
#include "toppings/Toppings.h"

namespace {

// The paddings of the rim boxes, towards the crust, in UI units.
constexpr float RIM_TOP = 36;
constexpr float RIM_BOTTOM = 48;
constexpr float RIM_SIDE = 44;
// The board's size at scale 1 (three boxes of three 43-unit tiles, their
// paddings and the 6-unit gaps), and the parts around it, in UI units.
constexpr float BOX_TILES = 3 * 43;
constexpr float BOARD_WIDTH = 2 * (RIM_SIDE + 6 + BOX_TILES) + (6 + 6 + BOX_TILES) + 2 * 6;
constexpr float BOARD_HEIGHT =
    (RIM_TOP + 14 + BOX_TILES) + (2 + 14 + BOX_TILES) + (2 + RIM_BOTTOM + BOX_TILES) + 2 * 6;
constexpr float TOP_BAR = 124;
constexpr float TRAYS_HEIGHT = 198;
constexpr float TRAYS_WIDTH = 540;
constexpr float TRAYS_FOOT = 24;  // under the trays, above the window's edge
constexpr float CONTROLS_HEIGHT = 72;
constexpr float GAP = 8;
// The column beside a landscape board: room for the five trays of a row.
constexpr float PANEL_MIN = 500;
constexpr float PANEL_MAX = 600;

// Puts a part with its centre at `centre` (UI units from the view's
// bottom-left corner, y up) at `size`.
void PlaceAt(engine::SceneObject* o, engine::Vector2 centre, engine::Vector2 size) {
    engine::RectTransform* r = o->rectTransform();
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(centre);
}

}  // namespace

void BoardUI::Relayout() {
    const Services* s = services();
    engine::RectTransform* own = rectTransform();
    const engine::SceneObject* parentObject = sceneObject()->parent();
    if (s == nullptr || !s->canvas || parentObject == nullptr) {
        return;
    }
    const engine::Rect canvas = s->canvas->rect();
    // The board screen takes the whole window even where the other screens
    // keep to the large display's column: a landscape board needs the width.
    const engine::Rect column = parentObject->rectTransform()->rect();
    _laidOutFor = {canvas.width, canvas.height, column.width};
    own->SetSizeDelta({std::max(canvas.width - column.width, 0.0f), 0});
    const float w = canvas.width;
    const float h = canvas.height;

    // The two arrangements, each with the largest board it allows; the
    // window takes the one whose board is larger.
    const float below = TRAYS_FOOT + TRAYS_HEIGHT + GAP + CONTROLS_HEIGHT + GAP;
    const float portrait =
        std::min((w - 2 * GAP) / BOARD_WIDTH, (h - TOP_BAR - GAP - below) / BOARD_HEIGHT);
    const float landscape =
        std::min((h - 4 * GAP) / BOARD_HEIGHT, (w - 6 * GAP - PANEL_MIN) / BOARD_WIDTH);
    const engine::Vector2 traysSize{TRAYS_WIDTH, TRAYS_HEIGHT};
    const engine::Vector2 controlsSize{CONTROLS_WIDTH, CONTROLS_HEIGHT};
    if (portrait >= landscape || landscape <= 0) {
        _boardScale = std::max(portrait, 0.1f);
        const float boardBottom = below;
        const float boardTop = h - TOP_BAR - GAP;
        PlaceAt(topBar.get(), {w / 2, h - TOP_BAR / 2}, {std::min(w, PANEL_MAX), TOP_BAR});
        PlaceAt(boardContainer.get(), {w / 2, (boardBottom + boardTop) / 2},
                {BOARD_WIDTH, BOARD_HEIGHT});
        PlaceAt(controlsGO.get(), {w / 2, below - GAP - CONTROLS_HEIGHT / 2}, controlsSize);
        PlaceAt(containersGO.get(), {w / 2, TRAYS_FOOT + TRAYS_HEIGHT / 2}, traysSize);
    } else {
        // Board on the left, the title, controls and trays in a column on
        // its right; the two centred together in the window.
        _boardScale = landscape;
        const float board = BOARD_WIDTH * landscape;
        const float panel = std::min(PANEL_MAX, w - 6 * GAP - board);
        const float left = (w - board - 2 * GAP - panel) / 2;
        const float panelCentre = left + board + 2 * GAP + panel / 2;
        PlaceAt(boardContainer.get(), {left + board / 2, h / 2}, {BOARD_WIDTH, BOARD_HEIGHT});
        PlaceAt(topBar.get(), {panelCentre, h - TOP_BAR / 2}, {panel, TOP_BAR});
        // The controls over the trays, the two centred in the height the
        // top bar leaves.
        const float block = CONTROLS_HEIGHT + 3 * GAP + TRAYS_HEIGHT;
        const float foot = std::max(TRAYS_FOOT, (h - TOP_BAR - block) / 2);
        PlaceAt(containersGO.get(), {panelCentre, foot + TRAYS_HEIGHT / 2}, traysSize);
        PlaceAt(controlsGO.get(),
                {panelCentre, foot + TRAYS_HEIGHT + 3 * GAP + CONTROLS_HEIGHT / 2}, controlsSize);
    }
    boardContainer->rectTransform()->SetLocalScale({_boardScale, _boardScale, 1});
}

void BoardUI::OnCreate() {
    Relayout();
    rankGO->SetActive(false);
    sliceTemplate->SetActive(false);
    tileTemplate->SetActive(false);
    pencilTemplate->SetActive(false);
    containerTemplate->SetActive(false);

    for (int i = 0; i < TRAYS; ++i) {
        const int id = i + 1;
        engine::SceneObject* tray = engine::Instantiate(
            containerTemplate.get(), i < 5 ? containerRow1.get() : containerRow2.get(), false);
        tray->SetActive(true);
        tray->name = "Tray " + std::to_string(id);
        ToppingContainerView* view = tray->GetComponent<ToppingContainerView>();
        _containers[static_cast<size_t>(i)] = view;
        view->Setup(GetSprite(id));
        view->HideIcon();
        view->HideOverlay();
        // The delegate of the moment of the click: the controller sets it
        // after the trays exist.
        view->button->onClick.AddListener(this, [this, id] {
            if (_delegate != nullptr) {
                _delegate->HandleContainerClick(id);
            }
        });
    }
}

// Listeners are added to the trays and tiles that exist now, so tiles built later would not report
// drags. The lambdas hold del itself and call it untested: it must not be null and must live as
// long as a drag can report.
void BoardUI::SetDelegate(IBoardUIDelegate* del) {
    _delegate = del;
    for (int id = 1; id <= TRAYS; ++id) {
        ToppingContainerView* tray = GetContainer(id);
        tray->onBeginDrag.AddListener(this, [del, id] { del->HandleDragToppingOffContainer(id); });
        tray->onDrop.AddListener(this, [del] { del->HandleDragToppingToContainer(); });
        tray->onEndDrag.AddListener(this, [del] { del->HandleDrop(); });
    }
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileView* tile = GetTileView(x, y);
            tile->onBeginDrag.AddListener(this,
                                          [del, x, y] { del->HandleDragToppingOffTile(x, y); });
            tile->onDrop.AddListener(this, [del, x, y](int offsetX, int offsetY) {
                del->HandleDragToppingToTile(x, y, offsetX, offsetY);
            });
            tile->onEndDrag.AddListener(this, [del] { del->HandleDrop(); });
        }
    }
}

void BoardUI::SetupBoard(int width, int height, int boxWidth, int boxHeight) {
    _width = width;
    _height = height;
    _grid.assign(static_cast<size_t>(width) * static_cast<size_t>(height), nullptr);
    _tiles.clear();
    const int n = boxWidth > 0 ? width / boxWidth : 0;
    boardGrid->columnCount = n;
    if (n <= 0) {
        return;
    }
    const int b = boxWidth;
    const float cellX = 3.0f / static_cast<float>(boxWidth) * 43.0f;
    const float cellY = 3.0f / static_cast<float>(boxHeight) * 43.0f;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int slice9 = 3 * i + j;
            const int slice4 = 2 * i + j;
            engine::SceneObject* slice =
                engine::Instantiate(sliceTemplate.get(), boardContainer.get(), false);
            slice->SetActive(true);
            slice->name = "Box " + std::to_string(i * n + j);
            slice->GetComponent<engine::Image>()->sprite =
                width == 9 ? slices9x9.at(static_cast<size_t>(slice9))
                           : slices4x4.at(static_cast<size_t>(slice4));
            auto* grid = slice->GetComponent<engine::GridLayoutGroup>();
            // The rim boxes keep their outer tiles off the crust: the
            // pizza's corners are round, so the corner tiles need the
            // most room.
            grid->padding.top = i == 0 ? RIM_TOP : 2.0f;
            grid->padding.bottom = i == n - 1 ? RIM_BOTTOM : 14.0f;
            grid->padding.left = j == 0 ? RIM_SIDE : 6.0f;
            grid->padding.right = j == n - 1 ? RIM_SIDE : 6.0f;
            grid->cellSize = {cellX, cellY};
            grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = boxWidth;
            // The slice takes the size of its tiles and paddings, so that the
            // rim boxes are wider and the pizza joins.
            slice->rectTransform()->SetSizeDelta(
                {grid->padding.left + grid->padding.right + cellX * static_cast<float>(b),
                 grid->padding.top + grid->padding.bottom + cellY * static_cast<float>(b)});

            for (int k = 0; k < b; ++k) {
                for (int l = 0; l < b; ++l) {
                    const int x = j * b + l;
                    const int y = i * b + k;
                    engine::SceneObject* tileObject =
                        engine::Instantiate(tileTemplate.get(), slice, false);
                    tileObject->SetActive(true);
                    tileObject->name = "Tile " + std::to_string(x) + "," + std::to_string(y);
                    TileView* tile = tileObject->GetComponent<TileView>();
                    _grid[Index(x, y)] = tile;
                    _tiles.emplace_back(tile);
                    // The marks sit in a grid of the box's shape: three by
                    // three on 9x9, two by two on the tutorial board.
                    if (auto* marks =
                            tile->pencilContainer->GetComponent<engine::GridLayoutGroup>()) {
                        const engine::Rect area = tile->pencilContainer->rectTransform()->rect();
                        const float inset =
                            tileTemplate->rectTransform()->sizeDelta().x - area.width;
                        marks->cellSize = {(cellX - inset) / static_cast<float>(boxWidth),
                                           (cellY - inset) / static_cast<float>(boxHeight)};
                        marks->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
                        marks->constraintCount = boxWidth;
                    }
                    for (int m = 0; m < boxWidth * boxHeight && m < 9; ++m) {
                        engine::SceneObject* pencil = engine::Instantiate(
                            pencilTemplate.get(), tile->pencilContainer.get(), false);
                        pencil->SetActive(true);
                        pencil->name = "Pencil " + std::to_string(m + 1);
                        auto* image = pencil->GetComponent<engine::Image>();
                        tile->pencils[static_cast<size_t>(m)] = image;
                        image->sprite = GetSprite(m + 1);
                        image->color = engine::Color::Clear();
                    }
                    tile->selectedGO->SetActive(false);
                    tile->highlitGO->SetActive(false);
                    tile->conflictGO->SetActive(false);
                    tile->normalGO->SetActive(true);
                    tile->button->onClick.AddListener(this, [this, x, y] {
                        if (_delegate != nullptr) {
                            _delegate->HandleTileClick(x, y);
                        }
                    });
                }
            }
        }
    }
}

// Zero is handled apart because GetSprite subtracts 1 and would ask for topping slot -1. Marks are
// cleared in both cases, so pencils have to be set after this call.
void BoardUI::SetTile(int x, int y, int id) {
    TileView* tile = GetTileView(x, y);
    if (id != 0) {
        tile->icon->sprite = GetSprite(id);
        tile->icon->color = engine::Color::White();
    } else {
        tile->icon->sprite = {};
        tile->icon->color = engine::Color::Clear();
    }
    tile->ClearPencils();
}

void BoardUI::ScaleAnimation(int x, int y, float delay) {
    GetTileView(x, y)->ScaleAnimation(delay);
}

// Stores column by column: on a board 9 high, tile 7,3 is at 7 * 9 + 3 = 66. A y of 9 in column 0
// would land on tile 1,0, which is why GetTileView tests both coordinates first.
size_t BoardUI::Index(int x, int y) const {
    return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y);
}

// Ids count from 1 and slots from 0, so tray 9 is in slot 8. The slots are filled by OnCreate.
ToppingContainerView* BoardUI::GetContainer(int id) const {
    if (id < 1 || id > TRAYS) {
        throw std::out_of_range("no tray of value " + std::to_string(id));
    }
    return _containers[static_cast<size_t>(id - 1)].get();
}

TileView* BoardUI::GetTileView(int x, int y) const {
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        throw std::out_of_range("no tile at " + std::to_string(x) + "," + std::to_string(y));
    }
    return _grid[Index(x, y)].get();
}

engine::Sprite BoardUI::GetSprite(int id) const {
    const int32_t topping = services()->state.topping->GetToppingId(id - 1);
    return engine::Sprite{"sprites/" + services()->toppings.Get(topping).sprite};
}

void BoardUI::OnDrop(const engine::PointerEventData&) {
    if (_delegate != nullptr) {
        _delegate->HandleDrop();
    }
}

void BoardUI::OnKeyDown(const engine::KeyEventData& e) {
    if (e.key == engine::Key::D && !e.repeat && !e.ctrl && !e.shift) {
        _winKey = true;
    }
    if (_delegate != nullptr && _delegate->HandleKey(e)) {
        e.Use();
    }
}

// Reads and resets in one step; a second call gets false until the next press.
bool BoardUI::TakeWinKey() {
    return std::exchange(_winKey, false);
}

void BoardUI::Update() {
    // The canvas, or the column the game keeps on a large display (fitted
    // to the canvas after this view's frame), may have changed size.
    const Services* s = services();
    const engine::SceneObject* parentObject = sceneObject()->parent();
    if (s != nullptr && s->canvas && parentObject != nullptr) {
        const engine::Rect canvas = s->canvas->rect();
        const engine::Rect column = parentObject->rectTransform()->rect();
        if (canvas.width != _laidOutFor.x || canvas.height != _laidOutFor.y ||
            column.width != _laidOutFor.z) {
            Relayout();
        }
    }
    if (_delegate != nullptr) {
        _delegate->HandleUpdate();
    }
    _winKey = false;  // a key nobody asked for this frame is gone
}
