// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Records.h"
#include "app/GameContext.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "save/Flags.h"
#include "save/Save.h"
#include "state/StateManager.h"
#include "toppings/Toppings.h"

namespace {

// Checks when changes reach the preference store, first by counting writes to a recording
// in-memory store, then by reading a real SQLite file through a second, read-only path. Both
// halves use `On` to build a context over their store, then load a StateManager through a Save
// before changing anything. The context is given the store's address, so the store is declared
// first and outlives it. The board cases pass frame times in by hand instead of waiting on a
// clock. The file cases compare what the store object answers with what the file holds.
GameContext::Options On(platform::PreferenceStore& store) {
    GameContext::Options options;
    options.store = &store;
    options.seed = 1;
    return options;
}

// A memory store that remembers which keys were written, in order.
class RecordingStore : public platform::MemoryPreferenceStore {
  public:
    void SetString(std::string_view key, std::string_view value) override {
        // Noted on each call whatever the value is, so writing the same text twice still counts as
        // two writes.
        written.emplace_back(key);
        MemoryPreferenceStore::SetString(key, value);
    }
    long Writes(const char* key) const { return std::count(written.begin(), written.end(), key); }

    std::vector<std::string> written;
};

// The grid in progress is written by the per-frame step at most once a
// second, at once when play leaves the board, and with every full save.
class BoardSaveTest : public ::testing::Test {
  protected:
    // The manager shares `_game` through the pointer, so a test can change the grid directly and
    // the next write of the board record contains that change.
    BoardSaveTest() {
        _manager.Load(_save);
        _manager.board->SaveCurrentBoard(5, _game);
    }

    // Has to stay above `_context`, which takes its address: members are built in this order and
    // destroyed in reverse.
    RecordingStore _store;
    GameContext _context{On(_store)};
    Save _save{"default-save"};
    StateManager _manager;
    std::shared_ptr<SudokuGame> _game = records::TutorialGame();
};

enum class Op { Change, Update, Flush, Save };

struct Step {
    Op op;
    double time;       // the frame time of Update; that of the last Update otherwise
    // A running total since the start of the case, not the writes of this one step: 1, 1, 2 means
    // that only the third step wrote.
    long boardWrites;  // the board record's writes after the step
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

// In the second case the write at 20.0 holds back the next change at 20.5 and 20.99. At 21.0 a
// full second has passed, so the count goes to 2, and at 25.0 nothing is waiting, so it stays
// there. The times rise from case to case because they all run on one manager.
TEST_F(BoardSaveTest, ChangesAreWrittenAtMostOnceASecond) {
    const std::vector<Case> cases = {
        {"a change after a quiet second goes out in its frame",
         {{Op::Update, 10.0, 0}, {Op::Change, 10.0, 0}, {Op::Update, 10.0, 1}}},
        {"changes within the second wait for it, then go out together",
         {{Op::Change, 20.0, 0},
          {Op::Update, 20.0, 1},
          {Op::Change, 20.0, 1},
          {Op::Update, 20.5, 1},
          {Op::Change, 20.5, 1},
          {Op::Update, 20.99, 1},
          {Op::Update, 21.0, 2},
          {Op::Update, 25.0, 2}}},
        {"a frame without a change writes nothing", {{Op::Update, 30.0, 0}, {Op::Update, 31.5, 0}}},
        {"leaving the board writes the waiting change at once, and only once",
         {{Op::Change, 40.0, 0},
          {Op::Update, 40.0, 1},
          {Op::Change, 40.0, 1},
          {Op::Update, 40.2, 1},
          {Op::Flush, 40.2, 2},
          {Op::Flush, 40.2, 2},
          {Op::Update, 42.0, 2}}},
        {"a full save is the board's write of that second",
         {{Op::Update, 50.0, 0},
          {Op::Save, 50.0, 1},
          {Op::Change, 50.0, 1},
          {Op::Update, 50.5, 1},
          {Op::Update, 51.0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts long after the last write of the one before.
        _manager.FlushBoard();
        // Emptied after the flush, not before it: a change still waiting from the previous case
        // would be written by the flush and counted in this one.
        _store.written.clear();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            switch (step.op) {
                case Op::Change:
                    _manager.MarkBoardChanged();
                    break;
                case Op::Update:
                    _manager.Update(step.time);
                    break;
                case Op::Flush:
                    _manager.FlushBoard();
                    break;
                case Op::Save:
                    // Takes no time of its own. In the last case the save follows the update at
                    // 50.0 and counts as a write of that moment, so the next change waits through
                    // 50.5 and goes out at 51.0.
                    _manager.Save();
                    break;
            }
            EXPECT_EQ(_store.Writes(BoardState::RECORD), step.boardWrites) << "step " << i;
        }
    }
}

TEST_F(BoardSaveTest, TheWrittenRecordIsTheGridAsItIsThen) {
    // Nothing is marked yet, so this frame must not write. A write at 3.0 would make the change
    // below wait a second, and the second update at the same time would leave it out of the store.
    _manager.Update(3.0);
    _game->SetDuration(77);
    _manager.MarkBoardChanged();
    _manager.Update(3.0);
    // Only the board record is written by the per-frame step.
    EXPECT_EQ(_store.written, std::vector<std::string>{BoardState::RECORD});

    StateManager restarted;
    restarted.Load(_save);
    SudokuGame* loaded = restarted.board->GetCurrentBoard(5);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(records::Fields(*loaded), records::Fields(*_game));
    EXPECT_EQ(loaded->Duration(), 77);
}

// What another program reading the store file would find: only what has
// been committed to it.
std::optional<platform::MemoryPreferenceStore::Value> OnDisk(const std::string& path,
                                                             const std::string& key) {
    std::string error;
    auto values = platform::SqlitePreferenceStore::ReadOnly(path, error);
    // An unreadable file fails the test here. Without this, the empty result would look like a
    // missing key and satisfy the checks that expect one.
    EXPECT_TRUE(values) << error;
    if (!values) {
        return std::nullopt;
    }
    auto it = values->find(key);
    if (it == values->end()) {
        return std::nullopt;
    }
    return it->second;
}

// Gives each test a temporary folder of its own, so no store file is carried over from one test to
// the next.
class StoreFile : public ::testing::Test {
  protected:
    StoreFile() {
        // A writable array, because mkdtemp replaces the six X characters in place with the name
        // it made.
        char pattern[] = "/tmp/sp-savepoints-XXXXXX";
        _folder = mkdtemp(pattern);
        path = _folder + "/store.sqlite3";
    }
    ~StoreFile() override {
        std::error_code ignored;
        // The overload with an error code reports a failed removal through `ignored` instead of
        // throwing a filesystem error out of the destructor.
        std::filesystem::remove_all(_folder, ignored);
    }

    std::string path;

  private:
    std::string _folder;
};

TEST_F(StoreFile, WritesOfATransactionReachTheFileTogetherWhenTheOutermostEnds) {
    platform::SqlitePreferenceStore store(path);
    // The transactions below are given no store; this is what ties them to this one.
    platform::PreferenceStore::Use use(store);
    store.SetInt("before", 1);
    {
        platform::PreferenceStore::Transaction outer;
        store.SetInt("a", 2);
        {
            platform::PreferenceStore::Transaction inner;
            store.SetString("b", "text");
            // Deletions are held back like writes: the store object drops the key now, while the
            // file keeps it until `outer` ends.
            store.DeleteKey("before");
        }
        // Read back at once in this run, not yet in the file.
        EXPECT_EQ(store.GetString("b"), "text");
        // The inner transaction has already ended here, so its end alone must not commit anything.
        EXPECT_FALSE(OnDisk(path, "a"));
        EXPECT_FALSE(OnDisk(path, "b"));
        EXPECT_TRUE(OnDisk(path, "before"));
    }
    EXPECT_EQ(OnDisk(path, "a"), platform::MemoryPreferenceStore::Value(2));
    EXPECT_EQ(OnDisk(path, "b"), platform::MemoryPreferenceStore::Value(std::string("text")));
    EXPECT_FALSE(OnDisk(path, "before"));
    // Writes after it go out one by one again.
    store.SetInt("c", 3);
    EXPECT_EQ(OnDisk(path, "c"), platform::MemoryPreferenceStore::Value(3));
}

TEST_F(StoreFile, APurchaseReachesTheFileWithItsCoinsOrNotAtAll) {
    const std::string coinKey = std::string("default-save/") + Flags::COIN;
    int32_t price = 0;
    {
        platform::SqlitePreferenceStore store(path);
        GameContext context(On(store));
        Save save("default-save");
        StateManager manager;
        manager.Load(save);
        price = Toppings::toppings->Get(Toppings::BACON).coinValue;
        // The ten coins on top leave a known balance of 10 after the purchase, whatever the
        // catalogue's price is.
        manager.coin->IncreaseCoin(price + 10);
        ASSERT_EQ(OnDisk(path, coinKey), platform::MemoryPreferenceStore::Value(price + 10));

        bool needMoreCoins = false;
        // Runs the purchase and the save that follows as one transaction and passes on the
        // callback's result. Coins and topping therefore reach the file together, after the
        // callback has returned.
        const bool bought = manager.SaveWith([&] {
            const bool done = manager.topping->BuyWithCoin(Toppings::BACON, needMoreCoins);
            // Bought in memory; the file still holds the balance before it
            // and no topping record.
            EXPECT_EQ(OnDisk(path, coinKey), platform::MemoryPreferenceStore::Value(price + 10));
            EXPECT_FALSE(OnDisk(path, ToppingState::RECORD));
            return done;
        });
        ASSERT_TRUE(bought);
        EXPECT_EQ(OnDisk(path, coinKey), platform::MemoryPreferenceStore::Value(10));
        EXPECT_TRUE(OnDisk(path, ToppingState::RECORD));
    }
    // The first store and its context are gone by now, so the balance and the topping can only
    // come from the file.
    platform::SqlitePreferenceStore store(path);
    GameContext context(On(store));
    Save save("default-save");
    StateManager manager;
    manager.Load(save);
    EXPECT_EQ(manager.coin->GetCoins(), 10);
    EXPECT_TRUE(manager.topping->CanEquip(Toppings::BACON));
}

}  // namespace
