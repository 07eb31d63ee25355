// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

// Flags and integers under string keys. A flag is an integer key: set = 1,
// unset = 0 or absent; any other integer also reads as unset.
class IFlagDictionnary {
  public:
    virtual ~IFlagDictionnary() = default;

    virtual void ClearFlags() = 0;
    virtual int32_t GetInt(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual bool HasFlag(const std::string& key) = 0;
    virtual void SetFlag(const std::string& key) = 0;
    virtual void SetFlag(const std::string& key, bool value) = 0;
};
