// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ContentStore.h"
#include "app/TemplateStore.h"
#include "engine/render/DrawPreparer.h"
#include "engine/ui/Text.h"
#include "platform/AppEventsClient.h"
#include "platform/AudioOutput.h"
#include "platform/LinkOpener.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/SystemAppearance.h"
#include "toppings/Toppings.h"

struct Services;

// The services of one game below its scene, built in one place, in one
// order, and torn down in the reverse order:
//   1. the preference store      (also PreferenceStore::Current, for the
//                                 save layer's records)
//   2. the random source         (also Random::Shared, for the generator)
//   3. the topping catalogue     (also Toppings::toppings, for the
//                                 toppings layer's states)
//   4. the mode table            (Modes, constant data)
//   5. the text measurer         (Text::Measure) and the draw preparer
//                                 (engine::PrepareDraw)
//   6. the audio output          (the players of the AudioManager)
//   7. the app-events client     (what Analytics reports to)
//   8. the link opener
//   9. the content: sounds, backgrounds, colours and templates
// The root object (Main) takes them from here and hands them, with its own,
// to the screens (see Services).
// The desktop program builds one with the player's store and the real
// devices; tests and tools build one with a memory store, a seeded random
// source and silent audio (see testing/GameHarness.h).
class GameContext {
  public:
    struct Options {
        // Null: an empty in-memory store of the context's own.
        platform::PreferenceStore* store = nullptr;
        // None: seeded from the operating system.
        std::optional<uint64_t> seed;
        // Empty: the engine's estimate.
        engine::Text::Measurer measurer;
        // Empty: screens are not prepared ahead (nothing to prepare for).
        engine::DrawPreparer preparer;
        // Null: silent players.
        platform::AudioOutput* audio = nullptr;
        // Null: the platform's default client (one that never becomes
        // ready, so nothing is reported).
        std::unique_ptr<platform::AppEventsClient> appEvents;
        // Where the compiled catalogues are (platform::LocaleDirectory());
        // empty: the game speaks English whatever the system asks, as the
        // tests want.
        std::string localeDir;
        // Null: the platform's default opener (the desktop one).
        std::unique_ptr<platform::LinkOpener> links;
        // Null: the system's own (the desktop's settings portal, the page's
        // media queries).
        platform::SystemAppearance* appearance = nullptr;
        // Chooses the theme the content's templates are made in, before
        // they are made; empty: the content has one look.
        std::function<void(bool dark)> theme;
        // Fills the content stores (the game's templates are made above the
        // application layer, in src/content).
        std::function<void(ContentStore&, TemplateStore&)> content;
        // Connects the routes between the screens, once the game's services
        // are up; empty: the screens lead nowhere.
        std::function<void(Services&)> routes;
        // Shows the first screen; empty: the splash screen.
        std::function<void(Services&)> firstScreen;
    };

    explicit GameContext(Options options);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    platform::PreferenceStore& store() const { return *_store; }
    platform::Random& random() { return _random; }
    Toppings& toppings() { return _toppings; }
    platform::AudioOutput& audio() const { return *_audio; }
    ContentStore& content() { return _content; }
    TemplateStore& templates() { return _templates; }
    platform::AppEventsClient& appEvents() const { return *_appEvents; }
    platform::LinkOpener& links() const { return *_links; }
    platform::SystemAppearance& appearance() const { return *_appearance; }
    bool dark() const { return _dark; }
    // Makes the content anew in the evening theme or the daylight one, when
    // it is not in that one already; answers whether it did. Views made
    // from the old templates keep their look.
    bool UseTheme(bool dark);
    // Loads the catalogue the player's stored choice asks for and, when the
    // language in use changes with it, makes the content anew in it;
    // answers whether it did. Without a locale folder (the tests' default)
    // the game stays in English and nothing is remade.
    bool UseLanguage();
    // The folder the catalogues come from, as the game was started with.
    const std::string& localeDir() const { return _localeDir; }
    const std::function<void(Services&)>& routes() const { return _routes; }
    const std::function<void(Services&)>& firstScreen() const { return _firstScreen; }

  private:
    // The renderer's hooks into the engine, installed for the context's life.
    class RendererInstall {
      public:
        RendererInstall(engine::Text::Measurer measurer, engine::DrawPreparer preparer);
        ~RendererInstall();
        RendererInstall(const RendererInstall&) = delete;
        RendererInstall& operator=(const RendererInstall&) = delete;
    };

    // Members in build order: C++ destroys them in reverse.
    std::unique_ptr<platform::MemoryPreferenceStore> _ownStore;
    platform::PreferenceStore* _store;
    platform::PreferenceStore::Use _useStore;
    platform::Random _random;
    platform::Random::Use _useRandom;
    Toppings _toppings;
    RendererInstall _renderer;
    std::unique_ptr<platform::SilentAudioOutput> _ownAudio;
    platform::AudioOutput* _audio;
    std::unique_ptr<platform::AppEventsClient> _ownAppEvents;
    platform::AppEventsClient* _appEvents;
    std::unique_ptr<platform::LinkOpener> _ownLinks;
    platform::LinkOpener* _links;
    platform::SystemAppearance* _appearance;
    std::string _localeDir;
    std::function<void(ContentStore&, TemplateStore&)> _fill;
    std::function<void(bool)> _theme;
    bool _dark = false;
    ContentStore _content;
    TemplateStore _templates;
    std::function<void(Services&)> _routes;
    std::function<void(Services&)> _firstScreen;
};
