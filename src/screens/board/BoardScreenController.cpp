// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/BoardScreenController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/AudioManager.h"
#include "app/ContentStore.h"
#include "app/Routes.h"
#include "app/TemplateStore.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "platform/AppInfo.h"
#include "platform/PreferenceStore.h"
#include "platform/Translate.h"
#include "popups/Popup.h"
#include "puzzle/CustomPuzzle.h"
#include "puzzle/GameGrade.h"
#include "puzzle/Hint.h"
#include "puzzle/SudokuLogic.h"
#include "save/Flags.h"
#include "screens/board/ResultPopup.h"
#include "state/StateManager.h"
#include "stats/Analytics.h"
#include "toppings/TextUtility.h"
#include "toppings/ToppingState.h"
#include "toppings/Toppings.h"
#include "widgets/Confetti.h"

// Only the empty selection is set here, with -1 in both coordinates meaning that no tile is
// selected. The game, the view and the play session come with Initialize, which has to run before
// the handlers have a board to work on.
BoardScreenController::BoardScreenController(Services& services)
    : ScreenController(services), _selectedX(-1), _selectedY(-1) {}

// The floating topping hangs under the canvas and not under the board view, so it is destroyed
// here as well as in Dispose. A second ClearTopping finds nothing and does no harm.
BoardScreenController::~BoardScreenController() {
    ClearTopping();
}

bool BoardScreenController::Covered() const {
    return Popup::AnyShown(services());
}

bool BoardScreenController::clockRunning() const {
    // Time counts while the player can play: not paused, the window in
    // front, nothing over the board.
    return !disposed() && _running && !_paused && _ui && _ui->windowActive() && !Covered();
}

// The number serves two purposes: the highest value a tile can hold and how many tiles take each
// value. With a MaxValue of 9, trays 1 to 9 are in use and a tray is used up once nine of its
// topping are on the grid.
int BoardScreenController::MaxValue() const {
    return _game->Logic()->MaxValue();
}

// Builds the screen in a fixed order: game and session first, then the view and its tiles, then
// the store, and last the comforts and hint view, whose first showing reads the session, the
// settings and the selection set up before them.
void BoardScreenController::Initialize(const Args& args) {
    _game = args.game;
    _dailyDay = args.dailyDay;
    _custom = args.custom;
    const SudokuLogic& rules = *_game->Logic();
    _width = rules.Width();
    _height = rules.Height();

    // The daily's and a custom grid's history and hints are kept under their
    // own board key, apart from those of the mode they play at.
    _play = std::make_unique<PlaySession>(
        _game, services().preferences,
        _custom || _dailyDay ? std::optional<int32_t>(BoardKey()) : std::nullopt);
    // Read before the first ShowComforts below, which passes _settings on as they are and does not
    // read them itself.
    ReadSettings();
    _running = true;
    // Starts from the time already on the game, so a resumed grid goes on counting from where it
    // stood.
    _played = _game->Duration();

    _ui = ShowView<BoardUI>(services().store.boardUI.get(), {1, 0},
                            &services().content.gameBackground);
    AddBackdrop();
    _ui->SetupBoard(rules.Width(), rules.Height(), rules.BoxWidth(), rules.BoxHeight());
    _ui->SetDelegate(this);

    const bool tutorialSeen = state()->HasFlag(Flags::TUTORIAL_1);
    // The flag is set before the popup opens, and the earlier value kept in tutorialSeen decides
    // whether to show it, so a later board finds the flag set and opens without the tutorial.
    state()->SetFlag(Flags::TUTORIAL_1);
    if (!tutorialSeen) {
        Popup::Show(services(), services().store.tutorialPopup.get());
    }

    _ui->titleText->text = _dailyDay ? platform::Tr("Daily pizza")
                           : _custom ? platform::Tr("Custom pizza")
                                     : platform::Tr(_game->Mode()->name.c_str());

    OnClick(_ui->backButton.get(), [this] { HandleBackClick(); });
    OnClick(_ui->settingButton.get(), [this] { HandleSettingClick(); });
    OnClick(_ui->pauseButton.get(), [this] { TogglePause(); });
    OnClick(_ui->resumeButton.get(), [this] {
        if (_paused) {
            TogglePause();
        }
    });
    _ui->clearButton->onClick.AddListener(_ui->clearButton.get(),
                                          Guard([this] { HandleClearClick(); }));

    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            _ui->SetTile(x, y, _game->Get(x, y));
            TileView* tile = _ui->GetTileView(x, y);
            tile->SetPencils(_game->GetPencils(x, y));
            tile->normalGO->SetActive(!_game->IsClue(x, y));
        }
    }
    // A smaller grid leaves trays over: with a MaxValue of 6, trays 1 to 6 get their counts and
    // those from 7 up are switched off.
    for (int id = 1; id <= BoardUI::TRAYS; ++id) {
        if (id > MaxValue()) {
            _ui->GetContainer(id)->sceneObject()->SetActive(false);
        } else {
            ResetContainer(id);
        }
    }
    ResetConflicts();

    const int32_t key = BoardKey();
    const auto& boards = state()->board->model().boards;
    const auto stored = boards.find(key);
    // This compares the game handles and not the cells, so only the very game held in the store
    // under this key counts as resumed. Another game with the same content would be saved and
    // counted as a new start.
    if (stored != boards.end() && stored->second == _game) {
        // Resumed: the grid is already the one kept.
        state()->MarkBoardChanged();
    } else {
        // A new grid replaces the mode's earlier one in the store, and
        // counts as started in the same write.
        state()->SaveWith([this, key] {
            state()->board->SaveCurrentBoard(key, _game);
            if (_dailyDay) {
                state()->daily->SetBoardDay(_dailyDay);
            }
            state()->stats->CountStart(key);
        });
    }

    _ui->clearButton->sceneObject()->parent()->SetAsLastSibling();

    _comforts = _ui->sceneObject()->GetComponent<BoardComforts>();
    if (BoardComforts* comforts = _comforts.get()) {
        comforts->Attach(_ui.get(), _game, ToppingNames());
        if (PressButton* undo = comforts->undoButton.get()) {
            undo->onClick.AddListener(undo, Guard([this] { Undo(); }));
        }
        if (PressButton* redo = comforts->redoButton.get()) {
            redo->onClick.AddListener(redo, Guard([this] { Redo(); }));
        }
        if (PressButton* notes = comforts->notesButton.get()) {
            notes->onClick.AddListener(notes, Guard([this] { SetNotesMode(!_notes); }));
        }
    }
    _hintView = _ui->sceneObject()->GetComponent<HintView>();
    if (HintView* hint = _hintView.get(); hint != nullptr && hint->hintButton) {
        PressButton* button = hint->hintButton.get();
        button->onClick.AddListener(button, Guard([this] { HandleHintClick(); }));
        hint->SetShown(true);
        hint->ShowSentence({});
    }
    ShowHintButton();
    ShowComforts();
    // The cover goes over everything the view holds but its top bar, whose
    // pause button takes it off again.
    if (engine::SceneObject* cover = _ui->pauseOverlay.get()) {
        cover->SetAsLastSibling();
        cover->SetActive(false);
    }
    // The order of these sibling moves matters: the cover goes last first, then the top bar after
    // it, which leaves the bar above the cover and its pause button within reach.
    _ui->topBar->SetAsLastSibling();

    services().analytics.Track("Puzzle_Start", {{"difficulty", _game->Mode()->name}}, -1);
}

// The order matters: Release closes a step still held, so that the removal is part of the board
// which FlushBoard then writes. The floating topping and the comforts go after that, since neither
// changes the game.
void BoardScreenController::Dispose() {
    // A topping still carried off its tile: its removal is a step too.
    if (_play) {
        _play->Release();
    }
    // The last moves are not left waiting for the next second's write.
    if (StateManager* s = state()) {
        s->FlushBoard();
    }
    Confetti::StopShower();
    // A topping still carried would float over every later screen.
    ClearTopping();
    if (BoardComforts* comforts = _comforts.get()) {
        comforts->Detach();
    }
}

// An unconnected home route makes the button do nothing.
void BoardScreenController::HandleBackClick() {
    if (disposed()) {
        return;
    }
    if (services().routes.home) {
        services().routes.home();
    }
}

void BoardScreenController::HandleSettingClick() {
    if (disposed()) {
        return;
    }
    Popup::Show(services(), services().store.settingPopup.get());
}

void BoardScreenController::HandleClearClick() {
    if (disposed()) {
        return;
    }
    services().audio.PlaySound(services().content.buttonClip);
    Popup::Show(services(), services().store.clearPopup.get(), HandleTo<IClearPopupDelegate>(this));
}

// Runs the clock, picks up changed settings and moves the carried topping. Time is added up in
// _played as fractions of a second, while the game holds whole seconds: at 59.98 it still has 59,
// and the step to 60 is what marks the board as changed.
void BoardScreenController::HandleUpdate() {
    if (disposed() || !_running) {
        return;
    }
    if (clockRunning()) {
        if (const engine::Scene* scene = engine::Scene::Current()) {
            // A negative frame time counts as zero, so the play time cannot run backwards.
            _played += std::max(0.0f, scene->deltaTime());
        }
    }
    // Clamped before the conversion: a long game must not wrap the play
    // time negative.
    const double elapsed =
        std::clamp(_played, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max()));
    if (static_cast<int32_t>(elapsed) != _game->Duration()) {
        _game->SetDuration(static_cast<int32_t>(elapsed));
        // Saved with the moves, so that a crash cannot take play time off.
        state()->MarkBoardChanged();
    }
    _ui->timerText->text = TextUtility::TimeSpanText(_game->Duration());
    // The settings popup can change the comforts while the board is open. Comparing revisions
    // finds that out without reading the settings anew each frame.
    if (_settingsRevision != state()->comfortsRevision) {
        ReadSettings();
        ShowComforts();
    }
    PlaceFloatingTopping();
    // The instant win is a developer's shortcut, never there in a normal run.
    if (_ui->TakeWinKey() && platform::AppInfo::IsDevelopmentMode()) {
        Win();
        // Win does not refresh the comforts itself. Its callers do so afterwards, directly or
        // through their own caller, and this is the one place where no move handler is there to do
        // it.
        ShowComforts();
    }
}

void BoardScreenController::PlaceFloatingTopping() {
    if (engine::Image* topping = _topping.get()) {
        engine::Vector2 p = engine::Input::pointerPosition();
        // Lifted above a finger, which would hide it.
        if (const BoardComforts* comforts = _comforts.get()) {
            p.y += comforts->FloatLift();
        }
        topping->rectTransform()->SetPosition({p.x, p.y, 0});
    }
}

// Starts a drag from a tray. No step is held, because the grid has not changed yet; the topping
// becomes a move only if Place puts it on a tile.
void BoardScreenController::HandleDragToppingOffContainer(int id) {
    if (disposed() || !_running || _paused) {
        return;
    }
    DropHint();
    Deselect();
    // A used-up tray gives nothing. With a MaxValue of 9 and eight on the grid, the ninth can
    // still be taken.
    if (_game->CountTile(id) < MaxValue()) {
        // No tile of origin: a cancelled drag then has nothing to put back on the grid.
        _fromX = -1;
        _fromY = -1;
        CreateTopping(id, false);
        // Comes after CreateTopping, because ResetContainer counts the carried topping as used by
        // comparing the tray with _toppingId.
        ResetContainer(id);
        services().audio.PlaySound(services().content.pickupClip);
    }
    ShowComforts();
}

// Starts a drag from a tile. The lift is done on the game at once, but the session is held, so
// that lifting from one tile and landing on another make one step to undo instead of two.
void BoardScreenController::HandleDragToppingOffTile(int x, int y) {
    if (disposed() || !_running || _paused) {
        return;
    }
    DropHint();
    Deselect();
    const int id = _game->Get(x, y);
    if (id == 0) {
        ShowComforts();
        return;
    }
    // The step goes on until the topping lands.
    _play->Hold();
    const Step step = _play->Do(Move::Lift(x, y));
    // The lift changed nothing, so no topping is created, and the hold must be let go here because
    // no landing will follow to do it.
    if (step.empty()) {
        _play->Release();
    } else {
        state()->MarkBoardChanged();
        ShowStep(step);
        _fromX = x;
        _fromY = y;
        CreateTopping(id, true);
    }
    ResetContainer(id);
    services().audio.PlaySound(services().content.pickupClip);
    ShowComforts();
}

// The carried value is copied and the topping cleared before the move. Were _toppingId still set,
// ResetContainer would count the piece twice: with three on the grid before and four after, the
// tray would reckon five used.
void BoardScreenController::HandleDragToppingToTile(int x, int y, int offsetX, int offsetY) {
    if (disposed()) {
        return;
    }
    const int id = _toppingId;
    if (id == 0) {
        return;
    }
    ClearTopping();
    const auto target = _game->DropTarget(x, y, offsetX, offsetY);
    // Without a valid target the coordinates become -1 and Place makes no move. It still releases
    // the step and restores the tray, so a topping lifted from a tile ends up removed.
    Place(target ? target->x : -1, target ? target->y : -1, id);
    ShowComforts();
}

// The one way a topping lands, shared by drags, tray taps and number keys. A negative x means no
// target. The caller clears any carried topping first and calls ShowComforts afterwards; Win may
// have run in between, which callers can tell from _running.
void BoardScreenController::Place(int x, int y, int id) {
    const Step step =
        x >= 0 ? _play->Do(Move::Place(x, y, id, _settings.clearMarksOnPlace)) : Step{};
    // Let go after the placement, so that a lift held by HandleDragToppingOffTile joins it in one
    // step. This happens with an empty step too, or the session would stay held.
    _play->Release();
    if (!step.empty()) {
        state()->MarkBoardChanged();
        ShowStep(step);
        if (_game->IsFull() && _game->Valid()) {
            Win();
        } else {
            // Only a move that does not win plays this ripple over the completed groups; each tile
            // starts later the farther it is from the one just placed.
            for (const SudokuLogic::Tile& t : _game->GetCompletedGroup(x, y)) {
                _ui->ScaleAnimation(t.x, t.y, ScaleDelay(t.x, t.y, x, y));
            }
        }
    }
    // ShowStep has done this already for a real move. An empty step skips ShowStep, and the tray
    // still has to get back the topping that was in the hand.
    ResetContainer(id);
    services().audio.PlaySound(ResetConflicts() ? services().content.errorClip
                                                : services().content.dropOffClip);
}

void BoardScreenController::HandleDragToppingToContainer() {
    ReturnTopping();
}

// A drop on a tile or tray has already cleared _toppingId by now, and both branches then return
// without doing anything. What is left is a drag let go elsewhere, which goes back to its tray, or
// a cancelled one, which goes back to where it came from.
void BoardScreenController::HandleDrop() {
    // The end of every drag; a cancelled one never dropped anywhere.
    const engine::Scene* scene = _ui ? _ui->scene() : nullptr;
    if (scene != nullptr && scene->pointerCancelled()) {
        PutBackTopping();
        return;
    }
    ReturnTopping();
}

// Undoes a drag in progress, where ReturnTopping would make it a removal. It serves cancelled
// drags and the pause. Marks are not cleared by this placement, whatever the setting says, since
// the player has made no move.
void BoardScreenController::PutBackTopping() {
    if (disposed() || _toppingId == 0) {
        return;
    }
    const int id = _toppingId;
    ClearTopping();
    if (_fromX >= 0) {
        // On the tile it was lifted from, within the held step: Release
        // then finds the grid as it was and records nothing.
        const Step step = _play->Do(Move::Place(_fromX, _fromY, id, false));
        if (!step.empty()) {
            state()->MarkBoardChanged();
            ShowStep(step);
        }
    }
    _play->Release();
    _fromX = -1;
    _fromY = -1;
    ResetContainer(id);
    ResetConflicts();
    ShowComforts();
}

// Anchors from corner to corner with no extra size make the picture fill the view. As first
// sibling it lies behind the rest, and with raycastTarget off it takes no presses.
void BoardScreenController::AddBackdrop() {
    engine::SceneObject* view = _ui ? _ui->sceneObject() : nullptr;
    if (view == nullptr) {
        return;
    }
    engine::SceneObject* backdrop = engine::SceneObject::Create("Backdrop", view);
    backdrop->SetAsFirstSibling();
    engine::RectTransform* rect = backdrop->rectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* picture = backdrop->AddComponent<engine::Image>();
    picture->sprite = services().content.gameBackground.small;
    picture->color = services().content.gameBackground.tint;
    picture->raycastTarget = false;
}

void BoardScreenController::ReturnTopping() {
    if (disposed() || _toppingId == 0) {
        return;
    }
    const int id = _toppingId;
    ClearTopping();
    // A topping taken off a tile and put back in its tray: a removal.
    _play->Release();
    ResetContainer(id);
    services().audio.PlaySound(services().content.dropOffClip);
    ShowComforts();
}

// Clicks are ignored while a topping is carried, so that a drag cannot change the selection on its
// way.
void BoardScreenController::HandleTileClick(int x, int y) {
    if (disposed() || _toppingId != 0 || _paused) {
        return;
    }
    DropHint();
    Select(x, y);
    ShowComforts();
}

// A tray tap acts on the selected tile, so nothing happens without one. TapToPlace has the first
// say; what it leaves alone becomes a mark.
void BoardScreenController::HandleContainerClick(int id) {
    if (disposed() || _selectedX == -1 || _paused) {
        return;
    }
    DropHint();
    if (!TapToPlace(id)) {
        ToggleMark(id);
    }
    ShowComforts();
}

// Returns whether the tap has been dealt with, which is not the same as whether a topping was
// placed: a used-up tray returns true with no move, so that the tap does not turn into a mark.
bool BoardScreenController::TapToPlace(int id) {
    ReadSettings();
    if (!_settings.tapToPlace || _notes || !_running) {
        return false;
    }
    // Copied because Deselect sets both members to -1 before Place needs them.
    const int sx = _selectedX;
    const int sy = _selectedY;
    if (_game->Get(sx, sy) != 0) {
        // A filled tile: the tray tap goes on as a mark, which it refuses.
        return false;
    }
    if (_game->CountTile(id) >= MaxValue()) {
        return true;
    }
    // As a drag out of the tray onto the tile, then the tile kept selected
    // for the next tap.
    Deselect();
    services().audio.PlaySound(services().content.pickupClip);
    Place(sx, sy, id);
    // A winning move ends _running, and the finished grid then stays without a selection.
    if (_running) {
        Select(sx, sy);
    }
    return true;
}

// Needs a selected tile, which both callers check. An empty step leaves the board unmarked for
// saving, but the sound plays either way.
void BoardScreenController::ToggleMark(int id) {
    const int sx = _selectedX;
    const int sy = _selectedY;
    const Step step = _play->Do(Move::ToggleMark(sx, sy, id));
    if (!step.empty()) {
        state()->MarkBoardChanged();
        ShowStep(step);
    }
    services().audio.PlaySound(services().content.metallicClip);
}

// Refused while a topping is in the hand, because its lift may still be a held step that has not
// reached the history.
void BoardScreenController::Undo() {
    if (disposed() || !_running || _toppingId != 0 || _paused) {
        return;
    }
    DropHint();
    ShowHistoryStep(_play->Undo());
}

void BoardScreenController::Redo() {
    if (disposed() || !_running || _toppingId != 0 || _paused) {
        return;
    }
    DropHint();
    ShowHistoryStep(_play->Redo());
}

// Shared by undo and redo. Either may bring back a full and valid grid, so the win is checked here
// just as after a placement.
void BoardScreenController::ShowHistoryStep(const Step& step) {
    if (step.empty()) {
        return;
    }
    state()->MarkBoardChanged();
    ShowStep(step);
    if (_game->IsFull() && _game->Valid()) {
        Win();
    }
    ShowComforts();
}

void BoardScreenController::TogglePause() {
    if (disposed() || !_running) {
        return;
    }
    // A topping in the hand goes back where it came from: nothing moves
    // under the cover.
    PutBackTopping();
    _paused = !_paused;
    if (engine::SceneObject* cover = _ui->pauseOverlay.get()) {
        cover->SetActive(_paused);
    }
    services().audio.PlaySound(services().content.buttonClip);
}

// Returns true when the board has used the key up. The checks go from the strictest state down: a
// covered or finished board takes no key, a paused one takes only P, and then come the Ctrl
// shortcuts, the digits and the rest.
bool BoardScreenController::HandleKey(const engine::KeyEventData& key) {
    using engine::Key;
    // A popup over the board has the keys (its focus, its buttons); a won
    // grid has none left.
    if (disposed() || !_running || Covered()) {
        return false;
    }
    if (key.key == Key::P && !key.ctrl && !key.repeat) {
        TogglePause();
        return true;
    }
    if (_paused) {
        return false;
    }
    const bool digit = key.key >= Key::Digit1 && key.key <= Key::Digit9;
    // Ctrl with a digit passes through, as it sets a mark further down. Other Ctrl combinations
    // end here, so Ctrl with an arrow does not move the selection.
    if (key.ctrl && !digit) {
        if (key.key == Key::Z && !key.shift) {
            Undo();
            return true;
        }
        if ((key.key == Key::Z && key.shift) || key.key == Key::Y) {
            Redo();
            return true;
        }
        return false;
    }
    if (digit) {
        // Relies on the digit keys following one another in the enum: Digit7 less Digit0 gives 7.
        // A value above the grid's highest is left to others, such as 7 on a grid of six.
        const int id = static_cast<int>(key.key) - static_cast<int>(Key::Digit0);
        if (id > MaxValue()) {
            return false;
        }
        if (key.shift || key.ctrl || _notes || _keyNotes) {
            KeyMark(id);
        } else {
            KeyPlace(id);
        }
        return true;
    }
    switch (key.key) {
        case Key::Left:
            MoveSelection(-1, 0);
            return true;
        case Key::Right:
            MoveSelection(1, 0);
            return true;
        case Key::Up:
            MoveSelection(0, -1);
            return true;
        case Key::Down:
            MoveSelection(0, 1);
            return true;
        case Key::Backspace:
        case Key::Delete:
            KeyLift();
            return true;
        case Key::N:
            if (key.repeat) {
                return true;
            }
            // The notes mode belongs to tap to place, and SetNotesMode refuses to turn it on
            // without that setting. The keyboard then keeps a switch of its own, _keyNotes, which
            // ShowComforts does not pass on.
            if (_settings.tapToPlace) {
                SetNotesMode(!_notes);
            } else {
                _keyNotes = !_keyNotes;
            }
            return true;
        case Key::T:
            // Steps through the values and wraps: with a MaxValue of 9, 3 becomes 4 and 9 becomes
            // 1.
            _keyValue = _keyValue % MaxValue() + 1;
            return true;
        case Key::Enter:
        case Key::Space: {
            // A control the keyboard is on takes the press; else the tile.
            const engine::Scene* scene = engine::Scene::Current();
            if (scene != nullptr && scene->focus().focused() != nullptr &&
                scene->focus().ringShown()) {
                return false;
            }
            // A held key must not place or mark again and again. It still counts as used when a
            // tile is selected; without a selection it is left to others.
            if (key.repeat || _selectedX < 0) {
                return _selectedX >= 0;
            }
            if (_notes || _keyNotes) {
                KeyMark(_keyValue);
            } else {
                KeyPlace(_keyValue);
            }
            return true;
        }
        default:
            return false;
    }
}

// The first arrow press selects the tile at 0, 0 whatever its direction. After that the edges stop
// the selection: on a grid nine wide, going right from column 8 gives 9, clamped back to 8.
void BoardScreenController::MoveSelection(int dx, int dy) {
    if (_toppingId != 0) {
        return;
    }
    DropHint();
    // The tile is the keyboard's focus now, not a button.
    if (engine::Scene* scene = engine::Scene::Current()) {
        scene->focus().Clear();
    }
    if (_selectedX < 0) {
        Select(0, 0);
    } else {
        Select(std::clamp(_selectedX + dx, 0, _width - 1),
               std::clamp(_selectedY + dy, 0, _height - 1));
    }
    ShowComforts();
}

void BoardScreenController::KeyPlace(int id) {
    // Remembered before any check, so that Enter or Space uses this value next even if it could
    // not be placed now.
    _keyValue = id;
    if (_selectedX < 0 || _toppingId != 0) {
        return;
    }
    const int sx = _selectedX;
    const int sy = _selectedY;
    // A key does not replace a topping that is already there, nor place one from a used-up tray.
    // The sound is the only answer.
    if (_game->Get(sx, sy) != 0 || _game->CountTile(id) >= MaxValue()) {
        services().audio.PlaySound(services().content.metallicClip);
        return;
    }
    DropHint();
    Deselect();
    Place(sx, sy, id);
    if (_running) {
        Select(sx, sy);
    }
    ShowComforts();
}

void BoardScreenController::KeyMark(int id) {
    _keyValue = id;
    if (_selectedX < 0 || _toppingId != 0) {
        return;
    }
    DropHint();
    ToggleMark(id);
    Select(_selectedX, _selectedY);
    ShowComforts();
}

// Removes the selected topping in a single step, with no hold, as nothing is carried afterwards.
// Clues and empty tiles are left alone before the hint is dropped, so a useless press does not
// cost the player the hint on show.
void BoardScreenController::KeyLift() {
    if (_selectedX < 0 || _toppingId != 0) {
        return;
    }
    const int sx = _selectedX;
    const int sy = _selectedY;
    const int id = _game->Get(sx, sy);
    if (id == 0 || _game->IsClue(sx, sy)) {
        return;
    }
    DropHint();
    const Step step = _play->Do(Move::Lift(sx, sy));
    if (!step.empty()) {
        state()->MarkBoardChanged();
        ShowStep(step);
        ResetContainer(id);
        ResetConflicts();
        services().audio.PlaySound(services().content.dropOffClip);
    }
    Select(sx, sy);
    ShowComforts();
}

void BoardScreenController::SetNotesMode(bool on) {
    _notes = on && _settings.tapToPlace;
    ShowComforts();
}

// Works in two taps: the first shows a hint for free, the second applies it and pays. The coins
// are checked both times, so a hint the player cannot pay for is not shown either.
void BoardScreenController::HandleHintClick() {
    if (disposed() || !_running || _toppingId != 0 || _paused) {
        return;
    }
    if (state()->coin->GetCoins() < HINT_COST) {
        // The button says so already; the tap is heard, nothing else.
        services().audio.PlaySound(services().content.metallicClip);
        ShowHintButton();
        return;
    }
    services().audio.PlaySound(services().content.buttonClip);
    if (_hint) {
        ApplyHint();
    } else {
        ShowHint();
    }
    ShowComforts();
}

void BoardScreenController::ShowHint() {
    // When no hint is found, _hint stays empty, the outlines stay as they are and no coins are
    // taken.
    _hint = FindHint(*_game, ToppingNames(), _settings.clearMarksOnPlace);
    if (!_hint) {
        return;
    }
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            TileView* tile = _ui->GetTileView(x, y);
            const auto in = [x, y](const std::vector<SudokuLogic::Tile>& tiles) {
                return std::find(tiles.begin(), tiles.end(), SudokuLogic::Tile{x, y}) !=
                       tiles.end();
            };
            // A tile in both lists counts as pointed at, so it does not get two outlines. The
            // selected coordinates are left alone, which lets HideHint bring the selection back.
            const bool pointed = in(_hint->cells);
            const bool read = !pointed && in(_hint->area);
            tile->selectedGO->SetActive(pointed);
            tile->highlitGO->SetActive(read);
            tile->normalGO->SetActive(!pointed && !read && !_game->IsClue(x, y));
        }
    }
    if (HintView* view = _hintView.get()) {
        view->ShowSentence(_hint->sentence);
    }
    ShowHintButton();
}

// The key under which the grid is stored and its starts and hints are counted. Custom and daily
// grids have their own, so playing one does not overwrite the grid kept for the mode it is based
// on.
int32_t BoardScreenController::BoardKey() const {
    if (_custom) {
        return CustomState::BOARD_KEY;
    }
    return _dailyDay ? DailyState::BOARD_KEY : _game->Mode()->id;
}

void BoardScreenController::ApplyHint() {
    // Moved out first, which leaves _hint empty: HideHint then labels the button for a new hint,
    // and the DropHint inside Win has nothing left to do.
    const Hint hint = *std::exchange(_hint, std::nullopt);
    Step shown;
    {
        // The price, the moves and the count reach the store together.
        platform::PreferenceStore::Transaction write(services().preferences);
        if (!state()->coin->DecreaseCoin(HINT_COST)) {
            return;
        }
        // Held around all the moves, so that one undo takes the whole hint back. The joined step
        // gathers the changed cells for ShowStep.
        _play->Hold();
        for (const Move& move : hint.moves) {
            shown = JoinSteps(shown, _play->Do(move));
        }
        _play->Release();
        _play->CountHint();
        state()->stats->CountHint(BoardKey());
        state()->stats->Flush();
        state()->MarkBoardChanged();
        state()->FlushBoard();
    }
    HideHint();
    ShowStep(shown);
    if (_game->IsFull() && _game->Valid()) {
        Win();
    }
}

// Called before the grid or the selection changes, since a hint describes the board it was found
// on. _hint is emptied before HideHint, because ShowHintButton reads it to choose between the Hint
// and Apply texts.
void BoardScreenController::DropHint() {
    if (_hint) {
        _hint.reset();
        HideHint();
    }
}

void BoardScreenController::HideHint() {
    if (HintView* view = _hintView.get()) {
        view->ShowSentence({});
    }
    // The tiles lose the hint's outlines and show the selection again.
    if (_selectedX != -1) {
        Select(_selectedX, _selectedY);
    } else {
        Deselect();
    }
    ShowHintButton();
}

void BoardScreenController::ShowHintButton() {
    HintView* view = _hintView.get();
    if (view == nullptr) {
        return;
    }
    const std::string price = std::to_string(HINT_COST);
    if (state()->coin->GetCoins() < HINT_COST) {
        view->ShowButton(platform::Fill(platform::Tr("Need %s"), {price}), false);
    } else {
        view->ShowButton(
            platform::Fill(_hint ? platform::Tr("Apply %s") : platform::Tr("Hint %s"), {price}),
            true);
    }
}

// Only the coordinates of the changes are used; values and marks are read from the game. That is
// why the same code serves moves, undo and redo. The selection is drawn again last, as the tray
// overlays depend on the marks just changed.
void BoardScreenController::ShowStep(const Step& step) {
    // As the cells are now: after the step, or before it for an undo.
    for (const CellChange& change : step) {
        _ui->SetTile(change.x, change.y, _game->Get(change.x, change.y));
        _ui->GetTileView(change.x, change.y)->SetPencils(_game->GetPencils(change.x, change.y));
    }
    for (int id = 1; id <= MaxValue(); ++id) {
        ResetContainer(id);
    }
    ResetConflicts();
    if (_selectedX != -1) {
        Select(_selectedX, _selectedY);
    }
}

void BoardScreenController::ReadSettings() {
    if (_settingsRevision == state()->comfortsRevision) {
        return;
    }
    _settings = ComfortSettings::Read(*state());
    _settingsRevision = state()->comfortsRevision;
    // Keeps the rule of SetNotesMode when the setting is turned off during play: otherwise the
    // notes mode would stay on for a feature no longer in use.
    if (!_settings.tapToPlace) {
        _notes = false;
    }
}

// Hands over the whole state each time instead of single changes, so a handler calls it once,
// after its last change. A finished board is reported as won.
void BoardScreenController::ShowComforts() {
    BoardComforts* comforts = _comforts.get();
    if (comforts == nullptr || disposed()) {
        return;
    }
    BoardComforts::Shown shown;
    shown.settings = _settings;
    shown.carried = _toppingId;
    shown.selectedX = _selectedX;
    shown.selectedY = _selectedY;
    shown.canUndo = _play->history().CanUndo();
    shown.canRedo = _play->history().CanRedo();
    shown.notes = _notes;
    shown.won = !_running;
    comforts->Show(shown);
}

// The list starts at index 0 for value 1, and GetToppingId counts from 0 as well, hence value - 1.
// Without a topping state the names are plain numbered ones.
std::vector<std::string> BoardScreenController::ToppingNames() const {
    std::vector<std::string> names;
    const Services& s = services();
    for (int value = 1; value <= MaxValue(); ++value) {
        if (s.state.topping == nullptr) {
            names.push_back(platform::Fill(platform::Tr("topping %s"), {std::to_string(value)}));
        } else {
            names.push_back(platform::Tr(
                s.toppings.Get(s.state.topping->GetToppingId(value - 1)).name.c_str()));
        }
    }
    return names;
}

// Outlines the tile and highlights its row, column and box. Calling it again for the same tile is
// how other methods refresh the outlines and trays after a change.
void BoardScreenController::Select(int x, int y) {
    _selectedX = x;
    _selectedY = y;
    const std::vector<int32_t> marks = _game->GetPencils(x, y);
    const SudokuLogic& rules = *_game->Logic();
    const int bw = rules.BoxWidth();
    const int bh = rules.BoxHeight();
    for (int c = 0; c < _width; ++c) {
        for (int r = 0; r < _height; ++r) {
            const bool selected = c == x && r == y;
            const bool highlit =
                !selected && (c == x || r == y || (c / bw == x / bw && r / bh == y / bh));
            TileView* tile = _ui->GetTileView(c, r);
            tile->selectedGO->SetActive(selected);
            tile->highlitGO->SetActive(highlit);
            tile->normalGO->SetActive(!selected && !highlit);
        }
    }
    const bool filled = _game->Get(x, y) != 0;
    for (int id = 1; id <= MaxValue(); ++id) {
        const bool marked = std::find(marks.begin(), marks.end(), id) != marks.end();
        // The overlay sets apart the trays not marked on an empty tile. With marks 2 and 5, all
        // trays but 2 and 5 get it; with no marks, or on a filled tile, none does.
        if (marks.empty() || marked || filled) {
            _ui->GetContainer(id)->HideOverlay();
        } else {
            _ui->GetContainer(id)->ShowOverlay();
        }
    }
}

void BoardScreenController::Deselect() {
    _selectedX = -1;
    _selectedY = -1;
    for (int c = 0; c < _width; ++c) {
        for (int r = 0; r < _height; ++r) {
            TileView* tile = _ui->GetTileView(c, r);
            tile->selectedGO->SetActive(false);
            tile->highlitGO->SetActive(false);
            tile->normalGO->SetActive(!_game->IsClue(c, r));
        }
    }
    for (int id = 1; id <= MaxValue(); ++id) {
        _ui->GetContainer(id)->HideOverlay();
    }
}

// Clears all the conflict signs before setting the current ones, so that solved conflicts
// disappear. The result tells Place whether to play the error sound.
bool BoardScreenController::ResetConflicts() {
    for (const auto& tile : _ui->Tiles()) {
        tile->conflictGO->SetActive(false);
    }
    const std::vector<SudokuGame::Conflict> conflicts = _game->GetConflicts();
    for (const SudokuGame::Conflict& c : conflicts) {
        _ui->GetTileView(c.x, c.y)->conflictGO->SetActive(true);
    }
    return !conflicts.empty();
}

// Ends the play once; later calls return at the first check. Clearing _running first stops the
// clock and turns away drags and keys. The hint count is read before Finish closes the session.
void BoardScreenController::Win() {
    if (!_running) {
        return;
    }
    _running = false;
    DropHint();
    if (HintView* hint = _hintView.get()) {
        hint->SetShown(false);
    }
    const int32_t hints = _play->hintsUsed();
    // The grid is won: its history ends with it.
    _play->Finish();
    _ui->containersGO->SetActive(false);
    _ui->rankGO->SetActive(false);
    _ui->timerText->sceneObject()->SetActive(false);
    _ui->titleText->sceneObject()->SetActive(false);
    ResultPopup::Args args;
    args.modeId = _game->Mode()->id;
    args.duration = _game->Duration();
    args.hints = hints;
    args.grade = GradeTitle(GradeGame(*_game));
    args.dailyDay = _dailyDay;
    if (_custom) {
        args.customLine = CustomPuzzle::LineOf(*_game);
    }
    Popup::Show(services(), services().store.resultPopup.get(), args);
}

// A carried topping counts as used though it is not on the grid: with a MaxValue of 9, three
// placed and one in the hand, the tray shows 5. Call it after any change to the grid or to
// _toppingId.
void BoardScreenController::ResetContainer(int id) {
    const int used = _game->CountTile(id) + (id == _toppingId ? 1 : 0);
    ToppingContainerView* tray = _ui->GetContainer(id);
    tray->SetCount(MaxValue() - used);
    // Only a topping lifted from a tile turns its tray into a drop place, and this goes before the
    // complete icon.
    if (id == _toppingId && _showInbox) {
        tray->ShowDropIcon();
    } else if (used == MaxValue()) {
        tray->ShowCompleteIcon();
    } else {
        tray->HideIcon();
    }
}

void BoardScreenController::CreateTopping(int id, bool showInBox) {
    if (!_topping) {
        engine::SceneObject* piece = engine::Instantiate(services().store.topping->root(),
                                                         services().canvas->sceneObject(), true);
        piece->name = "FloatingTopping";
        piece->rectTransform()->SetLocalScale({2, 2, 2});
        piece->rectTransform()->SetLocalEulerAngles({0, 0, 15});
        _topping = piece->GetComponent<engine::Image>();
        // The drop must reach the tile or tray under the finger.
        _topping->raycastTarget = false;
        // Placed at the pointer at once, so that it does not wait at its starting position for the
        // next HandleUpdate.
        PlaceFloatingTopping();
    }
    _topping->sprite = _ui->GetSprite(id);
    _showInbox = showInBox;
    _toppingId = id;
}

// Resetting _toppingId is what ends the carrying for the other handlers: they test it, not the
// image, to tell whether a drag is going on.
void BoardScreenController::ClearTopping() {
    if (engine::Image* topping = _topping.get()) {
        engine::Destroy(topping->sceneObject());
    }
    _topping.reset();
    _toppingId = 0;
}

// Goes through the session like any other move. ShowStep then redraws the changed tiles, the
// trays, the conflicts and the selection.
void BoardScreenController::HandleConfirmClick() {
    if (disposed()) {
        return;
    }
    DropHint();
    ShowStep(_play->Do(Move::ClearGrid()));
    state()->MarkBoardChanged();
    ShowComforts();
}

void BoardScreenController::HandleNotesClick() {
    if (disposed()) {
        return;
    }
    DropHint();
    ShowStep(_play->Do(Move::ClearMarks()));
    state()->MarkBoardChanged();
    ShowComforts();
}

// The delay grows by a tenth of a second for each tile of straight-line distance: 3 across and 4
// down is a distance of 5, so 0.5. The source tile itself gets 0.
float BoardScreenController::ScaleDelay(int x, int y, int sourceX, int sourceY) {
    const int dx = x - sourceX;
    const int dy = y - sourceY;
    return 0.1f * std::sqrt(static_cast<float>(dx * dx + dy * dy));
}
