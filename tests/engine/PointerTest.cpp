// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "engine/input/PointerEvents.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::SceneDriver;
using engine::SceneObject;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes every pointer event it gets as "<object>.<event>".
struct Probe : engine::Component,
               engine::IPointerDownHandler,
               engine::IPointerUpHandler,
               engine::IPointerClickHandler,
               engine::IPointerExitHandler,
               engine::IBeginDragHandler,
               engine::IDragHandler,
               engine::IEndDragHandler,
               engine::IDropHandler {
    // Not owned, and Note uses it without a check, so it must be set before the first event
    // arrives.
    std::vector<std::string>* journal = nullptr;
    bool drops = true, drags = true;
    // Overwritten by every noted event, so after a gesture it holds the position of the last one.
    Vector2 lastPosition;

    void Note(const char* what, const engine::PointerEventData& e) {
        journal->push_back(sceneObject()->name + "." + what);
        lastPosition = e.position;
    }
    void OnPointerDown(const engine::PointerEventData& e) override { Note("Down", e); }
    void OnPointerUp(const engine::PointerEventData& e) override { Note("Up", e); }
    void OnPointerClick(const engine::PointerEventData& e) override { Note("Click", e); }
    void OnPointerExit(const engine::PointerEventData& e) override { Note("Exit", e); }
    void OnBeginDrag(const engine::PointerEventData& e) override {
        if (drags) {
            Note("BeginDrag", e);
        }
    }
    // Left out of the journal on purpose of comparison: the number of moves depends on how many
    // steps a gesture takes, and expected lists would have to follow it.
    void OnDrag(const engine::PointerEventData&) override {}
    void OnEndDrag(const engine::PointerEventData& e) override {
        if (drags) {
            Note("EndDrag", e);
        }
    }
    void OnDrop(const engine::PointerEventData& e) override {
        if (drops) {
            Note("Drop", e);
        }
    }
};

// Only down, up, click, drop and end of drag, to read release orders.
struct ReleaseProbe : engine::Component,
                      engine::IPointerDownHandler,
                      engine::IPointerUpHandler,
                      engine::IPointerClickHandler,
                      engine::IBeginDragHandler,
                      engine::IEndDragHandler,
                      engine::IDropHandler {
    // Must point to the test's journal before the first event. As this probe does not handle
    // exits, its lists are free of them even when the pointer leaves an object.
    std::vector<std::string>* journal = nullptr;
    void Note(const char* what) { journal->push_back(sceneObject()->name + "." + what); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }
    void OnBeginDrag(const engine::PointerEventData&) override { Note("BeginDrag"); }
    void OnEndDrag(const engine::PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(const engine::PointerEventData&) override { Note("Drop"); }
};

// Press, release, click and exit only: an element that is no drag handler.
struct PressProbe : engine::Component,
                    engine::IPointerDownHandler,
                    engine::IPointerUpHandler,
                    engine::IPointerClickHandler,
                    engine::IPointerExitHandler {
    // Set by the test right after adding the component; Note relies on it.
    std::vector<std::string>* journal = nullptr;
    void Note(const char* what) { journal->push_back(sceneObject()->name + "." + what); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("Exit"); }
};

struct PointerTest : ::testing::Test {
    // Declared first so that it outlives the scene, whose hooks still write to it.
    std::vector<std::string> journal;
    // Nothing changes the canvas scale here, so UI units are pixels and the middle of the screen
    // is (200, 400).
    SceneDriver driver{400, 800};

    // A 100 × 100 image centred `offset` from the middle of the screen.
    SceneObject* Element(const char* name, Vector2 offset, SceneObject* parent = nullptr) {
        // Without a parent the element goes straight onto the canvas. With one, the offset counts
        // from the parent's middle instead.
        SceneObject* o = SceneObject::Create(name, parent ? parent : driver.canvas());
        o->rectTransform()->SetSizeDelta({100, 100});
        o->rectTransform()->SetAnchoredPosition(offset);
        // The image is what makes the element something the pointer can hit; an object without
        // one, such as Holder in the raycast cases, is passed over.
        o->AddComponent<engine::Image>();
        return o;
    }
    // Hooks the journal up right after adding the probe, before a gesture can send it an event.
    Probe* WithProbe(SceneObject* o) {
        auto* p = o->AddComponent<Probe>();
        p->journal = &journal;
        return p;
    }
    static constexpr Vector2 MIDDLE{200, 400};
};

TEST_F(PointerTest, ATapIsPressReleaseAndClickOnTheSameElement) {
    Probe* p = WithProbe(Element("A", {0, 0}));
    // Off centre by different amounts in x and y, so that a swapped or flipped axis would show in
    // the position: (200 + 5, 400 - 7) = (205, 393).
    driver.Tap(MIDDLE + Vector2{5, -7});
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.Up", "A.Click"));
    EXPECT_EQ(p->lastPosition, Vector2(205, 393)) << "screen pixels, y up";
}

TEST_F(PointerTest, AMoveBelowTheDragThresholdIsStillAClick) {
    WithProbe(Element("A", {0, 0}));
    // The probe handles drags, so only the short distance of 9 pixels stops one from beginning.
    // The pointer ends at x = 209, well inside the element's edge at 250.
    driver.Drag(MIDDLE, MIDDLE + Vector2{9, 0}, 3);
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.Up", "A.Click"));
}

TEST_F(PointerTest, ADragReleasesWithUpThenDropAtTheTargetThenEndAtTheSourceAndNoClick) {
    SceneObject* a = Element("A", {-100, 0});
    SceneObject* b = Element("B", {100, 0});
    for (SceneObject* o : {a, b}) {
        o->AddComponent<ReleaseProbe>()->journal = &journal;
    }
    // A covers x from 50 to 150 and B from 250 to 350, so the release is over B. The Up still goes
    // to A, because A was pressed, and B gets the drop before A hears that the drag is over.
    driver.Drag(a, b);
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.BeginDrag", "A.Up", "B.Drop", "A.EndDrag"));

    // Released back over its own source: a drop there, still no click.
    journal.clear();
    // Thirty pixels are enough to begin a drag but end at y = 430, still inside A, whose top is at
    // 450.
    driver.Drag(SceneDriver::CenterOf(a), SceneDriver::CenterOf(a) + Vector2{0, 30});
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.BeginDrag", "A.Up", "A.Drop", "A.EndDrag"));
}

TEST_F(PointerTest, TheDropGoesToTheNearestAncestorThatAcceptsIt) {
    SceneObject* source = Element("Source", {-100, 0});
    SceneObject* board = Element("Board", {100, 0});
    // Makes the board larger than the cell in its middle. It spans x from 200 to 400 and leaves
    // the source, which ends at 150, uncovered.
    board->rectTransform()->SetSizeDelta({200, 200});
    SceneObject* cell = Element("Cell", {0, 0}, board);  // an image with no handler
    WithProbe(source);
    WithProbe(board);
    // The pointer lands on the cell, which has no handler, so the drop climbs to its parent, the
    // board.
    driver.Drag(source, cell);
    EXPECT_THAT(journal, ElementsAre("Source.Down", "Source.BeginDrag", "Source.Exit", "Source.Up",
                                     "Board.Drop", "Source.EndDrag"));

    // Released over nothing: only the end of the drag.
    journal.clear();
    driver.Drag(SceneDriver::CenterOf(source), {10, 10});
    // Board.Exit comes first because the pointer was still resting there from the drag before. The
    // press on the source is what makes it leave.
    EXPECT_THAT(journal, ElementsAre("Board.Exit", "Source.Down", "Source.BeginDrag", "Source.Exit",
                                     "Source.Up", "Source.EndDrag"));
}

TEST_F(PointerTest, LeavingAPressedElementExitsItAndAReleaseElsewhereIsNoClick) {
    // With no drag handler, moving far is no drag: the press just follows
    // the pointer out and back.
    Element("A", {0, 0})->AddComponent<PressProbe>()->journal = &journal;
    driver.Press(MIDDLE);
    // At x = 350 the pointer is past the right edge at 250.
    driver.MoveTo(MIDDLE + Vector2{150, 0});
    driver.MoveTo(MIDDLE);
    driver.Release(MIDDLE);
    // Coming back before the release is enough for a click; having left in between does not cancel
    // the press.
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.Exit", "A.Up", "A.Click"));

    journal.clear();
    driver.Press(MIDDLE);
    // Released outside without a move in between. The Up goes to the pressed element first and the
    // Exit follows, the reverse of the order when the pointer moves out before the release.
    driver.Release(MIDDLE + Vector2{150, 0});
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.Up", "A.Exit")) << "released elsewhere";
}

// A cancelled gesture: the exits, the release of what was pressed and the
// end of the drag, each told it was cancelled; never a click or a drop, even
// over an element that takes drops.
TEST_F(PointerTest, ACancelEndsTheGestureWithoutAClickOrADrop) {
    // Notes the cancelled flag for the two events that close a gesture and then hands on to Probe,
    // so the journal stays complete.
    struct CancelProbe : Probe {
        std::vector<bool> cancelled;
        void OnPointerUp(const engine::PointerEventData& e) override {
            cancelled.push_back(e.cancelled);
            Probe::OnPointerUp(e);
        }
        void OnEndDrag(const engine::PointerEventData& e) override {
            cancelled.push_back(e.cancelled);
            Probe::OnEndDrag(e);
        }
    };
    SceneObject* a = Element("A", {-100, 0});
    SceneObject* b = Element("B", {100, 0});
    // Kept as a CancelProbe pointer to reach its flags, which is why WithProbe is not used here.
    auto* source = a->AddComponent<CancelProbe>();
    source->journal = &journal;
    WithProbe(b);
    // Mid-drag, over an element that would take the drop.
    driver.Press(a);
    // One long move from A to B both leaves A and begins the drag, so the Exit is noted before the
    // BeginDrag.
    driver.MoveTo(SceneDriver::CenterOf(b));
    driver.Cancel();
    // B is under the pointer and handles drops, yet it only gets an Exit. The Up and the EndDrag
    // both go to A.
    EXPECT_THAT(journal,
                ElementsAre("A.Down", "A.Exit", "A.BeginDrag", "B.Exit", "A.Up", "A.EndDrag"));
    // The first flag is from the Up, the second from the EndDrag.
    EXPECT_THAT(source->cancelled, ElementsAre(true, true));
    // The scene must not go on believing that a pointer is down, or the next press would not start
    // afresh.
    EXPECT_FALSE(driver.scene().pointerPressed());

    // A press without a drag: released, not clicked.
    journal.clear();
    source->cancelled.clear();
    driver.Press(a);
    driver.Cancel();
    // The Exit precedes the Up here as well: the pointer leaves first, then the press is let go.
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.Exit", "A.Up"));
    EXPECT_THAT(source->cancelled, ElementsAre(true));

    // The next gesture is an ordinary one again.
    journal.clear();
    source->cancelled.clear();
    driver.Tap(a);
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.Up", "A.Click"));
    // The flag must not carry over from the cancelled gesture before.
    EXPECT_THAT(source->cancelled, ElementsAre(false));
    // With nothing pressed, a cancel is only the leave of a lifted finger.
    journal.clear();
    driver.Cancel();
    // After the tap the pointer still rested on A, so that is what it leaves. No Up comes, since
    // nothing was held.
    EXPECT_THAT(journal, ElementsAre("A.Exit"));
}

// A group that is not interactable takes presses and clicks from its
// subtree but lets drags begin there; a group that ignores its parents is
// interactable again.
TEST_F(PointerTest, ANonInteractableGroupTakesPressesAndClicksButNotDrags) {
    SceneObject* screen = Element("Screen", {0, 0});
    // Large enough to lie behind both elements, whose centres are at x = 100 and x = 300.
    screen->rectTransform()->SetSizeDelta({400, 400});
    auto* group = screen->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    WithProbe(Element("A", {-100, 0}, screen));
    SceneObject* own = Element("Own", {100, 0}, screen);
    // A group of its own that ignores its parents is not bound by the screen's setting, so this
    // element acts as if it stood outside.
    own->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
    own->AddComponent<PressProbe>()->journal = &journal;
    driver.Tap(MIDDLE + Vector2{-100, 0});
    driver.Tap(MIDDLE + Vector2{100, 0});
    // The tap on A leaves no Down, Up or Click. Its Exit is still delivered when the pointer goes
    // on to Own, so a group that is not interactable does not hold back exits.
    EXPECT_THAT(journal, ElementsAre("A.Exit", "Own.Down", "Own.Up", "Own.Click"));
    journal.clear();
    driver.Drag(MIDDLE + Vector2{-100, 0}, MIDDLE + Vector2{-100, 30});
    // The drag begins and ends on A without a Down or an Up around it. The drop lands on A too,
    // because the release at y = 430 is still over it.
    EXPECT_THAT(journal, ElementsAre("Own.Exit", "A.BeginDrag", "A.Drop", "A.EndDrag"));
    journal.clear();
    // The next tap obeys the new value without a frame being run by the test in between.
    group->interactable = true;
    driver.Tap(MIDDLE + Vector2{-100, 0});
    EXPECT_THAT(journal, ElementsAre("A.Down", "A.Up", "A.Click"));
}

TEST_F(PointerTest, ADragTakesOverAPressOnAButtonInsideTheDraggedList) {
    SceneObject* list = Element("List", {0, 0});
    // The list reaches from x = 50 to 350 and the entry only from 150 to 250, so a drag of 100 to
    // the right leaves the entry but stays on the list.
    list->rectTransform()->SetSizeDelta({300, 100});
    list->AddComponent<ReleaseProbe>()->journal = &journal;
    SceneObject* entry = Element("Entry", {0, 0}, list);
    int clicks = 0;
    entry->AddComponent<engine::Button>()->onClick.AddListener(entry, [&] { ++clicks; });
    // Neither the button's click nor this probe begins a drag, so the press belongs to the entry
    // while the drag goes to the list above it in the tree.
    entry->AddComponent<PressProbe>()->journal = &journal;
    driver.Drag(MIDDLE, MIDDLE + Vector2{100, 0});
    // The entry is let go once the list's drag has begun, and its Up comes before its Exit. The
    // release at x = 300 is over the list, which is therefore its own drop target.
    EXPECT_THAT(journal, ElementsAre("Entry.Down", "List.BeginDrag", "Entry.Up", "Entry.Exit",
                                     "List.Drop", "List.EndDrag"));
    EXPECT_EQ(clicks, 0);
    // An ordinary tap still clicks, so the count of 0 above was due to the drag and not to a
    // button that never works.
    driver.Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AButtonClicksOnlyWhenInteractable) {
    SceneObject* o = Element("Play", {0, 0});
    auto* button = o->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener(o, [&] { ++clicks; });
    driver.Tap("Play");
    button->interactable = false;
    driver.Tap("Play");
    // One click from the first tap and none from the second, after the button was switched off.
    EXPECT_EQ(clicks, 1);
}

// What the pointer hits at the middle of the screen, where a back element
// and a front element overlap, with the front one changed per case.
struct RaycastCase {
    // Serves as the printed parameter, as the failure message and, through CaseName, as part of
    // the test name.
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture; what they need has to
    // come in as arguments.
    void (*change)(SceneObject* front, SceneObject* holder);
    // The name of the object that should be hit, or "nothing" for no hit.
    const char* expected;
};

// Lets GoogleTest print the description in place of the raw bytes of the struct.
void PrintTo(const RaycastCase& c, std::ostream* os) {
    *os << c.what;
}

// Turns a description into a valid test name by replacing whatever is not a letter or digit:
// "moved behind" becomes "moved_behind". Two descriptions that differ only in such characters
// would collide, and GoogleTest requires unique names.
std::string CaseName(const ::testing::TestParamInfo<RaycastCase>& raycast) {
    std::string name;
    for (const char* c = raycast.param.what; *c != 0; ++c) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may hold.
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

// Uses WithParamInterface since PointerTest already derives from Test; TestWithParam would bring
// in a second Test base.
class RaycastTest : public PointerTest, public ::testing::WithParamInterface<RaycastCase> {};

TEST_P(RaycastTest, HitsTheFrontMostElementThatCatchesThePointer) {
    Element("Back", {0, 0});
    // Comes after Back among the canvas's children, so whatever it holds is in front until a case
    // changes that. It has no image and cannot be hit itself.
    SceneObject* holder = SceneObject::Create("Holder", driver.canvas());
    holder->rectTransform()->SetSizeDelta({100, 100});
    SceneObject* front = Element("Front", {0, 0}, holder);
    GetParam().change(front, holder);
    driver.Frame();
    const SceneObject* hit = driver.scene().Raycast(MIDDLE);
    // A null hit is turned into a word, so the comparison never reads a name through a null
    // pointer. The texts are compared, not their addresses.
    EXPECT_STREQ(hit ? hit->name.c_str() : "nothing", GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(
        RaycastCase{"later sibling is in front", [](SceneObject*, SceneObject*) {}, "Front"},
        RaycastCase{"moved behind", [](SceneObject*, SceneObject* h) { h->SetAsFirstSibling(); },
                    "Back"},
        RaycastCase{"not a raycast target",
                    [](SceneObject* f, SceneObject*) {
                        // The object and its image stay active; only the flag keeps the pointer
                        // from stopping here.
                        f->GetComponent<engine::Image>()->raycastTarget = false;
                    },
                    "Back"},
        RaycastCase{"inactive", [](SceneObject* f, SceneObject*) { f->SetActive(false); }, "Back"},
        RaycastCase{"image disabled",
                    [](SceneObject* f, SceneObject*) {
                        // Only the component is switched off, unlike the case before, where the
                        // whole object is inactive.
                        f->GetComponent<engine::Image>()->SetEnabled(false);
                    },
                    "Back"},
        RaycastCase{"group lets the pointer through",
                    [](SceneObject*, SceneObject* h) {
                        // The group sits on the parent, so this also checks that its setting
                        // reaches down to Front.
                        h->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
                    },
                    "Back"},
        RaycastCase{
            "a transparent group still blocks",
            [](SceneObject*, SceneObject* h) { h->AddComponent<engine::CanvasGroup>()->alpha = 0; },
            "Front"},
        RaycastCase{"inner group ignores the outer one",
                    [](SceneObject* f, SceneObject* h) {
                        h->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
                        // Front's own group stands at its default of blocking, and ignoring the
                        // parents cuts it off from the holder's setting.
                        f->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
                    },
                    "Front"},
        RaycastCase{"clipped away by a mask",
                    [](SceneObject*, SceneObject* h) {
                        // Moves the holder up to cover y from 550 to 650, so its mask no longer
                        // includes the tested point at 400.
                        h->rectTransform()->SetAnchoredPosition({0, 200});
                        h->AddComponent<engine::RectMask>();
                        // Front is moved back over the middle, outside the mask.
                        h->GetChild(0)->rectTransform()->SetAnchoredPosition({0, -200});
                    },
                    "Back"},
        RaycastCase{"mask disabled",
                    [](SceneObject*, SceneObject* h) {
                        h->rectTransform()->SetAnchoredPosition({0, 200});
                        // The same placement as in the case above with the mask off, which shows
                        // that the mask caused the miss and not the distance from the parent.
                        h->AddComponent<engine::RectMask>()->SetEnabled(false);
                        h->GetChild(0)->rectTransform()->SetAnchoredPosition({0, -200});
                    },
                    "Front"},
        RaycastCase{"a tall bar over the point",
                    [](SceneObject* f, SceneObject*) {
                        // Ten wide and 300 tall with its centre at y = 460, the bar covers y from
                        // 310 to 610 and so includes 400.
                        f->rectTransform()->SetSizeDelta({10, 300});
                        f->rectTransform()->SetAnchoredPosition({0, 60});
                    },
                    "Front"},
        RaycastCase{"the bar turned flat above the point",
                    [](SceneObject* f, SceneObject*) {
                        f->rectTransform()->SetSizeDelta({10, 300});
                        f->rectTransform()->SetAnchoredPosition({0, 60});
                        // Turned by 90 degrees the same bar covers only y from 455 to 465, so it
                        // misses the point. A hit test that ignored the rotation would still
                        // report Front.
                        f->rectTransform()->SetLocalEulerAngles({0, 0, 90});
                    },
                    "Back"},
        RaycastCase{"texts catch only when asked",
                    [](SceneObject* f, SceneObject*) {
                        engine::Destroy(f->GetComponent<engine::Image>());
                        // Catching is not switched on for the text, and by default it lets the
                        // pointer through to Back.
                        f->AddComponent<engine::Text>()->text = "label";
                    },
                    "Back"}),
    CaseName);

TEST_F(PointerTest, AnOverlayThatCatchesThePointerSwallowsTapsUntilItStops) {
    SceneObject* button = Element("Button", {0, 0});
    WithProbe(button);
    SceneObject* overlay = Element("Overlay", {0, 0});
    overlay->rectTransform()->SetAnchors({0, 0}, {1, 1});
    // Element gave it a size of 100 x 100, which on stretched anchors would be added to the canvas
    // size. Zero makes it cover the canvas exactly.
    overlay->rectTransform()->SetSizeDelta({0, 0});
    driver.Tap(MIDDLE);
    // The overlay has no handler, but the tap does not fall through to the button: events climb to
    // the parents of what was hit, not to elements behind it.
    EXPECT_THAT(journal, IsEmpty());
    overlay->GetComponent<engine::Image>()->raycastTarget = false;
    driver.Tap(MIDDLE);
    EXPECT_THAT(journal, ElementsAre("Button.Down", "Button.Up", "Button.Click"));
}

}  // namespace

namespace {

// Writes the wheel and key events it gets as "<object>.<event>".
struct WheelKeyProbe : engine::Component, engine::IScrollHandler, engine::IKeyDownHandler {
    // Has to be set before a wheel or key event arrives, as both handlers write through it
    // directly.
    std::vector<std::string>* journal = nullptr;
    void OnScroll(const engine::PointerEventData& e) override {
        // The entry names both the handler and the object under the pointer, which differ when the
        // event has climbed. The wheel amount is cut to a whole number to keep the text exact.
        journal->push_back(sceneObject()->name + ".Scroll " + std::to_string(int(e.scrollDelta.y)) +
                           " over " + e.pointerEnter->name);
    }
    void OnKeyDown(const engine::KeyEventData& e) override {
        journal->push_back(sceneObject()->name + ".Key " + std::to_string(int(e.key)));
    }
};

TEST_F(PointerTest, TheWheelGoesToTheNearestHandlerUnderThePointerAndKeysToEveryActiveHandler) {
    SceneObject* list = Element("List", {0, 0});
    SceneObject* entry = Element("Entry", {0, 0}, list);
    SceneObject* other = Element("Other", {0, 200});
    SceneObject* hidden = Element("Hidden", {0, -200});
    // Entry is left out on purpose of the climb: the wheel over it has to find its way to List.
    for (SceneObject* o : {list, other, hidden}) {
        o->AddComponent<WheelKeyProbe>()->journal = &journal;
    }
    // Keeps its probe but must receive neither the wheel over its place at y = 200 nor the key.
    hidden->SetActive(false);
    driver.Frame();

    driver.Scroll(MIDDLE, {0, -2});
    driver.Scroll(MIDDLE + Vector2{0, 200}, {0, 1});
    driver.Scroll(MIDDLE + Vector2{0, -200}, {0, 1});  // nothing catches it there
    // The pointer was last over an empty spot, which makes no difference: keys are not aimed by
    // the pointer.
    driver.PressKey(engine::Key::Right);
    // List's entry says "over Entry" because the pointer hit the child. The key then reaches List
    // and Other in tree order.
    EXPECT_THAT(journal,
                ElementsAre("List.Scroll -2 over " + entry->name, "Other.Scroll 1 over Other",
                            "List.Key " + std::to_string(int(engine::Key::Right)),
                            "Other.Key " + std::to_string(int(engine::Key::Right))));
}

}  // namespace
