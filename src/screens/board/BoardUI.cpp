#include "screens/board/BoardUI.h"

#include <stdexcept>
#include <utility>

#include "app/Services.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "state/StateManager.h"
#include "toppings/Toppings.h"

void BoardUI::OnCreate() {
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
            grid->padding.top = i == 0 ? 16.0f : 2.0f;
            grid->padding.bottom = i == 2 ? 28.0f : 14.0f;
            grid->padding.left = j == 0 ? 24.0f : 6.0f;
            grid->padding.right = j == 2 ? 24.0f : 6.0f;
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

size_t BoardUI::Index(int x, int y) const {
    return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y);
}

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
    if (e.key == engine::Key::D && !e.repeat) {
        _winKey = true;
    }
}

bool BoardUI::TakeWinKey() {
    return std::exchange(_winKey, false);
}

void BoardUI::Update() {
    if (_delegate != nullptr) {
        _delegate->HandleUpdate();
    }
    _winKey = false;  // a key nobody asked for this frame is gone
}
