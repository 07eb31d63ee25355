#include "Scenarios.h"

#include "BoardScenarios.h"

#include "app/testing/GameHarness.h"
#include "widgets/Confetti.h"

std::vector<Scenario> Scenarios() {
    std::vector<Scenario> all = {
        {"splash", "the first screen at rest: logo, title, play and sound buttons",
         [](GameHarness& game) { game.Advance(0.5f); }},
        {"notice-popup", "the welcome popup at rest over the dimmed splash screen",
         [](GameHarness& game) {
             game.Tap("Play");
             game.Advance(0.8f);
         }},
        {"press-buttons", "the play button held down beside the sound button at rest",
         [](GameHarness& game) {
             game.Press("Play");
             game.Advance(0.3f);
         }},
        {"confetti", "a confetti shower 0.3 s after its bursts, over the splash screen",
         [](GameHarness& game) {
             Confetti::Shower(game.main()->uiContainer->sceneObject());
             game.Advance(0.7f);
         }},
    };
    for (Scenario& s : BoardScenarios()) {
        all.push_back(std::move(s));
    }
    return all;
}
