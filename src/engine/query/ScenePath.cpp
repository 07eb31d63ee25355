// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/query/ScenePath.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"

namespace engine::scene_path {

namespace {

// Looks up objects of a scene by name or path and reports what they show: centre, visibility,
// opacity, text, sprite, or the whole canvas tree as text. Everything is read from the objects at
// the time of the call, and nothing in the scene is changed. AlphaOf builds on IsVisible, and both
// take in the opacity of the surrounding groups through GroupAlpha. CenterOf, IsVisible and
// AlphaOf accept a null object, so the result of a failed Find can go straight in; TextOf and
// SpriteOf need a real one.
SceneObject* FindByName(const SceneObject* o, std::string_view name) {
    for (const auto& child : o->children()) {
        if (child->name == name) {
            return child.get();
        }
    }
    // Direct children were tried first; now each child's subtree is searched in turn, so a deep
    // match under the first child wins over a grandchild under the second.
    for (const auto& child : o->children()) {
        if (SceneObject* found = FindByName(child.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

std::string Number(float v) {
    char buf[32];
    // Rounds to tenths, and adding 0 turns a negative zero into a plain one: -0.04 prints as 0,
    // not -0.
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 10.0f) / 10.0f + 0.0f);
    return buf;
}

// Two nested groups at 0.5 give 0.25. A group that ignores its parents still counts itself before
// the walk stops.
float GroupAlpha(const SceneObject* object) {
    float alpha = 1;
    for (const SceneObject* o = object; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<CanvasGroup>()) {
            alpha *= group->alpha;
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

}  // namespace

SceneObject* Find(const Scene& scene, std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        // The first segment names a root and the rest is looked up below it: "Canvas/Menu/Play"
        // asks the root "Canvas" for "Menu/Play". Roots may share a name, so a miss goes on to the
        // next; when none fits, the whole path is tried below the canvas.
        const std::string_view first = nameOrPath.substr(0, slash);
        for (const auto& root : scene.roots()) {
            if (root->name == first) {
                if (SceneObject* o = root->Find(nameOrPath.substr(slash + 1))) {
                    return o;
                }
            }
        }
        return scene.canvasObject()->Find(nameOrPath);
    }
    for (const auto& root : scene.roots()) {
        if (root->name == nameOrPath) {
            return root.get();
        }
    }
    for (const auto& root : scene.roots()) {
        if (SceneObject* o = FindByName(root.get(), nameOrPath)) {
            return o;
        }
    }
    return nullptr;
}

Vector2 CenterOf(const SceneObject* object) {
    if (object == nullptr) {
        return {};
    }
    const auto c = object->rectTransform()->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre.
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

bool IsVisible(const Scene& scene, const SceneObject* object) {
    if (object == nullptr || !object->activeInHierarchy() || object->isDestroying() ||
        GroupAlpha(object) <= 0) {
        return false;
    }
    const Rect r = object->rectTransform()->screenRect();
    const Rect screen{0, 0, static_cast<float>(scene.screenWidth()),
                      static_cast<float>(scene.screenHeight())};
    const Rect overlap = Rect::Intersect(r, screen);
    // An element of no width has no area to overlap with, so it counts as visible when its minimum
    // corner is on the screen.
    return overlap.width > 0 || overlap.height > 0 || (r.width == 0 && screen.Contains(r.min()));
}

float AlphaOf(const Scene& scene, const SceneObject* object) {
    if (!IsVisible(scene, object)) {
        return 0;
    }
    const auto* graphic = object->GetComponent<Graphic>();
    // Without an enabled graphic the groups alone decide. A colour alpha of 0.5 inside a group at
    // 0.5 gives 0.25.
    const float own = graphic != nullptr && graphic->enabled() ? graphic->color.a : 1.0f;
    return own * GroupAlpha(object);
}

std::string TextOf(const SceneObject* object) {
    const auto* text = object->GetComponent<Text>();
    // The object's own text wins; otherwise one below it answers, so a button can be asked for its
    // label.
    if (text == nullptr) {
        text = object->GetComponentInChildren<Text>(true);
    }
    if (text == nullptr) {
        return {};
    }
    return text->richText ? TextMarkup::Strip(text->text) : text->text;
}

std::string SpriteOf(const SceneObject* object) {
    const auto* image = object->GetComponent<Image>();
    if (image == nullptr) {
        image = object->GetComponentInChildren<Image>(true);
    }
    return image != nullptr ? image->sprite.name : std::string();
}

std::string Dump(const Scene& scene) {
    std::string out;
    // Held in a std::function so that the lambda can call itself for the children.
    std::function<void(const SceneObject*, const std::string&)> walk =
        [&](const SceneObject* o, const std::string& parentPath) {
            const std::string path = parentPath.empty() ? o->name : parentPath + "/" + o->name;
            const Rect r = o->rectTransform()->screenRect();
            out += path + " [" + Number(r.x) + "," + Number(r.y) + " " + Number(r.width) + "x" +
                   Number(r.height) + "] " + (o->activeSelf() ? "active" : "inactive");
            for (const auto& c : o->components()) {
                if (!c->enabled()) {
                    continue;
                }
                if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                    if (image->sprite) {
                        out += " sprite(" + image->sprite.name + ")";
                    }
                } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
                    out += " text(\"" +
                           (text->richText ? TextMarkup::Strip(text->text) : text->text) + "\")";
                } else if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                    out += " alpha(" + Number(group->alpha) + ")";
                }
            }
            out += "\n";
            // An inactive object gets its own line, but its subtree is left out.
            if (!o->activeSelf()) {
                return;
            }
            for (const auto& child : o->children()) {
                walk(child.get(), path);
            }
        };
    walk(scene.canvasObject(), "");
    return out;
}

}  // namespace engine::scene_path
