/*
 * Builds the process-wide services in the member initialisers, then fills the catalogue and
 * content and publishes the context. Contexts nest like a stack: each remembers the one it found
 * and puts it back, so the inner one must be destroyed first.
 */
#include "app/GameContext.h"

#include "puzzle/Modes.h"

namespace {

GameContext* g_current = nullptr;

platform::Random SeededRandom(const std::optional<uint64_t>& seed) {
    return seed ? platform::Random(*seed) : platform::Random();
}

}  // namespace

GameContext::MeasurerInstall::MeasurerInstall(engine::Text::Measurer measurer) {
    engine::Text::SetMeasurer(std::move(measurer));
}

GameContext::MeasurerInstall::~MeasurerInstall() {
    engine::Text::SetMeasurer(nullptr);
}

GameContext::GameContext(Options options)
    : _outer(g_current),
      _ownStore(options.store ? nullptr : std::make_unique<platform::MemoryPreferenceStore>()),
      _store(options.store ? options.store : _ownStore.get()),
      _useStore(*_store),
      _random(SeededRandom(options.seed)),
      _useRandom(_random),
      _measurer(std::move(options.measurer)),
      _ownAudio(options.audio ? nullptr : std::make_unique<platform::SilentAudioOutput>()),
      _audio(options.audio ? options.audio : _ownAudio.get()),
      _appEvents(std::move(options.appEvents)),
      _links(std::move(options.links)),
      _firstScreen(std::move(options.firstScreen)) {
    _toppings.Initialize();
    Modes::Initialize();
    if (options.content) {
        options.content(_content, _templates);
    }
    // Published last: while the content callback runs, Current() still answers with the outer
    // context, or null.
    g_current = this;
}

GameContext::~GameContext() {
    // This runs before the members are destroyed, so Current() does not name a context whose
    // services are going away.
    g_current = _outer;
}

GameContext* GameContext::Current() {
    return g_current;
}
