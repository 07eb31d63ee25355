// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/CustomScreenController.h"

#include <algorithm>
#include <cctype>

#include "app/ContentStore.h"
#include "app/Routes.h"
#include "app/TemplateStore.h"
#include "platform/Clipboard.h"
#include "platform/Translate.h"
#include "popups/DiscardPopup.h"
#include "popups/Popup.h"
#include "puzzle/SudokuGame.h"
#include "state/StateManager.h"
#include "stats/Analytics.h"
#include "toppings/Toppings.h"

namespace {

// Runs the screen on which the player enters a puzzle of their own. Taps, keys and pasted text all
// end up in _values, from which the toppings are drawn; _clashes and _selected only decide the
// colours of the tile faces. A check turns _values into a line, has CustomPuzzle judge it, and
// then names the problem, asks through the discard popup or goes on to Play. The key and clipboard
// callbacks hold a handle to the controller and look it up first, because they can fire after it
// is gone.
constexpr engine::Color FACE{0.965f, 0.863f, 0.753f, 1};         // dough
constexpr engine::Color SELECTED{1.0f, 0.835f, 0.31f, 1};        // cheese
constexpr engine::Color CLASH{1.0f, 0.702f, 0.655f, 1};          // light tomato
constexpr engine::Color MESSAGE_INK{0.227f, 0.133f, 0.078f, 1};  // ink
constexpr engine::Color PROBLEM_INK{0.639f, 0.141f, 0.129f, 1};  // dark tomato

int DigitOf(engine::Key key) {
    // Counts on Digit0 to Digit9 being consecutive: Digit7 gives 7. Other keys give -1, which
    // HandleKey takes as no digit.
    const int digit = static_cast<int>(key) - static_cast<int>(engine::Key::Digit0);
    return digit >= 0 && digit <= 9 ? digit : -1;
}

bool IsTile(char c) {
    return c == '.' || (c >= '0' && c <= '9');
}

// The player's yes to throwing the custom grid in progress away for the
// checked puzzle. The discard popup keeps it, so it holds what it needs.
class Replacement final : public IDiscardPopupDelegate {
  public:
    Replacement(Services& services, CustomPuzzle::Checked checked)
        : _services(services), _checked(std::move(checked)) {}
    // Play is static and gets everything from the members here, so the answer does not depend on
    // the screen's controller.
    void HandleConfirmClick() override { CustomScreenController::Play(_services, _checked); }

  private:
    // The popup that keeps this lives no longer than the game.
    Services& _services;
    // A copy, because the result in HandleCheckClick is a local that is gone when the player
    // answers.
    CustomPuzzle::Checked _checked;
};

}  // namespace

void CustomScreenController::Initialize(const Args& args) {
    Services& s = services();
    _ui = ShowView<CustomUI>(s.store.customUI.get(), {1, 0}, &s.content.menuBackground);
    if (!_ui) {
        return;
    }
    CustomUI& ui = *_ui;
    OnClick(ui.backButton.get(), [this] { HandleBackClick(); });
    OnClick(ui.pasteButton.get(), [this] { HandlePasteClick(); });
    OnClick(ui.clearButton.get(), [this] { HandleClearClick(); });
    OnClick(ui.checkButton.get(), [this] { HandleCheckClick(); });
    // Without a clipboard (headless) there is nothing to paste from.
    if (PressButton* paste = ui.pasteButton.get(); paste != nullptr) {
        paste->sceneObject()->SetActive(platform::Clipboard::Current() != nullptr);
    }
    for (size_t i = 0; i < ui.tiles.size(); ++i) {
        if (engine::Button* tile = ui.tiles[i].get()) {
            tile->onClick.AddListener(tile,
                                      Guard([this, i] { HandleTileClick(static_cast<int>(i)); }));
        }
    }
    for (size_t i = 0; i < ui.picks.size(); ++i) {
        // Pick 0 carries topping value 1 and pick 8 carries 9; a pick after those carries 0, which
        // empties the tile.
        const int value = i < CustomUI::SIZE ? static_cast<int>(i) + 1 : 0;
        if (engine::Button* pick = ui.picks[i].get()) {
            pick->onClick.AddListener(pick, Guard([this, value] { HandlePick(value); }));
        }
        if (i < ui.pickToppings.size()) {
            if (engine::Image* image = ui.pickToppings[i].get()) {
                // Values count from 1 and topping places from 0, hence the minus one here and in
                // ShowTile.
                const int32_t topping = s.state.topping->GetToppingId(value - 1);
                image->sprite = engine::Sprite{"sprites/" + s.toppings.Get(topping).sprite};
            }
        }
    }
    ui.onKey = [self = HandleTo(this)](const engine::KeyEventData& key) {
        if (CustomScreenController* controller = self.get()) {
            controller->HandleKey(key);
        }
    };
    if (platform::Clipboard* clipboard = platform::Clipboard::Current()) {
        // The clipboard is not owned by this screen, so Dispose has to take this listener off
        // again.
        clipboard->OnPaste([self = HandleTo(this)](const std::string& text) {
            if (CustomScreenController* controller = self.get()) {
                controller->TakePasted(text);
            }
        });
    }

    SetMessage(platform::Tr("Tap a tile, then a topping; or paste a line of 81 digits."), false);
    // A line brought along wins over the grid in progress, which is then not read into the board.
    if (args.line) {
        // Filled before the check, unlike in ReadText, so a line that is too short still leaves
        // its tiles: "53..7" sets the first five to 5, 3, empty, empty, 7.
        FillFrom(*args.line);
        const CustomPuzzle::Checked checked = CustomPuzzle::Check(*args.line);
        if (checked.problem) {
            SetMessage(checked.message, true);
            if (checked.problem == CustomPuzzle::Problem::Clash) {
                // Has to come after FillFrom, which sets the values compared here and wipes
                // earlier marks.
                MarkClashes();
            }
        } else {
            SetMessage(platform::Tr("Read 81 tiles: check them to bake the pizza."), false);
        }
    } else if (const std::shared_ptr<SudokuGame> game = CurrentGame(s.state)) {
        // ReadText leaves a message of its own, so the one about the oven must be set after it.
        ReadText(CustomPuzzle::LineOf(*game));
        SetMessage(platform::Tr("Your pizza is still in the oven: check it to go on baking."),
                   false);
    }
    // With neither a line nor a grid in progress, nothing has drawn the tiles yet.
    for (int i = 0; i < CustomPuzzle::TILES; ++i) {
        ShowTile(i);
    }
    Select(0);
}

void CustomScreenController::Dispose() {
    if (platform::Clipboard* clipboard = platform::Clipboard::Current()) {
        clipboard->OnPaste(nullptr);
    }
}

void CustomScreenController::HandleBackClick() {
    if (services().routes.home) {
        services().routes.home();
    }
}

void CustomScreenController::HandlePasteClick() {
    platform::Clipboard* clipboard = platform::Clipboard::Current();
    if (clipboard == nullptr) {
        return;
    }
    // The browser answers in a later frame, perhaps after the player left.
    clipboard->ReadText([self = HandleTo(this)](const std::string& text) {
        if (CustomScreenController* controller = self.get()) {
            controller->TakePasted(text);
        }
    });
}

void CustomScreenController::TakePasted(const std::string& text) {
    // Not under the discard popup: the board it asks about stays as it is.
    if (disposed() || Popup::AnyShown(services())) {
        return;
    }
    // An empty answer is also what a browser that refused gives; there
    // the browser's own paste still brings the text.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        const platform::Clipboard* clipboard = platform::Clipboard::Current();
        // Ctrl+V is offered only where the platform hands its own pastes over, since elsewhere it
        // would bring nothing by itself.
        SetMessage(clipboard != nullptr && clipboard->DeliversPastes()
                       ? platform::Tr("Nothing to paste: copy a line of 81 tiles, then tap Paste "
                                      "or press Ctrl+V.")
                       : platform::Tr("Nothing to paste: copy a line of 81 tiles first."),
                   true);
        return;
    }
    ReadText(text);
}

void CustomScreenController::HandleClearClick() {
    // Only this board is emptied. A custom grid in progress stays in the state until Play replaces
    // it.
    _values.fill(0);
    _clashes.fill(false);
    for (int i = 0; i < CustomPuzzle::TILES; ++i) {
        ShowTile(i);
    }
    Select(0);
    SetMessage(platform::Tr("An empty board: place toppings or paste a line."), false);
}

void CustomScreenController::HandleCheckClick() {
    // Checks what is on the board now, however it got there, so edits made after a paste count.
    const CustomPuzzle::Checked checked = CustomPuzzle::Check(Line());
    if (checked.problem) {
        // Nothing of a refused puzzle is kept: it stays on this board, to
        // be mended, and nowhere else.
        SetMessage(checked.message, true);
        if (checked.problem == CustomPuzzle::Problem::Clash) {
            MarkClashes();
        }
        return;
    }
    // The same puzzle as the one in progress asks nothing and goes straight on, and Play resumes
    // it.
    if (Replaces(services().state, checked)) {
        // Another pizza is in the oven: it goes only when the player says so.
        Popup::Show(services(), services().store.discardPopup.get(),
                    DiscardPopupArgs{std::make_shared<Replacement>(services(), checked), {}});
        return;
    }
    Play(services(), checked);
}

void CustomScreenController::HandleTileClick(int index) {
    Select(index);
}

void CustomScreenController::HandlePick(int value) {
    if (_selected < 0 || _selected >= CustomPuzzle::TILES) {
        return;
    }
    _values[static_cast<size_t>(_selected)] = value;
    ShowTile(_selected);
    // One changed tile can settle several clashes, so all marks go together and the next check
    // finds those that remain.
    if (std::find(_clashes.begin(), _clashes.end(), true) != _clashes.end()) {
        _clashes.fill(false);
        ShowFaces();
    }
}

void CustomScreenController::ReadText(const std::string& text) {
    // Only what reads as 81 tiles replaces the board; a clash or a
    // puzzle without one solution shows on it, for Check to name.
    const CustomPuzzle::Checked checked = CustomPuzzle::Check(text);
    if (checked.problem == CustomPuzzle::Problem::WrongCharacter ||
        checked.problem == CustomPuzzle::Problem::WrongLength ||
        checked.problem == CustomPuzzle::Problem::Empty) {
        SetMessage(checked.message, true);
        return;
    }
    FillFrom(text);
    SetMessage(platform::Tr("Read 81 tiles: check them to bake the pizza."), false);
}

void CustomScreenController::FillFrom(const std::string& text) {
    _values.fill(0);
    _clashes.fill(false);
    size_t tile = 0;
    for (const char c : text) {
        // White space is passed over without using up a tile, so a grid on nine rows reads like
        // one line. Any other character that is no tile ends the reading: "12 x4" gives 1 and 2.
        // The size test keeps tile in range, and the cast is needed because std::isspace is
        // undefined for negative char values.
        if (tile == _values.size() || !(IsTile(c) || std::isspace(static_cast<unsigned char>(c)))) {
            break;
        }
        if (IsTile(c)) {
            // A dot or 0 stores an empty tile but still takes its place: "5.03" gives 5, empty,
            // empty, 3.
            _values[tile++] = c >= '1' && c <= '9' ? c - '0' : 0;
        }
    }
    for (int i = 0; i < CustomPuzzle::TILES; ++i) {
        ShowTile(i);
    }
    // ShowTile draws only the toppings, so the wiped clash marks need the faces painted again.
    ShowFaces();
}

void CustomScreenController::HandleKey(const engine::KeyEventData& key) {
    // Under the discard popup the keys are the popup's.
    if (disposed() || !_ui || Popup::AnyShown(services())) {
        return;
    }
    const int digit = DigitOf(key.key);
    int dx = 0;
    int dy = 0;
    switch (key.key) {
        case engine::Key::Left:
            dx = -1;
            break;
        case engine::Key::Right:
            dx = 1;
            break;
        case engine::Key::Up:
            dy = -1;
            break;
        case engine::Key::Down:
            dy = 1;
            break;
        case engine::Key::Backspace:
        case engine::Key::Delete:
            // Empties the tile and keeps the selection where it is, unlike a typed 0, which also
            // moves on.
            HandlePick(0);
            key.Use();
            return;
        case engine::Key::Enter:
            HandleCheckClick();
            key.Use();
            return;
        case engine::Key::V:
            if (key.ctrl) {
                // Where the platform pastes by itself, the text is on its way.
                const platform::Clipboard* clipboard = platform::Clipboard::Current();
                if (clipboard == nullptr || !clipboard->DeliversPastes()) {
                    HandlePasteClick();
                }
                // Used up even when the platform does the pasting, so the key goes no further in
                // either case.
                key.Use();
            }
            // A plain V also ends here, but without being marked as used.
            return;
        default:
            break;
    }
    if (dx != 0 || dy != 0) {
        // Column and row are clamped apart, so a move stops at the edge and does not run into the
        // next row: from tile 8, Right stays on 8 and Down goes to 17.
        const int x = std::clamp(_selected % CustomUI::SIZE + dx, 0, CustomUI::SIZE - 1);
        const int y = std::clamp(_selected / CustomUI::SIZE + dy, 0, CustomUI::SIZE - 1);
        Select(y * CustomUI::SIZE + x);
        key.Use();
        return;
    }
    if (digit >= 0 && !key.ctrl) {
        // Typing runs on like a line: each digit moves to the next tile.
        HandlePick(digit);
        // The last tile keeps the selection, so a further digit overwrites tile 80.
        Select(std::min(_selected + 1, CustomPuzzle::TILES - 1));
        key.Use();
    }
}

std::shared_ptr<SudokuGame> CustomScreenController::CurrentGame(StateManager& state) {
    // Asked only whether there is a current grid; the shared pointer that callers keep comes from
    // the model's map below.
    if (state.board == nullptr || state.board->GetCurrentBoard(CustomState::BOARD_KEY) == nullptr) {
        return nullptr;
    }
    const auto& boards = state.board->model().boards;
    const auto it = boards.find(CustomState::BOARD_KEY);
    return it != boards.end() ? it->second : nullptr;
}

bool CustomScreenController::Replaces(StateManager& state, const CustomPuzzle::Checked& checked) {
    const std::shared_ptr<SudokuGame> game = CurrentGame(state);
    // Grids are compared by their line, so with no grid, or one that gives the same line, there is
    // nothing to throw away.
    return game != nullptr && CustomPuzzle::LineOf(*game) != checked.line;
}

void CustomScreenController::Play(Services& services, const CustomPuzzle::Checked& checked) {
    // Looked up again and not passed in, since time may have passed under the discard popup
    // between the check and the player's yes.
    std::shared_ptr<SudokuGame> game = CurrentGame(services.state);
    if (game == nullptr || CustomPuzzle::LineOf(*game) != checked.line) {
        if (game != nullptr) {
            // As a mode's grid thrown away for a new one is reported.
            services.analytics.Track("Puzzle_cancelled", {{"difficulty", game->Mode()->name}});
        }
        // Needs a result without a problem, as the mode is dereferenced. The old grid's mode is
        // read above, before this assignment lets go of it.
        game = std::make_shared<SudokuGame>(*checked.mode, checked.clues);
    }
    if (services.routes.customBoard) {
        services.routes.customBoard(std::move(game));
    }
}

std::string CustomScreenController::Line() const {
    std::string line;
    for (int value : _values) {
        // One character for each tile, so the line always has the full length. The sum works
        // because values stay within a single digit: 7 gives '7'.
        line += value > 0 ? static_cast<char>('0' + value) : '.';
    }
    return line;
}

void CustomScreenController::ShowTile(int index) {
    // The view's list may be shorter than the board, so the index is tested against the list
    // itself.
    if (!_ui || index < 0 || static_cast<size_t>(index) >= _ui->tileToppings.size()) {
        return;
    }
    engine::Image* image = _ui->tileToppings[static_cast<size_t>(index)].get();
    if (image == nullptr) {
        return;
    }
    const int value = _values[static_cast<size_t>(index)];
    // An empty tile only hides its picture; the sprite is set anew when a value comes back.
    image->sceneObject()->SetActive(value > 0);
    if (value > 0) {
        const Services& s = services();
        const int32_t topping = s.state.topping->GetToppingId(value - 1);
        image->sprite = engine::Sprite{"sprites/" + s.toppings.Get(topping).sprite};
    }
}

void CustomScreenController::Select(int index) {
    if (!_ui) {
        return;
    }
    // Stored without a range test: HandleKey clamps before it calls, and HandlePick tests the
    // index before writing.
    _selected = index;
    ShowFaces();
}

void CustomScreenController::ShowFaces() {
    if (!_ui) {
        return;
    }
    for (size_t i = 0; i < _ui->tileFaces.size() && i < _clashes.size(); ++i) {
        if (engine::Image* face = _ui->tileFaces[i].get()) {
            // The selection wins over a clash, so a clashing tile shows its clash colour only once
            // another tile is selected.
            face->color = static_cast<int>(i) == _selected ? SELECTED : _clashes[i] ? CLASH : FACE;
        }
    }
}

void CustomScreenController::MarkClashes() {
    constexpr int N = CustomUI::SIZE;
    _clashes.fill(false);
    for (int a = 0; a < CustomPuzzle::TILES; ++a) {
        // Starting after a visits each pair once, which is why both tiles are marked on a hit.
        for (int b = a + 1; b < CustomPuzzle::TILES; ++b) {
            const int value = _values[static_cast<size_t>(a)];
            // Empty tiles are equal to each other too, so 0 has to be left out.
            if (value == 0 || value != _values[static_cast<size_t>(b)]) {
                continue;
            }
            const int ax = a % N, ay = a / N, bx = b % N, by = b / N;
            // A box needs both thirds to agree: tiles 0 and 20, at (0, 0) and (2, 2), share one,
            // while 0 and 30, at (3, 3), share nothing.
            if (ax == bx || ay == by || (ax / 3 == bx / 3 && ay / 3 == by / 3)) {
                _clashes[static_cast<size_t>(a)] = true;
                _clashes[static_cast<size_t>(b)] = true;
            }
        }
    }
    ShowFaces();
}

void CustomScreenController::SetMessage(const std::string& text, bool problem) {
    // Kept even without a view, so message() still tells the last outcome.
    _message = text;
    if (_ui && _ui->messageText) {
        _ui->messageText->text = text;
        _ui->messageText->color = problem ? PROBLEM_INK : MESSAGE_INK;
    }
}
