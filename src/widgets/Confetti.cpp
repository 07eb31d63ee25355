// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Confetti.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/Random.h"
#include "widgets/WidgetHost.h"

// Runs the celebration through routines: Shower makes a container and starts ShowerRoutine on it,
// which spawns pieces that then move themselves in FixedUpdate. This reference is the state they
// share. The routine compares its own container with it after a wait, before spawning more, so a
// shower that was stopped or replaced adds nothing while its old pieces fade.
engine::Ref<engine::SceneObject> Confetti::_container;

void Confetti::Shower(engine::SceneObject* parent) {
    // Has to come before `_container` is overwritten, since StopShower finds the old shower
    // through it.
    StopShower();
    engine::SceneObject* own = engine::SceneObject::Create("Confettis", nullptr);
    own->SetParent(parent, false);
    own->rectTransform()->SetAnchors({0, 0}, {1, 1});
    own->rectTransform()->SetSizeDelta({0, 0});
    _container = own;
    // A component for the routine to run on, so the routine ends with the
    // container; it shows nothing and lets the pointer through.
    auto* image = own->AddComponent<engine::Image>();
    image->color = engine::Color::Clear();
    image->raycastTarget = false;
    image->StartRoutine(ShowerRoutine(own));
}

void Confetti::StopShower() {
    engine::SceneObject* running = _container.get();
    if (running == nullptr) {
        return;
    }
    // The fade needs a component to run on; with no host the container is destroyed at once
    // instead.
    if (engine::Component* host = WidgetHost::RoutineHost()) {
        host->StartRoutine(FadeOut(running));
    } else {
        engine::Destroy(running);
    }
    // Cleared now, not when the fade ends, so the routine's next check fails and a new shower can
    // take the place immediately.
    _container.reset();
}

Confetti* Confetti::Create(float vx, float vy, engine::Vector3 startPosition) {
    return CreateUnder(_container.get(), vx, vy, startPosition);
}

Confetti* Confetti::CreateUnder(engine::SceneObject* parent, float vx, float vy,
                                engine::Vector3 startPosition) {
    engine::SceneObject* object = engine::SceneObject::Create("Confetti", nullptr);
    object->SetParent(parent, false);
    object->rectTransform()->SetPosition(startPosition);
    auto* piece = object->AddComponent<Confetti>();
    piece->_savedPosition = startPosition;
    piece->_vx = vx;
    piece->_vy = vy;
    return piece;
}

engine::Routine Confetti::ShowerRoutine(engine::Ref<engine::SceneObject> own) {
    co_await engine::WaitSeconds{0.4f};
    if (!own || _container.get() != own.get()) {
        co_return;  // stopped before the bursts
    }
    platform::Random& random = platform::Random::Shared();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The left burst starts 100 pixels outside the screen at three quarters of its height; the
    // second loop mirrors it with negated speed.
    for (int i = 0; i < 20; ++i) {
        const int32_t vx = random.Range(500, 3000);
        const int32_t vy = random.Range(300, 600);
        CreateUnder(own.get(), static_cast<float>(vx), static_cast<float>(vy),
                    {-100, height * 0.75f, 0});
    }
    for (int i = 0; i < 20; ++i) {
        const int32_t a = random.Range(500, 3000);
        const int32_t vy = random.Range(300, 600);
        CreateUnder(own.get(), static_cast<float>(-a), static_cast<float>(vy),
                    {width + 100, height * 0.75f, 0});
    }
    if (WidgetHost::ReduceMotion()) {
        // Less motion: the two bursts alone, gone after a moment.
        co_await engine::WaitSeconds{1.5f};
        if (own && _container.get() == own.get()) {
            StopShower();
        }
        co_return;
    }
    // At 0.1 s a piece, the rain lasts about 100 seconds unless the container check ends it
    // sooner.
    for (int i = 0; i < 1000; ++i) {
        if (!own || _container.get() != own.get()) {
            co_return;
        }
        const int32_t x = random.Range(0, engine::Screen::width());
        // -250 is already the terminal speed in FixedUpdate, so rain pieces fall evenly from the
        // start.
        CreateUnder(own.get(), 0, -250, {static_cast<float>(x), height + 80, 0});
        co_await engine::WaitSeconds{0.1f};
    }
}

engine::Routine Confetti::FadeOut(engine::Ref<engine::SceneObject> target) {
    if (!target) {
        co_return;
    }
    auto* group = target->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = target->AddComponent<engine::CanvasGroup>();
    }
    // Held as a reference so the loop notices if the group goes away during a frame's wait.
    engine::Ref<engine::CanvasGroup> fading = group;
    const double startTime = target->scene()->time();
    while (target && fading) {
        // Progress from 0 to 1 over 0.4 s of scene time: after 0.1 s it is 0.25 and alpha 0.75.
        const double p = (target->scene()->time() - startTime) / 0.4;
        if (p >= 1) {
            engine::Destroy(target.get());
            co_return;
        }
        fading->alpha = static_cast<float>(1 - p);
        co_await engine::WaitFrame{};
    }
}

void Confetti::Awake() {
    rectTransform()->SetSizeDelta({60, 25});
    auto* image = sceneObject()->AddComponent<engine::Image>();
    _image = image;
    platform::Random& random = platform::Random::Shared();
    const WidgetHost* host = WidgetHost::Current();
    // Without a host or colours the image keeps its default colour, and no index is drawn from an
    // empty list.
    if (host != nullptr && !host->confettiColors.empty()) {
        const auto count = static_cast<int32_t>(host->confettiColors.size());
        image->color = host->confettiColors[static_cast<size_t>(random.Range(0, count))];
    }
    image->raycastTarget = false;
    _direction = random.InsideUnitSphere();
    _phase = random.Value() * 360;
}

void Confetti::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    engine::RectTransform* rect = rectTransform();
    // Returns the piece to where the last step left it, undoing any move made in between. A saved
    // x and y of exactly 0 count as nothing saved.
    if (_savedPosition.x != 0 || _savedPosition.y != 0) {
        rect->SetPosition(_savedPosition);
    }
    // Drag in proportion to speed: with a step of 0.02 s, 1000 drops to 960.
    _vx = _vx + dt * -2 * _vx;
    // A piece launched upwards at 300 stops rising after about 1 s and reaches the -250 limit
    // after about 1.8 s.
    _vy = std::max(-250.0f, _vy + dt * -300);
    const engine::Vector3 p = rect->position();
    const engine::Vector3 next{p.x + dt * _vx, p.y + dt * _vy, 0};
    // A quarter turn per second on top of the piece's own phase, wrapped as a double before
    // narrowing so precision holds as scene time grows.
    const double angle = _phase + scene()->time() * 90.0;
    rect->SetPosition(next);
    rect->SetRotation(
        engine::Quaternion::AngleAxis(static_cast<float>(std::fmod(angle, 360.0)), _direction));
    _savedPosition = rect->position();
}
