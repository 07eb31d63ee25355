// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "save/IFlagDictionnary.h"

// Flags and integers straight on the current preference store, keys unchanged.
class PlayerPrefFlagDictionnary : public IFlagDictionnary {
  public:
    // Deletes every key of the preference store, whoever wrote it.
    void ClearFlags() override;
    int32_t GetInt(const std::string& key) override;
    void SetInt(const std::string& key, int32_t value) override;
    bool HasFlag(const std::string& key) override;
    void SetFlag(const std::string& key) override;
    // Stores 0 for false: the key stays.
    void SetFlag(const std::string& key, bool value) override;
};
