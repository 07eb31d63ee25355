/*
 * Looks up elements of a scene by path or name and reads back what is seen of them: place,
 * visibility, opacity, text and sprite. Find answers an object pointer or null, and the readers
 * take that pointer: IsVisible and AlphaOf accept null, while CenterOf, TextOf and SpriteOf need a
 * real object. AlphaOf builds on IsVisible, and both multiply the canvas groups' alpha through
 * GroupAlpha. Dump walks the canvas tree by itself and leaves out only what lies below inactive
 * objects, so faded or off-screen elements are still listed.
 */
#include "app/script/ScenePath.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMarkup.h"

namespace scene_path {

namespace {

// Tests the direct children first, then searches each child's subtree to its end before the next
// one's. With A/X/Play and B/Play below `o`, "Play" gives A/X/Play when A comes first. `o` itself
// is not tested.
engine::SceneObject* FindByName(const engine::SceneObject* o, std::string_view name) {
    for (const auto& child : o->children()) {
        if (child->name == name) {
            return child.get();
        }
    }
    for (const auto& child : o->children()) {
        if (engine::SceneObject* found = FindByName(child.get(), name)) {
            return found;
        }
    }
    return nullptr;
}

std::string Number(float v) {
    char buf[32];
    // Rounds to tenths: 12.34 prints as 12.3 and 12.0 as 12. Adding 0.0f turns a negative zero
    // into a plain one; without it -0.04 would print as -0.
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 10.0f) / 10.0f + 0.0f);
    return buf;
}

// Multiplies from the object upwards: two nested groups at 0.5 give 0.25. A group that ignores its
// parents still counts itself, since the walk stops only after multiplying it in.
float GroupAlpha(const engine::SceneObject* object) {
    float alpha = 1;
    for (const engine::SceneObject* o = object; o != nullptr; o = o->parent()) {
        if (const auto* group = o->GetComponent<engine::CanvasGroup>()) {
            alpha *= group->alpha;
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

}  // namespace

engine::SceneObject* Find(const engine::Scene& scene, std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view first = nameOrPath.substr(0, slash);
        for (const auto& root : scene.roots()) {
            if (root->name == first) {
                if (engine::SceneObject* o = root->Find(nameOrPath.substr(slash + 1))) {
                    return o;
                }
            }
        }
        // Also reached when a root bears the first name but lacks the rest of the path, so such a
        // root does not hide a canvas child of the same name.
        return scene.canvasObject()->Find(nameOrPath);
    }
    // FindByName does not test the object it is given, so the roots' own names are compared here
    // first.
    for (const auto& root : scene.roots()) {
        if (root->name == nameOrPath) {
            return root.get();
        }
    }
    for (const auto& root : scene.roots()) {
        if (engine::SceneObject* o = FindByName(root.get(), nameOrPath)) {
            return o;
        }
    }
    return nullptr;
}

engine::Vector2 CenterOf(const engine::SceneObject* object) {
    // The midpoint of two opposite corners does not depend on the pivot: (100,40) and (300,80)
    // give (200,60).
    const auto c = object->rectTransform()->GetWorldCorners();
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

bool IsVisible(const engine::Scene& scene, const engine::SceneObject* object) {
    // The null test must stay first, as the others dereference the object. It lets callers pass on
    // the result of Find unchecked.
    if (object == nullptr || !object->activeInHierarchy() || object->isDestroying() ||
        GroupAlpha(object) <= 0) {
        return false;
    }
    const engine::Rect r = object->rectTransform()->screenRect();
    const engine::Rect screen{0, 0, static_cast<float>(scene.screenWidth()),
                              static_cast<float>(scene.screenHeight())};
    const engine::Rect overlap = engine::Rect::Intersect(r, screen);
    return overlap.width > 0 || overlap.height > 0 || (r.width == 0 && screen.Contains(r.min()));
}

float AlphaOf(const engine::Scene& scene, const engine::SceneObject* object) {
    if (!IsVisible(scene, object)) {
        return 0;
    }
    const auto* graphic = object->GetComponent<engine::Graphic>();
    // A missing or disabled graphic counts as 1, leaving only the groups: colour alpha 0.5 under a
    // group at 0.8 gives 0.4.
    const float own = graphic != nullptr && graphic->enabled() ? graphic->color.a : 1.0f;
    return own * GroupAlpha(object);
}

std::string TextOf(const engine::SceneObject* object) {
    const auto* text = object->GetComponent<engine::Text>();
    if (text == nullptr) {
        text = object->GetComponentInChildren<engine::Text>(true);
    }
    if (text == nullptr) {
        return {};
    }
    // Markup is stripped only where the label interprets it; in a plain label the tags are literal
    // text and stay.
    return text->richText ? engine::TextMarkup::Strip(text->text) : text->text;
}

std::string SpriteOf(const engine::SceneObject* object) {
    const auto* image = object->GetComponent<engine::Image>();
    // The search below runs only if the object has no Image at all; its own Image wins even when
    // it holds no sprite.
    if (image == nullptr) {
        image = object->GetComponentInChildren<engine::Image>(true);
    }
    return image != nullptr ? image->sprite.name : std::string();
}

std::string Dump(const engine::Scene& scene) {
    std::string out;
    // A std::function, because the lambda has to call itself by name; it appends to `out` by
    // reference.
    std::function<void(const engine::SceneObject*, const std::string&)> walk =
        [&](const engine::SceneObject* o, const std::string& parentPath) {
            const std::string path = parentPath.empty() ? o->name : parentPath + "/" + o->name;
            const engine::Rect r = o->rectTransform()->screenRect();
            out += path + " [" + Number(r.x) + "," + Number(r.y) + " " + Number(r.width) + "x" +
                   Number(r.height) + "] " + (o->activeSelf() ? "active" : "inactive");
            for (const auto& c : o->components()) {
                if (!c->enabled()) {
                    continue;
                }
                if (const auto* image = dynamic_cast<const engine::Image*>(c.get())) {
                    if (image->sprite) {
                        out += " sprite(" + image->sprite.name + ")";
                    }
                } else if (const auto* text = dynamic_cast<const engine::Text*>(c.get())) {
                    out += " text(\"" +
                           (text->richText ? engine::TextMarkup::Strip(text->text) : text->text) +
                           "\")";
                } else if (const auto* group = dynamic_cast<const engine::CanvasGroup*>(c.get())) {
                    out += " alpha(" + Number(group->alpha) + ")";
                }
            }
            out += "\n";
            // Checked after the line is written, so an inactive object is listed itself but its
            // children are not.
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

}  // namespace scene_path
