// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testing/GameHarness.h"

#include "app/AudioManager.h"
#include "content/GameContent.h"
#include "engine/core/Scene.h"
#include "engine/query/ScenePath.h"

#include <stdexcept>

namespace {

// Builds a complete game around test doubles and lets a test drive and inspect it. MakeContext
// starts from the game's own options, replaces the store, appearance, event client and link
// opener, and hands out raw pointers to the two recording clients. The constructor only builds the
// context and the driver; StartWith creates the root, and until then services() throws while
// sound() answers null. Element lookups go through Find, and Require turns a miss into an
// exception. The free functions reach a running game through the current scene instead of a
// harness.
std::unique_ptr<GameContext> MakeContext(platform::PreferenceStore& store,
                                         const GameHarness::Options& harness,
                                         platform::SystemAppearance& system,
                                         platform::RecordingAppEventsClient*& appEvents,
                                         platform::RecordingLinkOpener*& links) {
    GameContext::Options options = content::GameOptions(harness.assetsDir);
    // The context is given pointers to the store and the appearance, so both must outlive it. The
    // harness declares its own ahead of `context`; a store passed in through the options is the
    // caller's to keep alive.
    options.store = &store;
    options.seed = harness.seed;
    options.measurer = harness.measurer;
    options.preparer = harness.preparer;
    options.appearance = &system;
    options.localeDir = harness.localeDir;
    if (harness.firstScreen) {
        options.firstScreen = harness.firstScreen;
    }
    if (harness.content) {
        // The game's own filler is copied into the lambda before the assignment replaces it. It
        // runs first, so `extra` finds the stores already filled.
        options.content = [fill = options.content, extra = harness.content](ContentStore& c,
                                                                            TemplateStore& t) {
            fill(c, t);
            extra(c, t);
        };
    }
    auto events = std::make_unique<platform::RecordingAppEventsClient>();
    // Taken before the move, which leaves `events` empty. The pointer is good only as long as the
    // context that now owns the client.
    appEvents = events.get();
    options.appEvents = std::move(events);
    auto opener = std::make_unique<platform::RecordingLinkOpener>();
    links = opener.get();
    options.links = std::move(opener);
    return std::make_unique<GameContext>(std::move(options));
}

}  // namespace

Main* RunningGame() {
    const engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) {
        return nullptr;
    }
    for (const auto& object : scene->roots()) {
        // A root whose services are null does not count as running, so RunningServices can
        // dereference what it gets from here.
        if (auto* root = object->GetComponent<Main>(); root != nullptr && root->services()) {
            return root;
        }
    }
    return nullptr;
}

Services& RunningServices() {
    Main* root = RunningGame();
    if (root == nullptr) {
        throw std::logic_error("no game runs in the current scene");
    }
    return *root->services();
}

MainController* RunningController() {
    Main* root = RunningGame();
    return root != nullptr ? root->controller() : nullptr;
}

GameHarness::GameHarness() : GameHarness(Options{}) {}

// Members are initialised in their declared order, and `context` relies on it. The store and
// `system` must already exist, and the two client pointers must be nulled before MakeContext
// writes them; nulling them later would lose its values. `_options` comes last, so MakeContext
// reads the parameter.
GameHarness::GameHarness(const Options& options)
    : utc(options.utcSeconds),
      system(options.appearance),
      appEvents(nullptr),
      links(nullptr),
      context(MakeContext(options.store != nullptr ? *options.store : store, options, system,
                          appEvents, links)),
      driver(options.width, options.height, options.frameSeconds),
      _options(options) {}

GameHarness::~GameHarness() = default;

void GameHarness::Start() {
    // An empty function stands for the game's usual first screen.
    StartWith({});
}

void GameHarness::StartWith(std::function<void(Services&)> firstScreen) {
    _root = Main::CreateRoot(*context, _options.clearSaveOnStart, std::move(firstScreen));
    // One frame runs here, so a test can look at the scene right after starting.
    driver.Frame();
}

Services& GameHarness::services() const {
    Services* s = _root ? _root->services() : nullptr;
    if (s == nullptr) {
        throw std::logic_error("GameHarness: the game is not running");
    }
    return *s;
}

StateManager& GameHarness::state() const {
    return services().state;
}

platform::SilentAudioPlayer* GameHarness::sound() const {
    Services* s = _root ? _root->services() : nullptr;
    // The cast gives null when the player is of another kind, so callers must check the result.
    return s != nullptr ? dynamic_cast<platform::SilentAudioPlayer*>(&s->audio.soundSource())
                        : nullptr;
}

engine::SceneObject* GameHarness::Find(std::string_view path) const {
    if (engine::SceneObject* found = driver.Find(path)) {
        return found;
    }
    if (path.find('/') == std::string_view::npos) {
        return nullptr;  // a name is looked for everywhere already
    }
    // The second try for a path with a slash: "Home/Play" is looked up as "Container/Home/Play".
    // The path as given wins when both exist.
    return driver.Find("Container/" + std::string(path));
}

engine::SceneObject* GameHarness::Require(std::string_view path) const {
    if (engine::SceneObject* found = Find(path)) {
        return found;
    }
    return driver.Require(path);  // throws, naming it
}

PressButton* GameHarness::Button(std::string_view path) const {
    auto* button = Require(path)->GetComponent<PressButton>();
    if (button == nullptr) {
        throw std::out_of_range("GameHarness: \"" + std::string(path) + "\" is not a press button");
    }
    return button;
}

bool GameHarness::Visible(std::string_view path) const {
    // The const_cast is there because this method is const and the driver's scene() is called on a
    // non-const driver. Find may hand over null here, unlike TextOf, which throws on a missing
    // element.
    return engine::scene_path::IsVisible(const_cast<engine::SceneDriver&>(driver).scene(),
                                         Find(path));
}

std::string GameHarness::TextOf(std::string_view path) const {
    return engine::scene_path::TextOf(Require(path));
}

void GameHarness::Back() {
    // Before the start there is no root, and only the frame runs.
    if (_root) {
        _root->Back();
    }
    driver.Frame();
}

std::string GameHarness::Dump() const {
    return engine::scene_path::Dump(const_cast<engine::SceneDriver&>(driver).scene());
}
