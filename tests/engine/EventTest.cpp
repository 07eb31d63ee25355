#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Event.h"

using ::testing::ElementsAre;

namespace {

TEST(Event, ListenersRunInOrderAndMayChangeTheListWhileItRuns) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    engine::Event<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.RemoveListener(second);  // removed before its turn: not called
        event.AddListener([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("first 1"));
    calls.clear();
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("first 2", "added 2"));
    EXPECT_EQ(event.listenerCount(), 3u);
    event.RemoveAllListeners();
    EXPECT_FALSE(event.hasListeners());
}

TEST(Event, SurvivesBeingDestroyedByItsOwnListener) {
    auto owner = std::make_unique<engine::Event<>>();
    int after = 0;
    owner->AddListener([&] { owner.reset(); });
    owner->AddListener([&] { ++after; });  // the list lives on until Invoke ends
    owner->Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}

}  // namespace
