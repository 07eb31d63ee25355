// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Main.h"

#include <chrono>
#include <cmath>
#include <vector>

#include "app/AudioManager.h"
#include "app/BackTarget.h"
#include "app/BackgroundView.h"
#include "app/GameContext.h"
#include "app/Motion.h"
#include "app/SplashScreenController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Translate.h"
#include "puzzle/Modes.h"
#include "save/Save.h"
#include "state/ComfortSettings.h"
#include "state/StateManager.h"
#include "stats/Analytics.h"
#include "toppings/Toppings.h"
#include "widgets/WidgetHost.h"

namespace {

// The screen the layouts are drawn for: a portrait phone.
constexpr engine::Vector2 REFERENCE_RESOLUTION{540, 960};

}  // namespace

Main::Main() = default;

Main::~Main() {
    Teardown();
}

Main* Main::CreateRoot(GameContext& context, bool clearSave,
                       std::function<void(Services&)> firstScreen) {
    // The program's main (or a test) made the scene just before: the one
    // place the game looks it up.
    engine::Scene* scene = engine::Scene::Current();
    engine::CanvasScaler* scaler = scene->canvasScaler();
    // The whole reference screen fits every window: a tall phone gets more
    // height, a landscape window more width, and nothing is cut off.
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::Expand;
    scaler->referenceResolution = REFERENCE_RESOLUTION;

    auto* audio = engine::SceneObject::Create("Audio")->AddComponent<AudioManager>(
        context.audio().CreatePlayer(), context.audio().CreatePlayer(), context.store());

    // Where earned coins fly to: the top right corner, beside where the
    // balance is shown.
    engine::SceneObject* target = engine::SceneObject::Create("Coin Target", scene->canvasObject());
    target->rectTransform()->SetAnchors({1, 1}, {1, 1});
    target->rectTransform()->SetSizeDelta({60, 60});
    target->rectTransform()->SetAnchoredPosition({-70, -70});

    engine::SceneObject* root = engine::SceneObject::Create("Main");
    root->SetActive(false);
    auto* m = root->AddComponent<Main>();
    m->context = &context;
    m->audio = audio;
    m->toppings = &context.toppings();
    m->content = &context.content();
    m->store = &context.templates();
    m->canvas = scene->canvas();
    m->coinTarget = target->rectTransform();
    m->clearSaveOnStart = clearSave;
    if (firstScreen) {
        m->showFirstScreen = std::move(firstScreen);
    } else {
        m->showFirstScreen = context.firstScreen();
    }
    root->SetActive(true);  // start-up runs now, in Awake
    return m;
}

bool Main::IsLargeDisplay() const {
    if (!canvas) {
        return false;
    }
    const engine::Rect r = canvas->rect();
    // A canvas of 540 by 960 is not large, as 960 is above 540 * 1.4 = 756; one of 1280 by 800 is,
    // as 800 is below 1792.
    return r.height < r.width * MIN_HEIGHT_TO_WIDTH_RATIO;
}

engine::RectTransform* Main::MakeContainer() {
    if (_container) {
        return _container.get();
    }
    engine::SceneObject* container = engine::SceneObject::Create("Container", nullptr);
    container->SetParent(canvas->sceneObject(), false);
    engine::RectTransform* rect = container->rectTransform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    _container = rect;
    if (uiContainer && uiContainer.get() != rect) {
        // Screens and popups made before the window became large move into
        // the column, in their order; the backgrounds and the coins' target
        // stay on the canvas.
        engine::SceneObject* old = uiContainer->sceneObject();
        std::vector<engine::SceneObject*> moving;
        for (size_t i = 0; i < old->childCount(); ++i) {
            engine::SceneObject* child = old->GetChild(i);
            if (child != container && child != coinTarget->sceneObject() &&
                child->GetComponent<BackgroundView>() == nullptr) {
                moving.push_back(child);
            }
        }
        for (engine::SceneObject* child : moving) {
            child->SetParent(container, false);
        }
    }
    uiContainer = rect;
    if (_services) {
        _services->uiContainer = uiContainer;
    }
    if (_screenViewManager) {
        _screenViewManager->SetContainer(uiContainer);
    }
    return rect;
}

void Main::FitToCanvas() {
    if (!canvas) {
        return;
    }
    const engine::Rect r = canvas->rect();
    _fittedFor = {r.width, r.height};
    const bool large = IsLargeDisplay();
    // The reference is widened on a large display, as the rule has it; the
    // canvas keeps the window's shape either way, so the choice holds.
    scene()->canvasScaler()->referenceResolution = {
        REFERENCE_RESOLUTION.x * (large ? MIN_HEIGHT_TO_WIDTH_RATIO : 1.0f),
        REFERENCE_RESOLUTION.y};
    scene()->UpdateLayout();
    _fittedFor = {canvas->rect().width, canvas->rect().height};
    if (large) {
        engine::RectTransform* rect = MakeContainer();
        rect->SetAnchors({0.5f, 0}, {0.5f, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetSizeDelta({std::fmin(LARGE_DISPLAY_COLUMN, r.width), 0});
    } else if (_container) {
        // Once made, the column stays (the screens live in it) and spans
        // the canvas while the display is not large.
        _container->SetAnchors({0, 0}, {1, 1});
        _container->SetOffsetMin({0, 0});
        _container->SetOffsetMax({0, 0});
    }
    scene()->UpdateLayout();
}

void Main::Awake() {
    if (context == nullptr || audio == nullptr || toppings == nullptr || content == nullptr ||
        store == nullptr) {
        platform::Log::Error("[Main] Started without its game context");
        return;
    }
    _started = true;
    scene()->SetTargetFrameRate(60);
    toppings->Initialize();
    Modes::Initialize();
    store->Validate();
    WidgetHost host;
    host.routineHost = engine::Ref<engine::Component>(this);
    host.playButtonSound = [sounds = engine::Ref<AudioManager>(audio), clip = content->buttonClip] {
        if (sounds) {
            sounds->PlaySound(clip);
        }
    };
    host.confettiColors = content->confettiColors;
    host.reduceMotion = [self = engine::Ref<Main>(this)] {
        return self && self->_services && MotionReduced(*self->_services);
    };
    WidgetHost::Install(std::move(host));
    _analytics = std::make_unique<Analytics>(context->appEvents());
    _analytics->StartService();

    scene()->UpdateLayout();  // the canvas at its size under the scaler
    const bool large = IsLargeDisplay();
    platform::Log::Info(std::string("Is large display? ") + (large ? "True" : "False"));
    uiContainer = canvas;
    FitToCanvas();

    _save = std::make_unique<Save>("default-save");
    if (clearSaveOnStart) {
        _save->Clear();
    }
    _state = std::make_unique<StateManager>();
    _state->Load(*_save);
    // The look the player chose, before anything is made from the
    // templates.
    context->UseTheme(ComfortSettings::Read(*_state).Dark(context->appearance().PrefersDark()));
    // The sound switch as the player left it, before the first frame makes
    // a sound.
    audio->CheckIfOn();

    _screenViewManager = std::make_unique<PanScreenViewManager>(sceneObject(), uiContainer);
    _backgroundManager = std::make_unique<BackgroundManager>(
        sceneObject(), canvas, *store,
        [self = engine::Ref<Main>(this)] { return self && self->IsLargeDisplay(); });

    _controller = std::make_unique<MainController>();
    _services = std::make_unique<Services>(Services{
        .store = *store,
        .content = *content,
        .toppings = *toppings,
        .preferences = context->store(),
        .random = context->random(),
        .links = context->links(),
        .appearance = context->appearance(),
        .analytics = *_analytics,
        .audio = *audio,
        .state = *_state,
        .screens = *_screenViewManager,
        .backgrounds = *_backgroundManager,
        .controller = *_controller,
        .routes = _routes,
        .session = _session,
        .coins = _coins,
        .root = engine::Ref<engine::Component>(this),
        .canvas = canvas,
        .uiContainer = uiContainer,
        .coinTarget = coinTarget,
    });
    _controller->Attach(*_services);
    _screenViewManager->Attach(*_services);
    if (context->routes()) {
        context->routes()(*_services);
    }
    _routes.restyle = [self = engine::Ref<Main>(this)] { return self && self->Restyle(); };
    _routes.retranslate = [self = engine::Ref<Main>(this)] { return self && self->Retranslate(); };
    if (showFirstScreen) {
        showFirstScreen(*_services);
    } else {
        _controller->TransitionTo<SplashScreenController>();
    }
}

void Main::TellSaveTrouble() {
    if (!_services || !_services->routes.notice) {
        return;
    }
    const platform::SaveTrouble::Kind trouble = _services->preferences.TakeUntoldTrouble();
    if (trouble != platform::SaveTrouble::Kind::NONE) {
        _services->routes.notice(platform::Tr("Progress not saved"),
                                 platform::SaveTrouble::Message(trouble));
    }
}

void Main::Update() {
    if (canvas && _started) {
        const engine::Rect r = canvas->rect();
        if (r.width != _fittedFor.x || r.height != _fittedFor.y) {
            FitToCanvas();
        }
    }
    if (_state) {
        _state->Update(scene()->time());
    }
    TellSaveTrouble();
    if (_screenViewManager) {
        _screenViewManager->Update();
    }
    if (_backgroundManager) {
        _backgroundManager->Update();
    }
    if (_controller) {
        _controller->Update();
    }
}

void Main::SaveState() {
    if (_state) {
        _state->Save();
    }
}

void Main::ReleasePointer() {
    // A drag the player can no longer finish is called off: nothing is
    // dropped or clicked, and a carried topping goes back where it was.
    engine::Scene* s = scene();
    if (s != nullptr && s->pointerPressed()) {
        s->PointerCancel();
    }
}

void Main::OnApplicationFocus(bool hasFocus) {
    // The drag ends before the save, so what is written is the state after the release.
    if (!hasFocus) {
        ReleasePointer();
    }
    SaveState();
}

void Main::OnApplicationPause(bool paused) {
    if (paused) {
        ReleasePointer();
    }
    SaveState();
}

void Main::OnApplicationQuit() {
    // A link opened just before (the rating page) still counts when its
    // opener says it worked: its answer is taken before the last save.
    if (_services) {
        _services->links.FinishReports(std::chrono::seconds(2));
        platform::MainThreadQueue::Shared().RunPending();
    }
    SaveState();
}

void Main::OnDestroy() {
    Teardown();
}

void Main::Teardown() {
    if (_tornDown) {
        return;
    }
    _tornDown = true;
    if (!_started) {
        return;
    }
    SaveState();
    // Reverse order of start-up.
    _controller.reset();
    _routes = {};
    _services.reset();
    _backgroundManager.reset();
    _screenViewManager.reset();
    _state.reset();
    _save.reset();
    _analytics.reset();
    WidgetHost::Clear();
    // What is left of the views (they go with the scene) no longer reaches
    // the services.
    if (canvas) {
        for (CustomComponent* c :
             canvas->sceneObject()->GetComponentsInChildren<CustomComponent>(true)) {
            c->SetServices(nullptr);
        }
    }
}

bool Main::Restyle() {
    if (!_services || !_state) {
        return false;
    }
    const bool dark = ComfortSettings::Read(*_state).Dark(context->appearance().PrefersDark());
    if (!context->UseTheme(dark)) {
        return false;
    }
    // The screen the player is on, made again from the new templates, its
    // background with it.
    _controller->Rebuild();
    return true;
}

bool Main::Retranslate() {
    if (!_services || !context->UseLanguage()) {
        return false;
    }
    // As for a new theme: the screen the player is on, in the new words;
    // what it shows (a grid in play) comes back from the state.
    _controller->Rebuild();
    return true;
}

void Main::Back() {
    Main* m = this;
    if (!_started || !m->uiContainer) {
        return;
    }
    const engine::SceneObject* container = m->uiContainer->sceneObject();
    for (size_t i = container->childCount(); i-- > 0;) {
        const engine::SceneObject* child = container->GetChild(i);
        if (!child->activeSelf() || child->isDestroying()) {
            continue;
        }
        if (auto* target = child->GetComponent<BackTarget>(); target && !target->closing()) {
            target->OnBack();
            return;
        }
    }
    // Not while a screen change goes on, nor while its background still
    // fades in (0.7 s, longer than the slide): a second change would cut
    // that fade short.
    if ((m->_screenViewManager && m->_screenViewManager->changing()) ||
        (m->_backgroundManager && m->_backgroundManager->fading())) {
        return;
    }
    if (MainController* c = m->_controller.get(); c && c->current()) {
        c->current()->Back();
    }
}
