// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "IncludeRules.h"

namespace fs = std::filesystem;

namespace {

// Runs a checker of layer rules over the #include lines of source trees. Two tests parse the
// LAYERS file of the real src folder and turn each violation or circle found there into a failure.
// The others parse rules written inline and either put questions to the parsed rules or run them
// over small trees built in the temporary folder. Those trees have fixed paths, so a tree is
// removed before it is written as well as after use.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that cannot be opened inserts no characters, so a missing LAYERS reaches Parse as
    // empty text.
    text << in.rdbuf();
    return text.str();
}

TEST(IncludeRules, EveryIncludeOfTheSourceTreeFollowsTheLayers) {
    const fs::path src = fs::path(SP_SOURCE_DIR) / "src";
    const IncludeRules rules = IncludeRules::Parse(ReadFile(src / "LAYERS"));
    // ADD_FAILURE does not end the test, so one run lists each violation with its file and line.
    for (const auto& v : rules.Check(src)) {
        ADD_FAILURE() << "src/" << v.file << ":" << v.line << ": includes \"" << v.included
                      << "\": " << v.why;
    }
}

std::string Joined(const std::vector<std::string>& units) {
    std::string text;
    for (const std::string& unit : units) {
        // Empty text marks the first unit, which gets no separator: a/A and b/B become "a/A, b/B".
        text += (text.empty() ? "" : ", ") + unit;
    }
    return text;
}

// One line per circle, so that a failure names every unit to untangle.
TEST(IncludeRules, NoUnitsOfTheSourceTreeDependOnEachOtherInACircle) {
    const fs::path src = fs::path(SP_SOURCE_DIR) / "src";
    const IncludeRules rules = IncludeRules::Parse(ReadFile(src / "LAYERS"));
    for (const auto& cycle : rules.Cycles(src)) {
        ADD_FAILURE() << "a circle of " << cycle.size() << " units: " << Joined(cycle);
    }
}

// A source tree of a few files in a temporary folder, gone with the test.
class Tree {
  public:
    // Takes pairs of a path relative to the root and the file's text. The folder's name is fixed,
    // so leftovers of an aborted run are removed first; otherwise their includes would join the
    // graph under test.
    explicit Tree(const std::vector<std::pair<std::string, std::string>>& files)
        : _root(fs::temp_directory_path() / "sp-include-cycles-test") {
        fs::remove_all(_root);
        for (const auto& [path, text] : files) {
            // An ofstream does not create folders, so the parent has to exist before the file is
            // opened.
            fs::create_directories((_root / path).parent_path());
            // The unnamed stream closes at the end of the statement, so the text is on disk before
            // the checker reads it.
            std::ofstream(_root / path) << text;
        }
    }
    ~Tree() { fs::remove_all(_root); }
    // A copy would name the same folder, and the first of the two to be destroyed would delete it
    // under the other.
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    const fs::path& root() const { return _root; }

  private:
    fs::path _root;
};

TEST(IncludeRules, CyclesAmongUnitsAreFoundWithTheirMembers) {
    using Files = std::vector<std::pair<std::string, std::string>>;
    using Groups = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        Files files;
        Groups cycles;
    };
    // A unit is a header together with its .cpp, named by the path without its ending. In the
    // second case a/A.h includes b/B.h and only b/B.cpp includes a/A.h: no header includes itself
    // in a ring, yet the units a/A and b/B form one. Members and groups are compared in order, so
    // they must come out sorted: corex/Far stands before corex/Near.
    const Case cases[] = {
        {"includes one way, and a .cpp of its own header",
         {{"a/A.h", "#include \"b/B.h\"\n"},
          {"a/A.cpp", "#include \"a/A.h\"\n#include \"b/B.h\"\n"},
          {"b/B.h", "#include <vector>\n#include \"Local.h\"\n"},
          {"b/B.cpp", "#include \"b/B.h\"\n"}},
         {}},
        {"two units, the circle closed by a .cpp",
         {{"a/A.h", "#include \"b/B.h\"\n"},
          {"b/B.h", "#pragma once\n"},
          {"b/B.cpp", "#include \"b/B.h\"\n  #  include \"a/A.h\"\n"}},
         {{"a/A", "b/B"}}},
        {"three units in a ring, and one that only hangs on it",
         {{"a/A.h", "#include \"a/B.h\"\n"},
          {"a/B.cpp", "#include \"a/C.h\"\n"},
          {"a/B.h", ""},
          {"a/C.h", "#include \"a/A.h\"\n"},
          {"a/D.h", "#include \"a/A.h\"\n"}},
         {{"a/A", "a/B", "a/C"}}},
        {"two separate circles, each reported",
         {{"a/A.h", "#include \"a/B.h\"\n"},
          {"a/B.h", "#include \"a/A.h\"\n"},
          {"b/C.h", "#include \"b/D.h\"\n"},
          {"b/D.cpp", "#include \"b/C.h\"\n"},
          {"b/D.h", ""}},
         {{"a/A", "a/B"}, {"b/C", "b/D"}}},
        {"circles in and through the exempt folder left out, one beside it reported",
         {{"core/Scene.h", "#include \"core/Object.h\"\n"},
          {"core/Object.h", "#include \"core/Scene.h\"\n"},
          {"core/Object.cpp", "#include \"ui/Text.h\"\n"},
          {"core/Sub/Deep.h", "#include \"core/Scene.h\"\n"},
          {"core/Scene.cpp", "#include \"core/Sub/Deep.h\"\n"},
          {"ui/Text.h", "#include \"core/Object.h\"\n#include \"ui/Font.h\"\n"},
          {"ui/Font.h", "#include \"core/Object.h\"\n"},
          {"ui/Font.cpp", "#include \"ui/Text.h\"\n"},
          {"corex/Near.h", "#include \"corex/Far.h\"\n"},
          {"corex/Far.h", "#include \"corex/Near.h\"\n"}},
         {{"corex/Far", "corex/Near"}, {"ui/Font", "ui/Text"}}},
    };
    // The exemption covers core and the folders below it, but not corex, which only shares its
    // first letters. A circle such as core/Object, ui/Text, core/Object passes through core and is
    // left out, while ui/Font and ui/Text also include each other directly and are reported.
    const IncludeRules rules = IncludeRules::Parse(
        "core:\nui: core\n# the scene knows its objects\ncycles allowed in: core\n");
    for (const Case& c : cases) {
        // Built inside the loop so that its destructor clears the shared folder before the next
        // case fills it.
        const Tree tree(c.files);
        EXPECT_EQ(rules.Cycles(tree.root()), c.cycles) << c.name;
    }
}

TEST(IncludeRules, ReachIsTransitiveAndPointsOneWay) {
    const IncludeRules rules = IncludeRules::Parse(
        "platform:\npuzzle: platform  # a comment\nsave: puzzle\nengine: platform\n"
        "engine/testing: engine\n");
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // save names only puzzle and reaches platform through it, but nothing reaches back up. engine
    // and save both stand on platform, which does not connect them. A layer may include itself.
    const Case cases[] = {
        {"save", "platform", true},          {"save", "puzzle", true},
        {"puzzle", "save", false},           {"platform", "puzzle", false},
        {"engine", "save", false},           {"engine/testing", "engine", true},
        {"engine", "engine/testing", false}, {"save", "save", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules.Allows(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
    }
    // The longest matching folder wins: engine/testing is chosen although engine fits too, and
    // engine/core falls back to engine. A match needs whole folder names, so enginex belongs to no
    // layer and gives an empty name.
    EXPECT_EQ(rules.LayerOf("engine/testing/SceneDriver.h"), "engine/testing");
    EXPECT_EQ(rules.LayerOf("engine/core/Scene.h"), "engine");
    EXPECT_EQ(rules.LayerOf("enginex/A.h"), "");
}

TEST(IncludeRules, MalformedRulesNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"platform:\nsave puzzle\n", "LAYERS line 2: expected"},
        {"save: puzzle\npuzzle:\n", "LAYERS line 1: puzzle is not named above save"},
        {"a:\na:\n", "LAYERS line 2: a is named twice"},
    };
    for (const Case& c : cases) {
        try {
            IncludeRules::Parse(c.text);
            // Reached only if Parse returned without throwing.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// A small tree with one include against the rules: the check names the file,
// the line and the reason, and lets the allowed ones and system headers pass.
TEST(IncludeRules, AForbiddenIncludeIsReportedWithItsFileAndLine) {
    // The folder differs from the one Tree uses, so this test and the one on circles do not delete
    // each other's files when run side by side.
    const fs::path root = fs::temp_directory_path() / "sp-include-rules-test";
    fs::remove_all(root);
    fs::create_directories(root / "platform");
    fs::create_directories(root / "puzzle");
    fs::create_directories(root / "stray");
    std::ofstream(root / "platform/Log.h") << "#pragma once\n#include \"puzzle/Grid.h\"\n";
    std::ofstream(root / "puzzle/Grid.h")
        << "#pragma once\n#include <vector>\n#include \"platform/Log.h\"\n#include \"Local.h\"\n";
    std::ofstream(root / "puzzle/Grid.cpp") << "#include \"stray/Thing.h\"\n";
    std::ofstream(root / "stray/Thing.h") << "#include \"platform/Log.h\"\n";
    // stray is left without a rule on purpose, which shows from both sides: puzzle/Grid.cpp may
    // not include it, and its own file is reported for lying in a folder without a rule.
    const IncludeRules rules = IncludeRules::Parse("platform:\npuzzle: platform\n");
    const auto violations = rules.Check(root);
    // One violation each comes from Log.h, Grid.cpp and Thing.h, and none from Grid.h. The checks
    // below index the list, hence ASSERT, and rely on its being sorted by path.
    ASSERT_EQ(violations.size(), 3u);
    EXPECT_EQ(violations[0].file, "platform/Log.h");
    EXPECT_EQ(violations[0].line, 2);
    EXPECT_EQ(violations[0].why, "platform does not build on puzzle");
    EXPECT_EQ(violations[1].file, "puzzle/Grid.cpp");
    EXPECT_EQ(violations[1].why, "no layer may include it");
    EXPECT_EQ(violations[2].file, "stray/Thing.h");
    EXPECT_EQ(violations[2].why, "its folder has no rule");
    // A failed ASSERT returns before this line; the removal at the top then clears the folder on
    // the next run.
    fs::remove_all(root);
}

}  // namespace
