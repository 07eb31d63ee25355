// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "app/Main.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Button.h"
#include "platform/MemoryPreferenceStore.h"
#include "popups/IClearPopupDelegate.h"
#include "popups/Popup.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "save/Flags.h"
#include "screens/board/BoardScreenController.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"

namespace board_test {

// A solved grid of any square size with square boxes: rows shifted by the
// box width, then by one per box row.
inline Board Solved(int n) {
    const int b = n == 9 ? 3 : 2;
    Board board(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            board(x, y) = (y * b + y / b + x) % n + 1;
        }
    }
    return board;
}

// The clear popup stands in for the real one: two buttons that answer the
// board's two choices.
class StandInClearPopup : public PopupOf<Handle<IClearPopupDelegate>> {
  public:
    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> notes;
    static inline int opened = 0;

    using PopupOf::Initialize;
    void Initialize(const Handle<IClearPopupDelegate>& owner) override {
        ++opened;
        _delegate = owner;
        confirm->onClick.AddListener(this, [this] {
            if (_delegate) {
                _delegate->HandleConfirmClick();
            }
            Hide();
        });
        notes->onClick.AddListener(this, [this] {
            if (_delegate) {
                _delegate->HandleNotesClick();
            }
            Hide();
        });
    }
    void UpdateView() override {}

  private:
    Handle<IClearPopupDelegate> _delegate;
};

std::unique_ptr<engine::Template> StandInClearPopupTemplate();

// The whole game on the game harness (a memory store, a seeded random
// source, the scene driver's manual clock), with the play screen's real
// content and stand-ins for the clear and tutorial popups.
class BoardFixture {
  public:
    explicit BoardFixture(int width = 540, int height = 960, float frameSeconds = 1.0f / 60,
                          platform::MemoryPreferenceStore* store = nullptr);
    ~BoardFixture();

    engine::SceneDriver& driver() { return _game->driver; }
    StateManager& state() { return _game->state(); }

    // Opens the board screen with a game of `modeId` whose clues are
    // `clues` (0: empty) and waits for the slide to end.
    BoardScreenController& Open(int32_t modeId, const Board& clues, bool tutorialSeen = true);
    BoardScreenController& Open(std::shared_ptr<SudokuGame> game, bool tutorialSeen = true);
    BoardScreenController* controller() const;
    BoardUI& ui() const { return *controller()->ui(); }

    engine::SceneObject* Tile(int x, int y) const;
    engine::SceneObject* Tray(int id) const;
    engine::Vector2 CenterOfTile(int x, int y) const;
    // Drags from a tray or tile to a point and releases there.
    void DragTo(engine::SceneObject* from, engine::Vector2 to);
    void DragTo(engine::SceneObject* from, engine::SceneObject* to);
    // The number of topping pictures shown in a tray.
    int TrayCount(int id) const;
    // "complete", "drop" or "" for the tray's icon.
    std::string TrayIcon(int id) const;
    bool TrayDimmed(int id) const;

  private:
    std::unique_ptr<GameHarness> _game;
};

}  // namespace board_test
