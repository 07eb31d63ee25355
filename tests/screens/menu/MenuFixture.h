// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/AppEventsClient.h"
#include "screens/menu/ModeScreenController.h"
#include "screens/menu/ModeSelectScreenController.h"
#include "state/StateManager.h"
#include "support/GameFixture.h"

// The game started on the home screen, with the usage events switched on.
class MenuFixture : public GameFixture {
  protected:
    MenuFixture() : MenuFixture(Options{}) {}
    explicit MenuFixture(Options options) : GameFixture(options) {}

    // Starts the game and lets the entrance and the first slide finish.
    void StartHome() {
        Start();
        appEvents->CompleteInitialization();
        Advance(1.6f);
    }

    ModeSelectScreenController* Home() const { return Controller<ModeSelectScreenController>(); }
    ModeScreenController* ModeScreen() const { return Controller<ModeScreenController>(); }

    // One more arrival at the home screen: through the Easy mode screen and
    // back, each slide finished.
    void ArriveHomeAgain() {
        Tap("EasyButton");
        Advance(0.6f);
        Tap("BackButton");
        Advance(0.6f);
    }

    void PassTime(std::chrono::seconds by) { utc.Advance(by); }

    // The text of an element below a named one ("EasyButton", "Top/Name").
    std::string TextBelow(const std::string& name, const std::string& path) const {
        engine::SceneObject* o = Require(name)->Find(path);
        auto* text = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : "<missing " + name + "/" + path + ">";
    }

    int32_t Coins() const { return RunningServices().state.coin->GetCoins(); }

    // The events of one name, in order.
    std::vector<platform::RecordingAppEventsClient::Event> Events(const std::string& name) const {
        std::vector<platform::RecordingAppEventsClient::Event> found;
        for (const auto& e : appEvents->events) {
            if (e.name == name) {
                found.push_back(e);
            }
        }
        return found;
    }
};
