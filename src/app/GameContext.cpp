// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/GameContext.h"

#include "app/LanguageSetting.h"
#include "platform/Translate.h"
#include "puzzle/Modes.h"

namespace {

platform::Random SeededRandom(const std::optional<uint64_t>& seed) {
    return seed ? platform::Random(*seed) : platform::Random();
}

}  // namespace

GameContext::RendererInstall::RendererInstall(engine::Text::Measurer measurer,
                                              engine::DrawPreparer preparer) {
    engine::Text::SetMeasurer(std::move(measurer));
    engine::SetDrawPreparer(std::move(preparer));
}

GameContext::RendererInstall::~RendererInstall() {
    engine::Text::SetMeasurer(nullptr);
    engine::SetDrawPreparer(nullptr);
}

GameContext::GameContext(Options options)
    : _ownStore(options.store ? nullptr : std::make_unique<platform::MemoryPreferenceStore>()),
      _store(options.store ? options.store : _ownStore.get()),
      _useStore(*_store),
      _random(SeededRandom(options.seed)),
      _useRandom(_random),
      _renderer(std::move(options.measurer), std::move(options.preparer)),
      _ownAudio(options.audio ? nullptr : std::make_unique<platform::SilentAudioOutput>()),
      _audio(options.audio ? options.audio : _ownAudio.get()),
      _ownAppEvents(std::move(options.appEvents)),
      // The platform's defaults are read here once; the game is handed the
      // one chosen.
      _appEvents(_ownAppEvents ? _ownAppEvents.get() : &platform::AppEventsClient::Shared()),
      _ownLinks(std::move(options.links)),
      _links(_ownLinks ? _ownLinks.get() : &platform::LinkOpener::Shared()),
      _appearance(options.appearance ? options.appearance : &platform::SystemAppearance::Shared()),
      _localeDir(std::move(options.localeDir)),
      _fill(std::move(options.content)),
      _theme(std::move(options.theme)),
      _routes(std::move(options.routes)),
      _firstScreen(std::move(options.firstScreen)) {
    _toppings.Initialize();
    Modes::Initialize();
    // Before the templates are made: their captions are read once.
    if (!_localeDir.empty()) {
        LanguageSetting::Apply(*_store, _localeDir);
    }
    // The daylight theme until the player's save says otherwise: a game
    // before this one in the process may have left the evening's.
    if (_theme) {
        _theme(false);
    }
    if (_fill) {
        _fill(_content, _templates);
    }
}

bool GameContext::UseTheme(bool dark) {
    if (dark == _dark || !_theme) {
        return false;
    }
    _dark = dark;
    _theme(dark);
    if (_fill) {
        _fill(_content, _templates);
    }
    return true;
}

bool GameContext::UseLanguage() {
    if (_localeDir.empty()) {
        return false;
    }
    // A copy: Apply changes what CurrentLanguage refers to.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::string before = platform::CurrentLanguage();
    if (LanguageSetting::Apply(*_store, _localeDir) == before) {
        return false;  // "as the system" on an English system is still English
    }
    // In the theme in use: the theme's palette is still the one chosen.
    if (_fill) {
        _fill(_content, _templates);
    }
    return true;
}

GameContext::~GameContext() = default;
