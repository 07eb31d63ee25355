// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "content/Layout.h"
#include "content/MenuLayout.h"
#include "content/Palette.h"
#include "content/PressButtonTemplate.h"
#include "content/Templates.h"
#include "platform/Translate.h"
#include "popups/RatingPopup.h"

namespace content {

namespace {

using engine::Alignment;

// A page of the card: a title and a message; the page's buttons go below.
Element Page(Element card, const std::string& name, const std::string& title,
             const std::string& message) {
    // The 110 left free at the bottom makes room for the skip button, whose top is 26 + 76 = 102
    // above the card's foot.
    Element page = card.Child(name).Stretch({0, 0, 0, 110});
    page.Child("Title")
        .Top(60, {24, 26, 24, 0})
        .Label(title, 34, Alignment::MiddleCenter, Palette::TOMATO);
    page.Child("Message")
        .Top(90, {36, 92, 36, 0})
        .Label(message, 24, Alignment::MiddleCenter, Palette::INK);
    return page;
}

}  // namespace

// Three pages on one card: the question with a smiling and a frowning
// answer; thanks with the rate button; regrets with the feedback button.
// "Not now" stays at the foot of every page.
std::unique_ptr<engine::Template> RatingPopupTemplate() {
    auto t = std::make_unique<engine::Template>("RatingPopup");
    Element root(t->root());
    root.Stretch();
    auto* popup = root.Add<RatingPopup>();

    Element card = menu_layout::PopupCard(root, 470, 500, "");

    Element first = Page(card, "FirstPage", platform::Tr("Enjoying the pizzeria?"),
                         platform::Tr("Tell us how your pizzas are turning out!"));
    popup->firstGO = first.object();
    popup->likeButton = menu_layout::IconButton(first.Child("LikeButton").At(80, 200, 136, 136),
                                                "sprites/icon_like", Palette::BasilButton());
    popup->dislikeButton =
        menu_layout::IconButton(first.Child("DislikeButton").At(254, 200, 136, 136),
                                "sprites/icon_dislike", Palette::TomatoButton());

    Element like =
        Page(card, "LikePage", platform::Tr("Thank you!"),
             platform::Tr("Would you rate Sudoku Pizzeria? It helps other players find it."));
    popup->likeGO = like.object();
    like.Child("Smile").At(195, 190, 80, 80).Picture("sprites/icon_like");
    popup->rateButton = MakePressButton(like.Child("RateButton").At(65, 290, 340, 84),
                                        platform::Tr("Rate the game"), Palette::BasilButton(), 30);

    Element dislike = Page(card, "DislikePage", platform::Tr("Sorry to hear that"),
                           platform::Tr("Tell us what to make better: we read every mail."));
    popup->dislikeGO = dislike.object();
    dislike.Child("Frown").At(195, 190, 80, 80).Picture("sprites/icon_dislike");
    popup->feedbackButton =
        MakePressButton(dislike.Child("FeedbackButton").At(65, 290, 340, 84),
                        platform::Tr("Send feedback"), Palette::CheeseButton(), 30);

    popup->skipButton = MakePressButton(card.Child("SkipButton").Bottom(76, {110, 0, 110, 26}),
                                        platform::Tr("Not now"), menu_layout::DoughButton(), 28);
    return t;
}

}  // namespace content
