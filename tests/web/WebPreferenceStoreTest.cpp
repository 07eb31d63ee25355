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
#include "platform/Log.h"

namespace {

using engine::web::WebPreferenceStore;

// clang-format off
EM_JS(void, fake_reset, (const char* mode), {
    globalThis.spStorage.items.clear();
    globalThis.spStorage.mode = UTF8ToString(mode);
});
EM_JS(void, SetMode, (const char* mode), { globalThis.spStorage.mode = UTF8ToString(mode); });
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

std::string Item(const char* key) {
    char* text = fake_item(key);
    std::string answer = text;
    std::free(text);
    return answer;
}

TEST(WebPreferenceStore, WritesEachChangeAtOnceAndANewPageReadsItBack) {
    Reset();
    {
        WebPreferenceStore store;
        store.SetInt("Coins", 1234);
        store.SetInt("Negative", -7);
        store.SetString("board", "AAEAAAD/////AQAAAAAAAAAMAgAAAE==");
        store.SetString("empty", "");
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

TEST(WebPreferenceStore, LeavesItemsThatAreNotItsOwnAlone) {
    Reset();
    PutItem("other-app", "{\"x\":1}");
    PutItem("bad-int", "i:12x");
    PutItem("too-big", "i:9999999999");
    PutItem("Coins", "i:5");
    WebPreferenceStore store;
    EXPECT_FALSE(store.HasKey("other-app"));
    EXPECT_FALSE(store.HasKey("bad-int"));
    EXPECT_FALSE(store.HasKey("too-big"));
    EXPECT_EQ(store.GetInt("Coins"), 5);
    store.DeleteAll();
    EXPECT_EQ(Item("Coins"), "<absent>");
    EXPECT_EQ(Item("other-app"), "{\"x\":1}");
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

TEST(WebPreferenceStore, WithoutStorageTheGameStillStarts) {
    Reset("none");
    platform::Log::Capture log;
    WebPreferenceStore store;
    store.SetInt("Coins", 3);
    EXPECT_EQ(store.GetInt("Coins"), 3);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    Reset();
}

}  // namespace
