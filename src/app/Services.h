// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Analytics;
class AudioManager;
class BackgroundManager;
class ContentStore;
class MainController;
class PanScreenViewManager;
class StateManager;
class TemplateStore;
class Toppings;
struct CoinFlights;
struct Routes;
struct Session;
namespace platform {
class LinkOpener;
class PreferenceStore;
class Random;
class SystemAppearance;
}  // namespace platform

// What the running game hands to its screens, popups and components: every
// service of one run, owned by the game context and the root object (Main),
// which builds this once everything is up. A screen controller gets it at
// construction; a popup or a view gets it when it is made from its template
// (see BindServices); nothing reaches a service through a static, so two
// games can run in one process one after the other.
struct Services {
    // The templates and the sounds, backgrounds and colours of the content.
    TemplateStore& store;
    ContentStore& content;
    // The topping catalogue.
    Toppings& toppings;
    platform::PreferenceStore& preferences;
    platform::Random& random;
    platform::LinkOpener& links;
    // What the system prefers for the comforts left on Auto.
    platform::SystemAppearance& appearance;
    Analytics& analytics;
    AudioManager& audio;
    // The player's state, loaded at start-up.
    StateManager& state;
    // The screen views and their slide; the backgrounds and their fade.
    PanScreenViewManager& screens;
    BackgroundManager& backgrounds;
    // Switches the screen controllers.
    MainController& controller;
    // Where the screens lead (connected by the content).
    Routes& routes;
    Session& session;
    CoinFlights& coins;

    // The root object's component: routines started on it outlive the
    // screen that started them.
    engine::Ref<engine::Component> root;
    // The canvas, the parent of every screen view and popup, and where
    // earned coins fly to.
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<engine::RectTransform> uiContainer;
    engine::Ref<engine::RectTransform> coinTarget;

    // The root's component when it can run routines now, else null.
    engine::Component* RoutineHost() const {
        engine::Component* host = root.get();
        return host != nullptr && host->isActiveAndEnabled() ? host : nullptr;
    }
};
