// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/Analytics.h"

#include <gtest/gtest.h>

#include "platform/AppInfo.h"

namespace {

using platform::AppEventsClient;
using platform::RecordingAppEventsClient;

// Analytics over a recording client of its own.
class AnalyticsTest : public ::testing::Test {
  protected:
    // Development mode is static state shared by the whole process, so it is switched off here;
    // otherwise the test that turns it on would make later tests drop their events.
    void TearDown() override { platform::AppInfo::SetDevelopmentMode(false); }

    // Brings the client to the ready state by hand. Tests that expect events to be recorded call
    // this first, since anything tracked before completion is lost.
    void StartAndComplete() {
        analytics.StartService();
        client->CompleteInitialization();
    }

    // Must stay declared before analytics, which is built from it and is destroyed before it.
    platform::RecordingAppEventsClient recording;
    platform::RecordingAppEventsClient* client = &recording;
    Analytics analytics{recording};
};

TEST_F(AnalyticsTest, EventsBeforeInitialisationCompletesAreDroppedNotQueued) {
    analytics.StartService();
    analytics.Track("Customise_topping_visited");
    analytics.Track("Topping_Equip", {{"topping", std::string("Basil")}});
    client->CompleteInitialization();
    // Checked after completion, so a queue that was replayed at that moment would show up here.
    EXPECT_TRUE(client->events.empty());

    analytics.Track("Customise_topping_visited");
    ASSERT_EQ(client->events.size(), 1u);
    EXPECT_EQ(client->events[0].name, "Customise_topping_visited");
}

TEST_F(AnalyticsTest, StartServiceReportsActivationOnceTheClientIsReady) {
    analytics.StartService();
    EXPECT_EQ(client->initializeCalls, 1);
    // Starting the service is not enough; activation waits for the completion that the next line
    // triggers.
    EXPECT_EQ(client->activations, 0);
    client->CompleteInitialization();
    EXPECT_EQ(client->activations, 1);

    // Already ready: activation at once, no second initialisation.
    analytics.StartService();
    EXPECT_EQ(client->initializeCalls, 1);
    EXPECT_EQ(client->activations, 2);
}

TEST_F(AnalyticsTest, DevelopmentModeDropsEveryEvent) {
    StartAndComplete();
    // Switched on after the client is ready, so that the empty list below is due to the mode and
    // not to a client that was still starting.
    platform::AppInfo::SetDevelopmentMode(true);
    analytics.Track("Customise_topping_visited");
    analytics.Track("Tutorial_Steps", {{"step", int32_t{1}}});
    EXPECT_TRUE(client->events.empty());
}

TEST_F(AnalyticsTest, BothFormsPassNameTypedPropertiesAndValueToSum) {
    StartAndComplete();
    // The exact types matter, because each one selects the alternative of the property value that
    // the client receives.
    Analytics::Properties end = {{"difficulty", 3.0f},
                                 {"completion_time", int32_t{125}},
                                 {"set_bonus", std::string("none")}};
    analytics.Track("Customise_topping_visited");
    analytics.Track("Puzzle_End", end);
    // The whole number 12 reaches the client as the float 12.0f.
    analytics.Track("Puzzle_End", end, 12);
    analytics.Track("Puzzle_End", end, 0);

    // Stops the test here on a wrong count, as the lines below index up to events[3].
    ASSERT_EQ(client->events.size(), 4u);
    EXPECT_FALSE(client->events[0].properties.has_value());
    EXPECT_FALSE(client->events[0].valueToSum.has_value());
    EXPECT_EQ(client->events[1].properties, end);
    EXPECT_FALSE(client->events[1].valueToSum.has_value());  // -1: nothing to sum
    EXPECT_EQ(client->events[2].valueToSum, 12.0f);
    EXPECT_EQ(client->events[3].valueToSum, 0.0f);  // 0 is a value, only -1 means none
    // The time must arrive as an integer, not turned into a float on the way.
    EXPECT_TRUE(
        std::holds_alternative<int32_t>(client->events[1].properties->at("completion_time")));
}

TEST_F(AnalyticsTest, WithoutAnInstalledClientNothingIsReportedAndNothingBreaks) {
    platform::AppEventsClient::SetShared(nullptr);
    client = nullptr;
    analytics.StartService();
    analytics.Track("Customise_topping_visited");
    // With the shared client cleared, Shared() can still be asked and answers that it is not
    // initialised.
    EXPECT_FALSE(platform::AppEventsClient::Shared().IsInitialized());
}

}  // namespace
