// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/board/Currency.h"

#include <cmath>
#include <vector>

#include "app/CoinFlights.h"
#include "app/Motion.h"
#include "app/Services.h"
#include "app/TemplateStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "platform/Random.h"
#include "state/StateManager.h"
#include "toppings/Reward.h"

namespace {

double Now(const engine::Component* on) {
    const engine::Scene* scene = on != nullptr ? on->scene() : nullptr;
    return scene != nullptr ? scene->time() : 0.0;
}

engine::Vector2 PositionOf(const engine::RectTransform* rect) {
    const engine::Vector3 p = rect->position();
    return {p.x, p.y};
}

// The coins of a burst not launched yet, counted as in the air. Kept on the
// flights of the root object, which outlive the services: when the burst
// ends with the game, the root is gone and nothing is left to correct.
class Pending {
  public:
    Pending(Services& services, int32_t count) : _root(services.root), _flights(&services.coins) {
        _flights->inFlight += count;
        _left = count;
    }
    ~Pending() {
        if (_root) {
            _flights->inFlight -= _left;
        }
    }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;

    // A share leaves as a coin, which counts it from now on.
    void Hand(int32_t share) {
        _left -= share;
        _flights->inFlight -= share;
    }

  private:
    engine::Ref<engine::Component> _root;
    CoinFlights* _flights;
    int64_t _left = 0;
};

}  // namespace

int64_t Currency::InFlight(const Services& services) {
    return services.coins.inFlight;
}

engine::SceneObject* Currency::container(const Services& services) {
    return services.coins.container.get();
}

void Currency::CreateBurst(Services& services, int32_t count, const engine::RectTransform* source,
                           const engine::RectTransform* target) {
    engine::Component* root = services.root.get();
    if (count <= 0 || root == nullptr || !services.canvas) {
        return;
    }
    // With less motion the coins land at once: the reward is credited
    // already, so with none in the air the counter shows it whole.
    if (MotionReduced(services)) {
        return;
    }
    const engine::Vector2 origin = PositionOf(source != nullptr ? source : services.canvas.get());
    root->StartRoutine(BurstRoutine(services, count, origin, target));
}

engine::Routine Currency::BurstRoutine(Services& services, int32_t count, engine::Vector2 origin,
                                       engine::Ref<engine::RectTransform> target) {
    const std::vector<int32_t> shares = Reward::BurstShares(count);
    const int32_t coins = static_cast<int32_t>(shares.size());
    // The routine runs on the root object: it ends with the game, before
    // the services go.
    const engine::Component* root = services.root.get();
    // The whole reward is in the air from the moment of the claim (it has
    // been credited already), so the counter never shows it early; what is
    // not yet launched when the burst ends early shows nothing any more.
    Pending pending(services, count);
    const double start = Now(root);
    int32_t released = 0;
    platform::Random& random = services.random;
    // Released by the clock rather than one per wait: a wait lasts at least
    // a frame, which would stretch a large burst far beyond its half second.
    while (released < coins) {
        const int32_t due = Reward::BurstReleasedBy(coins, Now(root) - start);
        for (; released < due && released < coins; ++released) {
            const float angle = random.Value() * 6.2831855f;
            const float distance =
                (0.1f + random.Value() * 0.9f) * static_cast<float>(BURST_RADIUS);
            const int32_t share = shares[static_cast<size_t>(released)];
            pending.Hand(share);
            Create(services, origin + engine::Vector2{std::cos(angle), std::sin(angle)} * distance,
                   target.get(), share);
        }
        if (released < coins) {
            co_await engine::WaitFrame{};
        }
    }
}

Currency* Currency::Create(Services& services, engine::Vector2 position,
                           const engine::RectTransform* target, int32_t coin) {
    engine::Ref<engine::SceneObject>& flights = services.coins.container;
    if (!flights) {
        engine::SceneObject* container =
            engine::SceneObject::Create("CurrencyContainer", services.canvas->sceneObject());
        // Stretched over the canvas, so that its children sit in screen
        // space like everything else under it.
        container->rectTransform()->SetAnchors({0, 0}, {1, 1});
        container->rectTransform()->SetSizeDelta({0, 0});
        flights = container;
    }
    flights->SetAsLastSibling();
    engine::SceneObject* piece =
        engine::Instantiate(services.store.coin->root(), flights.get(), false);
    piece->rectTransform()->SetPosition({position.x, position.y, 0});
    BindServices(piece, services);
    Currency* currency = piece->GetComponent<Currency>();
    currency->Setup(target, coin);
    return currency;
}

void Currency::Setup(const engine::RectTransform* target, int32_t coinGain) {
    _target = target != nullptr ? target : services()->coinTarget.get();
    _startTime = Now(this);
    _speed = {0, 0};
    _gain = coinGain;
    services()->coins.inFlight += coinGain;
    _counted = true;
    rectTransform()->SetLocalScale({0, 0, 0});
}

engine::Vector2 Currency::Goal() const {
    if (_target) {
        return PositionOf(_target.get());
    }
    const Services* s = services();
    return s != nullptr && s->canvas ? PositionOf(s->canvas.get()) : engine::Vector2{0, 0};
}

void Currency::FixedUpdate() {
    if (sceneObject()->isDestroying()) {
        return;  // arrived in an earlier step of this frame
    }
    Services* services = this->services();
    if (services == nullptr) {
        return;  // the game is gone; the coin goes with the scene
    }
    if (services->coins.container) {
        services->coins.container->SetAsLastSibling();
    }
    const float t = static_cast<float>((Now(this) - _startTime) / SCALE_UP_DURATION);
    const float m = std::min(t, 1.0f);
    float s = 0;
    if (m < 0.9f) {
        s = m / 0.9f * 1.3f;
    } else {
        const float c = (m - 0.9f) / (1 - 0.9f);
        s = c + (1 - c) * 1.3f;
    }
    rectTransform()->SetLocalScale({s, s, s});
    if (t < 2) {
        return;  // the coin waits where it appeared
    }
    const engine::Vector3 p3 = rectTransform()->position();
    const engine::Vector2 p{p3.x, p3.y};
    const engine::Vector2 goal = Goal();
    const engine::Vector2 acceleration =
        (goal - p).Normalized() * PULL_FORCE - _speed * FRICTION_FACTOR;
    const float dt = engine::Time::fixedDeltaTime();
    _speed += acceleration * dt;
    const engine::Vector2 next = p + _speed * dt;
    rectTransform()->SetPosition({next.x, next.y, p3.z});
    if ((goal - next).Length() < ARRIVAL_DISTANCE) {
        services->coins.inFlight -= _gain;
        _counted = false;
        engine::Destroy(sceneObject());
    }
}

void Currency::OnDestroy() {
    // A coin destroyed on its way (the game ends) shows nothing any more.
    if (_counted) {
        if (Services* s = services()) {
            s->coins.inFlight -= _gain;
        }
        _counted = false;
    }
}
