// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The localStorage store against a stand-in storage (fake-storage.js):
// what lands in the items, what a new page reads back, and a storage that
// is full, refused or missing.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backend/web/WebPreferenceStore.h"
#include "platform/KeptAside.h"
#include "platform/Log.h"

namespace {

using engine::web::WebPreferenceStore;

// clang-format off
EM_JS(void, fake_reset, (const char* mode), {
    globalThis.spStorage.items.clear();
    globalThis.spStorage.mode = UTF8ToString(mode);
});
// Unlike fake_reset this keeps the items, so a test can make storage fail or recover under a store
// that is already in use.
EM_JS(void, SetMode, (const char* mode), { globalThis.spStorage.mode = UTF8ToString(mode); });
// Returns a malloc'ed UTF-8 copy that the caller must free; the extra byte holds the terminator. A
// missing key gives "<absent>", which keeps it apart from an item with empty text.
EM_JS(char*, fake_item, (const char* key), {
    var v = globalThis.spStorage.items.get(UTF8ToString(key));
    v = v === undefined ? "<absent>" : v;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
});
EM_JS(void, PutItem, (const char* key, const char* value), {
    globalThis.spStorage.items.set(UTF8ToString(key), UTF8ToString(value));
});
// clang-format on

void Reset(const char* mode = "ok") {
    fake_reset(mode);
}

// The item of a raw storage key: another page's, or the old bare ones.
std::string RawItem(const std::string& key) {
    char* text = fake_item(key.c_str());
    std::string answer = text;
    std::free(text);
    return answer;
}

// The item that holds the game's `key`.
std::string Item(const std::string& key) {
    return RawItem(std::string(WebPreferenceStore::ITEM_PREFIX) + key);
}

void PutOurs(const std::string& key, const char* value) {
    PutItem((std::string(WebPreferenceStore::ITEM_PREFIX) + key).c_str(), value);
}

// The one key kept aside for `key`, empty when there is none.
std::string AsideOf(const WebPreferenceStore& store, const std::string& key) {
    std::string found;
    for (const auto& [k, value] : store.Values()) {
        if (platform::KeptAside::OriginalKey(k) == key) {
            EXPECT_TRUE(found.empty()) << "two kept for " << key;
            found = k;
        }
    }
    return found;
}

TEST(WebPreferenceStore, WritesEachChangeAtOnceAndANewPageReadsItBack) {
    Reset();
    {
        WebPreferenceStore store;
        store.SetInt("Coins", 1234);
        store.SetInt("Negative", -7);
        store.SetString("board", "AAEAAAD/////AQAAAAAAAAAMAgAAAE==");
        store.SetString("empty", "");
        // Read while the store is still alive, so a store that saved only on destruction would
        // fail. The prefix i: or s: records the kind of value.
        EXPECT_EQ(Item("Coins"), "i:1234");
        EXPECT_EQ(Item("board"), "s:AAEAAAD/////AQAAAAAAAAAMAgAAAE==");
        EXPECT_TRUE(store.Persisting());
        store.DeleteKey("Negative");
        EXPECT_EQ(Item("Negative"), "<absent>");
    }
    WebPreferenceStore reopened;
    EXPECT_EQ(reopened.GetInt("Coins"), 1234);
    EXPECT_EQ(reopened.GetString("board"), "AAEAAAD/////AQAAAAAAAAAMAgAAAE==");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_FALSE(reopened.HasKey("Negative"));
    // The other kind of value reads as nothing, as on the desktop.
    EXPECT_EQ(reopened.GetString("Coins"), "");
    EXPECT_EQ(reopened.GetInt("board"), 0);
}

TEST(WebPreferenceStore, LeavesItemsOutsideItsPrefixAloneOnceTheOldOnesAreMoved) {
    Reset();
    PutItem("sudoku-pizzeria", "migrated");
    PutItem("other-app", "{\"x\":1}");
    PutItem("theme", "s:dark");  // another page's, in the same encoding
    PutOurs("Coins", "i:5");
    {
        WebPreferenceStore store;
        EXPECT_FALSE(store.HasKey("other-app"));
        EXPECT_FALSE(store.HasKey("theme"));
        EXPECT_EQ(store.GetInt("Coins"), 5);
        store.DeleteAll();
        EXPECT_EQ(Item("Coins"), "<absent>");
    }
    EXPECT_EQ(RawItem("other-app"), "{\"x\":1}");
    EXPECT_EQ(RawItem("theme"), "s:dark");
}

TEST(WebPreferenceStore, MovesTheOldBareItemsUnderItsPrefixOnce) {
    Reset();
    PutItem("default-save/COIN", "i:750");
    PutItem("board", "s:AAEAAAD/////");
    PutItem("other-app", "{\"x\":1}");
    PutItem("bad", "i:12x");
    // An item under the prefix is newer than the bare one of the same key.
    PutItem("topping", "s:OLD=");
    PutOurs("topping", "s:NEW=");
    {
        WebPreferenceStore store;
        EXPECT_EQ(store.GetInt("default-save/COIN"), 750);
        EXPECT_EQ(store.GetString("board"), "AAEAAAD/////");
        EXPECT_EQ(store.GetString("topping"), "NEW=");
        EXPECT_FALSE(store.HasKey("other-app"));
        EXPECT_EQ(store.GetString(AsideOf(store, "bad")), "i:12x");
    }
    EXPECT_EQ(Item("default-save/COIN"), "i:750");
    EXPECT_EQ(Item("board"), "s:AAEAAAD/////");
    for (const char* moved : {"default-save/COIN", "board", "topping", "bad"}) {
        EXPECT_EQ(RawItem(moved), "<absent>") << moved;
    }
    EXPECT_EQ(RawItem("other-app"), "{\"x\":1}");
    // Once: a bare item that turns up later belongs to another page.
    PutItem("board", "s:SOMEONE-ELSES");
    WebPreferenceStore again;
    EXPECT_EQ(again.GetString("board"), "AAEAAAD/////");
    EXPECT_EQ(RawItem("board"), "s:SOMEONE-ELSES");
}

TEST(WebPreferenceStore, AFullStorageLeavesTheOldBareItemsWhereTheyAre) {
    Reset();
    PutItem("default-save/COIN", "i:750");
    SetMode("full");
    {
        WebPreferenceStore store;
        EXPECT_EQ(store.GetInt("default-save/COIN"), 750);
    }
    SetMode("ok");
    EXPECT_EQ(RawItem("default-save/COIN"), "i:750");
    WebPreferenceStore later;
    EXPECT_EQ(later.GetInt("default-save/COIN"), 750);
    EXPECT_EQ(RawItem("default-save/COIN"), "<absent>");
    EXPECT_EQ(Item("default-save/COIN"), "i:750");
}

TEST(WebPreferenceStore, KeepsAsideWhatItCannotReadAndSaysSo) {
    const struct {
        const char* text;
    } cases[] = {{"i:abc"}, {"i:9999999999"}, {"i:-2147483649"}, {"i:"},
                 {"i:12 "}, {"x:1"},          {"plain"}};
    for (const auto& c : cases) {
        Reset();
        PutItem("sudoku-pizzeria", "migrated");
        PutOurs("default-save/COIN", c.text);
        platform::Log::Capture log;
        {
            WebPreferenceStore store;
            EXPECT_EQ(store.GetInt("default-save/COIN"), 0) << c.text;
            EXPECT_FALSE(store.HasKey("default-save/COIN")) << c.text;
            const std::string aside = AsideOf(store, "default-save/COIN");
            ASSERT_FALSE(aside.empty()) << c.text;
            EXPECT_EQ(store.GetString(aside), c.text);
            EXPECT_EQ(Item(aside), std::string("s:") + c.text);
            EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u) << c.text;
        }
        // Kept once: the next page finds it aside, not again.
        WebPreferenceStore next;
        EXPECT_EQ(next.Values().size(), 1u) << c.text;
    }
    // What an int32 holds is not damage, whatever a game makes of it.
    Reset();
    PutOurs("n", "i:-2147483648");
    WebPreferenceStore store;
    EXPECT_EQ(store.GetInt("n"), INT32_MIN);
}

TEST(WebPreferenceStore, AFullOrRefusedStorageWarnsOnceAndPlaysOnInMemory) {
    for (const char* mode : {"full", "refused"}) {
        Reset();
        WebPreferenceStore store;
        platform::Log::Capture log;
        SetMode(mode);
        store.SetInt("Coins", 10);
        store.SetInt("Coins", 20);
        store.SetString("topping", "AAA=");
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u) << mode;
        // Told on screen once, not at each refused write.
        EXPECT_EQ(store.TakeUntoldTrouble(), std::string_view(mode) == "full"
                                                 ? platform::SaveTrouble::Kind::FULL
                                                 : platform::SaveTrouble::Kind::OTHER)
            << mode;
        EXPECT_EQ(store.TakeUntoldTrouble(), platform::SaveTrouble::Kind::NONE) << mode;
        EXPECT_EQ(store.GetInt("Coins"), 20) << mode;
        EXPECT_FALSE(store.Persisting()) << mode;
        EXPECT_EQ(Item("Coins"), "<absent>") << mode;
        // Room again: the next write takes everything that waited along.
        SetMode("ok");
        store.SetInt("Other", 1);
        EXPECT_EQ(Item("Coins"), "i:20") << mode;
        EXPECT_EQ(Item("topping"), "s:AAA=") << mode;
        EXPECT_TRUE(store.Persisting()) << mode;
    }
}

// Another tab took the game over: whatever this one still does, and its
// last save when it closes, must not write over that tab's progress.
TEST(WebPreferenceStore, ATabThatLostTheLockWritesNothingMore) {
    Reset();
    WebPreferenceStore store;
    store.SetInt("Coins", 10);
    store.LockLost();
    store.SetInt("Coins", 20);
    store.SetString("board", "AAA=");
    store.Flush();
    store.DeleteAll();
    EXPECT_EQ(Item("Coins"), "i:10");
    EXPECT_EQ(Item("board"), "<absent>");
    EXPECT_FALSE(store.Persisting());
    // Not the storage's trouble: the page says why it stopped.
    EXPECT_EQ(store.TakeUntoldTrouble(), platform::SaveTrouble::Kind::NONE);
    store.LockGranted();  // a late answer does not undo it
    store.SetInt("Coins", 30);
    EXPECT_EQ(Item("Coins"), "i:10");
}

TEST(WebPreferenceStore, WithoutStorageTheGameStillStarts) {
    Reset("none");
    platform::Log::Capture log;
    WebPreferenceStore store;
    store.SetInt("Coins", 3);
    EXPECT_EQ(store.GetInt("Coins"), 3);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    EXPECT_NE(store.TakeUntoldTrouble(), platform::SaveTrouble::Kind::NONE);
    Reset();
}

}  // namespace
