// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/BoardComforts.h"

#include <algorithm>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "platform/Translate.h"
#include "puzzle/SudokuLogic.h"
#include "screens/board/TileView.h"
#include "screens/board/ToppingContainerView.h"

namespace {

// Draws the aids on top of a Sudoku board: matching toppings, digits, a preview of where a carried
// topping lands, button states and spoken labels. Attach looks up the scene parts of one board and
// caches them by tile; Show then stores a snapshot of the interface state and repaints everything
// from it and the game. Update repaints only the preview, because the pointer moves between two
// calls of Show. The game is read and never changed here. Attach has to come before Show, and
// Detach lets go of the board and the game.
bool Has(const std::vector<int32_t>& marks, int value) {
    return std::find(marks.begin(), marks.end(), value) != marks.end();
}

// A null root, a missing path and a missing component all give null, so a scene may leave out a
// part and the callers test the pointer before drawing.
template <class T>
T* FindIn(engine::SceneObject* root, std::string_view path) {
    engine::SceneObject* o = root != nullptr ? root->Find(path) : nullptr;
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

// "olive", "olive and pepper", "olive, pepper and ham".
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += i + 1 == names.size() ? platform::Tr(" and ") : ", ";
        }
        text += names[i];
    }
    return text;
}

// A linear search through the list, which the caller fetches once and can then ask about many
// tiles.
bool Lists(const std::vector<SudokuGame::Conflict>& conflicts, int x, int y) {
    return std::any_of(conflicts.begin(), conflicts.end(),
                       [&](const SudokuGame::Conflict& c) { return c.x == x && c.y == y; });
}

// x is the column and y the row, both counted from zero, while the text counts from one: x 0, y 2
// reads "row 3, column 1".
std::string Where(int x, int y) {
    return platform::Fill(platform::Tr("row %s, column %s"),
                          {std::to_string(y + 1), std::to_string(x + 1)});
}

}  // namespace

// Both ui and game must be set, as they are used at once. It may run again for another board: the
// caches are rebuilt and components added earlier are reused.
void BoardComforts::Attach(BoardUI* ui, std::shared_ptr<const SudokuGame> game,
                           std::vector<std::string> names) {
    _ui = ui;
    _game = std::move(game);
    _names = std::move(names);
    _width = _game->Width();
    _height = _game->Height();
    // Drops the selection and carried topping of the previous board, whose coordinates may not
    // exist on this one.
    _shown = {};

    _parts.assign(static_cast<size_t>(_width) * static_cast<size_t>(_height), {});
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileView* tile = ui->GetTileView(x, y);
            TileParts& parts = Parts(x, y);
            parts.same = tile->sceneObject()->Find("Same");
            parts.digit = FindIn<engine::Text>(tile->sceneObject(), "Icon/Digit/Text");
            parts.label = tile->sceneObject()->GetComponent<AccessibleLabel>();
            // Tiles can outlive one game, so a label already there is reused; adding one each time
            // would leave several on the same tile.
            if (!parts.label) {
                parts.label = tile->sceneObject()->AddComponent<AccessibleLabel>();
            }
            parts.label->role = AccessibleLabel::Role::Cell;
            parts.label->row = y;
            parts.label->column = x;
            for (const auto& pencil : tile->pencils) {
                // A missing pencil still adds a null entry to both lists, which keeps index m tied
                // to mark m + 1 in ShowHighlight and ShowDigits.
                engine::SceneObject* p = pencil ? pencil->sceneObject() : nullptr;
                parts.rings.emplace_back(p != nullptr ? p->Find("Ring") : nullptr);
                parts.markDigits.emplace_back(FindIn<engine::Text>(p, "Digit/Text"));
            }
        }
    }
    _trayDigits.clear();
    _trayLabels.clear();
    // Trays are numbered from 1, so tray id ends up at index id - 1 in both lists.
    for (int id = 1; id <= BoardUI::TRAYS; ++id) {
        engine::SceneObject* tray = ui->GetContainer(id)->sceneObject();
        _trayDigits.emplace_back(FindIn<engine::Text>(tray, "Digit/Text"));
        AccessibleLabel* label = tray->GetComponent<AccessibleLabel>();
        _trayLabels.emplace_back(label != nullptr ? label : tray->AddComponent<AccessibleLabel>());
    }
    if (ghost) {
        // The ghost is drawn right where the pointer is, so it must not catch the pointer's events
        // in place of the tile or tray beneath it.
        ghost->raycastTarget = false;
        ghost->sceneObject()->SetActive(false);
    }
    // An empty state never equals that of a board with tiles, so the next ShowLabels writes every
    // label.
    _labelState.clear();
    // Starts from what the board holds now, so the toppings of a loaded game are not announced as
    // freshly placed.
    _said.assign(_parts.size(), 0);
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            _said[Index(x, y)] = _game->Get(x, y);
        }
    }
    _announced = false;
    // The status label belongs to this object and not to a tile, so it is made once and kept from
    // board to board; only its text is cleared.
    if (!_news) {
        _news = sceneObject()->AddComponent<AccessibleLabel>();
        _news->role = AccessibleLabel::Role::Status;
    }
    _news->text.clear();
}

// The snapshot is stored even when nothing can be drawn. The steps below read it from _shown, as
// do Update and FloatLift later on.
void BoardComforts::Show(const Shown& shown) {
    _shown = shown;
    if (!Live()) {
        return;
    }
    ShowHighlight();
    ShowDigits();
    ShowGhost();
    ShowButtons();
    ShowLabels();
}

// Only the ghost is hidden; the other aids stay on the tiles as last drawn.
void BoardComforts::Detach() {
    _ui.reset();
    _game.reset();
    if (ghost) {
        ghost->sceneObject()->SetActive(false);
    }
}

// Follows the pointer between calls of Show, using the last snapshot. The ghost is also hidden
// here if the board goes away without Detach.
void BoardComforts::Update() {
    if (!Live()) {
        if (ghost) {
            ghost->sceneObject()->SetActive(false);
        }
        return;
    }
    ShowGhost();
}

// Gives the height of one tile on the screen, measured at tile (0, 0), or 0 when drag feedback is
// off for the kind of pointer in use.
float BoardComforts::FloatLift() const {
    if (!Live() || !_shown.settings.DragFeedbackFor(engine::Input::pointerIsTouch())) {
        return 0;
    }
    TileView* tile = _ui->GetTileView(0, 0);
    return tile != nullptr ? tile->rectTransform()->screenRect().height : 0;
}

bool BoardComforts::ghostShown() const {
    return ghost && ghost->sceneObject()->activeSelf();
}

// The coordinates must lie on the attached board. The result is null when the tile has no "Same"
// object.
engine::SceneObject* BoardComforts::SameGO(int x, int y) const {
    return _parts[Index(x, y)].same.get();
}

// Settles on one value to highlight, with 0 for none, then sets every tile and ring on or off, so
// nothing is left over from the previous value.
void BoardComforts::ShowHighlight() {
    const int carried = _shown.carried;
    const int sx = _shown.selectedX;
    const int sy = _shown.selectedY;
    int value = 0;
    if (_shown.settings.sameToppingHighlight && !_shown.won) {
        // A carried topping wins over the selection: carrying 3 with a 5 selected highlights the
        // 3s. With nothing carried the 5s light up, and an empty selected tile gives 0. A negative
        // sx means no selection and must not reach Get.
        value = carried != 0 ? carried : (sx >= 0 ? _game->Get(sx, sy) : 0);
    }
    _highlight = value;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileParts& parts = Parts(x, y);
            const int held = _game->Get(x, y);
            if (parts.same) {
                // The selected tile is left out of its own highlight, but only while nothing is
                // carried, since only then does the value come from it.
                const bool selected = carried == 0 && x == sx && y == sy;
                parts.same->SetActive(value != 0 && held == value && !selected);
            }
            const auto& marks = _game->GetPencils(x, y);
            for (size_t m = 0; m < parts.rings.size(); ++m) {
                if (parts.rings[m]) {
                    const int mark = static_cast<int>(m) + 1;
                    // Marks can remain under a placed topping, so a ring also needs the tile to be
                    // empty.
                    parts.rings[m]->SetActive(value != 0 && mark == value && held == 0 &&
                                              Has(marks, mark));
                }
            }
        }
    }
}

// Switches the holder around each digit and not the text itself, so whatever else the holder
// contains appears and vanishes with it.
void BoardComforts::ShowDigits() {
    const bool on = _shown.settings.toppingDigits;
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
                    // The same rule as for the rings: a mark's digit shows only on an empty tile
                    // that carries the mark.
                    const bool shown = on && held == 0 && Has(marks, static_cast<int>(m) + 1);
                    engine::SceneObject* holder = digit->sceneObject()->parent();
                    holder->SetActive(shown);
                    // The digit takes the mark's place rather than covering
                    // a speck of its picture.
                    if (auto* picture = holder->parent()->GetComponent<engine::Image>()) {
                        picture->SetEnabled(!shown);
                    }
                    if (shown) {
                        digit->text = std::to_string(m + 1);
                    }
                }
            }
        }
    }
    for (size_t i = 0; i < _trayDigits.size(); ++i) {
        if (_trayDigits[i]) {
            // A tray shows its digit whenever the setting is on, whatever the board holds.
            _trayDigits[i]->sceneObject()->parent()->SetActive(on);
            _trayDigits[i]->text = std::to_string(i + 1);
        }
    }
}

// Works out the landing place afresh on each call: the tile the drop would reach, or else the tray
// of the carried topping. _ghostX and _ghostY stay -1 unless a tile is found, and _ghostTray stays
// 0 unless the tray is used.
void BoardComforts::ShowGhost() {
    if (!ghost) {
        return;
    }
    const int carried = _shown.carried;
    _ghostX = _ghostY = -1;
    _ghostTray = 0;
    if (carried == 0 || !_shown.settings.DragFeedbackFor(engine::Input::pointerIsTouch())) {
        ghost->sceneObject()->SetActive(false);
        return;
    }
    const engine::Vector2 p = engine::Input::pointerPosition();
    engine::RectTransform* target = nullptr;
    for (int x = 0; x < _width && target == nullptr; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileView* tile = _ui->GetTileView(x, y);
            if (!tile->rectTransform()->screenRect().Contains(p)) {
                continue;
            }
            // Where the drop would land, by the same rule.
            const engine::Vector3 centre = tile->rectTransform()->position();
            int sideX = 0;
            int sideY = 0;
            // The offset of the pointer from the tile's centre tells towards which side the drop
            // leans, and DropTarget may then answer with another tile than the one under the
            // pointer.
            TileView::ReleaseSide(p - engine::Vector2{centre.x, centre.y}, sideX, sideY);
            if (const auto landing = _game->DropTarget(x, y, sideX, sideY)) {
                _ghostX = landing->x;
                _ghostY = landing->y;
                target = _ui->GetTileView(landing->x, landing->y)->rectTransform();
            }
            // Ends only the inner loop; the outer one stops through its test of target. If the
            // tile allows no landing, target stays null and the tray is used.
            break;
        }
    }
    if (target == nullptr) {
        _ghostTray = carried;
        target = _ui->GetContainer(carried)->rectTransform();
    }
    ghost->sprite = _ui->GetSprite(carried);
    const engine::Rect r = target->screenRect();
    // The shorter side keeps the ghost inside its target. With a target of 100 by 80 it is 72 wide
    // over a tile and 48 over a tray.
    const float side = std::min(r.width, r.height) * (_ghostTray != 0 ? 0.6f : 0.9f);
    const engine::Rect own = ghost->rectTransform()->screenRect();
    // A ghost without a width would make the division below meaningless, so its scale is then left
    // alone.
    if (own.width > 0) {
        const engine::Vector3 scale = ghost->rectTransform()->localScale();
        // Multiplies the present scale by wanted width over measured width: scale 1, 50 wide, with
        // 72 wanted, gives 1.44.
        const float s = scale.x * side / own.width;
        ghost->rectTransform()->SetLocalScale({s, s, 1});
    }
    const engine::Vector2 c = r.center();
    ghost->rectTransform()->SetPosition({c.x, c.y, 0});
    ghost->sceneObject()->SetActive(true);
}

// A won game hides the buttons, while an empty history only makes undo or redo unavailable. Each
// button may be absent from the scene.
void BoardComforts::ShowButtons() {
    const bool live = !_shown.won;
    if (undoButton) {
        undoButton->sceneObject()->SetActive(live);
        undoButton->SetAvailable(_shown.canUndo);
    }
    if (redoButton) {
        redoButton->sceneObject()->SetActive(live);
        redoButton->SetAvailable(_shown.canRedo);
    }
    if (notesButton) {
        notesButton->sceneObject()->SetActive(live && _shown.settings.tapToPlace);
    }
    if (notesOnGO) {
        notesOnGO->SetActive(_shown.notes);
    }
}

std::string BoardComforts::ToppingName(int value) const {
    // For a value of 0 this wraps to a huge index, which is harmless only because value >= 1 is
    // tested before the index is used.
    const auto i = static_cast<size_t>(value - 1);
    return value >= 1 && i < _names.size()
               ? _names[i]
               : platform::Fill(platform::Tr("topping %s"), {std::to_string(value)});
}

// Joins place and content, as in "row 3, column 1: olive, in conflict" or "row 1, column 2: empty,
// marks olive and ham". A given topping is called given even when it is in conflict.
std::string BoardComforts::TileLabel(int x, int y, bool conflict) const {
    const int value = _game->Get(x, y);
    std::string what;
    if (value != 0) {
        what = ToppingName(value);
        if (_game->IsClue(x, y)) {
            what = platform::Fill(platform::Tr("%s, given"), {what});
        } else if (conflict) {
            what = platform::Fill(platform::Tr("%s, in conflict"), {what});
        }
    } else {
        what = platform::Tr("empty");
        const auto& marks = _game->GetPencils(x, y);
        if (!marks.empty()) {
            std::vector<std::string> names;
            names.reserve(marks.size());
            for (int32_t m : marks) {
                names.push_back(ToppingName(m));
            }
            what = platform::Fill(
                platform::TrN("%s, mark %s", "%s, marks %s", static_cast<long>(marks.size())),
                {what, Listed(names)});
        }
    }
    return Where(x, y) + ": " + what;
}

// Updates the selection on every call but the texts only when the board has changed. Both ways out
// end in Announce.
void BoardComforts::ShowLabels() {
    const std::vector<SudokuGame::Conflict> conflicts = _game->GetConflicts();
    auto inConflict = [&](int x, int y) { return Lists(conflicts, x, y); };
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            if (AccessibleLabel* label = Parts(x, y).label.get()) {
                // The selection is not part of the state string below, so it has to be set before
                // the early return.
                label->selected = x == _shown.selectedX && y == _shown.selectedY;
            }
        }
    }
    // Rewritten only when what they say changes.
    std::string state;
    // Three characters for each tile without marks: value, conflict sign and comma, so 243 for a 9
    // by 9 board. Marks make the string grow beyond that.
    state.reserve(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 3);
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            // A 5 in conflict is written "5!," and an empty tile with marks 1 and 3 is "0 bd,".
            // The conflict sign is included because a tile's label can change when only another
            // tile was altered.
            state += static_cast<char>('0' + _game->Get(x, y));
            state += inConflict(x, y) ? '!' : ' ';
            for (int32_t m : _game->GetPencils(x, y)) {
                state += static_cast<char>('a' + m);
            }
            state += ',';
        }
    }
    if (state == _labelState) {
        // Still needed with an unchanged board, as the game may have been marked as won since the
        // last call.
        Announce();
        return;
    }
    _labelState = state;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            if (AccessibleLabel* label = Parts(x, y).label.get()) {
                label->text = TileLabel(x, y, inConflict(x, y));
            }
        }
    }
    const int max = _game->Logic()->MaxValue();
    for (int id = 1; id <= static_cast<int>(_trayLabels.size()); ++id) {
        if (AccessibleLabel* label = _trayLabels[static_cast<size_t>(id - 1)].get()) {
            // A full board holds each topping max times, so with a max of 9 and four placed, five
            // are left. Trays beyond max have no use on this board and get an empty text.
            const int left = max - _game->CountTile(id);
            label->text =
                id <= max
                    ? platform::Fill(platform::TrN("%s tray, %s left", "%s tray, %s left", left),
                                     {ToppingName(id), std::to_string(left)})
                    : "";
        }
    }
    Announce();
}

// Compares the board with _said, the values last reported, and updates it on the way, so a change
// is told once however often this runs.
void BoardComforts::Announce() {
    if (!_news) {
        return;
    }
    // What changed since the last time: the news of a placement (with a
    // conflict and the groups it completes) or of a topping taken off.
    std::vector<std::string> news;
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            // A reference, so the assignment at the end of the loop body records the new value in
            // _said.
            int& said = _said[Index(x, y)];
            const int value = _game->Get(x, y);
            if (value == said) {
                continue;
            }
            // Replacing a topping counts as a placement only: going from 3 to 5 announces the 5
            // and says nothing of the 3.
            if (value != 0) {
                std::string line = platform::Fill(platform::Tr("%s placed at %s"),
                                                  {ToppingName(value), Where(x, y)});
                const auto conflicts = _game->GetConflicts();
                const bool clash = Lists(conflicts, x, y);
                for (const SudokuGame::Conflict& c : conflicts) {
                    // Skips the tile itself and names the listed tiles that hold the same value. A
                    // tile that is not in the list names none.
                    if (clash && (c.x != x || c.y != y) && _game->Get(c.x, c.y) == value) {
                        line += ", " + platform::Fill(platform::Tr("in conflict with %s"),
                                                      {Where(c.x, c.y)});
                    }
                }
                if (!_game->GetCompletedGroup(x, y).empty()) {
                    line += ", " + platform::Tr("a group is complete");
                }
                news.push_back(line);
            } else if (said != 0) {
                news.push_back(platform::Fill(platform::Tr("%s taken off %s"),
                                              {ToppingName(said), Where(x, y)}));
            }
            said = value;
        }
    }
    // The win is announced once for each Attach, even though Show may report it many times.
    if (_shown.won && !_announced) {
        _announced = true;
        news.emplace_back(platform::Tr("The pizza is complete: you won!"));
    }
    // Without news the previous text stays, so a repaint does not wipe a message before it has
    // been read out.
    if (!news.empty()) {
        std::string text;
        for (const std::string& line : news) {
            text += (text.empty() ? "" : ". ") + line;
        }
        _news->text = text;
    }
}
