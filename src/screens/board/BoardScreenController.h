#pragma once

#include <memory>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "popups/IClearPopupDelegate.h"
#include "puzzle/SudokuGame.h"
#include "screens/board/BoardComforts.h"
#include "screens/board/BoardUI.h"
#include "screens/board/IBoardUIDelegate.h"

// The play screen: turns the drags and taps on the board view into changes
// of the game, keeps the view in step with it, runs the play timer and
// hands the win to the result popup.
//
// Placing is a drag out of a tray onto an empty tile (onto a filled one, it
// goes to the neighbour on the side of the release when that is empty);
// dragging a placed topping off its tile empties the tile and carries it;
// a tap selects a tile and a tap on a tray then toggles a pencil mark.
class BoardScreenController : public ScreenController,
                              public IBoardUIDelegate,
                              public IClearPopupDelegate {
  public:
    struct Args {
        // The grid to play, new or resumed.
        std::shared_ptr<SudokuGame> game;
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

    // IBoardUIDelegate
    void HandleDragToppingOffTile(int x, int y) override;
    void HandleDragToppingOffContainer(int id) override;
    void HandleDragToppingToTile(int x, int y, int offsetX, int offsetY) override;
    void HandleDragToppingToContainer() override;
    void HandleTileClick(int x, int y) override;
    void HandleContainerClick(int id) override;
    void HandleDrop() override;
    void HandleUpdate() override;

    // IClearPopupDelegate
    void HandleConfirmClick() override;
    void HandleNotesClick() override;

    // The start delay of the pop of tile (x, y) after a placement at
    // (sourceX, sourceY): ten tiles per second outwards.
    static float ScaleDelay(int x, int y, int sourceX, int sourceY);

    // Shows the game as it is after a change made beside the drags and
    // taps (an undo, a redo, marks taken off by a placement): tiles, marks,
    // trays, conflicts and the selection, without the pop of completed
    // groups; a grid that is now full and valid is won.
    void Redraw();

    // For tests and tools.
    BoardComforts* comforts() const { return _comforts.get(); }
    BoardUI* ui() const { return _ui.get(); }
    const std::shared_ptr<SudokuGame>& game() const { return _game; }
    bool running() const { return _running; }
    int carriedValue() const { return _toppingId; }
    engine::Image* floatingTopping() const { return _topping.get(); }
    int selectedX() const { return _selectedX; }
    int selectedY() const { return _selectedY; }

  private:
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
    void PlaceFloatingTopping();
    int MaxValue() const;

    std::shared_ptr<SudokuGame> _game;
    engine::Ref<BoardUI> _ui;
    engine::Ref<BoardComforts> _comforts;
    engine::Ref<engine::Image> _topping;
    int _toppingId = 0;
    bool _showInbox = false;
    bool _running = false;
    double _startAt = 0;
    int _selectedX = -1;
    int _selectedY = -1;
    int _width = 0;
    int _height = 0;
};
