// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every language in the element that shows it, measured with
// the game's real font at phone and tablet size: the screens and popups as
// they open (every label of their templates, shown or waiting on a page not
// yet turned to) and the texts their controllers write there later (every
// topping's name and flavour, every tutorial caption, the result popup of
// every kind of win, the hint's sentences). A text that does not
// fit its element even at its floor size fails; the report lists what fit,
// what shrank and what spilled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/TemplateStore.h"
#include "backend/sdl/DrawListRenderer.h"
#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SdlLibrary.h"
#include "content/GameContent.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"
#include "platform/SaveTrouble.h"
#include "platform/Translate.h"
#include "popups/NoticePopup.h"
#include "popups/Popup.h"
#include "popups/TutorialPopup.h"
#include "puzzle/GameGrade.h"
#include "puzzle/ModeInfo.h"
#include "puzzle/Modes.h"
#include "puzzle/StepSentence.h"
#include "screens/board/HintView.h"
#include "screens/board/ResultPopup.h"
#include "screens/menu/ToppingsScreenController.h"
#include "screens/menu/ToppingsUI.h"
#include "state/StateManager.h"
#include "testing/GameHarness.h"
#include "toppings/Toppings.h"

namespace {

// Runs a table of places through each screen size and language, starting a new game for each
// combination. CheckAll measures the labels a place has laid out, CheckEach tries later texts in
// one label, and both end in Check, which files the result in the language's Tally. The language
// has to be set before the game starts, and the renderer that lends its text measurer has to
// outlive the game. The report is printed at the end, and spilled texts are then turned into
// failures. Languages itself lists English first and then splits the build's comma-separated list.
std::vector<std::string> Languages() {
    std::vector<std::string> out{"en"};
    std::stringstream list(SP_PO_LANGUAGES);
    for (std::string lang; std::getline(list, lang, ',');) {
        out.push_back(lang);
    }
    return out;
}

// The choice affects the results: widths come from whichever font is loaded, so a text may fit in
// one and spill in the other.
std::string FontFile() {
    return std::string(SP_FONT_FILE).empty() ? std::string(SP_FALLBACK_FONT) : SP_FONT_FILE;
}

// One tally serves a language across both sizes and all places, so a label met on several visits
// is counted once for each. A spilled text is counted only by its list.
struct Tally {
    int fit = 0, shrunk = 0;
    std::vector<std::string> spilled;
    std::vector<std::string> shrunkList;
};

// Climbs from the object to the root and then joins the names in reverse. The root, having no
// parent, is left out: a label B under A under the root gives "/A/B".
std::string PathOf(const engine::SceneObject* o) {
    std::vector<std::string> names;
    for (; o != nullptr && o->parent() != nullptr; o = o->parent()) {
        names.push_back(o->name);
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        path += '/';
        path += *it;
    }
    return path;
}

// Checks one label as it stands.
void Check(const engine::Text& label, const std::string& where, Tally& tally) {
    if (label.text.empty()) {
        return;
    }
    const engine::Rect r = label.sceneObject()->rectTransform()->rect();
    if (r.width <= 1 || r.height <= 1) {
        return;  // a placeholder not laid out (an empty slot)
    }
    // The size the label settles on for this box, which may be smaller than the fontSize it was
    // given.
    const float size = label.FittedSize({r.width, r.height});
    // Markup tags take no room when drawn, so they are stripped before measuring. A label that
    // doesn't wrap passes 0 as its width and is measured on unbroken lines.
    const engine::Vector2 need = engine::Text::Measure(engine::TextMarkup::Strip(label.text),
                                                       label.font, size, label.wrap ? r.width : 0);
    const std::string line = where + " " + PathOf(label.sceneObject()) + " \"" + label.text + "\"";
    char numbers[96];
    std::snprintf(numbers, sizeof numbers, " (%.0f x %.0f in %.0f x %.0f at %.0f of %.0f)", need.x,
                  need.y, r.width, r.height, size, label.fontSize);
    // Half a unit of slack absorbs rounding: in a box 100 wide, 100.4 still fits and 100.6 spills.
    // Spilling is tested before shrinking, because a text that overflows at its reduced size would
    // otherwise be filed as merely shrunk.
    if (need.x > r.width + 0.5f || need.y > r.height + 0.5f) {
        tally.spilled.push_back(line + numbers);
    } else if (size < label.fontSize) {
        ++tally.shrunk;
        tally.shrunkList.push_back(line + numbers);
    } else {
        ++tally.fit;
    }
}

void CheckAll(GameHarness& game, const std::string& where, Tally& tally) {
    // The rectangles read by Check are only current after a layout pass, so it comes before any
    // label is measured.
    game.driver.scene().UpdateLayout();
    // The search starts at the canvas, so it takes in whatever lies under an open popup as well.
    // The argument true includes inactive labels, such as those on pages not yet turned to.
    for (engine::Text* label :
         game.driver.scene().canvasObject()->GetComponentsInChildren<engine::Text>(true)) {
        Check(*label, where, tally);
    }
}

// Writes each text into a label and checks it there.
void CheckEach(engine::Text* label, const std::vector<std::string>& texts, const std::string& where,
               Tally& tally) {
    // A fatal failure here returns from this helper only; the visit that called it goes on with
    // its next label.
    ASSERT_NE(label, nullptr) << where;
    const std::string before = label->text;
    for (const std::string& text : texts) {
        // No layout pass runs between the texts, so each is measured in the box the label had at
        // the last one.
        label->text = text;
        Check(*label, where, tally);
    }
    // Put back so that later checks on the same screen see what the game wrote, not the last trial
    // text.
    label->text = before;
}

// Does not close what is already open, so several calls stack their popups. The time that passes
// afterwards lets the popup open before anything is measured.
void OpenPopup(GameHarness& game, const engine::Template* popup) {
    Popup::Show(RunningServices(), popup);
    game.Advance(0.8f);
}

// On a grid of Easy, its how to play out of the way.
void OpenBoard(GameHarness& game) {
    game.Tap("EasyButton");
    game.Advance(0.8f);
    game.Tap("NewButton");
    game.Advance(1.5f);
}

PuzzleGrade Grade(PuzzleGrade::Kind kind, std::optional<Technique> hardest = std::nullopt) {
    PuzzleGrade grade;
    grade.kind = kind;
    grade.hardest = hardest;
    return grade;
}

// What a win can write in the result popup: every grade, a hint count of
// each plural form, every mode's name in each of the three reward lines.
void CheckResultTexts(ResultPopup& popup, const std::string& where, Tally& tally) {
    std::vector<std::string> grades;
    for (const PuzzleGrade::Kind kind :
         {PuzzleGrade::Kind::Logic, PuzzleGrade::Kind::NeedsTrial, PuzzleGrade::Kind::NoSolution}) {
        // Logic appears here without a hardest technique and again below with each of them, since
        // both can reach GradeTitle.
        grades.push_back(GradeTitle(Grade(kind)));
    }
    for (const Technique technique : ALL_TECHNIQUES) {
        grades.push_back(GradeTitle(Grade(PuzzleGrade::Kind::Logic, technique)));
    }
    std::vector<std::string> needs;
    for (const std::string& grade : grades) {
        // Translated twice, once for the grade and once for the sentence around it, because the
        // fit depends on the two together.
        needs.push_back(platform::Fill(platform::Tr("Needs: %s"), {platform::Tr(grade.c_str())}));
    }
    CheckEach(popup.gradeText.get(), needs, where + " grades", tally);
    std::vector<std::string> hints;
    // In Polish 1, 2 and 5 take three different plural forms, and 25 adds a second digit to the
    // width.
    for (const int count : {1, 2, 5, 25}) {
        hints.push_back(platform::Fill(platform::TrN("%s hint used", "%s hints used", count),
                                       {std::to_string(count)}));
    }
    CheckEach(popup.hintsText.get(), hints, where + " hints", tally);
    std::vector<std::string> lines;
    for (const ModeInfo* mode : Modes::GetAvailableModes()) {
        // These have to match the texts the game translates letter for letter. Tr hands back an
        // unknown text as written, so a changed wording would be measured in English without any
        // error.
        for (const char* line : {"Difficulty (%s)", "Daily (%s)", "Custom (%s)"}) {
            lines.push_back(platform::Fill(platform::Tr(line), {platform::Tr(mode->name.c_str())}));
        }
    }
    CheckEach(popup.difficultyLabel.get(), lines, where + " reward lines", tally);
}

// A sentence of every technique about the tray's three longest names, in
// every kind of house the sentence names.
std::vector<std::string> HintSentences() {
    // Needs a started game, already in the language to be measured: the names come from its tray
    // and are translated on the spot.
    const Services& s = RunningServices();
    std::vector<std::string> names;
    for (int value = 1; value <= 9; ++value) {
        // Values run from 1 to 9 while the tray's positions run from 0 to 8, hence the minus one.
        names.push_back(
            platform::Tr(s.toppings.Get(s.state.topping->GetToppingId(value - 1)).name.c_str()));
    }
    // Longest first by length in bytes, a rough measure of the drawn width. After this the list no
    // longer follows the tray, so values 1, 2 and 3 stand for the longest names, not for the
    // toppings in those positions.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::vector<std::string> sentences;
    for (const Technique technique : ALL_TECHNIQUES) {
        for (const House::Kind kind : {House::Kind::Row, House::Kind::Column, House::Kind::Box}) {
            SolveStep step;
            step.technique = technique;
            // A fish of three lines and their three covers; three tiles.
            step.houses.assign(6, House{kind, 0, {}});
            // The same tile three times is no real deduction. The step only has to give the
            // sentence enough houses, tiles and values to name.
            step.cells.assign(3, SudokuLogic::Tile(0, 0));
            step.values = {1, 2, 3};
            sentences.push_back(StepSentence(step, names));
        }
    }
    return sentences;
}

// One stop of the walk. The visit gets a game that has already started and may leave popups open,
// since the next place gets a new game. The name goes into each report line.
struct Place {
    const char* name;
    std::function<void(GameHarness&, const std::string&, Tally&)> visit;
    // Starts the game on the splash screen, for places that are only reached from there.
    bool splash = false;
};

const std::vector<Place>& Places() {
    // Built once and reused for each language, so the visits have to call Tr while they run. A
    // translated text stored in the table would stay in the language of the first call.
    static const std::vector<Place> places = {
        {"splash", [](GameHarness& g, const std::string& w, Tally& t) { CheckAll(g, w, t); }, true},
        {"welcome notice",
         [](GameHarness& g, const std::string& w, Tally& t) {
             g.Tap("Play");
             g.Advance(0.8f);
             CheckAll(g, w, t);
             // The same popup tells of a save that failed.
             auto* notice = g.Require("NoticePopup")->GetComponent<NoticePopup>();
             // Returns from this visit alone; the test then carries on with the next place.
             ASSERT_NE(notice, nullptr);
             using Trouble = platform::SaveTrouble::Kind;
             std::vector<std::string> messages;
             for (Trouble kind : {Trouble::FULL, Trouble::READ_ONLY, Trouble::OTHER}) {
                 messages.push_back(platform::SaveTrouble::Message(kind));
             }
             CheckEach(notice->titleText.get(), {platform::Tr("Progress not saved")},
                       w + " save trouble", t);
             CheckEach(notice->messageText.get(), messages, w + " save trouble", t);
         },
         true},
        {"home", [](GameHarness& g, const std::string& w, Tally& t) { CheckAll(g, w, t); }},
        {"settings",
         [](GameHarness& g, const std::string& w, Tally& t) {
             g.Tap("SettingButton");
             g.Advance(0.8f);
             CheckAll(g, w, t);
             g.Tap("ComfortsButton");
             g.Advance(0.8f);
             CheckAll(g, w + " comforts", t);
         }},
        {"popups",
         [](GameHarness& g, const std::string& w, Tally& t) {
             const TemplateStore& store = RunningServices().store;
             // The three are opened on top of each other and measured in a single pass, as
             // CheckAll covers the whole canvas.
             for (const engine::Template* popup :
                  {store.clearPopup.get(), store.ratingPopup.get(), store.discardPopup.get()}) {
                 OpenPopup(g, popup);
             }
             CheckAll(g, w, t);
         }},
        {"tutorial",
         [](GameHarness& g, const std::string& w, Tally& t) {
             OpenPopup(g, RunningServices().store.tutorialPopup.get());
             CheckAll(g, w, t);
             auto* tutorial = g.Require("TutorialPopup")->GetComponent<TutorialPopup>();
             // The captions come from the popup's own list, so one added there is measured without
             // a change here.
             CheckEach(tutorial->captionText.get(), tutorial->captions, w + " captions", t);
         }},
        {"mode",
         [](GameHarness& g, const std::string& w, Tally& t) {
             g.Tap("MediumButton");
             g.Advance(0.8f);
             CheckAll(g, w, t);
         }},
        {"daily",
         [](GameHarness& g, const std::string& w, Tally& t) {
             g.Tap("DailyButton");
             g.Advance(0.8f);
             CheckAll(g, w, t);
         }},
        {"board",
         [](GameHarness& g, const std::string& w, Tally& t) {
             OpenBoard(g);
             CheckAll(g, w, t);
         }},
        {"result",
         [](GameHarness& g, const std::string& w, Tally& t) {
             OpenBoard(g);
             ResultPopup::Args hinted;
             hinted.modeId = Modes::SUDOKU_9x9_EXPERT;
             // 3 hours and 59 minutes, 14340 seconds, so that the time shown has hours as well as
             // minutes.
             hinted.duration = 3 * 3600 + 59 * 60;
             hinted.hints = 12;
             hinted.grade = GradeTitle(Grade(PuzzleGrade::Kind::Logic, Technique::XYWing));
             // The daily and custom variants copy the hinted one and change a single field each,
             // so the three popups differ only in the kind of win.
             ResultPopup::Args daily = hinted;
             daily.dailyDay = 19783;
             ResultPopup::Args custom = hinted;
             // One character for each tile of a 9 x 9 grid.
             custom.customLine = std::string(81, '0');
             for (const auto& [kind, args] :
                  {std::pair{"hints and grade", hinted}, {"daily", daily}, {"custom", custom}}) {
                 Popup::Show(RunningServices(), RunningServices().store.resultPopup.get(), args);
                 g.Advance(0.8f);
                 auto* popup = g.driver.FindComponent<ResultPopup>("ResultPopup");
                 ASSERT_NE(popup, nullptr) << w << " " << kind;
                 CheckAll(g, w + " " + kind, t);
                 CheckResultTexts(*popup, w + " " + kind, t);
                 // The old popup has to go, and a frame has to pass, before the next turn.
                 // Otherwise the search by name could find this one again instead of the new one.
                 engine::Destroy(popup->sceneObject());
                 g.Frame();
             }
         }},
        {"hint banner",
         [](GameHarness& g, const std::string& w, Tally& t) {
             OpenBoard(g);
             auto* view = g.Require("BoardUI")->GetComponent<HintView>();
             ASSERT_NE(view, nullptr);
             for (const std::string& sentence : HintSentences()) {
                 view->ShowSentence(sentence);
                 // Unlike the texts tried by CheckEach, each sentence goes through the view
                 // itself, so the layout is brought up to date before the banner is measured.
                 g.driver.scene().UpdateLayout();
                 Check(*view->bannerText, w, t);
             }
             view->ShowSentence({});
         }},
        {"toppings",
         [](GameHarness& g, const std::string& w, Tally& t) {
             g.Tap("CustomizeButton");
             g.Advance(0.8f);
             CheckAll(g, w, t);
             auto* screen = g.Controller<ToppingsScreenController>();
             ASSERT_NE(screen, nullptr);
             std::vector<std::string> names, flavours, conditions;
             for (const ToppingInfo& topping : RunningServices().toppings.GetAll()) {
                 names.push_back(platform::Tr(topping.name.c_str()));
                 // In a gettext catalogue the empty text is the key of the header entry, so a
                 // blank description is not looked up.
                 if (!topping.description.empty()) {
                     flavours.push_back(platform::Tr(topping.description.c_str()));
                 }
                 // Only toppings unlocked by an achievement have a category here; the others give
                 // no value and add no condition.
                 if (auto category = RunningServices().toppings.AchievementText(topping)) {
                     conditions.push_back(
                         platform::Fill(platform::Tr("Complete a pizza with only %s ingredients"),
                                        {platform::Tr(category->c_str())}));
                 }
             }
             ToppingsUI& ui = *screen->ui();
             CheckEach(ui.nameText.get(), names, w + " names", t);
             CheckEach(ui.flavourText.get(), flavours, w + " flavours", t);
             CheckEach(ui.unlockConditionText.get(), conditions, w + " conditions", t);
         }},
    };
    return places;
}

TEST(LabelFitTest, EveryTextOfEveryLanguageFitsWhereItIsShownAtPhoneAndTabletSize) {
    // Declared first so that it is destroyed last, after the target and the renderer that are
    // created within its lifetime.
    engine::sdl::SdlLibrary sdl;
    struct Size {
        const char* name;
        int width, height;
    };
    // Kept outside the size loop so that phone and tablet results add up for each language. The
    // map also puts the report in order of language code.
    std::map<std::string, Tally> byLanguage;
    for (const Size& size : {Size{"phone", 540, 960}, Size{"tablet", 1536, 2048}}) {
        // The target can be tiny because no picture is examined: it is there for the renderer to
        // be built on, and the screen size goes to the game through its options.
        engine::sdl::OffscreenTarget target(64, 64);
        ASSERT_TRUE(target.ok());
        engine::sdl::DrawListRenderer renderer(target, SP_ASSETS_DIR, FontFile());
        for (const std::string& lang : Languages()) {
            // Set before the game is built, so the texts written while it starts are already in
            // this language.
            platform::UseLanguage(SP_LOCALE_BUILD_DIR, lang);
            Tally& tally = byLanguage[lang];
            for (const Place& place : Places()) {
                GameHarness::Options options;
                options.width = size.width;
                options.height = size.height;
                // Lets the game lay itself out with the same font measurements the checks rely on.
                // The renderer is declared in an outer scope, so it is still there when the game
                // is destroyed.
                options.measurer = renderer.TextMeasurer();
                if (place.splash) {
                    options.firstScreen = content::ShowSplash;
                }
                // With twelve places and two sizes this makes 24 games for each language. None
                // inherits popups or a board from the place before.
                GameHarness game(options);
                game.Start();
                game.Advance(1.6f);
                place.visit(game, std::string(size.name) + " " + lang + " " + place.name, tally);
            }
        }
    }
    // The language is shared by the whole process, so it goes back to English for whatever test
    // runs next.
    platform::UseCatalogue(std::nullopt, {});
    std::printf("Label fit report (phone 540 x 960 and tablet 1536 x 2048):\n");
    for (const auto& [lang, tally] : byLanguage) {
        std::printf("  %-6s %4d fit, %3d shrunk to fit, %zu spilled\n", lang.c_str(), tally.fit,
                    tally.shrunk, tally.spilled.size());
    }
    for (const auto& [lang, tally] : byLanguage) {
        for (const std::string& line : tally.shrunkList) {
            std::printf("  shrunk: %s\n", line.c_str());
        }
    }
    for (const auto& [lang, tally] : byLanguage) {
        for (const std::string& line : tally.spilled) {
            // A non-fatal failure, raised after the report has been printed, so one run lists all
            // the spilled texts instead of stopping at the first.
            ADD_FAILURE() << "spills: " << line;
        }
    }
}

}  // namespace
