// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/testing/SceneDriver.h"
#include "screens/menu/ToppingsScreenController.h"
#include "screens/menu/ToppingsUI.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"
#include "toppings/Toppings.h"

// The running game on the toppings screen, reached from the home screen's
// customise button with real taps, and a restart from the same store: the
// game quits (saving as it does on quit), and a new game context starts on
// the store's contents.
class ToppingsFixture : public ::testing::Test {
  public:
    using Saved = std::map<std::string, platform::MemoryPreferenceStore::Value, std::less<>>;

    ToppingsFixture() { Launch({}); }

    // A new game on `saved`, started on the home screen with usage events on.
    void Launch(const Saved& saved) {
        game.reset();
        game = std::make_unique<GameHarness>(options);
        for (const auto& [key, value] : saved) {
            if (const auto* i = std::get_if<int32_t>(&value)) {
                game->store.SetInt(key, *i);
            } else {
                game->store.SetString(key, std::get<std::string>(value));
            }
        }
        game->Start();
        game->appEvents->CompleteInitialization();
        game->Advance(1.6f);
    }

    // Quits the game and starts it again on what it saved.
    void Restart() {
        Main* root = game->main();
        ASSERT_NE(root, nullptr);
        engine::Destroy(root->sceneObject());
        game->Frame();
        const Saved saved = game->store.Values();
        Launch(saved);
    }

    // From the home screen: the customise button, and the slide.
    void OpenToppings() {
        game->Tap("CustomizeButton");
        game->Advance(0.6f);
        ASSERT_NE(Screen(), nullptr) << "the customise button leads to the toppings screen";
    }

    ToppingsScreenController* Screen() const {
        return game->Controller<ToppingsScreenController>();
    }
    ToppingsUI& Ui() const { return *Screen()->ui(); }
    StateManager& State() const { return RunningServices().state; }
    const ToppingInfo& Topping(int32_t id) const { return RunningServices().toppings.Get(id); }
    std::string Current() const {
        const ToppingInfo* t = Screen()->currentTopping();
        return t ? t->name : "none";
    }

    // Where the list's row is on screen, in pixels.
    engine::Vector2 ListMiddle() const {
        return engine::SceneDriver::CenterOf(Ui().toppingMask->sceneObject());
    }
    float EntryPixels() const { return Ui().entrySpacing * game->driver.scene().canvasScale(); }

    // Brings a topping to the middle as the player does: a finger drag of
    // the list by as many entries as it lies away, in steps of a few
    // entries, then the snap.
    void SelectByDrag(int32_t id) {
        const int target = Screen()->IndexOf(id);
        ASSERT_GE(target, 0);
        for (int guard = 0; guard < 30 && Screen()->currentToppingIdx() != target; ++guard) {
            const int away = target - Screen()->currentToppingIdx();
            const int step = std::max(-3, std::min(3, away));
            const engine::Vector2 from =
                ListMiddle() + engine::Vector2{static_cast<float>(step) * EntryPixels(), 0};
            game->driver.Drag(from, ListMiddle(), 8);
            game->Advance(0.3f);
        }
        ASSERT_EQ(Current(), Topping(id).name);
    }

    bool Shown(const engine::Ref<engine::SceneObject>& o) const {
        return o && o->activeInHierarchy();
    }
    bool BuyShown() const { return Ui().coinBuyButton->sceneObject()->activeInHierarchy(); }
    // The sprite each of the nine trays shows.
    std::vector<std::string> TraySprites() const {
        std::vector<std::string> sprites;
        for (int rank = 0; rank < ToppingsUI::SLOTS; ++rank) {
            sprites.push_back(Ui().GetContainer(rank)->toppings()[0]->sprite.name);
        }
        return sprites;
    }
    std::vector<int> MarkedTrays() const {
        std::vector<int> marked;
        for (int rank = 0; rank < ToppingsUI::SLOTS; ++rank) {
            if (Shown(Ui().GetContainer(rank)->selectedGO)) {
                marked.push_back(rank);
            }
        }
        return marked;
    }
    void TapTray(int rank) { game->driver.Tap(Ui().GetContainer(rank)->sceneObject()); }
    void TapBuy() {
        game->driver.Tap(Ui().coinBuyButton->sceneObject());
        game->Frame();
    }
    // The tick as set, also on an entry that is off the screen now.
    bool Ticked(int32_t id) const { return Screen()->GetToppingView(id)->tick->activeSelf(); }

    std::vector<platform::RecordingAppEventsClient::Event> Events(const std::string& name) const {
        std::vector<platform::RecordingAppEventsClient::Event> found;
        for (const auto& e : game->appEvents->events) {
            if (e.name == name) {
                found.push_back(e);
            }
        }
        return found;
    }
    static std::string Property(const platform::RecordingAppEventsClient::Event& e,
                                const std::string& key) {
        if (!e.properties || e.properties->count(key) == 0) {
            return "<none>";
        }
        const auto* s = std::get_if<std::string>(&e.properties->at(key));
        return s ? *s : "<not text>";
    }

    GameHarness::Options options;
    std::unique_ptr<GameHarness> game;
};
