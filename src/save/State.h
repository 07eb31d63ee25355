// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Save;

// One saved part of the player's progress, held by the state manager. Load
// runs once per StateManager::Load; Save whenever the game saves (focus,
// pause, quit); Dispose before the state is replaced by a fresh one.
class State {
  public:
    virtual ~State() = default;

    virtual void Load(::Save& save) = 0;
    virtual void Save(::Save& save) = 0;
    virtual void Dispose() = 0;
};
