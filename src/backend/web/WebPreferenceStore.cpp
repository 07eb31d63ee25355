// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/WebPreferenceStore.h"

#include <cstdlib>
#include <string>

#include "backend/web/WebLibrary.h"
#include "platform/Log.h"

namespace engine::web {

namespace {

std::string Take(char* text) {
    std::string answer = text != nullptr ? text : "";
    std::free(text);
    return answer;
}

}  // namespace

WebPreferenceStore::WebPreferenceStore() {
    int count = sp_store_count();
    if (count < 0) {
        _available = false;
        Warn("the browser gives this page no storage; progress is kept only until the page closes");
        return;
    }
    for (int i = 0; i < count; ++i) {
        std::string key = Take(sp_store_entry(i, 0));
        platform::MemoryPreferenceStore::Value value;
        if (Decode(Take(sp_store_entry(i, 1)), value)) {
            _ours.insert(key);
            if (const auto* number = std::get_if<int32_t>(&value)) {
                _memory.SetInt(key, *number);
            } else {
                _memory.SetString(key, std::get<std::string>(value));
            }
        }
    }
}

std::string WebPreferenceStore::Encode(const platform::MemoryPreferenceStore::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return "i:" + std::to_string(*number);
    }
    return "s:" + std::get<std::string>(value);
}

bool WebPreferenceStore::Decode(const std::string& text,
                                platform::MemoryPreferenceStore::Value& value) {
    if (text.size() < 2 || text[1] != ':') {
        return false;
    }
    if (text[0] == 's') {
        value = text.substr(2);
        return true;
    }
    if (text[0] != 'i' || text.size() == 2) {
        return false;
    }
    char* end = nullptr;
    long long number = std::strtoll(text.c_str() + 2, &end, 10);
    if (*end != '\0' || number < INT32_MIN || number > INT32_MAX) {
        return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

std::string WebPreferenceStore::GetString(std::string_view key) const {
    return _memory.GetString(key);
}

int32_t WebPreferenceStore::GetInt(std::string_view key) const {
    return _memory.GetInt(key);
}

bool WebPreferenceStore::HasKey(std::string_view key) const {
    return _memory.HasKey(key);
}

void WebPreferenceStore::SetString(std::string_view key, std::string_view value) {
    _memory.SetString(key, value);
    Changed(key);
}

void WebPreferenceStore::SetInt(std::string_view key, int32_t value) {
    _memory.SetInt(key, value);
    Changed(key);
}

void WebPreferenceStore::DeleteKey(std::string_view key) {
    _memory.DeleteKey(key);
    Changed(key);
}

void WebPreferenceStore::DeleteAll() {
    _memory.DeleteAll();
    _pending.clear();
    _clearPending = true;
    Flush();
}

void WebPreferenceStore::Changed(std::string_view key) {
    _pending.emplace(key);
    Flush();
}

void WebPreferenceStore::Flush() {
    if (!_available || _frozen) {
        return;
    }
    if (_clearPending) {
        for (auto it = _ours.begin(); it != _ours.end();) {
            if (sp_store_write(it->c_str(), nullptr, 1) != 0) {
                Warn("cannot clear the browser's storage; changes are kept in memory");
                return;
            }
            it = _ours.erase(it);
        }
        _clearPending = false;
    }
    for (auto it = _pending.begin(); it != _pending.end();) {
        const std::string& key = *it;
        int result = 0;
        auto found = _memory.Values().find(key);
        if (found == _memory.Values().end()) {
            result = sp_store_write(key.c_str(), nullptr, 1);
            if (result == 0) {
                _ours.erase(key);
            }
        } else {
            result = sp_store_write(key.c_str(), Encode(found->second).c_str(), 0);
            if (result == 0) {
                _ours.insert(key);
            }
        }
        if (result != 0) {
            Warn(result == 1 ? "the browser's storage for this page is full; changes are kept in "
                               "memory"
                             : "the browser refused to store the game's progress; changes are "
                               "kept in memory");
            return;
        }
        it = _pending.erase(it);
    }
    _warned = false;
}

bool WebPreferenceStore::ReplaceAll(
    const std::map<std::string, platform::MemoryPreferenceStore::Value, std::less<>>& values) {
    Flush();
    if (!_available || _frozen || !_pending.empty() || _clearPending) {
        return false;
    }
    const auto before = _memory.Values();
    auto restore = [&] {
        // Best effort: every item of ours back as it was.
        for (const auto& [key, value] : values) {
            if (!before.contains(key)) {
                sp_store_write(key.c_str(), nullptr, 1);
            }
        }
        for (const auto& [key, value] : before) {
            sp_store_write(key.c_str(), Encode(value).c_str(), 0);
        }
    };
    for (const auto& [key, value] : before) {
        if (!values.contains(key) && sp_store_write(key.c_str(), nullptr, 1) != 0) {
            restore();
            return false;
        }
    }
    for (const auto& [key, value] : values) {
        if (sp_store_write(key.c_str(), Encode(value).c_str(), 0) != 0) {
            restore();
            return false;
        }
    }
    _memory.DeleteAll();
    _ours.clear();
    for (const auto& [key, value] : values) {
        _ours.insert(key);
        if (const auto* number = std::get_if<int32_t>(&value)) {
            _memory.SetInt(key, *number);
        } else {
            _memory.SetString(key, std::get<std::string>(value));
        }
    }
    return true;
}

void WebPreferenceStore::Warn(const std::string& what) {
    if (_warned) {
        return;
    }
    _warned = true;
    platform::Log::Warning("Preference store: " + what);
}

}  // namespace engine::web
