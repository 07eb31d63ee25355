// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/SaveTrouble.h"

namespace platform {

// The persistent key-value store behind everything the game remembers:
// strings and 32-bit integers under string keys. A read of an absent key (or
// of a key holding the other kind of value) answers "" or 0.
//
// The process has one current store. Until the application installs the real
// one, Current() answers a process-wide in-memory store, so code and tests
// that never touch the disk still run.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int32_t GetInt(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Why progress could not be saved, once, for the player to be told;
    // NONE from a store that never fails to write.
    virtual SaveTrouble::Kind TakeUntoldTrouble() { return SaveTrouble::Kind::NONE; }

    static PreferenceStore& Current();

    // Everything written to the current store while a Transaction lives
    // reaches the disk together when the outermost one ends: a kill leaves
    // all of it or none of it. Reads see each write at once, as always.
    // Transactions nest; a store that writes each key at once ignores them.
    class Transaction {
      public:
        Transaction();
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        PreferenceStore& _store;
    };

    // While a Use lives, Current() answers its store. Uses nest; the store
    // must outlive the Use.
    class Use {
      public:
        explicit Use(PreferenceStore& store);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

      private:
        PreferenceStore* _outer;
    };

  protected:
    virtual void BeginTransaction() {}
    virtual void EndTransaction() {}
};

}  // namespace platform
