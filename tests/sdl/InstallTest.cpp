// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// `cmake --install` into a temporary prefix, the install copied elsewhere
// (so neither the source tree nor the install path is where the programs
// were built for), and the copies run from there: the game draws its scene
// with its own pictures and font, the tools work, and a missing asset
// folder is a clear error naming where the program looked. Where user
// namespaces allow it, the game runs with the source tree hidden under an
// empty folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "PictureDifference.h"
#include "app/Identity.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::Child;
using test_support::OnPath;
using test_support::ReadFile;

class InstallTest : public ::testing::Test {
  protected:
    // One install for every case: it is the slow part.
    static void SetUpTestSuite() {
        root = new fs::path(fs::temp_directory_path() / ("sp-install-" + std::to_string(getpid())));
        fs::remove_all(*root);
        fs::create_directories(*root);
        const fs::path prefix = *root / "prefix";
        Child install({SP_CMAKE_COMMAND, "--install", SP_BINARY_DIR, "--prefix", prefix.string()},
                      {}, (*root / "install.log").string());
        installStatus = install.Wait(120s);
        if (installStatus == 0) {
            fs::copy(prefix, *root / "moved",
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
            fs::remove_all(prefix);
        }
    }
    static void TearDownTestSuite() {
        if (root != nullptr) {
            fs::remove_all(*root);
            delete root;
            root = nullptr;
        }
    }

    void SetUp() override {
        ASSERT_EQ(installStatus, 0) << ReadFile(*root / "install.log");
        // The programs must find their folder on their own.
        unsetenv(Identity::ASSETS_ENVIRONMENT);
        bin = *root / "moved" / SP_INSTALL_GAMESDIR;
        assets = *root / "moved" / "share" / Identity::ASSETS_FOLDER;
        work = *root / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(work);
    }

    std::vector<std::string> Env(const std::string& display = "") const {
        std::vector<std::string> env = {"XDG_DATA_HOME=" + (work / "data").string(),
                                        "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=detect_leaks=0"};
        if (!display.empty()) {
            env.push_back("DISPLAY=" + display);
        }
        return env;
    }

    // Runs a command to its end: its exit status and output.
    std::pair<int, std::string> Run(const std::vector<std::string>& args,
                                    const std::vector<std::string>& env) {
        fs::path out = work / "command.out";
        fs::remove(out);
        Child child(args, env, out.string());
        int status = child.Wait(60s);
        return {status, ReadFile(out)};
    }

    static inline fs::path* root = nullptr;
    static inline int installStatus = -1;
    fs::path bin, assets, work;
};

// Whether a child may run in a user and mount namespace of its own, with
// the source tree covered by an empty folder.
bool CanHideTheSourceTree() {
    if (!OnPath("unshare")) {
        return false;
    }
    Child probe({"unshare", "-rm", "sh", "-c", "mount -t tmpfs tmpfs \"$0\"", SP_SOURCE_DIR}, {},
                "/dev/null");
    return probe.Wait(20s) == 0;
}

// `args` run that way.
std::vector<std::string> WithoutTheSourceTree(std::vector<std::string> args) {
    std::vector<std::string> wrapped = {
        "unshare", "-rm", "sh", "-c", "mount -t tmpfs tmpfs \"$0\" && exec \"$@\"", SP_SOURCE_DIR};
    wrapped.insert(wrapped.end(), args.begin(), args.end());
    return wrapped;
}

TEST_F(InstallTest, PutsTheProgramsAndTheWholeAssetFolderUnderThePrefix) {
    for (const char* program : {"sudoku-pizzeria", "sudoku-pizzeria-save", "sudoku-pizzeria-puzzle",
                                "sudoku-pizzeria-render-scene"}) {
        EXPECT_EQ(access((bin / program).c_str(), X_OK), 0) << program;
    }
    for (const char* group : {"sprites", "sounds"}) {
        size_t source = 0, installed = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(SP_ASSETS_DIR) / group)) {
            source += entry.path().extension() != ".md" ? 1 : 0;
        }
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(assets / group)) {
            ++installed;
        }
        EXPECT_GT(source, 0u) << group;
        EXPECT_EQ(installed, source) << group;
    }
    EXPECT_TRUE(fs::is_regular_file(assets / "test-scene" / "pizza.svg"));
    std::string font = SP_FONT_ASSET;
    if (!font.empty()) {
        // The link leads to the font package's file, which stays where it is.
        EXPECT_TRUE(fs::is_symlink(assets / font));
        EXPECT_TRUE(fs::is_regular_file(assets / font)) << "the font link is broken";
    }
}

TEST_F(InstallTest, TheInstalledGameDrawsItsFirstScreenWithoutTheSourceTree) {
    if (!OnPath("Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb): the installed game cannot "
                        "open a window here";
    }
    Child xvfb;
    std::string display = test_support::StartXvfb(xvfb, work / "xvfb.log");
    ASSERT_FALSE(display.empty()) << "Xvfb gave no display: " << ReadFile(work / "xvfb.log");

    // The build tree's program, on a fresh store of its own, shows what the
    // installed one must show.
    const fs::path reference = work / "reference.png";
    auto [built, builtOutput] = Run(
        {(fs::path(SP_BINARY_DIR) / "sudoku-pizzeria").string(), "--screenshot", reference.string(),
         "--store", (work / "reference.sqlite3").string(), "--no-analytics"},
        Env(display));
    ASSERT_EQ(built, 0) << builtOutput;

    const fs::path shot = work / "shot.png";
    std::vector<std::string> args = {
        (bin / "sudoku-pizzeria").string(), "--screenshot",  shot.string(), "--store",
        (work / "store.sqlite3").string(),  "--no-analytics"};
    const bool hidden = CanHideTheSourceTree();
    if (hidden) {
        args = WithoutTheSourceTree(args);
    } else {
        RecordProperty("source_tree", "visible: user namespaces are not allowed here");
    }
    auto [status, output] = Run(args, Env(display));
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("Assets from " + assets.string() + "\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("using the fallback"), std::string::npos) << output;
    // Missing pictures would be drawn as the magenta placeholder and be far
    // off the build tree's picture.
    EXPECT_LT(sdltest::DifferenceBetween(shot.string(), reference.string()), 0.02) << output;
}

TEST_F(InstallTest, TheInstalledToolsRunFromTheirFolder) {
    auto [status, output] =
        Run({(bin / "sudoku-pizzeria-render-scene").string(), "--out", (work / "s.png").string()},
            Env());
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find((assets / "test-scene" / "no-such-sprite.svg").string()),
              std::string::npos)
        << "the scene's pictures come from the asset folder: " << output;
    EXPECT_TRUE(fs::is_regular_file(work / "s.png"));
    for (const char* tool : {"sudoku-pizzeria-save", "sudoku-pizzeria-puzzle"}) {
        auto [toolStatus, toolOutput] = Run({(bin / tool).string(), "--version"}, Env());
        EXPECT_EQ(toolStatus, 0) << tool << ": " << toolOutput;
    }
}

TEST_F(InstallTest, AMissingAssetFolderIsAnErrorNamingWhereItLooked) {
    // A copy of the programs alone, with no share/ beside them.
    const fs::path lone = work / "lone" / "bin";
    fs::create_directories(lone);
    for (const char* program : {"sudoku-pizzeria", "sudoku-pizzeria-render-scene"}) {
        fs::copy(bin / program, lone / program);
        auto [status, output] = Run({(lone / program).string()}, Env());
        EXPECT_EQ(status, 1) << program << ": " << output;
        EXPECT_NE(output.find((lone / "share" / Identity::ASSETS_FOLDER).string()),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find((work / "lone" / "share" / Identity::ASSETS_FOLDER).string()),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find(Identity::ASSETS_ENVIRONMENT), std::string::npos) << output;
    }
    // The variable wins over the folder beside the program, and a wrong one
    // is reported as such rather than passed over.
    const std::string wrong = (work / "nowhere").string();
    auto [status, output] = Run(
        {(bin / "sudoku-pizzeria-render-scene").string(), "--out", (work / "s.png").string()}, [&] {
            auto env = Env();
            env.push_back(std::string(Identity::ASSETS_ENVIRONMENT) + "=" + wrong);
            return env;
        }());
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find(std::string(Identity::ASSETS_ENVIRONMENT) + " names " + wrong),
              std::string::npos)
        << output;
}

}  // namespace
