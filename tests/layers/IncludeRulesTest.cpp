/*
 * Applies the layer rules to the real source tree and tests the rule code on small inputs. The
 * first test is the actual guard: it fails when a source file includes against LAYERS. The others
 * feed Parse short rule texts to check reach, layer lookup and error messages, and run Check on a
 * throwaway tree in the temp folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "IncludeRules.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened yields an empty string. Parse would then know no layers, and Check
// would report the tree's includes instead of passing quietly.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(IncludeRules, EveryIncludeOfTheSourceTreeFollowsTheLayers) {
    const fs::path src = fs::path(SP_SOURCE_DIR) / "src";
    const IncludeRules rules = IncludeRules::Parse(ReadFile(src / "LAYERS"));
    // One non-fatal failure per violation, so a single run lists them all.
    for (const auto& v : rules.Check(src)) {
        ADD_FAILURE() << "src/" << v.file << ":" << v.line << ": includes \"" << v.included
                      << "\": " << v.why;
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
    // save names only puzzle, yet reaches platform through it. The reversed pairs must fail, and a
    // layer may include itself.
    const Case cases[] = {
        {"save", "platform", true},          {"save", "puzzle", true},
        {"puzzle", "save", false},           {"platform", "puzzle", false},
        {"engine", "save", false},           {"engine/testing", "engine", true},
        {"engine", "engine/testing", false}, {"save", "save", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules.Allows(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
    }
    // Both "engine/" and "engine/testing/" are prefixes of this path; the longer one must win.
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
            // Reached only when Parse returned without throwing.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// A small tree with one include against the rules: the check names the file,
// the line and the reason, and lets the allowed ones and system headers pass.
TEST(IncludeRules, AForbiddenIncludeIsReportedWithItsFileAndLine) {
    const fs::path root = fs::temp_directory_path() / "sp-include-rules-test";
    // Clears what an interrupted earlier run may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "platform");
    fs::create_directories(root / "puzzle");
    fs::create_directories(root / "stray");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Check reads it.
    std::ofstream(root / "platform/Log.h") << "#pragma once\n#include \"puzzle/Grid.h\"\n";
    std::ofstream(root / "puzzle/Grid.h")
        << "#pragma once\n#include <vector>\n#include \"platform/Log.h\"\n#include \"Local.h\"\n";
    // stray exists in the tree but has no rule, so it gives one violation as a target here and
    // another as an includer in the next file.
    std::ofstream(root / "puzzle/Grid.cpp") << "#include \"stray/Thing.h\"\n";
    std::ofstream(root / "stray/Thing.h") << "#include \"platform/Log.h\"\n";
    const IncludeRules rules = IncludeRules::Parse("platform:\npuzzle: platform\n");
    const auto violations = rules.Check(root);
    // In Grid.h, <vector> is not quoted, platform/Log.h is allowed and Local.h names no file under
    // root, so none of them counts. The assertion is fatal because the lines below index three
    // entries, in path order.
    ASSERT_EQ(violations.size(), 3u);
    EXPECT_EQ(violations[0].file, "platform/Log.h");
    EXPECT_EQ(violations[0].line, 2);
    EXPECT_EQ(violations[0].why, "platform does not build on puzzle");
    EXPECT_EQ(violations[1].file, "puzzle/Grid.cpp");
    EXPECT_EQ(violations[1].why, "no layer may include it");
    EXPECT_EQ(violations[2].file, "stray/Thing.h");
    EXPECT_EQ(violations[2].why, "its folder has no rule");
    fs::remove_all(root);
}

}  // namespace
