// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/PreferenceStore.h"

namespace platform {

// A preference store that lives only as long as the object: the test double,
// and the fallback while no store file is open.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    using Value = std::variant<int32_t, std::string>;

    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int32_t GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Every key with its value, in key order.
    const std::map<std::string, Value, std::less<>>& Values() const { return _values; }

  private:
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace platform
