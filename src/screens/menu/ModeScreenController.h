// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "app/ScreenController.h"
#include "engine/core/Ref.h"
#include "popups/IDiscardPopupDelegate.h"

class ModeInfo;
#include "screens/menu/ModeUI.h"
class SudokuGame;

// One difficulty: its best times with their stars, and the way into a grid
// of it, resumed or new. Starting a new grid over one in progress asks
// first (the discard popup).
class ModeScreenController : public ScreenController, public IDiscardPopupDelegate {
  public:
    // What the time rows show where there is no time.
    static constexpr const char* NO_TIME = "--:--:--";

    struct Args {
        // The difficulty shown; null: Easy.
        const ModeInfo* mode = nullptr;
    };

    using ScreenController::ScreenController;
    void Initialize(const Args& args);
    void Dispose() override {}

    void HandleBackClick();
    void HandleResumeClick();
    void HandleNewClick();
    // The player confirmed throwing the grid in progress away.
    void HandleConfirmClick() override;
    void NewBoard();

    // The grid in progress of a mode, as the board state holds it; null
    // when there is none.
    static std::shared_ptr<SudokuGame> CurrentGame(StateManager& state, int32_t modeId);
    // Generates a new grid of the mode, now, and opens it.
    static void NewBoard(Services& services, const ModeInfo& mode);
    // The confirmation, kept by the discard popup: it reports the cancelled
    // grid and starts a new one of the mode it was made for, even when the
    // popup outlives this screen.
    static std::shared_ptr<IDiscardPopupDelegate> DiscardConfirmation(Services& services,
                                                                      const ModeInfo& mode);

    const ModeInfo* mode() const { return _mode; }
    ModeUI* ui() const { return _ui.get(); }

  private:
    const ModeInfo* _mode = nullptr;
    engine::Ref<ModeUI> _ui;
};
