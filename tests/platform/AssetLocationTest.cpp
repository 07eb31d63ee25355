// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a program finds its asset folder: the environment variable, the
// build tree's share/ beside the executable, an install's ../share/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/AssetLocation.h"

namespace {

namespace fs = std::filesystem;
using platform::AssetLocation;

// Resolves an asset folder against real folders on disk. The fixture gives each test a root of its
// own, in which prefix/bin plays the executable's directory, and Resolve hands that path over
// together with this variable's name. Tests create or leave out the candidate folders, then check
// the path chosen or the error thrown. The environment belongs to the whole process, so the
// variable is cleared before and after each test of the fixture.
constexpr const char* VARIABLE = "SP_TEST_ASSETS";

class AssetLocationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name as well as the process: under node every process
        // has the same id, and ctest runs the cases side by side.
        root = fs::temp_directory_path() /
               ("sp-asset-location-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
        // A value inherited from the shell would win over the folders a test creates.
        unsetenv(VARIABLE);
    }
    void TearDown() override {
        unsetenv(VARIABLE);
        fs::remove_all(root);
    }
    std::string Resolve() {
        return AssetLocation::Resolve(VARIABLE, "game", (root / "prefix" / "bin").string());
    }
    fs::path root;
};

TEST_F(AssetLocationTest, PicksTheFirstPlaceThatHoldsTheFolder) {
    struct Case {
        const char* name;
        // Which of the three places are on offer in this case.
        bool variable, buildTree, installed;
        const char* expected;  // under root
    };
    const Case cases[] = {
        {"installed", false, false, true, "prefix/share/game"},
        {"build tree", false, true, false, "prefix/bin/share/game"},
        {"build tree before install", false, true, true, "prefix/bin/share/game"},
        {"variable before both", true, true, true, "elsewhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one root, so folders of the case before must go, or a place meant to be
        // absent would still be found.
        fs::remove_all(root / "prefix" / "share");
        fs::remove_all(root / "prefix" / "bin" / "share");
        if (c.installed) {
            fs::create_directories(root / "prefix" / "share" / "game");
        }
        if (c.buildTree) {
            fs::create_directories(root / "prefix" / "bin" / "share" / "game");
        }
        // Present in each case, so only the variable decides whether it is used.
        fs::create_directories(root / "elsewhere");
        if (c.variable) {
            setenv(VARIABLE, (root / "elsewhere").c_str(), 1);
        } else {
            unsetenv(VARIABLE);
        }
        EXPECT_EQ(Resolve(), (root / c.expected).string());
    }
}

TEST_F(AssetLocationTest, NoFolderIsAnErrorThatNamesEveryPlaceLooked) {
    // A file of the folder's name is not the folder.
    fs::create_directories(root / "prefix" / "share");
    std::ofstream(root / "prefix" / "share" / "game") << "not a folder";
    try {
        Resolve();
        FAIL() << "no folder, yet resolved";
    } catch (const AssetLocation::MissingError& error) {
        const std::string message = error.what();
        // With the variable unset only two places are tried, the build tree's before the
        // install's. ASSERT guards the indexing below.
        ASSERT_EQ(error.tried().size(), 2u);
        EXPECT_EQ(error.tried()[0], (root / "prefix" / "bin" / "share" / "game").string());
        EXPECT_EQ(error.tried()[1], (root / "prefix" / "share" / "game").string());
        for (const std::string& place : error.tried()) {
            EXPECT_NE(message.find(place), std::string::npos) << message;
        }
        // The variable is not among the places tried, yet the message must name it too.
        EXPECT_NE(message.find(VARIABLE), std::string::npos) << message;
    }
}

TEST_F(AssetLocationTest, AVariableNamingNoFolderIsAnErrorEvenWhenTheProgramHasOne) {
    fs::create_directories(root / "prefix" / "share" / "game");
    // The installed folder exists, so a silent fallback to it would make Resolve succeed and the
    // test fail.
    setenv(VARIABLE, (root / "missing").c_str(), 1);
    EXPECT_THROW(
        {
            try {
                Resolve();
            } catch (const AssetLocation::MissingError& error) {
                EXPECT_NE(std::string(error.what()).find((root / "missing").string()),
                          std::string::npos);
                // Passed on after the message is checked, because EXPECT_THROW has to see the
                // exception itself.
                throw;
            }
        },
        AssetLocation::MissingError);
    // Set but empty counts as unset.
    setenv(VARIABLE, "", 1);
    EXPECT_EQ(Resolve(), (root / "prefix" / "share" / "game").string());
}

// Does without the fixture, since it asks about the real test executable and needs no folders.
TEST(AssetLocationSelfTest, TheRunningExecutableKnowsItsDirectory) {
    const std::string dir = AssetLocation::ExecutableDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_directory(dir));
}

}  // namespace
