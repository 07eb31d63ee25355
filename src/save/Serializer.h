// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "platform/KeptAside.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "save/Base64.h"
#include "save/RecordCodec.h"

// One model record stored as Base64 text under its bare key name (no save
// id). Failures never reach the caller: they are logged and answered as
// none (Load) or false (Save), and the game goes on with a fresh model.
template <class X>
class Serializer {
  public:
    explicit Serializer(std::string recordName) : name(std::move(recordName)) {}

    std::string name;
    const std::string& saveKey() const { return name; }

    // None when the record is missing (logged as information), unreadable
    // (with a warning), or holds another class (silently). The text of a
    // record that is there but cannot be used is kept aside (KeptAside)
    // before anything replaces it.
    std::optional<X> Load() {
        platform::PreferenceStore& store = platform::PreferenceStore::Current();
        std::string text = store.GetString(saveKey());
        if (text.empty()) {
            // Every record is missing on a first start: information, not
            // something for the player to worry about on the terminal.
            platform::Log::Info("[CACHE - " + name + "] Load failed. Exception=Doesn't exist");
            return std::nullopt;
        }
        try {
            std::optional<X> read = StringToObject(text);
            if (!read) {
                // Another class: not ours to read, but the next save would
                // replace it all the same.
                const std::string aside = platform::KeptAside::Keep(store, saveKey(), text);
                platform::Log::Info("[CACHE - " + name + "] holds another class; kept as " + aside);
            }
            return read;
        } catch (const std::exception& error) {
            // The fresh model replaces the text at the next save: keep it.
            const std::string aside = platform::KeptAside::Keep(store, saveKey(), text);
            platform::Log::Warning("[CACHE - " + name + "] Load failed. Exception=" + error.what() +
                                   "; the stored text is kept as " + aside);
            return std::nullopt;
        }
    }

    // False, with the stored text unchanged, when encoding fails.
    bool Save(const X& element) {
        try {
            platform::PreferenceStore::Current().SetString(saveKey(), ObjectToString(element));
            return true;
        } catch (const std::exception& error) {
            platform::Log::Warning("[CACHE - " + name + "] Save failed. Exception=" + error.what());
            return false;
        }
    }

    void Clear() { platform::PreferenceStore::Current().DeleteKey(saveKey()); }

  private:
    static std::string ObjectToString(const X& obj) {
        return Base64::Encode(record::RecordCodec::Encode(obj));
    }
    static std::optional<X> StringToObject(const std::string& base64String) {
        return record::RecordCodec::Decode<X>(Base64::Decode(base64String));
    }
};
