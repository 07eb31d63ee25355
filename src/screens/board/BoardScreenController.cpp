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
#include "popups/Popup.h"
#include "puzzle/SudokuLogic.h"
#include "save/Flags.h"
#include "screens/board/ResultPopup.h"
#include "state/StateManager.h"
#include "stats/Analytics.h"
#include "toppings/TextUtility.h"
#include "widgets/Confetti.h"

namespace {

double Now() {
    engine::Scene* scene = engine::Scene::Current();
    return scene != nullptr ? scene->time() : 0.0;
}

}  // namespace

BoardScreenController::BoardScreenController(Services& services)
    : ScreenController(services), _selectedX(-1), _selectedY(-1) {}

BoardScreenController::~BoardScreenController() {
    ClearTopping();
}

int BoardScreenController::MaxValue() const {
    return _game->Logic()->MaxValue();
}

void BoardScreenController::Initialize(const Args& args) {
    _game = args.game;
    const SudokuLogic& rules = *_game->Logic();
    _width = rules.Width();
    _height = rules.Height();

    _running = true;
    _startAt = Now() - _game->Duration();

    _ui = ShowView<BoardUI>(services().store.boardUI.get(), {1, 0},
                            &services().content.gameBackground);
    _ui->SetupBoard(rules.Width(), rules.Height(), rules.BoxWidth(), rules.BoxHeight());
    _ui->SetDelegate(this);

    const bool tutorialSeen = state()->HasFlag(Flags::TUTORIAL_1);
    state()->SetFlag(Flags::TUTORIAL_1);
    if (!tutorialSeen) {
        Popup::Show(services(), services().store.tutorialPopup.get());
    }

    _ui->titleText->text = _game->Mode()->name;

    OnClick(_ui->backButton.get(), [this] { HandleBackClick(); });
    OnClick(_ui->settingButton.get(), [this] { HandleSettingClick(); });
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
    for (int id = 1; id <= BoardUI::TRAYS; ++id) {
        if (id > MaxValue()) {
            _ui->GetContainer(id)->sceneObject()->SetActive(false);
        } else {
            ResetContainer(id);
        }
    }
    ResetConflicts();

    state()->board->SaveCurrentBoard(_game->Mode()->id, _game);
    // A new grid replaces the mode's earlier one in the store too.
    state()->MarkBoardChanged();

    _ui->clearButton->sceneObject()->parent()->SetAsLastSibling();

    _comforts = _ui->sceneObject()->GetComponent<BoardComforts>();
    if (BoardComforts* comforts = _comforts.get()) {
        comforts->Attach(this);
    }

    services().analytics.Track("Puzzle_Start", {{"difficulty", _game->Mode()->name}}, -1);
}

void BoardScreenController::Dispose() {
    // A topping still carried off its tile: its removal is a step too.
    if (BoardComforts* comforts = _comforts.get()) {
        comforts->Commit();
    }
    // The last moves are not left waiting for the next second's write.
    if (StateManager* s = state()) {
        s->FlushBoard();
    }
    Confetti::StopShower();
    // A topping still carried would float over every later screen.
    ClearTopping();
}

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

void BoardScreenController::HandleUpdate() {
    if (disposed() || !_running) {
        return;
    }
    // Clamped before the conversion: a clock far ahead must not wrap the
    // play time negative.
    const double elapsed =
        std::clamp(Now() - _startAt, 0.0, static_cast<double>(std::numeric_limits<int32_t>::max()));
    if (static_cast<int32_t>(elapsed) != _game->Duration()) {
        _game->SetDuration(static_cast<int32_t>(elapsed));
        // Saved with the moves, so that a crash cannot take play time off.
        state()->MarkBoardChanged();
    }
    _ui->timerText->text = TextUtility::TimeSpanText(_game->Duration());
    PlaceFloatingTopping();
    // The instant win is a developer's shortcut, never there in a normal run.
    if (_ui->TakeWinKey() && platform::AppInfo::IsDevelopmentMode()) {
        Win();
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

void BoardScreenController::HandleDragToppingOffContainer(int id) {
    if (disposed() || !_running) {
        return;
    }
    Deselect();
    if (_game->CountTile(id) < MaxValue()) {
        CreateTopping(id, false);
        ResetContainer(id);
        services().audio.PlaySound(services().content.pickupClip);
    }
}

void BoardScreenController::HandleDragToppingOffTile(int x, int y) {
    if (disposed() || !_running) {
        return;
    }
    Deselect();
    const int id = _game->Get(x, y);
    if (id == 0) {
        return;
    }
    if (_game->Set(x, y, 0)) {
        state()->MarkBoardChanged();
        _ui->SetTile(x, y, 0);
        CreateTopping(id, true);
    }
    ResetContainer(id);
    ResetConflicts();
    services().audio.PlaySound(services().content.pickupClip);
}

void BoardScreenController::HandleDragToppingToTile(int x, int y, int offsetX, int offsetY) {
    if (disposed()) {
        return;
    }
    const int id = _toppingId;
    if (id == 0) {
        return;
    }
    ClearTopping();

    int targetX = x;
    int targetY = y;
    if (_game->Get(x, y) != 0) {
        // Rows grow downwards, so a release above the tile (offsetY 1) aims
        // at the row before.
        const int nx = x + offsetX;
        const int ny = y - offsetY;
        if (nx >= 0 && nx < _width && ny >= 0 && ny < _height) {
            targetX = nx;
            targetY = ny;
        }
    }
    if (_game->Get(targetX, targetY) == 0 && _game->Set(targetX, targetY, id)) {
        state()->MarkBoardChanged();
        _ui->SetTile(targetX, targetY, id);
        if (_game->IsFull() && _game->Valid()) {
            Win();
        } else {
            for (const SudokuLogic::Tile& t : _game->GetCompletedGroup(targetX, targetY)) {
                _ui->ScaleAnimation(t.x, t.y, ScaleDelay(t.x, t.y, targetX, targetY));
            }
        }
    }
    ResetContainer(id);
    services().audio.PlaySound(ResetConflicts() ? services().content.errorClip
                                                : services().content.dropOffClip);
}

void BoardScreenController::HandleDragToppingToContainer() {
    ReturnTopping();
}

void BoardScreenController::HandleDrop() {
    ReturnTopping();
}

void BoardScreenController::ReturnTopping() {
    if (disposed() || _toppingId == 0) {
        return;
    }
    const int id = _toppingId;
    ClearTopping();
    ResetContainer(id);
    services().audio.PlaySound(services().content.dropOffClip);
}

void BoardScreenController::HandleTileClick(int x, int y) {
    if (disposed() || _toppingId != 0) {
        return;
    }
    Select(x, y);
}

void BoardScreenController::HandleContainerClick(int id) {
    if (disposed() || _selectedX == -1) {
        return;
    }
    if (BoardComforts* comforts = _comforts.get(); comforts && comforts->HandleContainerTap(id)) {
        return;
    }
    const int sx = _selectedX;
    const int sy = _selectedY;
    const auto& marks = _game->GetPencils(sx, sy);
    if (std::find(marks.begin(), marks.end(), id) != marks.end()) {
        _game->RemovePencil(sx, sy, id);
    } else if (!_game->AddPencil(sx, sy, id)) {
        services().audio.PlaySound(services().content.metallicClip);
        return;
    }
    state()->MarkBoardChanged();
    _ui->GetTileView(sx, sy)->SetPencils(_game->GetPencils(sx, sy));
    Select(sx, sy);
    services().audio.PlaySound(services().content.metallicClip);
}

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

void BoardScreenController::Win() {
    if (!_running) {
        return;
    }
    _running = false;
    _ui->containersGO->SetActive(false);
    _ui->rankGO->SetActive(false);
    _ui->timerText->sceneObject()->SetActive(false);
    _ui->titleText->sceneObject()->SetActive(false);
    ResultPopup::Args args;
    args.modeId = _game->Mode()->id;
    args.duration = _game->Duration();
    Popup::Show(services(), services().store.resultPopup.get(), args);
}

void BoardScreenController::ResetContainer(int id) {
    const int used = _game->CountTile(id) + (id == _toppingId ? 1 : 0);
    ToppingContainerView* tray = _ui->GetContainer(id);
    tray->SetCount(MaxValue() - used);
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
        PlaceFloatingTopping();
    }
    _topping->sprite = _ui->GetSprite(id);
    _showInbox = showInBox;
    _toppingId = id;
}

void BoardScreenController::ClearTopping() {
    if (engine::Image* topping = _topping.get()) {
        engine::Destroy(topping->sceneObject());
    }
    _topping.reset();
    _toppingId = 0;
}

void BoardScreenController::HandleConfirmClick() {
    if (disposed()) {
        return;
    }
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            if (_game->IsClue(x, y)) {
                continue;
            }
            _game->Set(x, y, 0);
            _game->ClearPencil(x, y);
            _ui->GetTileView(x, y)->SetPencils({});
            _ui->SetTile(x, y, 0);
        }
    }
    state()->MarkBoardChanged();
    for (int id = 1; id <= MaxValue(); ++id) {
        ResetContainer(id);
    }
    ResetConflicts();
}

void BoardScreenController::HandleNotesClick() {
    if (disposed()) {
        return;
    }
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            if (!_game->IsClue(x, y)) {
                _game->ClearPencil(x, y);
                _ui->GetTileView(x, y)->SetPencils({});
            }
        }
    }
    state()->MarkBoardChanged();
}

void BoardScreenController::Redraw() {
    if (disposed()) {
        return;
    }
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < _height; ++y) {
            _ui->SetTile(x, y, _game->Get(x, y));
            _ui->GetTileView(x, y)->SetPencils(_game->GetPencils(x, y));
        }
    }
    for (int id = 1; id <= MaxValue(); ++id) {
        ResetContainer(id);
    }
    ResetConflicts();
    if (_selectedX != -1) {
        Select(_selectedX, _selectedY);
    }
    state()->MarkBoardChanged();
    if (_running && _game->IsFull() && _game->Valid()) {
        Win();
    }
}

float BoardScreenController::ScaleDelay(int x, int y, int sourceX, int sourceY) {
    const int dx = x - sourceX;
    const int dy = y - sourceY;
    return 0.1f * std::sqrt(static_cast<float>(dx * dx + dy * dy));
}
