#pragma once

#include <any>
#include <functional>
#include <memory>

#include "app/BackgroundManager.h"
#include "app/ContentStore.h"
#include "app/MainController.h"
#include "app/PanScreenViewManager.h"
#include "app/TemplateStore.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class GameContext;
class Save;
class StateManager;
class Toppings;

// The root of the running game, on the root scene object. Its Awake brings
// everything up in a fixed order (see Awake in Main.cpp); once per frame it
// steps the state manager, the pan manager and the background manager;
// it saves the player's state on every focus, pause and quit event; and it
// hands the screen from one controller to the next.
class Main : public engine::Component {
  public:
    // Below this height-to-width ratio the display counts as large.
    static constexpr float MIN_HEIGHT_TO_WIDTH_RATIO = 1.4f;
    // The width of the phone-like column on a large display, in UI units.
    static constexpr float LARGE_DISPLAY_COLUMN = 600;

    // The one instance; empty before start-up and after teardown.
    static engine::Ref<Main> main;
    // The state manager; null until start-up has made it, and after teardown.
    static StateManager* state;

    // Set before the object becomes active (what an editor would assign).
    Toppings* toppings = nullptr;
    ContentStore* content = nullptr;
    TemplateStore* store = nullptr;
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<engine::RectTransform> coinTarget;
    // Wipes the preference store before anything is loaded.
    bool clearSaveOnStart = false;
    // Shows the first screen; empty: the splash screen.
    std::function<void()> showFirstScreen;

    // The parent of every screen view and popup; set during start-up.
    engine::Ref<engine::RectTransform> uiContainer;

    // Creates the game in the current scene: the canvas settings, the audio
    // object and the root object with Main, which starts at once. A given
    // `firstScreen` replaces the context's.
    static Main* CreateRoot(GameContext& context, bool clearSave = false,
                            std::function<void()> firstScreen = {});

    template <class T>
    static void TransitionTo(std::any data = {}) {
        if (MainController* c = controller()) {
            c->TransitionTo<T>(std::move(data));
        }
    }
    static MainController* controller();

    // The canvas is less than 1.4 times as high as it is wide.
    bool IsLargeDisplay() const;

    // The back gesture: the topmost popup that is shown and still takes
    // it, else the current screen; nothing during a slide or a popup's
    // rise.
    static void Back();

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
    void Teardown();
    void ReleasePointer();

    std::unique_ptr<Save> _save;
    std::unique_ptr<StateManager> _state;
    std::unique_ptr<PanScreenViewManager> _screenViewManager;
    std::unique_ptr<BackgroundManager> _backgroundManager;
    std::unique_ptr<MainController> _controller;
    bool _tornDown = false;
};
