// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/SceneDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"

using engine::Color;
using engine::DrawList;
using engine::DrawMesh;
using engine::DrawQuad;
using engine::DrawText;
using engine::Rect;
using engine::SceneDriver;
using engine::SceneObject;
using engine::TextSpan;
using engine::Vector2;

namespace {

// Turns small scenes into draw lists and compares the commands with screen geometry, colours and
// clips worked out by hand. The canvas is 400 by 800 with y up, so a centred element sits around
// (200, 400), and commands are picked by their index in back-to-front order. BuildDrawList reads
// the scene as it stands, so a test can change a component and build again without running a
// frame. Text measuring and markup parsing are tested without a scene, and a small mesh graphic
// counts how often its geometry is rebuilt.
struct DrawListTest : ::testing::Test {
    SceneDriver driver{400, 800};

    // A null parent means the canvas. With offset {0, 0} the 100 by 50 image covers x 150 to 250
    // and y 375 to 425. The name is also used as the sprite name, which is how Sprites tells the
    // images apart.
    engine::Image* ImageAt(const char* name, Vector2 offset, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : driver.canvas());
        o->rectTransform()->SetSizeDelta({100, 50});
        o->rectTransform()->SetAnchoredPosition(offset);
        auto* image = o->AddComponent<engine::Image>();
        image->sprite.name = name;
        return image;
    }
    // Keeps the order of the list and skips commands that are not quads, for which get_if yields
    // null.
    static std::vector<std::string> Sprites(const DrawList& list) {
        std::vector<std::string> out;
        for (const auto& c : list) {
            if (const auto* q = std::get_if<DrawQuad>(&c)) {
                out.push_back(q->sprite);
            }
        }
        return out;
    }
};

TEST_F(DrawListTest, QuadsComeBackToFrontWithScreenCornersAndGroupAlpha) {
    engine::Image* back = ImageAt("back", {0, 0});
    back->color = {1, 0.5f, 0, 0.8f};
    back->preserveAspect = true;
    SceneObject* group = SceneObject::Create("Group", driver.canvas());
    group->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    ImageAt("front", {10, 20}, group);
    ImageAt("hidden", {0, 0})->sceneObject()->SetActive(false);
    // A fully transparent image yields no quad at all, so it is missing from the list rather than
    // present with zero alpha.
    ImageAt("clear", {0, 0})->color.a = 0;
    engine::Destroy(
        ImageAt("doomed", {0, 0})->sceneObject());  // not drawn even before the frame ends

    const DrawList list = driver.scene().BuildDrawList();
    ASSERT_THAT(Sprites(list), ::testing::ElementsAre("back", "front"));
    const auto& q = std::get<DrawQuad>(list[0]);
    EXPECT_EQ(q.corners[0], Vector2(150, 375)) << "bottom-left, y up";
    EXPECT_EQ(q.corners[1], Vector2(150, 425));
    EXPECT_EQ(q.corners[2], Vector2(250, 425));
    EXPECT_EQ(q.corners[3], Vector2(250, 375));
    EXPECT_EQ(q.color, Color(1, 0.5f, 0, 0.8f));
    EXPECT_TRUE(q.preserveAspect);
    EXPECT_FALSE(q.clip.enabled);
    const auto& f = std::get<DrawQuad>(list[1]);
    // The group's 0.5 multiplies the image's own alpha of 1, while back, which is outside the
    // group, keeps its 0.8.
    EXPECT_FLOAT_EQ(f.color.a, 0.5f);
    // The group sits at the canvas centre, so the image centre is (210, 420); taking off half of
    // 100 by 50 gives (160, 395).
    EXPECT_EQ(f.corners[0], Vector2(160, 395));

    // A group at zero drops the image below it from the list, just as an image with zero alpha is
    // dropped.
    group->GetComponent<engine::CanvasGroup>()->alpha = 0;
    EXPECT_THAT(Sprites(driver.scene().BuildDrawList()), ::testing::ElementsAre("back"));
}

TEST_F(DrawListTest, APieceTurnedInDepthIsDrawnForeshortened) {
    engine::Image* piece = ImageAt("piece", {0, 0});
    // 60 degrees about the vertical axis: the 100-unit width shows as 50.
    piece->rectTransform()->SetLocalRotation(engine::Quaternion::AngleAxis(60, {0, 1, 0}));
    const DrawList list = driver.scene().BuildDrawList();
    const auto& q = std::get<DrawQuad>(list[0]);
    // Half the width is 50 * cos 60 = 25, so the edges lie at 200 - 25 and 200 + 25; the height
    // runs along the axis and is unchanged.
    EXPECT_NEAR(q.corners[0].x, 175, 1e-3);
    EXPECT_NEAR(q.corners[2].x, 225, 1e-3);
    EXPECT_NEAR(q.corners[2].y - q.corners[0].y, 50, 1e-3);
}

TEST_F(DrawListTest, MasksClipTheirSubtreeAndNestedMasksIntersect) {
    engine::Image* outer = ImageAt("outer", {0, 0});
    outer->sceneObject()->AddComponent<engine::RectMask>();
    // Shifted 60 to the right of outer, so it covers x 210 to 310 and sticks out past outer's
    // right edge at 250.
    engine::Image* inner = ImageAt("inner", {60, 0}, outer->sceneObject());
    inner->sceneObject()->AddComponent<engine::RectMask>();
    ImageAt("leaf", {0, 0}, inner->sceneObject());
    const DrawList list = driver.scene().BuildDrawList();
    ASSERT_EQ(list.size(), 3u);
    const auto& leaf = std::get<DrawQuad>(list[2]);
    ASSERT_TRUE(leaf.clip.enabled);
    // Outer spans x 150 to 250 and inner x 210 to 310, so the overlap is 250 - 210 = 40 wide; both
    // span y 375 to 425.
    EXPECT_EQ(leaf.clip.rect, (Rect{210, 375, 40, 50}));

    // Switching the mask off leaves outer's image in the list, so the leaf stays at index 2 and is
    // now clipped by inner alone.
    outer->sceneObject()->GetComponent<engine::RectMask>()->SetEnabled(false);
    const DrawList after = driver.scene().BuildDrawList();
    const auto& unclipped = std::get<DrawQuad>(after[2]);
    EXPECT_EQ(unclipped.clip.rect, (Rect{210, 375, 100, 50}));
}

TEST_F(DrawListTest, TextRunsCarryPixelSizeAndParsedColourRuns) {
    engine::CanvasScaler* scaler = driver.scene().canvasScaler();
    scaler->scaleFactor = 2;
    driver.Frame();
    SceneObject* o = SceneObject::Create("Label", driver.canvas());
    o->rectTransform()->SetSizeDelta({100, 20});
    auto* text = o->AddComponent<engine::Text>();
    text->text = "Bonus <color=#2ff47E>+15%</color>!";
    text->fontSize = 12;
    text->font = "game";
    text->alignment = engine::Alignment::MiddleCenter;
    text->color = {0, 0, 0, 1};

    const DrawList list = driver.scene().BuildDrawList();
    ASSERT_EQ(list.size(), 1u);
    const auto& run = std::get<DrawText>(list[0]);
    EXPECT_FLOAT_EQ(run.fontSize, 24) << "UI units times the canvas scale";
    // 100 by 20 units at scale 2 are 200 by 40 pixels, centred on (200, 400), which puts the
    // lower-left corner at (100, 380).
    EXPECT_EQ(run.rect, (Rect{100, 380, 200, 40}));
    EXPECT_EQ(run.font, "game");
    EXPECT_EQ(run.alignment, engine::Alignment::MiddleCenter);
    ASSERT_EQ(run.spans.size(), 3u);
    EXPECT_EQ(run.spans[0].text, "Bonus ");
    EXPECT_EQ(run.spans[1].text, "+15%");
    // 0xf4 is 244, about 0.957 of full green. The tag mixes upper and lower case hex digits, and
    // both are accepted.
    EXPECT_NEAR(run.spans[1].color.g, 0xf4 / 255.0f, 1e-6);
    // Text after the closing tag goes back to the label's own colour.
    EXPECT_EQ(run.spans[2].color, Color(0, 0, 0, 1));
}

TEST(Text, MeasuresThePlainTextWithTheInstalledMeasurerOrAnEstimate) {
    engine::Text label;
    label.text = "ab<color=#ffffff>cd</color>";
    label.fontSize = 10;
    // Without a measurer a character counts as 0.5 * 10 = 5 wide and a line as 12 high, so the
    // four visible characters give 4 * 5 = 20. A limit of 10 fits two of them per line and makes
    // two lines, 2 * 12 = 24.
    EXPECT_EQ(label.PreferredSize(), Vector2(20, 12)) << "4 characters of half an em, one line";
    EXPECT_EQ(label.PreferredSize(10), Vector2(10, 24)) << "wrapped at two characters";

    std::string seen;
    // The measurer is static and so not tied to this label. It captures the local seen by
    // reference, so it has to be removed before the test returns.
    engine::Text::SetMeasurer([&](std::string_view text, std::string_view, float size, float) {
        seen = std::string(text);
        return Vector2{size, size};
    });
    EXPECT_EQ(label.PreferredSize(), Vector2(10, 10));
    EXPECT_EQ(seen, "abcd") << "markup is not measured";
    // An empty function brings the built-in estimate back.
    engine::Text::SetMeasurer({});
    EXPECT_EQ(label.PreferredSize(), Vector2(20, 12));
}

TEST(TextMarkup, ParsesColourTagsAndShowsAnythingElseAsWritten) {
    const Color base{1, 1, 1, 1};
    const Color red{1, 0, 0, 1};
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, Color>> spans;
    };
    // Nested tags stack, so after the inner closing tag the colour returns to the outer red. Bad
    // hex digits leave both tags in the text, a colour name is left as written too, an unclosed
    // tag colours up to the end, and empty text gives no runs. Eight digits carry alpha: 0x80 is
    // 128 / 255, about 0.502.
    const Case cases[] = {
        {"plain", {{"plain", base}}},
        {"<color=#FF0000>red</color> rest", {{"red", red}, {" rest", base}}},
        {"<color=#ff000080>half</color>", {{"half", {1, 0, 0, 128 / 255.0f}}}},
        {"a<color=#FF0000>b<color=#00FF00>c</color>d</color>e",
         {{"a", base}, {"b", red}, {"c", {0, 1, 0, 1}}, {"d", red}, {"e", base}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", base}}},
        {"<color=red>x", {{"<color=red>x", base}}},
        {"open <color=#FF0000>to the end", {{"open ", base}, {"to the end", red}}},
        {"</color>stray", {{"</color>stray", base}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<TextSpan> spans = engine::TextMarkup::Parse(c.text, base);
        // Ends the test on a different count, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].text, c.spans[i].first) << c.text;
            EXPECT_NEAR(spans[i].color.a, c.spans[i].second.a, 1e-6) << c.text;
            EXPECT_EQ(spans[i].color.r, c.spans[i].second.r) << c.text;
            EXPECT_EQ(spans[i].color.g, c.spans[i].second.g) << c.text;
        }
    }
    EXPECT_EQ(engine::TextMarkup::Strip("x <color=#123456>y</color>"), "x y");
}

// A triangle over the rectangle's lower-left half, counting its rebuilds.
struct Triangle : engine::MeshGraphic {
    // Mutable because the mesh is filled in a const method.
    mutable int builds = 0;
    void OnPopulateMesh(engine::Mesh& mesh) const override {
        ++builds;
        // The vertices are in the element's local space and the draw list moves them to the
        // screen. For a centred 100 by 60 rectangle the first one is (-50, -30), which appears at
        // (150, 370).
        const Rect r = rectTransform()->rect();
        const engine::Color32 c = engine::Color32::From(color);
        mesh.AddVertex({{r.x, r.y, 0}, c, {0, 0}});
        mesh.AddVertex({{r.x, r.y + r.height, 0}, c, {0, 1}});
        mesh.AddVertex({{r.x + r.width, r.y, 0}, c, {1, 0}});
        mesh.AddTriangle(0, 1, 2);
    }
};

TEST_F(DrawListTest, MeshGraphicsRebuildOnChangeAndDrawInScreenSpace) {
    SceneObject* o = SceneObject::Create("Mesh", driver.canvas());
    o->rectTransform()->SetSizeDelta({100, 60});
    o->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    auto* t = o->AddComponent<Triangle>();
    t->color = {1, 0, 0, 1};

    DrawList list = driver.scene().BuildDrawList();
    // The result is dropped on purpose: the call is there to show that a second build reuses the
    // mesh.
    driver.scene().BuildDrawList();
    EXPECT_EQ(t->builds, 1) << "unchanged: no rebuild";
    ASSERT_EQ(list.size(), 1u);
    const auto& mesh = std::get<DrawMesh>(list[0]);
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(mesh.vertices[0].position, Vector2(150, 370));
    EXPECT_EQ(mesh.vertices[1].position, Vector2(150, 430));
    // The group's alpha goes into the vertex colours: 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(mesh.vertices[0].color, (engine::Color32{255, 0, 0, 128}));
    EXPECT_THAT(mesh.indices, ::testing::ElementsAre(0u, 1u, 2u));

    // A new colour, a new size and an explicit request each make the mesh stale. GetMesh follows
    // each of them so that they cannot merge into one rebuild: 1 + 3 = 4.
    t->color = {0, 1, 0, 1};
    (void)t->GetMesh();
    o->rectTransform()->SetSizeDelta({10, 10});
    (void)t->GetMesh();
    t->SetVerticesDirty();
    (void)t->GetMesh();
    EXPECT_EQ(t->builds, 4);
}

}  // namespace
