#include "screens/board/BoardComforts.h"

#include <algorithm>

#include "app/Services.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/SudokuLogic.h"
#include "screens/board/BoardScreenController.h"
#include "screens/board/BoardUI.h"
#include "screens/board/TileView.h"
#include "screens/board/ToppingContainerView.h"
#include "state/StateManager.h"
#include "toppings/ToppingState.h"
#include "toppings/Toppings.h"

namespace {

bool Has(const std::vector<int32_t>& marks, int value) {
    return std::find(marks.begin(), marks.end(), value) != marks.end();
}

std::string ToppingName(const BoardScreenController* controller, int value) {
    if (controller == nullptr || controller->state()->topping == nullptr) {
        return "topping " + std::to_string(value);
    }
    const Services& services = controller->services();
    return services.toppings.Get(services.state.topping->GetToppingId(value - 1)).name;
}

template <class T>
T* FindIn(engine::SceneObject* root, std::string_view path) {
    engine::SceneObject* o = root != nullptr ? root->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void BoardComforts::Attach(BoardScreenController* controller) {
    _controller = controller;
    _game = controller->game();
    _width = _game->Width();
    _height = _game->Height();
    _won = false;
    _notes = false;
    ReadSettings();
    _history = MoveHistory::Load(*_game);
    _last = MoveHistory::Capture(*_game);

    BoardUI* ui = controller->ui();
    _parts.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), {});
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileView* tile = ui->GetTileView(x, y);
            TileParts& parts = Parts(x, y);
            parts.same = tile->sceneObject()->Find("Same");
            parts.digit = FindIn<engine::Text>(tile->sceneObject(), "Icon/Digit/Text");
            parts.label = tile->sceneObject()->GetComponent<AccessibleLabel>();
            if (!parts.label) {
                parts.label = tile->sceneObject()->AddComponent<AccessibleLabel>();
            }
            for (const auto& pencil : tile->pencils) {
                engine::SceneObject* p = pencil ? pencil->sceneObject() : nullptr;
                parts.rings.emplace_back(p != nullptr ? p->Find("Ring") : nullptr);
                parts.markDigits.emplace_back(FindIn<engine::Text>(p, "Digit/Text"));
            }
        }
    }
    _trayDigits.clear();
    _trayLabels.clear();
    for (int id = 1; id <= BoardUI::TRAYS; ++id) {
        engine::SceneObject* tray = ui->GetContainer(id)->sceneObject();
        _trayDigits.emplace_back(FindIn<engine::Text>(tray, "Digit/Text"));
        AccessibleLabel* label = tray->GetComponent<AccessibleLabel>();
        _trayLabels.emplace_back(label != nullptr ? label : tray->AddComponent<AccessibleLabel>());
    }

    if (undoButton) {
        undoButton->onClick.AddListener(this, [this] { Undo(); });
    }
    if (redoButton) {
        redoButton->onClick.AddListener(this, [this] { Redo(); });
    }
    if (notesButton) {
        notesButton->onClick.AddListener(this, [this] { SetNotesMode(!_notes); });
    }
    if (ghost) {
        ghost->raycastTarget = false;
        ghost->sceneObject()->SetActive(false);
    }
    _labelState.clear();
    Update();
}

bool BoardComforts::Live() const {
    return _controller != nullptr && !_controller->disposed() && _game != nullptr;
}

void BoardComforts::ReadSettings() {
    StateManager* state = _controller != nullptr ? _controller->state() : nullptr;
    if (state != nullptr && _settingsRevision != state->comfortsRevision) {
        _settings = ComfortSettings::Read(*state);
        _settingsRevision = state->comfortsRevision;
        if (!_settings.tapToPlace) {
            _notes = false;
        }
    }
}

void BoardComforts::Commit() {
    if (_game == nullptr || _won) {
        return;
    }
    const MoveHistory::Cells now = MoveHistory::Capture(*_game);
    if (now != _last && _history.Record(_last, *_game)) {
        _history.Save(*_game);
    }
    _last = now;
}

void BoardComforts::RecordStep() {
    if (_controller->carriedValue() != 0) {
        // A topping in the hand: the step ends where it is dropped.
        return;
    }
    if (MoveHistory::Capture(*_game) == _last) {
        return;
    }
    if (_settings.clearMarksOnPlace) {
        ClearMarksOfPlacements(_last);
    }
    Commit();
}

void BoardComforts::ClearMarksOfPlacements(const MoveHistory::Cells& before) {
    const SudokuLogic& rules = *_game->Logic();
    const int bw = rules.BoxWidth();
    const int bh = rules.BoxHeight();
    bool changed = false;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            const int value = _game->Get(x, y);
            if (value == 0 || before[Index(x, y)].value == value) {
                continue;
            }
            // A topping newly on (x, y): its marks go from the tile's groups.
            for (int c = 0; c < _width; ++c) {
                for (int r = 0; r < _height; ++r) {
                    const bool peer = c == x || r == y || (c / bw == x / bw && r / bh == y / bh);
                    if (peer && Has(_game->GetPencils(c, r), value)) {
                        _game->RemovePencil(c, r, value);
                        changed = true;
                    }
                }
            }
        }
    }
    if (changed) {
        _controller->Redraw();
    }
}

void BoardComforts::Undo() {
    if (!Live() || !_controller->running() || _controller->carriedValue() != 0) {
        return;
    }
    Commit();
    AfterHistoryMove(_history.Undo(*_game));
}

void BoardComforts::Redo() {
    if (!Live() || !_controller->running() || _controller->carriedValue() != 0) {
        return;
    }
    Commit();
    AfterHistoryMove(_history.Redo(*_game));
}

void BoardComforts::AfterHistoryMove(const MoveHistory::Step& step) {
    if (step.empty()) {
        return;
    }
    _last = MoveHistory::Capture(*_game);
    _history.Save(*_game);
    // Redrawn without the pop: a group completed again is not new.
    _controller->Redraw();
    Update();
}

void BoardComforts::SetNotesMode(bool on) {
    _notes = on && _settings.tapToPlace;
    ShowButtons();
}

bool BoardComforts::HandleContainerTap(int id) {
    if (!Live()) {
        return false;
    }
    ReadSettings();
    if (!_settings.tapToPlace || _notes || !_controller->running()) {
        return false;
    }
    const int sx = _controller->selectedX();
    const int sy = _controller->selectedY();
    if (sx < 0 || _game->Get(sx, sy) != 0 || _game->IsClue(sx, sy)) {
        // A filled tile: the tray tap goes on as a mark, which it refuses.
        return false;
    }
    if (_game->CountTile(id) >= _game->Logic()->MaxValue()) {
        return true;
    }
    // The same as a drag out of the tray onto the tile, then the tile kept
    // selected for the next tap.
    _controller->HandleDragToppingOffContainer(id);
    _controller->HandleDragToppingToTile(sx, sy, 0, 0);
    if (_controller->running()) {
        _controller->HandleTileClick(sx, sy);
    }
    return true;
}

float BoardComforts::FloatLift() const {
    if (!_settings.DragFeedbackFor(engine::Input::pointerIsTouch()) || _controller == nullptr ||
        _controller->ui() == nullptr) {
        return 0;
    }
    TileView* tile = _controller->ui()->GetTileView(0, 0);
    return tile != nullptr ? tile->rectTransform()->screenRect().height : 0;
}

bool BoardComforts::ghostShown() const {
    return ghost && ghost->sceneObject()->activeSelf();
}

engine::SceneObject* BoardComforts::SameGO(int x, int y) const {
    return _parts[Index(x, y)].same.get();
}

void BoardComforts::Update() {
    if (!Live()) {
        if (ghost) {
            ghost->sceneObject()->SetActive(false);
        }
        return;
    }
    ReadSettings();
    if (!_controller->running()) {
        if (!_won) {
            // The grid is won: its history ends with it.
            _won = true;
            _history.Clear();
            MoveHistory::Delete(_game->Mode()->id);
        }
    } else {
        RecordStep();
    }
    ShowHighlight();
    ShowDigits();
    ShowGhost();
    ShowButtons();
    ShowLabels();
}

void BoardComforts::ShowHighlight() {
    const int carried = _controller->carriedValue();
    const int sx = _controller->selectedX();
    const int sy = _controller->selectedY();
    int value = 0;
    if (_settings.sameToppingHighlight && !_won) {
        value = carried != 0 ? carried : (sx >= 0 ? _game->Get(sx, sy) : 0);
    }
    _highlight = value;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileParts& parts = Parts(x, y);
            const int held = _game->Get(x, y);
            if (parts.same) {
                const bool selected = carried == 0 && x == sx && y == sy;
                parts.same->SetActive(value != 0 && held == value && !selected);
            }
            const auto& marks = _game->GetPencils(x, y);
            for (size_t m = 0; m < parts.rings.size(); ++m) {
                if (parts.rings[m]) {
                    const int mark = static_cast<int>(m) + 1;
                    parts.rings[m]->SetActive(value != 0 && mark == value && held == 0 &&
                                              Has(marks, mark));
                }
            }
        }
    }
}

void BoardComforts::ShowDigits() {
    const bool on = _settings.toppingDigits;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileParts& parts = Parts(x, y);
            const int held = _game->Get(x, y);
            if (parts.digit) {
                parts.digit->sceneObject()->parent()->SetActive(on && held != 0);
                if (on && held != 0) {
                    parts.digit->text = std::to_string(held);
                }
            }
            const auto& marks = _game->GetPencils(x, y);
            for (size_t m = 0; m < parts.markDigits.size(); ++m) {
                if (engine::Text* digit = parts.markDigits[m].get()) {
                    const bool shown = on && held == 0 && Has(marks, static_cast<int>(m) + 1);
                    digit->sceneObject()->parent()->SetActive(shown);
                    if (shown) {
                        digit->text = std::to_string(m + 1);
                    }
                }
            }
        }
    }
    for (size_t i = 0; i < _trayDigits.size(); ++i) {
        if (_trayDigits[i]) {
            _trayDigits[i]->sceneObject()->parent()->SetActive(on);
            _trayDigits[i]->text = std::to_string(i + 1);
        }
    }
}

void BoardComforts::ShowGhost() {
    if (!ghost) {
        return;
    }
    const int carried = _controller->carriedValue();
    _ghostX = _ghostY = -1;
    _ghostTray = 0;
    if (carried == 0 || !_settings.DragFeedbackFor(engine::Input::pointerIsTouch())) {
        ghost->sceneObject()->SetActive(false);
        return;
    }
    BoardUI* ui = _controller->ui();
    const engine::Vector2 p = engine::Input::pointerPosition();
    engine::RectTransform* target = nullptr;
    for (int x = 0; x < _width && target == nullptr; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileView* tile = ui->GetTileView(x, y);
            if (!tile->rectTransform()->screenRect().Contains(p)) {
                continue;
            }
            // The same choice as the drop: the tile, or past a filled one
            // its neighbour on the side of the pointer.
            int tx = x;
            int ty = y;
            if (_game->Get(x, y) != 0) {
                const engine::Vector3 centre = tile->rectTransform()->position();
                int ox = 0;
                int oy = 0;
                TileView::ReleaseSide(p - engine::Vector2{centre.x, centre.y}, ox, oy);
                if (x + ox >= 0 && x + ox < _width && y - oy >= 0 && y - oy < _height) {
                    tx = x + ox;
                    ty = y - oy;
                }
            }
            if (_game->Get(tx, ty) == 0 && !_game->IsClue(tx, ty)) {
                _ghostX = tx;
                _ghostY = ty;
                target = ui->GetTileView(tx, ty)->rectTransform();
            }
            break;
        }
    }
    if (target == nullptr) {
        _ghostTray = carried;
        target = ui->GetContainer(carried)->rectTransform();
    }
    ghost->sprite = ui->GetSprite(carried);
    const engine::Rect r = target->screenRect();
    const float side = std::min(r.width, r.height) * (_ghostTray != 0 ? 0.6f : 0.9f);
    const engine::Rect own = ghost->rectTransform()->screenRect();
    if (own.width > 0) {
        const engine::Vector3 scale = ghost->rectTransform()->localScale();
        const float s = scale.x * side / own.width;
        ghost->rectTransform()->SetLocalScale({s, s, 1});
    }
    const engine::Vector2 c = r.center();
    ghost->rectTransform()->SetPosition({c.x, c.y, 0});
    ghost->sceneObject()->SetActive(true);
}

void BoardComforts::ShowButtons() {
    const bool live = Live() && !_won;
    if (undoButton) {
        undoButton->sceneObject()->SetActive(live);
        if (auto* g = undoButton->topGraphic.get()) {
            g->color.a = _history.CanUndo() ? 1.0f : 0.45f;
        }
    }
    if (redoButton) {
        redoButton->sceneObject()->SetActive(live);
        if (auto* g = redoButton->topGraphic.get()) {
            g->color.a = _history.CanRedo() ? 1.0f : 0.45f;
        }
    }
    if (notesButton) {
        notesButton->sceneObject()->SetActive(live && _settings.tapToPlace);
    }
    if (notesOnGO) {
        notesOnGO->SetActive(_notes);
    }
}

std::string BoardComforts::TileLabel(int x, int y, int value, bool clue,
                                     const std::vector<int32_t>& marks) {
    std::string text = "row " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) + ": ";
    text += value != 0 ? ToppingName(_controller, value) + (clue ? " (given)" : "") : "empty";
    if (!marks.empty()) {
        text += "; marks: ";
        for (size_t i = 0; i < marks.size(); ++i) {
            text += (i > 0 ? ", " : "") + ToppingName(_controller, marks[i]);
        }
    }
    return text;
}

void BoardComforts::ShowLabels() {
    // Rewritten only when what they say changes.
    std::string state;
    state.reserve(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 3);
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            state += static_cast<char>('0' + _game->Get(x, y));
            for (int32_t m : _game->GetPencils(x, y)) {
                state += static_cast<char>('a' + m);
            }
            state += ',';
        }
    }
    if (state == _labelState) {
        return;
    }
    _labelState = state;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            if (AccessibleLabel* label = Parts(x, y).label.get()) {
                label->text =
                    TileLabel(x, y, _game->Get(x, y), _game->IsClue(x, y), _game->GetPencils(x, y));
            }
        }
    }
    const int max = _game->Logic()->MaxValue();
    for (int id = 1; id <= static_cast<int>(_trayLabels.size()); ++id) {
        if (AccessibleLabel* label = _trayLabels[static_cast<size_t>(id - 1)].get()) {
            label->text = id <= max ? ToppingName(_controller, id) + " tray, " +
                                          std::to_string(max - _game->CountTile(id)) + " left"
                                    : "";
        }
    }
}
