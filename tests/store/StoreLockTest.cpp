// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/StoreLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

#include "StoreFixture.h"

using platform::StoreLock;

TEST(StoreLock, OneHolderPerStoreUntilItLetsGo) {
    StoreFolder folder;
    const std::string store = folder.File("deep/store.sqlite3");  // the folder is made
    std::optional<StoreLock> first(std::in_place, store);
    ASSERT_EQ(first->GetStatus(), StoreLock::Status::HELD) << first->Reason();
    {
        StoreLock second(store);
        EXPECT_TRUE(second.InUse());
        EXPECT_EQ(second.HolderPid(), getpid());
        EXPECT_NE(second.Reason().find("in use"), std::string::npos) << second.Reason();
    }
    // Another store is another lock.
    EXPECT_EQ(StoreLock(folder.File("other.sqlite3")).GetStatus(), StoreLock::Status::HELD);
    first.reset();
    EXPECT_EQ(StoreLock(store).GetStatus(), StoreLock::Status::HELD);
}

TEST(StoreLock, ALockPathThatIsNoFileIsRefusedWithoutBlocking) {
    StoreFolder folder;
    const std::string fifo = folder.File("fifo.sqlite3");
    ASSERT_EQ(mkfifo(StoreLock::LockPath(fifo).c_str(), 0600), 0);
    const std::string loop = folder.File("loop.sqlite3");
    ASSERT_EQ(symlink(StoreLock::LockPath(loop).c_str(), StoreLock::LockPath(loop).c_str()), 0);
    for (const std::string& store : {fifo, loop}) {
        StoreLock lock(store);
        EXPECT_EQ(lock.GetStatus(), StoreLock::Status::UNAVAILABLE) << store;
        EXPECT_FALSE(lock.Reason().empty());
    }
}

// A second start asks the running copy to bring its window forward; the
// holder sees each request once, and a request left from a copy that ended
// before anyone took it does not raise the next one's window at its start.
TEST(StoreLock, ASecondCopyAsksTheHolderToShowItselfOnce) {
    StoreFolder folder;
    const std::string store = folder.File("store.sqlite3");
    StoreLock(store).AskHolderToShow();  // nobody held it: a leftover
    StoreLock holder(store);
    ASSERT_EQ(holder.GetStatus(), StoreLock::Status::HELD) << holder.Reason();
    EXPECT_FALSE(holder.TakeShowRequest());
    for (int attempt = 0; attempt < 2; ++attempt) {
        StoreLock second(store);
        ASSERT_TRUE(second.InUse());
        second.AskHolderToShow();
        EXPECT_FALSE(second.TakeShowRequest()) << "only the holder takes requests";
        EXPECT_TRUE(holder.TakeShowRequest()) << attempt;
        EXPECT_FALSE(holder.TakeShowRequest()) << attempt;
    }
}
