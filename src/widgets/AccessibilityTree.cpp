// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/AccessibilityTree.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/SceneObject.h"
#include "engine/query/ScenePath.h"
#include "engine/ui/RectTransform.h"
#include "platform/JsonText.h"
#include "platform/Translate.h"

namespace accessibility {

namespace {

// Climbs the parent chain starting at `o` itself, so an object counts as within itself and a null
// `o` answers false.
bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
    for (; o != nullptr; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

// The state of one Describe call. Visit goes depth first and appends to `tree`, so a parent's node
// comes before its children's. `controls` and `focused` must be set before the walk starts, and
// `byParent` keeps raycast answers that hold only while the scene stays as it is.
struct Walk {
    const engine::Scene& scene;
    std::unordered_set<const engine::SceneObject*> controls;
    const engine::SceneObject* focused = nullptr;
    Tree tree;

    void Visit(const engine::SceneObject* o) {
        // Returning ahead of the child loop drops the whole subtree, not just this object.
        if (!o->activeSelf() || o->isDestroying()) {
            return;
        }
        const AccessibleLabel* label = o->GetComponent<AccessibleLabel>();
        // A disabled label counts as none; a focusable control still gets its node then, named by
        // NameOf.
        if (label != nullptr && !label->enabled()) {
            label = nullptr;
        }
        // A status label yields no node, even on a focusable object. If several have text, the
        // last one met wins; an empty one leaves the earlier text standing.
        if (label != nullptr && label->role == AccessibleLabel::Role::Status) {
            if (!label->text.empty()) {
                tree.status = label->text;
            }
        } else if (controls.contains(o) ||
                   (label != nullptr && !label->text.empty() &&
                    engine::scene_path::IsVisible(scene, o) && Reached(o))) {
            // Focusable controls arrive here without the visibility and raycast tests, which only
            // other labelled elements must pass.
            Node node;
            node.object = const_cast<engine::SceneObject*>(o);
            node.rect = o->rectTransform()->screenRect();
            node.focusable = controls.contains(o);
            node.focused = o == focused;
            if (label != nullptr && !label->text.empty()) {
                node.role = label->role;
                node.name = label->text;
                node.row = label->row;
                node.column = label->column;
                // A tile can be selected on the board while the scene's own focus is elsewhere, so
                // either one marks the node.
                node.focused = node.focused || label->selected;
            } else {
                node.name = NameOf(o);
            }
            tree.nodes.push_back(std::move(node));
        }
        for (const auto& child : o->children()) {
            Visit(child.get());
        }
    }

    // The pointer would reach it at its centre: not under a popup's overlay.
    // A raycast walks the whole scene, so siblings (the tiles of a box, the
    // trays of a row) share one at their parent's centre when that answers
    // for them: it lands on the parent or one of them (all reached) or on
    // something that is not behind them (all covered). Only a parent whose
    // centre shows what lies behind it (a gap) leaves each to its own.
    bool Reached(const engine::SceneObject* o) {
        const engine::SceneObject* parent = o->parent();
        if (parent == nullptr) {
            return RaycastReaches(o);
        }
        // `added` is true only on the first visit for this parent, so ten trays in one row cost a
        // single shared raycast unless the answer stays Each.
        auto [at, added] = byParent.try_emplace(parent, Answer::Each);
        if (added) {
            const engine::SceneObject* hit =
                scene.Raycast(parent->rectTransform()->screenRect().center());
            if (hit != nullptr && Within(hit, parent)) {
                at->second = Answer::All;
            } else if (hit != nullptr && !Within(parent, hit)) {
                // The hit lies outside the parent and is not one of its ancestors, so it covers
                // the whole group. No hit, or a hit on an ancestor, leaves Each.
                at->second = Answer::None;
            }
        }
        switch (at->second) {
            case Answer::All:
                return true;
            case Answer::None:
                return false;
            case Answer::Each:
                break;
        }
        return RaycastReaches(o);
    }

    // A hit on a descendant counts, such as a picture inside a button, and so does a hit on an
    // ancestor; only an object on another branch, or no hit, means unreached.
    bool RaycastReaches(const engine::SceneObject* o) const {
        const engine::SceneObject* hit = scene.Raycast(o->rectTransform()->screenRect().center());
        return hit != nullptr && (Within(hit, o) || Within(o, hit));
    }

    enum class Answer { All, None, Each };
    std::unordered_map<const engine::SceneObject*, Answer> byParent;
};

// Writes the comma first, so the object must already hold a member. Halves round away from zero:
// 12.5 becomes 13.
void Number(std::string& out, const char* key, float value) {
    out += ",\"";
    out += key;
    out += "\":" + std::to_string(static_cast<long>(std::lround(value)));
}

}  // namespace

Tree Describe(const engine::Scene& scene) {
    // The initialisers follow the order of Walk's members, so reordering those means changing this
    // line too.
    Walk walk{scene, {}, scene.focus().focused(), {}, {}};
    for (engine::SceneObject* o : scene.focus().Focusables()) {
        walk.controls.insert(o);
    }
    for (const auto& root : scene.roots()) {
        walk.Visit(root.get());
    }
    // A member of a local is not moved implicitly; without the move the nodes would be copied.
    return std::move(walk.tree);
}

std::string ToJson(const Tree& tree, int screenWidth, int screenHeight) {
    std::string out =
        "{\"w\":" + std::to_string(screenWidth) + ",\"h\":" + std::to_string(screenHeight) +
        ",\"status\":" + platform::JsonText::Quote(tree.status) +
        // The page's own words: the grid's name and each row's, %s
        // its number.
        ",\"grid\":" + platform::JsonText::Quote(platform::Tr("board")) +
        ",\"rowName\":" + platform::JsonText::Quote(platform::Tr("row %s")) + ",\"nodes\":[";
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        const Node& n = tree.nodes[i];
        out += i > 0 ? ",{" : "{";
        out += "\"role\":";
        out += n.role == AccessibleLabel::Role::Cell ? "\"cell\"" : "\"control\"";
        out += ",\"name\":" + platform::JsonText::Quote(n.name);
        Number(out, "x", n.rect.x);
        // Flips y up to y down and names the top edge: on a screen 800 high, a rect at y 100 with
        // height 50 gives 650.
        Number(out, "y", static_cast<float>(screenHeight) - n.rect.y - n.rect.height);
        Number(out, "w", n.rect.width);
        Number(out, "h", n.rect.height);
        if (n.role == AccessibleLabel::Role::Cell) {
            out += ",\"row\":" + std::to_string(n.row) + ",\"column\":" + std::to_string(n.column);
        }
        // Written only when true, so a reader must take a missing member as false.
        if (n.focused) {
            out += ",\"focused\":true";
        }
        out += "}";
    }
    out += "]}";
    return out;
}

std::string NameOf(const engine::SceneObject* o) {
    std::string text = engine::scene_path::TextOf(o);
    if (!text.empty()) {
        return text;
    }
    std::string name = o->name;
    // The size test keeps an element named just "Button" from ending up with an empty name.
    if (name.size() > 6 && name.ends_with("Button")) {
        name.resize(name.size() - 6);
    }
    std::string words;
    for (char c : name) {
        // Each capital after the first character starts a word: "NewGameButton" gives "new game",
        // and "UIPanel" gives "u i panel".
        if (std::isupper(static_cast<unsigned char>(c)) != 0 && !words.empty()) {
            words += ' ';
        }
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

}  // namespace accessibility
