// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardFixture.h"

#include "content/Layout.h"
#include "content/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "popups/NoticePopup.h"

namespace board_test {

// Runs a whole game around the play screen and lets tests act on it through tiles, trays and a
// manual clock. HarnessOptions gives the harness its settings and a content hook that swaps in two
// popup templates, and the constructor then starts the game. Open puts a SudokuGame on the board
// screen; it has to come before the tile and tray helpers, which reach the view through the
// current controller. The destructor takes the game down before the harness.
std::unique_ptr<engine::Template> StandInClearPopupTemplate() {
    auto t = std::make_unique<engine::Template>("ClearPopup");
    content::Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<StandInClearPopup>();
    // Tests tap these buttons by the names Confirm and Notes, so a rename here breaks them.
    content::Element confirm = root.Child("Confirm").Center(200, 60).Offset(0, -50);
    confirm.Fill(engine::Color::White(), true);
    popup->confirm = confirm.Add<engine::Button>();
    content::Element notes = root.Child("Notes").Center(200, 60).Offset(0, 50);
    notes.Fill(engine::Color::White(), true);
    // StandInClearPopup::Initialize adds listeners through both button references, so both have to
    // be set before the popup opens.
    popup->notes = notes.Add<engine::Button>();
    return t;
}

namespace {

GameHarness::Options HarnessOptions(int width, int height, float frameSeconds,
                                    platform::MemoryPreferenceStore* store) {
    GameHarness::Options options;
    options.width = width;
    options.height = height;
    options.frameSeconds = frameSeconds;
    options.seed = 1234;
    options.store = store;
    options.content = [](ContentStore& /*content*/, TemplateStore& t) {
        // The real clear and tutorial popups are not part of this screen.
        t.clearPopup = StandInClearPopupTemplate();
        t.tutorialPopup = content::NoticePopupTemplate();
    };
    return options;
}

}  // namespace

BoardFixture::BoardFixture(int width, int height, float frameSeconds,
                           platform::MemoryPreferenceStore* store)
    : _game(std::make_unique<GameHarness>(HarnessOptions(width, height, frameSeconds, store))) {
    _game->Start();
}

// The game goes first, saving into the store as it does on quit: a test
// that restarts on the same store reads what it saved.
BoardFixture::~BoardFixture() {
    if (RunningGame() != nullptr) {
        engine::Destroy(RunningGame()->sceneObject());
        // This frame runs while the harness still exists, so the destroyed game can finish its
        // teardown before the reset.
        _game->Frame();
    }
    _game.reset();
}

BoardScreenController& BoardFixture::Open(int32_t modeId, const Board& clues, bool tutorialSeen) {
    return Open(std::make_shared<SudokuGame>(*Modes::GetMode(modeId), clues), tutorialSeen);
}

BoardScreenController& BoardFixture::Open(std::shared_ptr<SudokuGame> game, bool tutorialSeen) {
    if (tutorialSeen) {
        // The flag has to be set before the transition, or the tutorial popup would open over the
        // board. Passing false leaves the flag as it is and does not clear it.
        RunningServices().state.SetFlag(Flags::TUTORIAL_1);
    }
    RunningServices().controller.TransitionTo<BoardScreenController>({std::move(game)});
    _game->driver.Advance(0.6f);
    return *controller();
}

BoardScreenController* BoardFixture::controller() const {
    return RunningController()->Current<BoardScreenController>();
}

engine::SceneObject* BoardFixture::Tile(int x, int y) const {
    return ui().GetTileView(x, y)->sceneObject();
}

engine::SceneObject* BoardFixture::Tray(int id) const {
    return ui().GetContainer(id)->sceneObject();
}

engine::Vector2 BoardFixture::CenterOfTile(int x, int y) const {
    return engine::SceneDriver::CenterOf(Tile(x, y));
}

void BoardFixture::DragTo(engine::SceneObject* from, engine::Vector2 to) {
    _game->driver.Drag(engine::SceneDriver::CenterOf(from), to, 6);
}

void BoardFixture::DragTo(engine::SceneObject* from, engine::SceneObject* to) {
    DragTo(from, engine::SceneDriver::CenterOf(to));
}

int BoardFixture::TrayCount(int id) const {
    return ui().GetContainer(id)->visibleCount();
}

std::string BoardFixture::TrayIcon(int id) const {
    const ToppingContainerView* tray = ui().GetContainer(id);
    // A hidden icon is ruled out first, so a sprite it still holds is not reported. A shown sprite
    // other than completeIcon counts as "drop".
    if (!tray->icon->sceneObject()->activeSelf()) {
        return "";
    }
    return tray->icon->sprite == tray->completeIcon ? "complete" : "drop";
}

bool BoardFixture::TrayDimmed(int id) const {
    return ui().GetContainer(id)->overlay->sceneObject()->activeSelf();
}

}  // namespace board_test
