#include "testing/GameHarness.h"

#include "app/AudioManager.h"
#include "content/GameContent.h"
#include "engine/query/ScenePath.h"

namespace {

std::unique_ptr<GameContext> MakeContext(platform::PreferenceStore& store,
                                         const GameHarness::Options& harness,
                                         platform::RecordingAppEventsClient*& appEvents,
                                         platform::RecordingLinkOpener*& links) {
    GameContext::Options options = content::GameOptions(harness.assetsDir);
    options.store = &store;
    options.seed = harness.seed;
    options.measurer = harness.measurer;
    if (harness.firstScreen) {
        options.firstScreen = harness.firstScreen;
    }
    if (harness.content) {
        options.content = [fill = options.content, extra = harness.content](ContentStore& c,
                                                                            TemplateStore& t) {
            fill(c, t);
            extra(c, t);
        };
    }
    auto events = std::make_unique<platform::RecordingAppEventsClient>();
    appEvents = events.get();
    options.appEvents = std::move(events);
    auto opener = std::make_unique<platform::RecordingLinkOpener>();
    links = opener.get();
    options.links = std::move(opener);
    return std::make_unique<GameContext>(std::move(options));
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(const Options& options)
    : utc(options.utcSeconds),
      appEvents(nullptr),
      links(nullptr),
      context(MakeContext(options.store != nullptr ? *options.store : store, options, appEvents,
                          links)),
      driver(options.width, options.height, options.frameSeconds),
      _options(options) {}

GameHarness::~GameHarness() = default;

void GameHarness::Start() {
    StartWith({});
}

void GameHarness::StartWith(std::function<void()> firstScreen) {
    _root = Main::CreateRoot(*context, _options.clearSaveOnStart, std::move(firstScreen));
    driver.Frame();
}

platform::SilentAudioPlayer* GameHarness::sound() const {
    AudioManager* audio = AudioManager::instance();
    return audio != nullptr ? dynamic_cast<platform::SilentAudioPlayer*>(&audio->soundSource())
                            : nullptr;
}

PressButton* GameHarness::Button(std::string_view path) const {
    auto* button = driver.Require(path)->GetComponent<PressButton>();
    if (button == nullptr) {
        throw std::out_of_range("GameHarness: \"" + std::string(path) + "\" is not a press button");
    }
    return button;
}

bool GameHarness::Visible(std::string_view path) const {
    return engine::scene_path::IsVisible(const_cast<engine::SceneDriver&>(driver).scene(),
                                         Find(path));
}

std::string GameHarness::TextOf(std::string_view path) const {
    return engine::scene_path::TextOf(Require(path));
}

void GameHarness::Back() {
    Main::Back();
    driver.Frame();
}

std::string GameHarness::Dump() const {
    return engine::scene_path::Dump(const_cast<engine::SceneDriver&>(driver).scene());
}
