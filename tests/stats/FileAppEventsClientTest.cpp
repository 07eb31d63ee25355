// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileAppEventsClient.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace {

namespace fs = std::filesystem;
using platform::FileAppEventsClient;
using platform::MainThreadQueue;

// Checks the client that appends usage events to a file as JSON lines. Initialize opens the file
// on another thread and leaves its completion in a main-thread queue, so a test must run that
// queue before the client counts as ready; events logged earlier are dropped. The fixture supplies
// the queue and a folder of its own for each test. The encoding of one line is checked separately,
// without a file or a queue.
class FileAppEventsClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart. The folder is only named and
        // cleared here, not created, so the client has to make it.
        dir = fs::temp_directory_path() /
              ("sp-events-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the main-thread queue until the client's completion has arrived
    // (the opener thread only touches the file system).
    void PumpUntil(const std::function<bool()>& done) {
        // Gives up after 2000 rounds of 5 ms, some ten seconds, so a completion that does not come
        // fails the caller's check instead of hanging the test.
        for (int i = 0; i < 2000 && !done(); ++i) {
            queue.RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::vector<std::string> Lines(const fs::path& path) {
        // A file that cannot be opened simply gives no lines.
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    fs::path dir;
    platform::MainThreadQueue queue;
};

TEST_F(FileAppEventsClientTest, CompletesOnTheMainThreadAndAppendsOneLinePerEvent) {
    // Neither folder exists yet, so both have to be created on opening.
    fs::path path = dir / "nested" / "events.jsonl";
    platform::FileAppEventsClient client(path.string(), queue);
    bool completed = false;
    std::thread::id completedOn;
    client.Initialize([&] {
        completed = true;
        completedOn = std::this_thread::get_id();
        // Called inside the completion, which shows that the client already accepts calls by then;
        // it writes the first line found below.
        client.ActivateApp();
    });
    // Nothing has run the queue yet, so this comes before the completion however fast the opener
    // thread is.
    client.LogAppEvent("Dropped", std::nullopt, nullptr);  // not ready yet
    PumpUntil([&] { return completed; });
    ASSERT_TRUE(completed);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_TRUE(client.IsInitialized());

    platform::AppEventProperties props = {{"step", int32_t{2}}};
    client.LogAppEvent("Tutorial_Steps", std::nullopt, &props);

    auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 is a test for the start of the line; it stops before the
    // time, which changes with each run.
    EXPECT_EQ(lines[0].rfind("{\"type\":\"activation\",\"time\":\"", 0), 0u) << lines[0];
    EXPECT_NE(lines[1].find("\"name\":\"Tutorial_Steps\""), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\"properties\":{\"step\":{\"type\":\"int\",\"value\":2}}"),
              std::string::npos)
        << lines[1];
}

TEST_F(FileAppEventsClientTest, KeepsEarlierLinesAcrossRuns) {
    fs::path path = dir / "events.jsonl";
    for (int run = 0; run < 2; ++run) {
        // A new queue and client stand for a new start of the game. The second one must append to
        // the file, not empty it.
        platform::MainThreadQueue runQueue;
        platform::FileAppEventsClient client(path.string(), runQueue);
        bool ready = false;
        client.Initialize([&] { ready = true; });
        // PumpUntil serves the fixture's queue, so this one has its own loop.
        for (int i = 0; i < 2000 && !ready; ++i) {
            runQueue.RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        client.LogAppEvent("Customise_topping_visited", std::nullopt, nullptr);
    }
    EXPECT_EQ(Lines(path).size(), 2u);
}

TEST_F(FileAppEventsClientTest, AnUnwritableFileWarnsAndStaysNotReady) {
    fs::create_directories(dir);
    fs::path blocker = dir / "file";
    // A path below a regular file cannot be created even by root, whom file permissions would not
    // stop.
    std::ofstream(blocker) << "x";
    platform::FileAppEventsClient client((blocker / "events.jsonl").string(), queue);
    bool called = false;
    // Set up before Initialize so that a warning raised early is not missed. The warning is also
    // what ends the wait, since no completion comes.
    platform::Log::Capture log;
    client.Initialize([&] { called = true; });
    PumpUntil([&] { return log.Count(platform::LogLevel::Warning) > 0; });
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "usage events are off"));
    EXPECT_FALSE(called);
    EXPECT_FALSE(client.IsInitialized());
    client.LogAppEvent("Customise_topping_visited", std::nullopt, nullptr);  // must not crash
}

TEST_F(FileAppEventsClientTest, DestroyedBeforeTheCompletionRunsIsSafe) {
    // Declared outside the block because the completion writes to it after the client is gone.
    bool called = false;
    {
        platform::FileAppEventsClient client((dir / "events.jsonl").string(), queue);
        client.Initialize([&] { called = true; });
    }  // joins the opener; the completion is still queued
    queue.RunPending();
    EXPECT_TRUE(called);
}

struct LineCase {
    const char* what;
    std::optional<float> valueToSum;
    std::optional<platform::AppEventProperties> properties;
    const char* expected;
};

TEST(FileAppEventsClientLine, EncodesTypesAndEscapesText) {
    const LineCase cases[] = {
        {"name only", std::nullopt, std::nullopt, R"({"type":"event","time":"T","name":"N"})"},
        {"value to sum", 2.5f, std::nullopt,
         R"({"type":"event","time":"T","name":"N","valueToSum":2.5})"},
        {"each value type", std::nullopt,
         platform::AppEventProperties{{"a", std::string("none")}, {"b", int32_t{-7}}, {"c", 12.5f}},
         R"({"type":"event","time":"T","name":"N","properties":{"a":{"type":"string","value":"none"},"b":{"type":"int","value":-7},"c":{"type":"float","value":12.5}}})"},
        {"quotes, backslashes and control characters", std::nullopt,
         platform::AppEventProperties{{"k\"", std::string("a\\b\n\x01")}},
         R"({"type":"event","time":"T","name":"N","properties":{"k\"":{"type":"string","value":"a\\b\u000a\u0001"}}})"},
        {"a float JSON cannot hold", std::numeric_limits<float>::infinity(), std::nullopt,
         R"({"type":"event","time":"T","name":"N","valueToSum":null})"},
    };
    for (const auto& c : cases) {
        // Absent properties are passed as a null pointer, which leaves the field out of the line.
        const platform::AppEventProperties* props = c.properties ? &*c.properties : nullptr;
        EXPECT_EQ(platform::FileAppEventsClient::EventLine("T", "N", c.valueToSum, props),
                  c.expected)
            << c.what;
    }
}

}  // namespace
