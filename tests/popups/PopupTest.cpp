// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The popup framework over the running game: rise and fall, the overlay
// that swallows taps, stacking, hiding from Initialize, the back gesture.
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/TemplateStore.h"
#include "content/GameContent.h"
#include "content/Layout.h"
#include "popups/NoticePopup.h"
#include "popups/PopupOverlay.h"
#include "support/GameFixture.h"

namespace {

// Hides itself the moment it is opened.
class ShyPopup : public Popup {
  public:
    int updates = 0;
    void Initialize() override { Hide(); }
    void UpdateView() override { ++updates; }
};

const engine::Template* ShyTemplate() {
    static std::unique_ptr<engine::Template> t = [] {
        auto made = std::make_unique<engine::Template>("ShyPopup");
        content::Element root(made->root());
        root.Stretch();
        root.Child("Card").Center(200, 200).Fill(engine::Color::White(), true);
        root.Add<ShyPopup>();
        return made;
    }();
    return t.get();
}

class PopupTest : public GameFixture {
  protected:
    PopupTest() : GameFixture(SplashFirst()) {}
    static Options SplashFirst() {
        Options options;
        options.firstScreen = content::ShowSplash;  // its play button is the one behind
        return options;
    }
    void SetUp() override { Start(); }

    // Opens a notice; answers its object. `closed` counts its closes.
    engine::SceneObject* Open(int* closed = nullptr) {
        NoticePopup::Data data;
        data.title = "Hello";
        data.onClose = [closed] {
            if (closed != nullptr) {
                ++*closed;
            }
        };
        Popup::Show(services(), services().store.noticePopup.get(), data);
        engine::SceneObject* container = main()->uiContainer->sceneObject();
        return container->GetChild(container->childCount() - 1);
    }
    engine::SceneObject* Overlay(size_t fromTop) {
        engine::SceneObject* container = main()->uiContainer->sceneObject();
        size_t seen = 0;
        for (size_t i = container->childCount(); i-- > 0;) {
            if (container->GetChild(i)->GetComponent<PopupOverlay>() != nullptr &&
                seen++ == fromTop) {
                return container->GetChild(i);
            }
        }
        return nullptr;
    }
    float Height(const engine::SceneObject* popup) {
        return popup->rectTransform()->anchoredPosition().y;
    }
    engine::SceneObject* Ok(engine::SceneObject* popup) { return popup->Find("Card/OK"); }
};

TEST_F(PopupTest, RisesPastItsPlaceSettlesAndSwallowsTapsBehindIt) {
    int played = 0;
    Button("Play")->onClick.AddListener(main(), [&] { ++played; });
    engine::SceneObject* popup = Open();
    const float screen = main()->uiContainer->rect().height;
    EXPECT_FLOAT_EQ(Height(popup), -screen) << "starts a whole screen below";
    // Over the easing's overshoot: up to 2 % of the screen above its place
    // from 80 % of the rise (the popup reads its animator a frame behind).
    Advance(0.42f);
    EXPECT_GT(Height(popup), 0);
    EXPECT_LE(Height(popup), screen * 0.02f + 0.01f);
    Advance(0.2f);
    EXPECT_FLOAT_EQ(Height(popup), 0);
    EXPECT_NEAR(Overlay(0)->GetComponent<PopupOverlay>()->canvasGroup->alpha, 0.6f, 1e-4f);
    // The play button lies under the overlay: the tap is swallowed.
    driver.Tap(engine::SceneDriver::CenterOf(Require("SplashUI/Play")));
    EXPECT_EQ(played, 0);
}

TEST_F(PopupTest, AHidingPopupIgnoresItsButtonsAndLetsTapsThroughAtOnce) {
    int played = 0, closed = 0;
    Button("Play")->onClick.AddListener(main(), [&] { ++played; });
    engine::SceneObject* popup = Open(&closed);
    Advance(0.6f);
    PressButton* ok = Ok(popup)->GetComponent<PressButton>();
    ok->Click();
    ok->Click();
    EXPECT_EQ(closed, 1) << "the second click found the popup hiding";
    Frame();
    // The overlay is still fading, but no longer catches the pointer.
    EXPECT_NE(Overlay(0), nullptr);
    driver.Tap(engine::SceneDriver::CenterOf(Require("SplashUI/Play")));
    EXPECT_EQ(played, 1);
    engine::Ref<engine::SceneObject> gone = popup;
    Advance(0.6f);
    EXPECT_FALSE(gone) << "destroyed once it has slid away";
}

TEST_F(PopupTest, APopupOpenedFromAPopupLiesInFrontWithItsOwnOverlay) {
    engine::SceneObject* first = Open();
    Advance(0.6f);
    engine::SceneObject* second = Open();
    Advance(0.6f);
    const int firstIndex = first->GetSiblingIndex();
    const int secondIndex = second->GetSiblingIndex();
    EXPECT_EQ(Overlay(0)->GetSiblingIndex(), secondIndex - 1);
    EXPECT_EQ(Overlay(1)->GetSiblingIndex(), firstIndex - 1);
    EXPECT_GT(secondIndex, firstIndex);
    // What lies where the first popup's button is belongs to the second.
    engine::SceneObject* hit = driver.scene().Raycast(engine::SceneDriver::CenterOf(Ok(first)));
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->Path().find(second->Path()), std::string::npos);
    while (hit != nullptr && hit != first && hit != second) {
        hit = hit->parent();
    }
    EXPECT_EQ(hit, second);
    // Back closes the top one only; then the next.
    Back();
    EXPECT_TRUE(second->GetComponent<Popup>()->Dead());
    EXPECT_FALSE(first->GetComponent<Popup>()->Dead());
    Frame();
    Back();
    EXPECT_TRUE(first->GetComponent<Popup>()->Dead());
}

TEST_F(PopupTest, BackDoesNothingWhileThePopupRises) {
    engine::SceneObject* popup = Open();
    Advance(0.2f);
    Back();
    EXPECT_FALSE(popup->GetComponent<Popup>()->Dead());
    Advance(0.4f);
    Back();
    EXPECT_TRUE(popup->GetComponent<Popup>()->Dead());
}

TEST_F(PopupTest, HiddenFromInitializeItIsNeverSeenAndGoesAway) {
    Popup::Show(services(), ShyTemplate());
    engine::SceneObject* popup = Find("ShyPopup");
    ASSERT_NE(popup, nullptr);
    auto* overlay = Overlay(0)->GetComponent<PopupOverlay>();
    engine::Ref<engine::SceneObject> overlayObject = overlay->sceneObject();
    const float screen = main()->uiContainer->rect().height;
    for (int i = 0; i < 10; ++i) {
        Frame();
        if (overlayObject) {
            EXPECT_EQ(overlay->canvasGroup->alpha, 0) << "frame " << i;
        }
        ASSERT_NE(Find("ShyPopup"), nullptr);
        EXPECT_FLOAT_EQ(Height(popup), -screen) << "frame " << i;
    }
    Advance(0.1f);
    EXPECT_FALSE(overlayObject) << "the overlay goes after 0.2 s";
    ASSERT_NE(Find("ShyPopup"), nullptr);
    auto* shy = popup->GetComponent<ShyPopup>();
    const int updates = shy->updates;
    Advance(0.3f);
    EXPECT_EQ(Find("ShyPopup"), nullptr) << "the popup after 0.5 s";
    EXPECT_GT(updates, 0);
}

}  // namespace
