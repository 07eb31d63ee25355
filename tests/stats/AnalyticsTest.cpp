/*
 * Checks which Analytics calls reach the platform's event client and in what form. The client is
 * shared by the whole process, so the fixture swaps in one that records calls and lets a test
 * decide when initialisation completes. Events pass only once the client is ready and while
 * development mode is off.
 */
#include "stats/Analytics.h"

#include <gtest/gtest.h>

#include "platform/AppInfo.h"

namespace {

using platform::AppEventsClient;
using platform::RecordingAppEventsClient;

// Installs a recording client for one test and restores the inert one.
class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The raw pointer is taken before the move: SetShared takes ownership, and the tests still
        // need to look into the client afterwards.
        auto owned = std::make_unique<platform::RecordingAppEventsClient>();
        client = owned.get();
        platform::AppEventsClient::SetShared(std::move(owned));
    }
    void TearDown() override {
        platform::AppEventsClient::SetShared(nullptr);
        // Development mode is global as well; left on, it would make later tests drop their
        // events.
        platform::AppInfo::SetDevelopmentMode(false);
    }

    void StartAndComplete() {
        Analytics::StartService();
        client->CompleteInitialization();
    }

    platform::RecordingAppEventsClient* client = nullptr;
};

TEST_F(AnalyticsTest, EventsBeforeInitialisationCompletesAreDroppedNotQueued) {
    Analytics::StartService();
    Analytics::Track("Customise_topping_visited");
    Analytics::Track("Topping_Equip", {{"topping", std::string("Basil")}});
    client->CompleteInitialization();
    EXPECT_TRUE(client->events.empty());

    Analytics::Track("Customise_topping_visited");
    ASSERT_EQ(client->events.size(), 1u);
    EXPECT_EQ(client->events[0].name, "Customise_topping_visited");
}

TEST_F(AnalyticsTest, StartServiceReportsActivationOnceTheClientIsReady) {
    Analytics::StartService();
    // The client is asked to initialise at once, but activation is held back until it reports
    // completion.
    EXPECT_EQ(client->initializeCalls, 1);
    EXPECT_EQ(client->activations, 0);
    client->CompleteInitialization();
    EXPECT_EQ(client->activations, 1);

    // Already ready: activation at once, no second initialisation.
    Analytics::StartService();
    EXPECT_EQ(client->initializeCalls, 1);
    EXPECT_EQ(client->activations, 2);
}

TEST_F(AnalyticsTest, DevelopmentModeDropsEveryEvent) {
    StartAndComplete();
    platform::AppInfo::SetDevelopmentMode(true);
    Analytics::Track("Customise_topping_visited");
    Analytics::Track("Tutorial_Steps", {{"step", int32_t{1}}});
    EXPECT_TRUE(client->events.empty());
}

TEST_F(AnalyticsTest, BothFormsPassNameTypedPropertiesAndValueToSum) {
    StartAndComplete();
    Analytics::Properties end = {{"difficulty", 3.0f},
                                 {"completion_time", int32_t{125}},
                                 {"set_bonus", std::string("none")}};
    Analytics::Track("Customise_topping_visited");
    Analytics::Track("Puzzle_End", end);
    Analytics::Track("Puzzle_End", end, 12);
    Analytics::Track("Puzzle_End", end, 0);

    ASSERT_EQ(client->events.size(), 4u);
    // Without properties the event carries no map at all, rather than an empty one.
    EXPECT_FALSE(client->events[0].properties.has_value());
    EXPECT_FALSE(client->events[0].valueToSum.has_value());
    EXPECT_EQ(client->events[1].properties, end);
    EXPECT_FALSE(client->events[1].valueToSum.has_value());  // -1: nothing to sum
    EXPECT_EQ(client->events[2].valueToSum, 12.0f);
    EXPECT_EQ(client->events[3].valueToSum, 0.0f);  // 0 is a value, only -1 means none
    // The integer must arrive as int32_t and not as a float, which a property can also hold.
    EXPECT_TRUE(
        std::holds_alternative<int32_t>(client->events[1].properties->at("completion_time")));
}

TEST_F(AnalyticsTest, WithoutAnInstalledClientNothingIsReportedAndNothingBreaks) {
    platform::AppEventsClient::SetShared(nullptr);
    // The pointer is dropped because the shared slot no longer keeps the recording client.
    client = nullptr;
    Analytics::StartService();
    Analytics::Track("Customise_topping_visited");
    // Shared still returns a client to call, one that stays uninitialised even after StartService.
    EXPECT_FALSE(platform::AppEventsClient::Shared().IsInitialized());
}

}  // namespace
