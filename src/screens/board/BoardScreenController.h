// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <optional>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "popups/IClearPopupDelegate.h"
#include "puzzle/Hint.h"
#include "puzzle/SudokuGame.h"
#include "screens/board/BoardComforts.h"
#include "screens/board/BoardUI.h"
#include "screens/board/HintView.h"
#include "screens/board/IBoardUIDelegate.h"
#include "state/ComfortSettings.h"
#include "state/PlaySession.h"

// The play screen: turns the drags and taps on the board view into moves of
// its play session (which holds the rules and the undo history), shows what
// each move changed, runs the play timer and hands the win to the result
// popup.
//
// Placing is a drag out of a tray onto an empty tile (onto a filled one, it
// goes to the neighbour on the side of the release when that is empty);
// dragging a placed topping off its tile empties the tile and carries it,
// and where it lands ends that one step; a tap selects a tile and a tap on
// a tray then toggles a pencil mark, or with tap to place (and the notes
// switch off) places that topping on the selected empty tile.
class BoardScreenController : public ScreenController,
                              public IBoardUIDelegate,
                              public IClearPopupDelegate {
  public:
    struct Args {
        Args() = default;
        // NOLINTNEXTLINE(google-explicit-constructor): a grid alone reads as its Args.
        Args(std::shared_ptr<SudokuGame> g, std::optional<int64_t> day = std::nullopt)
            : game(std::move(g)), dailyDay(day) {}
        // The grid to play, new or resumed.
        std::shared_ptr<SudokuGame> game;
        // The day (since 1970-01-01) when the grid is that day's daily
        // pizza: it is then kept apart from its mode's grid in progress.
        std::optional<int64_t> dailyDay;
        // A puzzle the player brought: kept apart from the modes' grids too,
        // with best times of its own and only its grade's base reward.
        bool custom = false;
    };

    explicit BoardScreenController(Services& services);
    ~BoardScreenController() override;

    // data: the std::shared_ptr<SudokuGame> to play.
    void Initialize(const Args& args);
    // Stops the confetti and drops a topping still carried.
    void Dispose() override;

    void HandleBackClick();
    void HandleSettingClick();
    void HandleClearClick();
    void Undo();
    void Redo();
    void SetNotesMode(bool on);
    // A first tap shows the hint (its tiles and its sentence); a second
    // applies it as one undoable step and takes its price in the same write.
    void HandleHintClick();
    // The pause button, P and a controller's Start: the board and trays
    // covered, the clock stopped, no moves; again to go on.
    void TogglePause();
    bool paused() const { return _paused; }
    // Whether the play clock runs now: playing, not paused, the window
    // active and no popup over the board.
    bool clockRunning() const;

    // What a hint costs.
    static constexpr int32_t HINT_COST = 25;

    // IBoardUIDelegate
    void HandleDragToppingOffTile(int x, int y) override;
    void HandleDragToppingOffContainer(int id) override;
    void HandleDragToppingToTile(int x, int y, int offsetX, int offsetY) override;
    void HandleDragToppingToContainer() override;
    void HandleTileClick(int x, int y) override;
    void HandleContainerClick(int id) override;
    void HandleDrop() override;
    void HandleUpdate() override;
    bool HandleKey(const engine::KeyEventData& key) override;

    // IClearPopupDelegate
    void HandleConfirmClick() override;
    void HandleNotesClick() override;

    // The start delay of the pop of tile (x, y) after a placement at
    // (sourceX, sourceY): ten tiles per second outwards.
    static float ScaleDelay(int x, int y, int sourceX, int sourceY);

    // For tests and tools.
    BoardComforts* comforts() const { return _comforts.get(); }
    BoardUI* ui() const { return _ui.get(); }
    const std::shared_ptr<SudokuGame>& game() const { return _game; }
    const MoveHistory& history() const { return _play->history(); }
    const std::optional<Hint>& shownHint() const { return _hint; }
    int32_t hintsUsed() const { return _play->hintsUsed(); }
    bool running() const { return _running; }
    bool notesMode() const { return _notes; }
    int carriedValue() const { return _toppingId; }
    engine::Image* floatingTopping() const { return _topping.get(); }
    int selectedX() const { return _selectedX; }
    int selectedY() const { return _selectedY; }
    // The value Return (a controller's A) places; T steps it.
    int keyValue() const { return _keyValue; }
    bool keyNotes() const { return _keyNotes; }

  private:
    // Where the grid is kept and counted: its mode id, the daily's key or a
    // custom grid's.
    int32_t BoardKey() const;
    // Shows the cells a step changed (tiles and marks), then the trays,
    // conflicts and selection that follow from them.
    void ShowStep(const Step& step);
    // Places the topping `id` on (x, y) as a drop does, with its sound, the
    // pop of completed groups and the win.
    void Place(int x, int y, int id);
    // Tap to place: a tap on tray `id` places on the selected empty tile.
    // False when the tap is a mark instead.
    bool TapToPlace(int id);
    void ToggleMark(int id);
    // Undo and redo: the cells put back, without the pop of completed
    // groups; a grid that is now full and valid is won.
    void ShowHistoryStep(const Step& step);
    void ShowHint();
    void ApplyHint();
    // Takes a shown hint off the screen, unapplied: the player went on.
    void DropHint();
    // The hint's sentence and outlines gone, the button as it now reads.
    void HideHint();
    void ShowHintButton();
    void ReadSettings();
    // Hands the comforts what to show now.
    void ShowComforts();
    std::vector<std::string> ToppingNames() const;
    void Select(int x, int y);
    void Deselect();
    bool ResetConflicts();
    void Win();
    void ResetContainer(int id);
    void CreateTopping(int id, bool showInBox);
    void ClearTopping();
    // Puts the carried topping back into its tray (a release anywhere but a
    // tile that takes it).
    void ReturnTopping();
    // A cancelled drag (the system took the touch over): the carried
    // topping goes back where it was taken, leaving no undo step.
    void PutBackTopping();
    // The board's own background at the back of its view, so that the
    // view slides in on its wood rather than over the screen it replaces.
    void AddBackdrop();
    void PlaceFloatingTopping();
    int MaxValue() const;
    // A popup (settings, clear, tutorial, comforts) lies over the board.
    bool Covered() const;
    // The arrows: the selection moves one tile, stopping at the edge; the
    // first arrow selects the top-left tile.
    void MoveSelection(int dx, int dy);
    // A digit: value id placed on the selected empty tile as a drop, or its
    // mark toggled.
    void KeyPlace(int id);
    void KeyMark(int id);
    // Backspace and Delete: the selected topping lifted back to its tray.
    void KeyLift();

    std::shared_ptr<SudokuGame> _game;
    std::optional<int64_t> _dailyDay;
    bool _custom = false;
    std::unique_ptr<PlaySession> _play;
    ComfortSettings _settings;
    int _settingsRevision = -1;
    bool _notes = false;
    engine::Ref<BoardUI> _ui;
    engine::Ref<BoardComforts> _comforts;
    engine::Ref<HintView> _hintView;
    std::optional<Hint> _hint;
    engine::Ref<engine::Image> _topping;
    int _toppingId = 0;
    // The tile the carried topping was lifted from; -1: from its tray.
    int _fromX = -1;
    int _fromY = -1;
    bool _showInbox = false;
    bool _running = false;
    // Seconds played: frame time added only while the clock runs.
    double _played = 0;
    bool _paused = false;
    // N, or a controller's X, without the tap-to-place notes switch: digits
    // mark instead of placing.
    bool _keyNotes = false;
    int _keyValue = 1;
    int _selectedX = -1;
    int _selectedY = -1;
    int _width = 0;
    int _height = 0;
};
