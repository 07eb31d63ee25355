#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ContentStore.h"
#include "app/TemplateStore.h"
#include "engine/ui/Text.h"
#include "platform/AppEventsClient.h"
#include "platform/AudioOutput.h"
#include "platform/LinkOpener.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "toppings/Toppings.h"

// Everything process-wide that the game reads through static accessors,
// built in one place, in one order, and torn down in the reverse order:
//   1. the preference store      (PreferenceStore::Current)
//   2. the random source         (Random::Shared)
//   3. the topping catalogue     (Toppings::toppings)
//   4. the mode table            (Modes, constant data)
//   5. the text measurer         (Text::Measure)
//   6. the audio output          (the players of the AudioManager)
//   7. the app-events client     (AppEventsClient::Shared)
//   8. the link opener           (LinkOpener::Shared)
//   9. the content: sounds, backgrounds, colours and templates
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
        // Null: silent players.
        platform::AudioOutput* audio = nullptr;
        // Null: keep the client installed already (by default one that never
        // becomes ready, so nothing is reported).
        std::unique_ptr<platform::AppEventsClient> appEvents;
        // Null: keep the opener installed already (the desktop one by default).
        std::unique_ptr<platform::LinkOpener> links;
        // Fills the content stores (the game's templates are made above the
        // application layer, in src/content).
        std::function<void(ContentStore&, TemplateStore&)> content;
        // Shows the first screen; empty: the splash screen.
        std::function<void()> firstScreen;
    };

    explicit GameContext(Options options);
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The context alive now, or null.
    static GameContext* Current();

    platform::PreferenceStore& store() const { return *_store; }
    platform::Random& random() { return _random; }
    Toppings& toppings() { return _toppings; }
    platform::AudioOutput& audio() const { return *_audio; }
    ContentStore& content() { return _content; }
    TemplateStore& templates() { return _templates; }
    const std::function<void()>& firstScreen() const { return _firstScreen; }

  private:
    // Installs a shared service for the context's lifetime and puts the
    // previous one back afterwards.
    template <class Service>
    class SharedInstall {
      public:
        SharedInstall(std::unique_ptr<Service> service) {
            if (service) {
                _previous = Service::SetShared(std::move(service));
                _installed = true;
            }
        }
        ~SharedInstall() {
            if (_installed) {
                Service::SetShared(std::move(_previous));
            }
        }
        SharedInstall(const SharedInstall&) = delete;
        SharedInstall& operator=(const SharedInstall&) = delete;

      private:
        std::unique_ptr<Service> _previous;
        bool _installed = false;
    };
    class MeasurerInstall {
      public:
        explicit MeasurerInstall(engine::Text::Measurer measurer);
        ~MeasurerInstall();
        MeasurerInstall(const MeasurerInstall&) = delete;
        MeasurerInstall& operator=(const MeasurerInstall&) = delete;
    };

    // Members in build order: C++ destroys them in reverse.
    GameContext* _outer;
    std::unique_ptr<platform::MemoryPreferenceStore> _ownStore;
    platform::PreferenceStore* _store;
    platform::PreferenceStore::Use _useStore;
    platform::Random _random;
    platform::Random::Use _useRandom;
    Toppings _toppings;
    MeasurerInstall _measurer;
    std::unique_ptr<platform::SilentAudioOutput> _ownAudio;
    platform::AudioOutput* _audio;
    SharedInstall<platform::AppEventsClient> _appEvents;
    SharedInstall<platform::LinkOpener> _links;
    ContentStore _content;
    TemplateStore _templates;
    std::function<void()> _firstScreen;
};
