// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each text as the one writer quotes it: what the store's export, the usage
// events and the browser's bridge all write.
TEST(JsonText, QuotesEveryTextAsValidJson) {
    struct Case {
        std::string text;
        const char* json;
    };
    const Case cases[] = {
        {"", "\"\""},
        {"Margherita", "\"Margherita\""},
        {"say \"cheese\"", "\"say \\\"cheese\\\"\""},
        {"C:\\pizza", "\"C:\\\\pizza\""},
        {"line\nbreak\ttab", "\"line\\u000abreak\\u0009tab\""},
        {std::string("nul\0byte", 8), "\"nul\\u0000byte\""},
        {"\x7f", "\"\\u007f\""},
        // U+0085 (NEL), a C1 control character in two bytes.
        {"\xc2\x85", "\"\\u0085\""},
        // Well-formed UTF-8 stays as it is: é, €, an emoji.
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x95",
         "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8d\x95\""},
        // A lone continuation byte, a truncated sequence, an overlong '/',
        // a surrogate: each byte that is not UTF-8 is U+FFFD.
        {"a\x80z", "\"a\\ufffdz\""},
        {"\xe2\x82", "\"\\ufffd\\ufffd\""},
        {"\xc0\xaf", "\"\\ufffd\\ufffd\""},
        {"\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::JsonText::Quote(c.text), c.json) << c.json;
    }
}

}  // namespace
