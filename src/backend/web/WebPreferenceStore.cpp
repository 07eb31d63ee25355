// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/WebPreferenceStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "backend/web/WebLibrary.h"
#include "platform/KeptAside.h"
#include "platform/Log.h"

namespace engine::web {

namespace {

// The store the page's lock answers go to: the one the game runs on.
WebPreferenceStore* g_lockHolder = nullptr;

// Takes over a C string handed out by the page's storage functions: copies it, then frees the
// buffer, so the caller must not use the pointer again. Null becomes an empty string, and free
// accepts null.
std::string Take(char* text) {
    std::string answer = text != nullptr ? text : "";
    std::free(text);
    return answer;
}

}  // namespace

// A null value asks for removal, passed on as the flag 1. Neither _pending nor _ours is touched
// here, so each caller updates them according to the result.
int WebPreferenceStore::Write(std::string_view key, const char* value) {
    const std::string item = std::string(ITEM_PREFIX) + std::string(key);
    return sp_store_write(item.c_str(), value, value == nullptr ? 1 : 0);
}

WebPreferenceStore::WebPreferenceStore() {
    int count = sp_store_count();
    // A negative count means no storage at all. _available is not set again after this, so every
    // Flush returns at once and the store lives in _memory alone.
    if (count < 0) {
        _available = false;
        Warn("the browser gives this page no storage; progress is kept only until the page closes",
             platform::SaveTrouble::Kind::OTHER);
        return;
    }
    // Set before the lock is asked for, because sp_web_store_lock drops an answer that finds no
    // holder.
    g_lockHolder = this;
    _waitingForLock = sp_store_lock() == 0;
    // Asked once; a browser may then spare the game's items when it runs
    // short of room, as it otherwise clears whole origins without asking.
    sp_store_persist();
    // Load only queues what has to be written; the Flush after it writes the queue, or leaves it
    // for LockGranted when the lock is still awaited.
    Load();
    Flush();
}

WebPreferenceStore::~WebPreferenceStore() {
    // Another store may have registered itself since; its pointer must stay.
    if (g_lockHolder == this) {
        g_lockHolder = nullptr;
    }
}

void WebPreferenceStore::LockGranted() {
    _waitingForLock = false;
    Flush();
}

void WebPreferenceStore::Load() {
    std::map<std::string, std::string, std::less<>> prefixed;
    std::map<std::string, std::string, std::less<>> bare;
    bool moved = false;
    const int count = sp_store_count();
    for (int i = 0; i < count; ++i) {
        std::string key = Take(sp_store_entry(i, 0));
        std::string text = Take(sp_store_entry(i, 1));
        if (key == MOVED_ITEM) {
            moved = true;
        } else if (key.starts_with(ITEM_PREFIX)) {
            // "sudoku-pizzeria/board" is kept as "board". The marker item has no slash, so it
            // could not match the prefix.
            prefixed.emplace(key.substr(ITEM_PREFIX.size()), std::move(text));
        } else if (text.starts_with("i:") || text.starts_with("s:")) {
            bare.emplace(std::move(key), std::move(text));
        }
    }
    if (!moved) {
        // Set even when no bare item was found, so that the first complete flush writes the marker
        // and later starts leave bare items alone.
        _moving = true;
        for (auto& [key, text] : bare) {
            // Noted even when the prefixed item exists: the prefixed value wins, and the bare item
            // still has to be removed by FinishMove.
            _bare.insert(key);
            if (!prefixed.contains(key)) {
                // Written under the prefix with the first flush.
                _pending.insert(key);
                prefixed.emplace(key, std::move(text));
            }
        }
    }
    std::map<std::string, std::string, std::less<>> damaged;
    for (const auto& [key, text] : prefixed) {
        if (!_pending.contains(key)) {
            // A key still to be moved has no prefixed item yet; Flush adds it to _ours once it is
            // written.
            _ours.insert(key);
        }
        platform::MemoryPreferenceStore::Value value;
        if (!Decode(text, value)) {
            damaged.emplace(key, text);
            _pending.insert(key);  // its item goes, once the text is kept
        } else if (const auto* number = std::get_if<int32_t>(&value)) {
            _memory.SetInt(key, *number);
        } else {
            _memory.SetString(key, std::get<std::string>(value));
        }
    }
    // Waits until every readable value is in _memory. Keep is given this very store, and a setter
    // called on it flushes: a pending key not yet in _memory would be taken for a deleted one.
    for (const auto& [key, text] : damaged) {
        const std::string aside = platform::KeptAside::Keep(*this, key, text);
        platform::Log::Warning("Preference store: the stored value of " + key + " ('" +
                               text.substr(0, 40) + "') cannot be read; kept it as " + aside);
    }
}

std::string WebPreferenceStore::Encode(const platform::MemoryPreferenceStore::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return "i:" + std::to_string(*number);
    }
    return "s:" + std::get<std::string>(value);
}

// "i:42" gives 42, "s:" an empty text and "s:a:b" the text "a:b". "i:", "i:4x" and "x:1" are
// refused, and `value` is then left as it was.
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
    // strtoll stops at the first character that is no digit, so "4x" leaves end on the x.
    // 2147483648 is one above INT32_MAX and is refused; a number too long even for 64 bits is
    // clamped by strtoll and fails the same test.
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
    // Flush takes a pending key without a value in _memory as a removal, so memory has to change
    // before Changed is called.
    _memory.DeleteKey(key);
    Changed(key);
}

void WebPreferenceStore::DeleteAll() {
    _memory.DeleteAll();
    // Bare items still to be moved go with the marker (FinishMove): a
    // store wiped now must not come back from them at the next start.
    _pending.clear();
    _clearPending = true;
    Flush();
}

void WebPreferenceStore::Changed(std::string_view key) {
    // A set, so several changes to one key while writes wait end in a single write of the latest
    // value.
    _pending.emplace(key);
    Flush();
}

void WebPreferenceStore::Flush() {
    if (!_available || _frozen || _waitingForLock) {
        return;
    }
    // Clearing comes before the pending writes: a key set again after DeleteAll may still be in
    // _ours, and its new item would otherwise be removed.
    if (_clearPending) {
        for (auto it = _ours.begin(); it != _ours.end();) {
            if (Write(*it, nullptr) != 0) {
                Warn("cannot clear the browser's storage; changes are kept in memory",
                     platform::SaveTrouble::Kind::OTHER);
                return;
            }
            // Dropped only once its item is gone, so a retry goes on where a refused removal
            // stopped.
            it = _ours.erase(it);
        }
        _clearPending = false;
    }
    for (auto it = _pending.begin(); it != _pending.end();) {
        const std::string& key = *it;
        int result = 0;
        auto found = _memory.Values().find(key);
        if (found == _memory.Values().end()) {
            result = Write(key, nullptr);
            if (result == 0) {
                _ours.erase(key);
            }
        } else {
            result = Write(key, Encode(found->second).c_str());
            if (result == 0) {
                _ours.insert(key);
            }
        }
        if (result != 0) {
            if (result == 1) {
                Warn("the browser's storage for this page is full; changes are kept in memory",
                     platform::SaveTrouble::Kind::FULL);
            } else {
                Warn(
                    "the browser refused to store the game's progress; changes are kept in "
                    "memory",
                    platform::SaveTrouble::Kind::OTHER);
            }
            // This key and those after it stay in _pending for the next Flush.
            return;
        }
        it = _pending.erase(it);
    }
    // Reached with nothing left pending. If the marker is refused, _moving stays set and the next
    // Flush tries again.
    if (_moving && !FinishMove()) {
        return;
    }
    _warned = false;
}

// Every value of the bare items is under the prefix now: the marker first
// (a page closed halfway leaves a bare item too many, never one too few),
// then the old items go.
bool WebPreferenceStore::FinishMove() {
    const std::string marker(MOVED_ITEM);
    if (sp_store_write(marker.c_str(), "moved", 0) != 0) {
        return false;
    }
    _moving = false;
    for (const std::string& key : _bare) {
        // Calls sp_store_write directly, as Write would put the prefix before the key. A failed
        // removal does no harm to the values: with the marker in place, Load ignores bare items.
        sp_store_write(key.c_str(), nullptr, 1);
    }
    _bare.clear();
    return true;
}

bool WebPreferenceStore::ReplaceAll(
    const std::map<std::string, platform::MemoryPreferenceStore::Value, std::less<>>& values) {
    // Storage must match _memory before anything is replaced, since restore rebuilds the old items
    // from memory.
    Flush();
    if (!_available || _frozen || _waitingForLock || !_pending.empty() || _clearPending) {
        return false;
    }
    const auto before = _memory.Values();
    auto restore = [&] {
        // Best effort: every item of ours back as it was.
        for (const auto& [key, value] : values) {
            if (!before.contains(key)) {
                Write(key, nullptr);
            }
        }
        for (const auto& [key, value] : before) {
            Write(key, Encode(value).c_str());
        }
    };
    // Removals go first, which frees room for the new values in a nearly full storage.
    for (const auto& [key, value] : before) {
        if (!values.contains(key) && Write(key, nullptr) != 0) {
            restore();
            return false;
        }
    }
    for (const auto& [key, value] : values) {
        if (Write(key, Encode(value).c_str()) != 0) {
            restore();
            return false;
        }
    }
    // Memory changes only after every write succeeded, so a refusal leaves the game reading its
    // old values. Filling _memory directly keeps these keys out of _pending.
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

void WebPreferenceStore::Warn(const std::string& what, platform::SaveTrouble::Kind kind) {
    // Reported every time, while the log gets one line until a complete Flush resets _warned.
    _trouble.Report(kind);
    if (_warned) {
        return;
    }
    _warned = true;
    platform::Log::Warning("Preference store: " + what);
}

}  // namespace engine::web

// 1: this tab holds the lock and writes; 0: another tab took the game over.
extern "C" EMSCRIPTEN_KEEPALIVE void sp_web_store_lock(int held) {
    // The answer may come when no store is registered, for instance after its destructor ran.
    if (engine::web::g_lockHolder == nullptr) {
        return;
    }
    if (held != 0) {
        engine::web::g_lockHolder->LockGranted();
    } else {
        engine::web::g_lockHolder->LockLost();
    }
}
