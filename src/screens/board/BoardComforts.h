#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ComfortSettings.h"
#include "state/MoveHistory.h"
#include "widgets/AccessibleLabel.h"
#include "widgets/PressButton.h"

class BoardScreenController;
class TileView;
class ToppingContainerView;

// The player's comforts on the play screen, each beside the interaction it
// extends rather than inside it: undo and redo, the same-topping highlight,
// marks cleared by a placement, tap to place with its notes switch, digits
// on the toppings, the drag feedback, and text labels for assistive tools.
//
// It watches the game once a frame: whatever changed the cells since the
// last frame (a drop, a mark, a clear) becomes one step of the history,
// except while a topping is carried, so that taking a topping off one tile
// and dropping it on another is one step. With every setting at its
// default, only the highlight of the same topping and the two history
// buttons are added to the play screen.
class BoardComforts : public engine::Component {
  public:
    // Template members.
    engine::Ref<PressButton> undoButton;
    engine::Ref<PressButton> redoButton;
    // The notes switch of tap to place; its "on" look shown while trays mark.
    engine::Ref<PressButton> notesButton;
    engine::Ref<engine::SceneObject> notesOnGO;
    // The ghost of the carried topping where the drop would land.
    engine::Ref<engine::Image> ghost;

    // Called by the board screen once its tiles show the game.
    void Attach(BoardScreenController* controller);
    // Records what changed since the last step even while a topping is
    // carried: play leaves the board.
    void Commit();

    // A tap on tray `id`; answers true when tap to place took it (a
    // placement on the selected empty tile), false to leave it to marking.
    bool HandleContainerTap(int id);
    // How far above the pointer the carried topping floats, in screen units.
    float FloatLift() const;

    void Undo();
    void Redo();
    void SetNotesMode(bool on);
    bool notesMode() const { return _notes; }

    // For tests and tools.
    const ComfortSettings& settings() const { return _settings; }
    const MoveHistory& history() const { return _history; }
    // The value highlighted as the same topping; 0 when none.
    int highlightedValue() const { return _highlight; }
    // Where the ghost shows: a tile (x, y), or the tray of `ghostTray`.
    bool ghostShown() const;
    int ghostX() const { return _ghostX; }
    int ghostY() const { return _ghostY; }
    int ghostTray() const { return _ghostTray; }
    engine::SceneObject* SameGO(int x, int y) const;

    std::string TileLabel(int x, int y, int value, bool clue, const std::vector<int32_t>& marks);

  protected:
    void Update() override;

  private:
    struct TileParts {
        engine::Ref<engine::SceneObject> same;
        engine::Ref<engine::Text> digit;
        std::vector<engine::Ref<engine::SceneObject>> rings;
        std::vector<engine::Ref<engine::Text>> markDigits;
        engine::Ref<AccessibleLabel> label;
    };

    bool Live() const;
    void ReadSettings();
    void RecordStep();
    void ClearMarksOfPlacements(const MoveHistory::Cells& before);
    void AfterHistoryMove(const MoveHistory::Step& step);
    void ShowHighlight();
    void ShowDigits();
    void ShowGhost();
    void ShowLabels();
    void ShowButtons();
    size_t Index(int x, int y) const {
        return static_cast<size_t>(x) * static_cast<size_t>(_height) + static_cast<size_t>(y);
    }
    TileParts& Parts(int x, int y) { return _parts[Index(x, y)]; }

    // A disposed controller stays in memory while its view lives.
    BoardScreenController* _controller = nullptr;
    std::shared_ptr<SudokuGame> _game;
    ComfortSettings _settings;
    int _settingsRevision = -1;
    MoveHistory _history;
    MoveHistory::Cells _last;
    bool _won = false;
    bool _notes = false;
    int _highlight = 0;
    int _ghostX = -1;
    int _ghostY = -1;
    int _ghostTray = 0;
    int _width = 0;
    int _height = 0;
    std::vector<TileParts> _parts;
    std::vector<engine::Ref<engine::Text>> _trayDigits;
    std::vector<engine::Ref<AccessibleLabel>> _trayLabels;
    // What the labels were last written from.
    std::string _labelState;
};
