// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Backup and transfer through the real programs: a store the game wrote,
// exported by the save tool, wiped, imported again; the game then shows the
// same coins, best times and grid as before.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "FreshStoreScriptTest.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "puzzle/Modes.h"
#include "puzzle/SudokuGame.h"
#include "save/Flags.h"
#include "save/Save.h"
#include "state/StateManager.h"
#include "toppings/Toppings.h"

namespace {

namespace fs = std::filesystem;

class BackupScriptTest : public FreshStoreScriptTest {
  protected:
    BackupScriptTest() : FreshStoreScriptTest("backup") {}

    // Medium: two best times and a grid in progress with a topping placed
    // on (1, 0) beside the clue on (0, 0); 1234 coins, today's gift given.
    void WriteStore() {
        platform::Log::Capture quiet;
        Modes::Initialize();
        Toppings catalogue;
        catalogue.Initialize();
        platform::SqlitePreferenceStore file(store);
        platform::PreferenceStore::Use use(file);
        Save save("default-save");
        StateManager manager;
        manager.Load(save);
        Board clues(9, 9);
        clues(0, 0) = 5;
        clues(4, 4) = 9;
        auto game = std::make_shared<SudokuGame>(*Modes::GetMode(Modes::SUDOKU_9x9_MEDIUM), clues);
        game->Set(1, 0, 7);
        game->AddPencil(2, 0, 4);
        game->SetDuration(754);
        manager.board->SaveCurrentBoard(Modes::SUDOKU_9x9_MEDIUM, game);
        manager.highscore->SubmitHighscore(Modes::SUDOKU_9x9_MEDIUM, 1250);
        manager.highscore->SubmitHighscore(Modes::SUDOKU_9x9_MEDIUM, 980);
        manager.SetInt(Flags::COIN, 1234);
        manager.SetInt(Flags::LAST_DAILY_GIFT_COIN, static_cast<int32_t>(std::time(nullptr)));
        manager.SetFlag(Flags::TUTORIAL_1);
        manager.Save();
    }

    int SaveTool(const std::string& arguments) {
        const std::string command = std::string(SP_SAVE_TOOL) + " " + arguments;
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
};

TEST_F(BackupScriptTest, AnExportedStoreWipedAndImportedShowsTheSameCoinsTimesAndGrid) {
    WriteStore();
    ASSERT_EQ(RunScript("backup-check.script"), 0) << output;
    const std::string before = output.substr(output.find("BoardUI"));
    const std::string backup = (dir / "backup.json").string();
    ASSERT_EQ(SaveTool("export --store " + store + " > " + backup), 0);

    // The store is gone: the game starts afresh on it.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::remove(store + suffix);
    }
    EXPECT_NE(RunScript("backup-check.script"), 0);
    ASSERT_EQ(SaveTool("import --store " + store + " < " + backup + " 2> /dev/null"), 0);
    ASSERT_EQ(RunScript("backup-check.script"), 0) << output;
    // Tile by tile, the same grid as before the export.
    EXPECT_EQ(output.substr(output.find("BoardUI")), before);
    EXPECT_NE(before.find("Tile 1,0"), std::string::npos);
    EXPECT_NE(before.find("sprites/pepperoni"), std::string::npos) << before;
}

}  // namespace
