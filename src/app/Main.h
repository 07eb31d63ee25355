// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

#include "app/BackgroundManager.h"
#include "app/CoinFlights.h"
#include "app/ContentStore.h"
#include "app/MainController.h"
#include "app/PanScreenViewManager.h"
#include "app/Routes.h"
#include "app/Services.h"
#include "app/Session.h"
#include "app/TemplateStore.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Analytics;
class AudioManager;
class GameContext;
class Save;
class StateManager;
class Toppings;

// The root of the running game, on the root scene object. Its Awake brings
// everything up in a fixed order (see Awake in Main.cpp); once per frame it
// steps the state manager, the pan manager and the background manager;
// it saves the player's state on every focus, pause and quit event; and it
// hands the screen from one controller to the next. It owns the services
// it makes and hands them all, with the context's, to the screens (see
// services()); nothing of the game reaches it through a static.
class Main : public engine::Component {
  public:
    // Below this height-to-width ratio the display counts as large.
    static constexpr float MIN_HEIGHT_TO_WIDTH_RATIO = 1.4f;
    // The width of the phone-like column on a large display, in UI units.
    static constexpr float LARGE_DISPLAY_COLUMN = 600;

    // Set before the object becomes active (what an editor would assign).
    GameContext* context = nullptr;
    AudioManager* audio = nullptr;
    Toppings* toppings = nullptr;
    ContentStore* content = nullptr;
    TemplateStore* store = nullptr;
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<engine::RectTransform> coinTarget;
    // Wipes the preference store before anything is loaded.
    bool clearSaveOnStart = false;
    // Shows the first screen; empty: the splash screen.
    std::function<void(Services&)> showFirstScreen;

    // The parent of every screen view and popup; set during start-up.
    engine::Ref<engine::RectTransform> uiContainer;

    // Creates the game in the current scene: the canvas settings, the audio
    // object and the root object with Main, which starts at once. A given
    // `firstScreen` replaces the context's.
    static Main* CreateRoot(GameContext& context, bool clearSave = false,
                            std::function<void(Services&)> firstScreen = {});

    // What the screens are handed; null before start-up and after teardown.
    Services* services() const { return _services.get(); }
    MainController* controller() const { return _controller.get(); }
    StateManager* state() const { return _state.get(); }

    // The canvas is less than 1.4 times as high as it is wide.
    bool IsLargeDisplay() const;
    // Makes the large-display choice again for the canvas as it is now:
    // the screens and popups in a column on a large display, over the whole
    // canvas otherwise. Runs at start and whenever the canvas changes size
    // (a resize, a rotation, fullscreen).
    void FitToCanvas();

    // The back gesture: the topmost popup that is shown and still takes
    // it, else the current screen; nothing during a slide or a popup's
    // rise.
    void Back();
    // Makes the content anew in the theme the comforts ask for now and the
    // current screen with it; answers whether the look changed.
    bool Restyle();
    // The same for the language the player chose: its catalogue, the
    // content in it and the current screen; answers whether the words
    // changed.
    bool Retranslate();

    // Saves the state when there is one. Every focus, pause and quit event
    // comes here.
    void SaveState();

    PanScreenViewManager* screenViewManager() const { return _screenViewManager.get(); }
    BackgroundManager* backgroundManager() const { return _backgroundManager.get(); }

    Main();
    ~Main() override;

  protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

  private:
    // Tells the player, once, that the store cannot save their progress;
    // kept for later until a notice can be shown.
    void TellSaveTrouble();
    void Teardown();
    void ReleasePointer();
    // The column of a large display, made the first time one is needed;
    // what the canvas held for the screens moves into it.
    engine::RectTransform* MakeContainer();

    std::unique_ptr<Analytics> _analytics;
    std::unique_ptr<Save> _save;
    std::unique_ptr<StateManager> _state;
    std::unique_ptr<PanScreenViewManager> _screenViewManager;
    std::unique_ptr<BackgroundManager> _backgroundManager;
    std::unique_ptr<MainController> _controller;
    Routes _routes;
    Session _session;
    CoinFlights _coins;
    std::unique_ptr<Services> _services;
    bool _started = false;
    bool _tornDown = false;
    engine::Ref<engine::RectTransform> _container;
    // The canvas size (UI units) the layout was last fitted to.
    engine::Vector2 _fittedFor{};
};
