// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Event.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using ::testing::ElementsAre;

namespace {

// Exercises how events call their listeners and when listeners drop out. A listener is tied either
// to an owner object, and lapses with it, or to a Connection, and lapses when that is disconnected
// or destroyed. Some cases change the list, destroy the event or destroy an owner while Invoke is
// running; the last follows a component listening to a button through taps in a scene.
TEST(Event, ListenersRunInOrderAndMayChangeTheListWhileItRuns) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    std::vector<engine::Connection> connections;
    // Declared ahead of the first listener, which captures it by reference and reads the real id
    // when it is invoked.
    engine::Event<int>::ListenerId second = 0;
    connections.push_back(event.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.RemoveListener(second);  // removed before its turn: not called
        // The Connection has to be kept, or the new listener would be dropped at once. A listener
        // added during Invoke waits for the next call.
        connections.push_back(
            event.Connect([&](int w) { calls.push_back("added " + std::to_string(w)); }));
    }));
    engine::Object owner;
    second = event.AddListener(&owner, [&](int) { calls.push_back("second"); });
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("first 1"));
    calls.clear();
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("first 2", "added 2"));
    // The first listener ran twice and added one each time: 1 + 2 = 3.
    EXPECT_EQ(event.listenerCount(), 3u);
    event.RemoveAllListeners();
    EXPECT_FALSE(event.hasListeners());
}

TEST(Event, SurvivesBeingDestroyedByItsOwnListener) {
    // Held by pointer so that a listener can destroy the event in the middle of its own Invoke.
    auto event = std::make_unique<engine::Event<>>();
    int after = 0;
    engine::Connection first = event->Connect([&] { event.reset(); });
    engine::Connection second = event->Connect([&] { ++after; });  // the list lives on
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 1);
    // Both connections outlive the event they were made on.
}

TEST(Event, AListenerGoesWithItsOwnerOrItsConnection) {
    engine::Event<> event;
    int owned = 0, connected = 0;
    auto owner = std::make_unique<engine::Object>();
    event.AddListener(owner.get(), [&] { ++owned; });
    engine::Connection connection = event.Connect([&] { ++connected; });
    event.Invoke();
    owner.reset();
    EXPECT_EQ(event.listenerCount(), 1u) << "the owner's listener is not counted once it is gone";
    event.Invoke();
    connection.Disconnect();
    event.Invoke();
    {
        // This Connection ends with the block, which removes its listener before the Invoke that
        // follows.
        engine::Connection scoped = event.Connect([&] { ++connected; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(owned, 1);
    // One call before the owner went, one after it and one inside the block: 1 + 1 + 1 = 3.
    EXPECT_EQ(connected, 3);
    EXPECT_FALSE(event.hasListeners());
    EXPECT_THROW(event.AddListener(nullptr, [] {}), std::invalid_argument);
}

TEST(Event, AListenerWhoseOwnerIsDestroyedByAnEarlierListenerIsSkipped) {
    engine::Event<> event;
    auto second = std::make_unique<engine::Object>();
    int calls = 0;
    engine::Object first;
    // The second owner goes after Invoke has begun, so a listener's owner must be checked when its
    // turn comes and not once at the start.
    event.AddListener(&first, [&] { second.reset(); });
    event.AddListener(second.get(), [&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 0);
}

// A popup-like component that listens to a button that outlives it: once the
// listener is destroyed, a tap on the button must not call into freed memory.
class ClickCounter : public engine::Component {
  public:
    void Listen(engine::Button& button) {
        // Naming this as the owner ties the listener, which captures this, to the component's
        // lifetime.
        button.onClick.AddListener(this, [this] { ++clicks; });
    }
    int clicks = 0;
};

TEST(Event, AComponentListeningToALongLivedButtonIsNotCalledAfterItIsDestroyed) {
    engine::SceneDriver driver;
    engine::SceneObject* buttonObject = engine::SceneObject::Create("Button", driver.canvas());
    buttonObject->rectTransform()->SetSizeDelta({200, 100});
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    engine::SceneObject* popup = engine::SceneObject::Create("Popup", driver.canvas());
    auto* counter = popup->AddComponent<ClickCounter>();
    counter->Listen(*button);
    driver.Frame();
    driver.Tap("Button");
    EXPECT_EQ(counter->clicks, 1);

    engine::Destroy(popup);
    driver.Frame();  // the popup and its counter are freed here
    // counter dangles by now, so the check below looks at the button's listener count instead.
    driver.Tap("Button");
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

}  // namespace
