// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Components keep references to scene objects and components as Refs only,
// so that Instantiate can point them at the copies. These tests copy a
// template holding one of each engine component and look for raw addresses
// of the template inside the copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeindex>

#include "engine/core/Template.h"
#include "engine/input/FocusStop.h"
#include "engine/testing/CopyCheck.h"
#include "engine/testing/SceneDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::SceneDriver;
using engine::SceneObject;
using engine::Template;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// MeshGraphic is abstract; this fills a quad, so a drawn copy has a mesh.
struct Quad final : engine::MeshGraphic {
  protected:
    void OnPopulateMesh(engine::Mesh& mesh) const override {
        const engine::Rect r = rectTransform()->rect();
        for (int i = 0; i < 4; ++i) {
            mesh.AddVertex({{r.x + r.width * static_cast<float>(i / 2),
                             r.y + r.height * static_cast<float>(i % 2), 0},
                            engine::Color32::From(color),
                            {}});
        }
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(2, 3, 1);
    }
};

// What the rule forbids: a raw pointer to another part of the hierarchy;
// and what it asks for instead.
struct RawPointer : engine::Component {
    SceneObject* target = nullptr;
};
struct RefHolder : engine::Component {
    engine::Ref<SceneObject> target;
};

// Every concrete component class of the engine, and the abstract ones that
// the template below covers through a subclass.
const std::map<std::type_index, std::string>& Concrete() {
    static const std::map<std::type_index, std::string> names = {
        {typeid(engine::RectTransform), "RectTransform"},
        {typeid(engine::Canvas), "Canvas"},
        {typeid(engine::CanvasScaler), "CanvasScaler"},
        {typeid(engine::CanvasGroup), "CanvasGroup"},
        {typeid(engine::RectMask), "RectMask"},
        {typeid(engine::Image), "Image"},
        {typeid(engine::Text), "Text"},
        {typeid(engine::Button), "Button"},
        {typeid(engine::FocusStop), "FocusStop"},
        {typeid(engine::GridLayoutGroup), "GridLayoutGroup"},
        {typeid(engine::HorizontalLayoutGroup), "HorizontalLayoutGroup"},
        {typeid(engine::VerticalLayoutGroup), "VerticalLayoutGroup"},
        {typeid(Quad), "MeshGraphic"}};
    return names;
}
const std::set<std::string> ABSTRACT = {"Graphic", "LayoutGroup",
                                        "HorizontalOrVerticalLayoutGroup"};

// One of each, with settings away from their defaults, nested so that the
// groups have children to place.
void BuildEverything(SceneObject* root) {
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>()->uiScaleMode =
        engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    root->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    root->AddComponent<engine::RectMask>();
    auto* grid = root->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {40, 40};

    SceneObject* row = SceneObject::Create("Row", root);
    row->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 4;
    SceneObject* column = SceneObject::Create("Column", row);
    column->AddComponent<engine::VerticalLayoutGroup>()->childControlWidth = true;

    SceneObject* button = SceneObject::Create("Button", column);
    button->AddComponent<engine::Image>()->sprite.name = "button";
    auto* click = button->AddComponent<engine::Button>();
    click->onClick.AddListener(click, [] {});
    button->AddComponent<engine::FocusStop>();
    SceneObject* label = SceneObject::Create("Label", button);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "a caption long enough to be kept on the heap, not inline";
    text->font = "f";
    SceneObject* mesh = SceneObject::Create("Mesh", column);
    mesh->AddComponent<Quad>()->GetMesh();
}

TEST(CopyCheckTest, CopiesOfEveryEngineComponentHoldNoPointerIntoTheTemplate) {
    SceneDriver driver(400, 800);
    Template tpl("Everything");
    BuildEverything(tpl.root());
    SceneObject* copy = engine::Instantiate(tpl.root(), driver.canvas());
    driver.Frame();
    (void)driver.scene().BuildDrawList();

    std::set<std::string> seen;
    for (const engine::Component* c :
         copy->GetComponentsInChildren<engine::Component>(/*includeInactive=*/true)) {
        auto it = Concrete().find(typeid(*c));
        if (it != Concrete().end()) {
            seen.insert(it->second);
        }
    }
    std::set<std::string> all;
    for (const auto& [type, name] : Concrete()) {
        all.insert(name);
    }
    EXPECT_EQ(seen, all) << "every engine component is in the template";
    EXPECT_THAT(engine::PointersIntoOriginal(tpl.root(), copy), IsEmpty());
}

TEST(CopyCheckTest, ARawPointerIntoTheTemplateIsFound) {
    SceneDriver driver(400, 800);
    Template tpl("Widget");
    SceneObject* icon = SceneObject::Create("Icon", tpl.root());
    auto* raw = tpl.root()->AddComponent<RawPointer>();
    raw->target = icon;
    icon->AddComponent<RawPointer>()->target = tpl.root();
    icon->AddComponent<RefHolder>()->target = tpl.root();

    SceneObject* copy = engine::Instantiate(tpl.root(), driver.canvas());
    const std::vector<std::string> found = engine::PointersIntoOriginal(tpl.root(), copy);
    ASSERT_EQ(found.size(), 2u) << "the Ref is pointed at the copy and is not reported";
    EXPECT_THAT(found[0], HasSubstr("Widget component 1"));
    EXPECT_THAT(found[0], HasSubstr("points into Widget/Icon"));
    EXPECT_THAT(found[1], HasSubstr("Widget/Icon component 1"));
    EXPECT_THAT(found[1], EndsWith("points into Widget"));
}

// The classes a header declares with their first public base, read from
// the words "class Name [final] : public Base".
void ReadDeclarations(const std::string& text, std::map<std::string, std::string>& baseOf) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') {
            word += ch;
            continue;
        }
        if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
        if (ch == ':' || ch == ';' || ch == '{') {
            words.emplace_back(1, ch);
        }
    }
    for (size_t i = 0; i + 4 < words.size(); ++i) {
        if (words[i] != "class") {
            continue;
        }
        size_t at = i + 2;
        if (words[at] == "final") {
            ++at;
        }
        if (at + 2 < words.size() && words[at] == ":" && words[at + 1] == "public") {
            baseOf[words[i + 1]] = words[at + 2];
        }
    }
}

// A new component class in the engine must join the template above: this
// reads the engine's headers for classes derived from Component.
TEST(CopyCheckTest, TheTemplateCoversEveryComponentClassOfTheEngine) {
    std::map<std::string, std::string> baseOf;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(SP_SOURCE_DIR "/src/engine")) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ReadDeclarations(text.str(), baseOf);
    }
    auto isComponent = [&](std::string name) {
        for (int depth = 0; depth < 10 && baseOf.count(name) != 0; ++depth) {
            name = baseOf[name];
            if (name == "Component") {
                return true;
            }
        }
        return false;
    };
    std::set<std::string> declared;
    for (const auto& [name, base] : baseOf) {
        if (isComponent(name)) {
            declared.insert(name);
        }
    }
    std::set<std::string> covered = ABSTRACT;
    for (const auto& [type, name] : Concrete()) {
        covered.insert(name);
    }
    EXPECT_EQ(declared, covered);
}

}  // namespace
