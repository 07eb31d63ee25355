// The toppings screen through the real program: a store with coins, the
// script that buys and equips a topping and opens a board with it, and a
// second run on the same store that finds it all again.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "Process.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ToppingsScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sp-e2e-toppings-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = (dir / "store.sqlite3").string();
    }
    void TearDown() override {
        if (!HasFailure()) {
            fs::remove_all(dir);
        }
    }
    int Run(const std::string& script) {
        const std::string out = (dir / "output.txt").string();
        fs::remove(out);
        e2e::Child child({SP_PROGRAM, "--headless", "--seed", "3", "--store", store, "--script",
                          std::string(SP_SCRIPTS) + "/" + script},
                         {"XDG_DATA_HOME=" + (dir / "data").string()}, out, "/dev/null");
        const int status = child.Wait(60s);
        output = e2e::ReadFile(out);
        return status;
    }

    fs::path dir;
    std::string store;
    std::string output;
};

TEST_F(ToppingsScriptTest, BuysAndEquipsAToppingThatANewBoardThenShows) {
    {
        // 100 coins, and today's gift already handed out, so the balance is
        // exactly the price of stuffed olive.
        platform::SqlitePreferenceStore given(store);
        given.SetInt("default-save/COIN", 100);
        given.SetInt("default-save/LAST_DAILY_GIFT_COIN", static_cast<int32_t>(std::time(nullptr)));
    }
    ASSERT_EQ(Run("toppings.script"), 0) << output;
    {
        platform::Log::Capture quiet;
        platform::SqlitePreferenceStore saved(store);
        EXPECT_EQ(saved.GetInt("default-save/COIN"), 0);
        EXPECT_TRUE(saved.HasKey("topping"));
    }
    EXPECT_EQ(Run("toppings-again.script"), 0) << output;
}

}  // namespace
