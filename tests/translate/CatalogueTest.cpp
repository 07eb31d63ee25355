// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Catalogue.h"
#include "platform/PluralForms.h"
#include "platform/Translate.h"

namespace {

using platform::Catalogue;
using platform::PluralForms;

// Checks translation from the bytes of a compiled catalogue up to the finished sentence, and the
// choice of language from locale names and the environment. The fixture tests install a language
// with UseLanguage, which holds for the whole process, and then read it back through Tr, TrC and
// TrN; TearDown must undo that before the next test. Catalogue::FromBytes, PluralForms::Parse and
// Fill are also fed strings directly, with broken input among them. The last test rewrites
// environment variables and puts the old ones back. The directory comes from the build as a macro.
const std::string LOCALE_DIR = SP_FIXTURE_LOCALE_DIR;

// Binary mode keeps each byte as it is, zeros included. A file that can't be opened gives an empty
// string, which the caller's size check then reports.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every test leaves the game speaking English, as it found it.
class TranslateTest : public ::testing::Test {
  protected:
    // Runs even when an ASSERT ends a test body early, so a failed test can't leave Polish
    // installed for the next one.
    void TearDown() override { platform::UseCatalogue(std::nullopt, {}); }
};

TEST_F(TranslateTest, ACompiledCatalogueAnswersTextsContextsAndPluralForms) {
    // UseLanguage returns the name of the catalogue it took. An ASSERT, because everything below
    // would fail for the same reason.
    ASSERT_EQ(platform::UseLanguage(LOCALE_DIR, "pl"), "pl");
    EXPECT_EQ(platform::CurrentLanguage(), "pl");
    EXPECT_EQ(platform::Tr("Play"), "Graj");
    // One English letter, two words: the context tells them apart.
    EXPECT_EQ(platform::TrC("Tuesday", "T"), "W");
    EXPECT_EQ(platform::TrC("Thursday", "T"), "C");
    // The entries for "T" are stored under their contexts, so a lookup without one does not find
    // them and the text comes back as written.
    EXPECT_EQ(platform::Tr("T"), "T");
    // Untranslated and fuzzy entries read as written.
    EXPECT_EQ(platform::Tr("Untranslated"), "Untranslated");
    EXPECT_EQ(platform::Tr("Fuzzy"), "Fuzzy");
    EXPECT_EQ(platform::Tr("Not in the catalogue"), "Not in the catalogue");
    // Polish has three forms; the header's rule picks them.
    const std::map<long, std::string> forms = {
        {1, "%s podpowiedź"},          {2, "%s podpowiedzi"},           {4, "%s podpowiedzi"},
        {5, "%s podpowiedzi użytych"}, {12, "%s podpowiedzi użytych"},  {22, "%s podpowiedzi"},
        {0, "%s podpowiedzi użytych"}, {112, "%s podpowiedzi użytych"},
    };
    for (const auto& [n, form] : forms) {
        // TrN only picks the form, so "%s" is still in the answer and Fill puts the number in
        // later. The table shows that the last two digits matter: 22 takes the form of 2, while 12
        // and 112 take that of 5.
        EXPECT_EQ(platform::TrN("%s hint used", "%s hints used", n), form) << n;
    }
    // A translator may put the values in another order.
    EXPECT_EQ(platform::Fill(platform::Tr("row %s, column %s: "), {"3", "7"}),
              "kolumna 7, wiersz 3: ");
}

TEST_F(TranslateTest, AMissingCatalogueLeavesTheGameInEnglishWithoutError) {
    ASSERT_EQ(platform::UseLanguage(LOCALE_DIR, "pl"), "pl");
    // Polish is loaded first on purpose: a failed switch must drop the old catalogue, not leave
    // the game in the previous language.
    EXPECT_EQ(platform::UseLanguage(LOCALE_DIR, "xx"), "");
    EXPECT_EQ(platform::CurrentLanguage(), "");
    EXPECT_EQ(platform::Tr("Play"), "Play");
    // With no catalogue the choice falls back to the English pair: the first text for 1, the
    // second for other numbers.
    EXPECT_EQ(platform::TrN("%s hint used", "%s hints used", 1), "%s hint used");
    EXPECT_EQ(platform::TrN("%s hint used", "%s hints used", 2), "%s hints used");
    EXPECT_EQ(platform::UseLanguage("/nonexistent/locale", "pl"), "");
    EXPECT_EQ(platform::UseLanguage("", "pl"), "");
    // English asked for by name needs no catalogue.
    EXPECT_EQ(platform::UseLanguage(LOCALE_DIR, "en"), "");
}

TEST_F(TranslateTest, TheLanguageListedOnlyAsACountryVariantFallsBackToTheLanguage) {
    // The name is tried as "pl_PL" and then as "pl". The answer is the catalogue that was found,
    // not the name that was asked for.
    EXPECT_EQ(platform::UseLanguage(LOCALE_DIR, "pl_PL.UTF-8"), "pl");
    EXPECT_EQ(platform::InstalledLanguages(LOCALE_DIR), std::vector<std::string>{"pl"});
}

TEST_F(TranslateTest, BrokenCataloguesAreRefusedWithoutReadingPastTheirBytes) {
    const std::string good = Bytes(LOCALE_DIR + "/pl/LC_MESSAGES/sudoku-pizzeria.mo");
    // A gettext .mo file starts with seven 32-bit words, 28 bytes in all. The edits below index
    // into that header and the table behind it, so a fixture that is missing or too short has to
    // stop the test here.
    ASSERT_GT(good.size(), 28U);
    // The undamaged bytes must load, so that each refusal below can only come from its own damage.
    ASSERT_TRUE(Catalogue::FromBytes(good));
    std::string wrongMagic = good;
    wrongMagic[0] = 'x';
    std::string tableAway = good;
    // Bytes 12 to 15 hold the offset of the originals' table, lowest byte first in this file.
    // Setting the two low bytes makes it at least 65535.
    tableAway[12] = '\xff';  // the originals' table far past the end
    tableAway[13] = '\xff';
    std::string stringAway = good;
    // The first original's offset, past the end.
    const auto at = static_cast<unsigned char>(good[12]);
    // A table entry is a 4-byte length followed by a 4-byte offset, so at + 4 + 3 is the offset's
    // highest byte. With 0x7f there the string would start beyond 2,130,000,000. Reading the
    // table's place from byte 12 alone works while the table starts below 256, and the unsigned
    // cast keeps values from 128 up from turning negative.
    stringAway[at + 4 + 3] = '\x7f';
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"header cut short", good.substr(0, 20)},
        {"not a catalogue", wrongMagic},
        {"tables past the end", tableAway},
        {"a string past the end", stringAway},
        {"cut in the middle", good.substr(0, good.size() / 2)},
    };
    for (const auto& [name, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(Catalogue::FromBytes(bytes, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(PluralFormsTest, TheRulesOfTheCataloguesChooseTheirForms) {
    struct Case {
        const char* header;
        std::vector<std::pair<unsigned long, int>> forms;
    };
    // In the Russian rule 11 ends in 1 but is excluded by n%100, and 13 ends in 3 but is neither
    // below 10 nor from 20 up, so both fall through to form 2. In the Arabic rule 102 leaves 2
    // after n%100, which matches no range and gives form 5. In the last rule a division by zero
    // counts as 0 instead of trapping, so its negation gives 1.
    const std::vector<Case> cases = {
        {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}}},
        // French and Brazilian Portuguese: zero is singular.
        {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},
        {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {7, 0}}},
        // Russian
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
         "n%100>=20) ? 1 : 2);",
         {{1, 0}, {21, 0}, {11, 2}, {3, 1}, {13, 2}, {25, 2}}},
        // Arabic: six forms.
        {"nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
         "n%100>=11 ? 4 : 5;",
         {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {11, 4}, {100, 5}, {102, 5}}},
        // A rule whose answer runs past its forms chooses the first.
        {"nplurals=2; plural=n;", {{1, 1}, {5, 0}}},
        {"nplurals=2; plural=!(n/0);", {{3, 1}}},
    };
    for (const Case& c : cases) {
        const std::optional<PluralForms> rule = PluralForms::Parse(c.header);
        // An ASSERT, since the loop below dereferences the rule.
        ASSERT_TRUE(rule) << c.header;
        for (const auto& [n, form] : c.forms) {
            EXPECT_EQ(rule->FormFor(n), form) << c.header << " n=" << n;
        }
    }
    // In order: no header, no rule, a count that is no number, an unclosed bracket, a "?" without
    // its ":", an unknown variable and a count of zero forms.
    for (const char* broken :
         {"", "nplurals=2;", "nplurals=x; plural=n;", "nplurals=2; plural=(n;",
          "nplurals=2; plural=n ? 1;", "nplurals=2; plural=m;", "nplurals=0; plural=0;"}) {
        EXPECT_FALSE(PluralForms::Parse(broken)) << broken;
    }
    // A header that nests without end is refused, not a stack overflow.
    std::string deep = "nplurals=2; plural=";
    deep.append(5000, '(').append("n");
    EXPECT_FALSE(PluralForms::Parse(deep));
}

TEST(FillTest, PlaceholdersTakeTheirValuesAndNoMore) {
    // Numbered placeholders pick by position from 1, and "%%" prints one percent sign. A "%" that
    // starts no known placeholder stays as it is, and a value that nothing asks for is dropped.
    const std::vector<std::tuple<const char*, std::vector<std::string>, const char*>> cases = {
        {"Hint %s", {"25"}, "Hint 25"},
        {"%s tray, %s left", {"olive", "3"}, "olive tray, 3 left"},
        {"%2$s: %1$s", {"a", "b"}, "b: a"},
        {"Toppings (+%s%%)", {"12"}, "Toppings (+12%)"},
        {"%s and %s", {"one"}, "one and "},  // a missing value stays empty
        {"%3$s", {"a"}, ""},
        {"100%", {}, "100%"},
        {"%d %5", {"x"}, "%d %5"},
    };
    for (const auto& [text, values, expected] : cases) {
        std::vector<std::string_view> views(values.begin(), values.end());
        std::string out;
        // The braced lists have a length fixed when compiled, so the switch turns the run-time
        // count into one of them. A case with three values would need a branch of its own.
        switch (views.size()) {
            case 0:
                out = platform::Fill(text, {});
                break;
            case 1:
                out = platform::Fill(text, {views[0]});
                break;
            default:
                out = platform::Fill(text, {views[0], views[1]});
                break;
        }
        EXPECT_EQ(out, expected) << text;
    }
}

TEST(LanguageChoiceTest, LocaleNamesAndTheEnvironmentGiveTheLanguagesInOrder) {
    using V = std::vector<std::string>;
    // The charset or "@" suffix is dropped, the country variant comes first and the bare language
    // second. A hyphen is read as an underscore.
    EXPECT_EQ(platform::LanguageCandidates("pt_BR.UTF-8"), (V{"pt_BR", "pt"}));
    EXPECT_EQ(platform::LanguageCandidates("de_DE@euro"), (V{"de_DE", "de"}));
    EXPECT_EQ(platform::LanguageCandidates("pt-BR"), (V{"pt_BR", "pt"}));
    EXPECT_EQ(platform::LanguageCandidates("nl"), (V{"nl"}));
    EXPECT_EQ(platform::LanguageCandidates("C.UTF-8"), V{});
    EXPECT_EQ(platform::LanguageCandidates("POSIX"), V{});

    struct Case {
        std::map<std::string, std::string> env;
        V languages;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG; only the winner is returned. LANGUAGE is split
    // at its colons and goes ahead of that winner.
    const std::vector<Case> cases = {
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"it_IT.UTF-8"}},
        {{{"LANGUAGE", "nl:pt_BR"}, {"LANG", "de_DE.UTF-8"}}, {"nl", "pt_BR", "de_DE.UTF-8"}},
        // As in gettext: under the C locale LANGUAGE is not read.
        {{{"LANGUAGE", "nl"}, {"LC_ALL", "C"}}, {"C"}},
        {{}, {}},
    };
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // Copies the value, since setenv may invalidate the pointer from getenv. No value records
        // that the variable was unset, so it can be unset again afterwards.
        saved[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    for (const Case& c : cases) {
        for (const char* name : names) {
            const auto it = c.env.find(name);
            if (it != c.env.end()) {
                setenv(name, it->second.c_str(), 1);
            } else {
                // Variables a case does not mention are removed, or the settings of the machine
                // running the test would leak into its answer.
                unsetenv(name);
            }
        }
        // An EXPECT, because an ASSERT would leave the function before the environment is restored
        // below.
        EXPECT_EQ(platform::SystemLanguages(), c.languages);
    }
    for (const auto& [name, value] : saved) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
}

}  // namespace
