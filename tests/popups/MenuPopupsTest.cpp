// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clear, discard, setting, rating and tutorial popups through the
// running game: their buttons, the order of hiding and answering, the
// links they open and the tutorial's pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Links.h"
#include "app/TemplateStore.h"
#include "platform/AppInfo.h"
#include "popups/ClearPopup.h"
#include "popups/DiscardPopup.h"
#include "popups/RatingPopup.h"
#include "popups/RatingUtility.h"
#include "popups/SettingPopup.h"
#include "popups/TOCUtility.h"
#include "popups/TutorialPopup.h"
#include "state/StateManager.h"
#include "support/GameFixture.h"

namespace {

// Drives the menu popups through a started game. Open shows a popup and lets it finish rising; the
// tests then tap buttons by name and read the popup, the state flags, the links recorded and the
// events reported. Owner plays the delegate and notes whether its popup was already hiding when
// the answer came. Hiding makes a popup Dead at once, but it stays in the scene until it has slid
// away, so tests advance the time again before they open the next or look for its absence.
class MenuPopupsTest : public GameFixture {
  protected:
    void SetUp() override {
        Start();
        appEvents->CompleteInitialization();
        Advance(1.6f);
    }

    // Opens a popup and lets it rise; answers its component.
    template <class T, class... Args>
    T* Open(const engine::Template* popupTemplate, Args... args) {
        Popup::Show(services(), popupTemplate, std::move(args)...);
        Advance(0.6f);
        // The shown object is found by the name of the template's root, so both must carry the
        // same name.
        return Require(popupTemplate->root()->name)->GetComponent<T>();
    }

    // The page numbers reported so far, counted from 1 and in order of reporting. Other events are
    // skipped.
    std::vector<int32_t> TutorialSteps() const {
        std::vector<int32_t> steps;
        for (const auto& e : appEvents->events) {
            if (e.name == "Tutorial_Steps") {
                steps.push_back(std::get<int32_t>(e.properties->at("step")));
            }
        }
        return steps;
    }
};

// An owner that notes each answer and whether its popup was hiding then.
class Owner : public CustomObject, public IClearPopupDelegate, public IDiscardPopupDelegate {
  public:
    std::vector<std::string> calls;
    // Set only after the popup is open, since it asks that popup. While unset, an answer is noted
    // as coming before hiding.
    std::function<bool()> popupDead;

    void HandleConfirmClick() override { Note("confirm"); }
    void HandleNotesClick() override { Note("notes"); }
    // Ends the owner for its handles while the object itself lives on, so a test can still read
    // its calls.
    void Gone() { Retire(); }

  private:
    // Asks the popup during the call itself, the only moment that shows whether it hid first: a
    // confirm from a popup not yet Dead becomes "confirm before hiding".
    void Note(const std::string& what) {
        calls.push_back(what + (popupDead && popupDead() ? " after hiding" : " before hiding"));
    }
};

TEST_F(MenuPopupsTest, TheClearPopupAnswersBeforeItHides) {
    struct Case {
        const char* button;
        std::vector<std::string> calls;
    };
    // Cancel expects no call at all, only that the popup hides.
    for (const Case& c : {Case{"ConfirmButton", {"confirm before hiding"}},
                          Case{"NotesButton", {"notes before hiding"}}, Case{"CancelButton", {}}}) {
        Owner owner;
        auto* popup = Open<ClearPopup>(services().store.clearPopup.get(),
                                       owner.HandleTo<IClearPopupDelegate>(&owner));
        // The lambda holds a plain pointer, valid only until the popup is destroyed, so the last
        // use of popup comes before the Advance below.
        owner.popupDead = [popup] { return popup->Dead(); };
        Tap(c.button);
        EXPECT_EQ(owner.calls, c.calls) << c.button;
        EXPECT_TRUE(popup->Dead());
        Advance(0.6f);
        EXPECT_EQ(Find("ClearPopup"), nullptr) << "destroyed once it has slid away";
    }
}

TEST_F(MenuPopupsTest, AClearPopupWhoseOwnerIsGoneAnswersNobody) {
    Owner owner;
    auto* popup = Open<ClearPopup>(services().store.clearPopup.get(),
                                   owner.HandleTo<IClearPopupDelegate>(&owner));
    // The owner goes while the popup is still open. The tap must then hide the popup as usual
    // without reaching the owner.
    owner.Gone();
    Tap("ConfirmButton");
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_TRUE(popup->Dead());
}

TEST_F(MenuPopupsTest, TheDiscardPopupHidesBeforeItAnswers) {
    for (const char* button : {"ConfirmButton", "CancelButton"}) {
        // This popup takes a shared pointer instead of a handle; the test keeps its own reference
        // to read the calls afterwards.
        auto owner = std::make_shared<Owner>();
        auto* popup =
            Open<DiscardPopup>(services().store.discardPopup.get(),
                               DiscardPopupArgs{std::shared_ptr<IDiscardPopupDelegate>(owner), {}});
        owner->popupDead = [popup] { return popup->Dead(); };
        Tap(button);
        EXPECT_EQ(owner->calls, std::string(button) == "ConfirmButton"
                                    ? std::vector<std::string>{"confirm after hiding"}
                                    : std::vector<std::string>{})
            << button;
        EXPECT_TRUE(popup->Dead());
        Advance(0.6f);
    }
}

TEST_F(MenuPopupsTest, TheBackGestureCancelsTheDiscardPopup) {
    auto owner = std::make_shared<Owner>();
    auto* popup =
        Open<DiscardPopup>(services().store.discardPopup.get(),
                           DiscardPopupArgs{std::shared_ptr<IDiscardPopupDelegate>(owner), {}});
    // The popup has finished rising by now; during the rise the gesture would do nothing.
    Back();
    EXPECT_TRUE(popup->Dead());
    EXPECT_TRUE(owner->calls.empty());
}

TEST_F(MenuPopupsTest, TheSettingsShowTheVersionOpenTheTutorialOverThemAndTheLegalPage) {
    auto* settings = Open<SettingPopup>(services().store.settingPopup.get());
    std::string version = "v";  // appended, not "v" + ...: a false -Wrestrict of GCC 12
    version += platform::AppInfo::Version();
    EXPECT_EQ(settings->versionText->text, version);

    Tap("PrivacyPolicyButton");
    ASSERT_EQ(links->opened.size(), 1u);
    EXPECT_EQ(links->opened[0], Links::LEGAL_PAGE);
    EXPECT_FALSE(settings->Dead()) << "the settings stay open";

    Tap("TutorialButton");
    Advance(0.6f);
    engine::SceneObject* tutorial = Require("TutorialPopup");
    // A later sibling lies in front, so the tutorial covers the settings, which are still open.
    EXPECT_GT(tutorial->GetSiblingIndex(), settings->sceneObject()->GetSiblingIndex());
    Tap("DoneButton");  // the tutorial's, in front
    Advance(0.6f);
    EXPECT_EQ(Find("TutorialPopup"), nullptr);
    EXPECT_FALSE(settings->Dead()) << "closing the tutorial comes back to the settings";

    Tap("CloseButton");
    EXPECT_TRUE(settings->Dead());
}

TEST_F(MenuPopupsTest, TheRatingPopupLeadsFromItsQuestionToOneOfTwoPages) {
    auto* popup = Open<RatingPopup>(services().store.ratingPopup.get());
    // Set by opening the popup, before any button is tapped.
    EXPECT_TRUE(services().state.HasFlag("HAS_SHOWN_RATE_POPUP"));
    EXPECT_TRUE(popup->firstGO->activeSelf());
    EXPECT_FALSE(popup->likeGO->activeSelf());
    EXPECT_FALSE(popup->dislikeGO->activeSelf());
    Tap("LikeButton");
    EXPECT_FALSE(popup->firstGO->activeSelf());
    EXPECT_TRUE(popup->likeGO->activeSelf());
    EXPECT_FALSE(popup->dislikeGO->activeSelf());
    EXPECT_TRUE(Visible("RateButton"));
    EXPECT_FALSE(Visible("FeedbackButton"));

    Tap("SkipButton");
    EXPECT_TRUE(popup->Dead());
    // Skipping closes the popup but does not count as a rating, even from the page for those who
    // like the game.
    EXPECT_FALSE(services().state.HasFlag("HAS_RATED"));
    EXPECT_TRUE(links->opened.empty());
}

TEST_F(MenuPopupsTest, RatingCountsOnlyWhenTheRatingPageCouldBeOpened) {
    // unhandled lists link schemes no program takes, opens says whether the opener starts, and
    // reportsSuccess how it ends. Only when both of the last are true does the rating count: in
    // the fourth case the link is recorded as opened, yet rated stays false.
    struct Case {
        const char* machine;
        std::vector<std::string> unhandled;
        bool opens;
        bool reportsSuccess;
        const char* opened;  // null: nothing
        bool rated;
    };
    for (const Case& c : {
             Case{"with a software centre", {}, true, true, Links::MARKETPLACE_LINK, true},
             Case{
                 "without one: the web page", {"appstream"}, true, true, Links::PROJECT_PAGE, true},
             Case{"that opens nothing", {}, false, true, nullptr, false},
             // The opener starts, then finds nothing to show the page with.
             Case{"whose opener fails", {}, true, false, Links::MARKETPLACE_LINK, false},
         }) {
        // The cases share one game. Without this reset the flag set by the first case would still
        // stand in those that expect no rating.
        services().state.SetFlag("HAS_RATED", false);
        links->opened.clear();
        links->unhandledSchemes = c.unhandled;
        links->succeeds = c.opens;
        links->reportsSuccess = c.reportsSuccess;
        auto* popup = Open<RatingPopup>(services().store.ratingPopup.get());
        Tap("LikeButton");
        Tap("RateButton");
        // The popup closes whatever became of the link.
        EXPECT_TRUE(popup->Dead()) << c.machine;
        EXPECT_EQ(services().state.HasFlag("HAS_RATED"), c.rated) << c.machine;
        if (c.opened != nullptr) {
            EXPECT_EQ(links->opened, std::vector<std::string>{c.opened}) << c.machine;
        } else {
            EXPECT_TRUE(links->opened.empty());
        }
        Advance(0.6f);
    }
}

TEST(Links, TheRatingLinkNamesTheApplicationAsItsPackagingDoes) {
    // Compares the characters, not the pointers, with the id the build passes in.
    EXPECT_STREQ(Links::APP_ID, SP_APP_ID);
    EXPECT_EQ(std::string(Links::MARKETPLACE_LINK), std::string("appstream:") + Links::APP_ID);
    // The opener accepts only certain links, so the fixed ones must pass its check or their
    // buttons would open nothing.
    for (const char* link : {Links::LEGAL_PAGE, Links::PROJECT_PAGE, Links::MARKETPLACE_LINK}) {
        EXPECT_TRUE(platform::LinkOpener::IsAllowed(link)) << link;
    }
}

TEST_F(MenuPopupsTest, FeedbackOpensAMailWithSpacesAsPercentTwentyAndLeavesRatingOpen) {
    auto* popup = Open<RatingPopup>(services().store.ratingPopup.get());
    Tap("DislikeButton");
    EXPECT_TRUE(popup->dislikeGO->activeSelf());
    Tap("FeedbackButton");
    EXPECT_TRUE(popup->Dead());
    EXPECT_FALSE(services().state.HasFlag("HAS_RATED"));
    ASSERT_EQ(links->opened.size(), 1u);
    const std::string& mail = links->opened[0];
    // The expected start in percent encoding: %20 is a space, %21 an exclamation mark and %0D%0A a
    // line break. Only this start is compared in full, not the details that follow it.
    const std::string start = std::string("mailto:") + Links::FEEDBACK_ADDRESS +
                              "?subject=Feedback%20-%20Sudoku%20Pizzeria%20v" +
                              platform::AppInfo::Version() + "&body=Hi%21%0D%0A";
    EXPECT_EQ(mail.substr(0, start.size()), start);
    // Form encoding writes a space as a plus, which a mail program would show as a plus sign.
    EXPECT_EQ(mail.find('+'), std::string::npos);
    EXPECT_EQ(mail.find(' '), std::string::npos);
    // Decoded, a new line of the body that begins with "Device=".
    EXPECT_NE(mail.find("%0D%0ADevice%3D"), std::string::npos);
}

TEST_F(MenuPopupsTest, TheTutorialGreysItsArrowsAtBothEndsAndReportsEveryPage) {
    auto* tutorial = Open<TutorialPopup>(services().store.tutorialPopup.get());
    // The count comes from the template's pictures, so the test follows the content when pages are
    // added.
    const int pages = static_cast<int>(tutorial->sprites.size());
    ASSERT_GE(pages, 4);
    const auto arrows = [this] {
        // Left and right each have a live arrow and a greyed one, listed in that order; the first
        // page therefore reads false, true, true, false.
        return std::vector<bool>{Visible("LeftButton"), Visible("LeftDisabled"),
                                 Visible("RightButton"), Visible("RightDisabled")};
    };
    EXPECT_EQ(arrows(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(tutorial->image->sprite, tutorial->sprites[0]);
    EXPECT_EQ(TextOf("PageNumber"), "1 / " + std::to_string(pages));

    // One tap fewer than there are pages, as the tutorial opens on the first.
    for (int i = 1; i < pages; ++i) {
        Tap("RightButton");
    }
    EXPECT_EQ(tutorial->index(), pages - 1);
    EXPECT_EQ(tutorial->image->sprite, tutorial->sprites.back());
    EXPECT_EQ(arrows(), (std::vector<bool>{true, false, false, true}));
    // Past the end: the last page again, reported again.
    tutorial->HandleRight();
    // HandleRight was called directly because the live arrow is hidden on the last page. The index
    // stays where it was.
    EXPECT_EQ(tutorial->index(), pages - 1);
    Tap("LeftButton");

    std::vector<int32_t> expected;
    // Opening reports page 1 and each tap the page it leads to. Four pages give 1, 2, 3, 4, then 4
    // again for the step past the end and 3 for the step back.
    for (int page = 1; page <= pages; ++page) {
        expected.push_back(page);
    }
    expected.push_back(pages);
    expected.push_back(pages - 1);
    EXPECT_EQ(TutorialSteps(), expected);
}

TEST_F(MenuPopupsTest, ATutorialOfOnePageOrNoneShowsOnlyGreyedArrows) {
    for (size_t count : {1u, 0u}) {
        // Cleared so that the count below covers only this round.
        appEvents->events.clear();
        // Shortens the pictures in the template itself, so it has to happen before Open makes the
        // popup from it.
        services().store.tutorialPopup->root()->GetComponent<TutorialPopup>()->sprites.resize(
            count);
        auto* tutorial = Open<TutorialPopup>(services().store.tutorialPopup.get());
        EXPECT_FALSE(Visible("LeftButton"));
        EXPECT_TRUE(Visible("LeftDisabled"));
        EXPECT_FALSE(Visible("RightButton"));
        EXPECT_TRUE(Visible("RightDisabled"));
        tutorial->HandleRight();
        tutorial->HandleLeft();
        // Stays 0 even without a page, where there is no picture to point at.
        EXPECT_EQ(tutorial->index(), 0);
        // With one page, opening and both calls each report it, three events in all. With none
        // there is nothing to report.
        EXPECT_EQ(TutorialSteps().size(), count == 1 ? 3u : 0u);
        Tap("DoneButton");
        Advance(0.6f);
    }
}

}  // namespace
