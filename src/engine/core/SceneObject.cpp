// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/SceneObject.h"

#include <stdexcept>

#include "engine/core/Lifecycle.h"
#include "engine/core/RefRemapper.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace engine {

namespace {

// Keeps the tree of scene objects: builds nodes, moves them between parents, clones subtrees and
// removes them. An attached node is owned by one list, its parent's _children or the scene's
// _roots, which Siblings() finds; a template's root is in neither. Changes to the tree's shape
// raise the scene's _treeVersion through TreeChanged, and steps that can alter what is active end
// with Lifecycle::Refresh, once the links are consistent again. Cloning first copies a whole
// subtree while recording original and copy in a RefRemapper, then redirects the Refs, and only
// then attaches the result.
bool IsSelfOrAncestor(const SceneObject* candidate, const SceneObject* of) {
    for (const SceneObject* o = of; o != nullptr; o = o->parent()) {
        if (o == candidate) {
            return true;
        }
    }
    return false;
}

// Where an object stands in the world, so it can stay there under a new parent.
struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;

    static WorldPose Of(const RectTransform* rt) {
        return {rt->position(), rt->rotation(), rt->lossyScale()};
    }

    // Must run after the object is linked under `parent`. Local scale is the world scale divided
    // by the parent's, per axis: world 2 under a parent of 4 gives 0.5. No parent counts as scale
    // 1, and a parent axis of 0 keeps the world value, as there is nothing to divide by.
    void RestoreUnder(RectTransform* rt, const SceneObject* parent) const {
        const Vector3 parentScale =
            parent ? parent->rectTransform()->lossyScale() : Vector3{1, 1, 1};
        auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        rt->SetLocalScale({ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y),
                           ratio(scale.z, parentScale.z)});
        rt->SetRotation(rotation);
        rt->SetPosition(position);
    }
};

}  // namespace

std::vector<std::unique_ptr<SceneObject>>* SceneObject::Siblings() const {
    if (_parent != nullptr) {
        return &_parent->_children;
    }
    return _scene != nullptr ? &_scene->_roots : nullptr;
}

// Puts the RectTransform in slot 0 directly rather than through Attach, so a bare object causes no
// tree change and no lifecycle refresh.
SceneObject::SceneObject(std::string name_, Scene* scene) : name(std::move(name_)), _scene(scene) {
    auto rt = std::make_unique<RectTransform>();
    rt->_owner = this;
    rt->_type = Component::TypeOf<RectTransform>();
    _components.push_back(std::move(rt));
}

// Handles of this object and its components are forgotten before anything is freed. Children go
// before components, so child destructors run while this object's components still exist.
SceneObject::~SceneObject() {
    ForgetHandles();
    for (auto& c : _components) {
        c->ForgetHandles();
    }
    _children.clear();
    _components.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    // A parent decides the scene, even when its own is null: that is how objects under a template
    // stay outside every scene. Only a call without a parent depends on the current scene.
    Scene* scene = parent ? parent->_scene : Scene::Current();
    if (parent == nullptr && scene == nullptr) {
        throw std::logic_error("SceneObject::Create without a parent needs a scene");
    }
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), scene));
    SceneObject* raw = object.get();
    if (parent != nullptr) {
        parent->Adopt(std::move(object), -1);
    } else {
        object->_parent = nullptr;
        scene->_roots.push_back(std::move(object));
        raw->TreeChanged();
    }
    return raw;
}

// Nothing is cached: each call walks up to the top, so one inactive ancestor is enough to answer
// false.
bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (!o->_activeSelf) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // The flag is set first, so the refresh sees the new state. Setting the same value again
    // returns above without a refresh.
    Lifecycle::Refresh(this);
}

RectTransform* SceneObject::rectTransform() const {
    // The unchecked cast relies on the RectTransform staying first: the constructor puts it there
    // and Attach only appends.
    return static_cast<RectTransform*>(_components.front().get());
}

SceneObject* SceneObject::GetChild(size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

bool SceneObject::isDestroying() const {
    // Destroy() marks only the object it is given, so descendants learn of it by walking up.
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (o->_destroying) {
            return true;
        }
    }
    return false;
}

// Hands ownership of the object and its whole subtree to the caller; dropping the result deletes
// them. Null means that no list owns the object, as with a template's root. _scene is left as it
// was.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto* list = Siblings();
    if (list == nullptr) {
        return nullptr;
    }
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            list->erase(it);
            _parent = nullptr;
            TreeChanged();
            return owned;
        }
    }
    return nullptr;
}

// Takes ownership and links both directions. A negative index or one past the end appends. The
// child's _scene is not touched, so it must already match this object's.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child, int index) {
    child->_parent = this;
    if (index < 0 || index > static_cast<int>(_children.size())) {
        index = static_cast<int>(_children.size());
    }
    _children.insert(_children.begin() + index, std::move(child));
    TreeChanged();
}

void SceneObject::TreeChanged() const {
    if (_scene != nullptr) {
        ++_scene->_treeVersion;
    }
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // Same parent: only the order changes, so pose and activity need no work. A null parent does
    // not take this path; an object already at the top level is detached and appended to the roots
    // again.
    if (parent == _parent && parent != nullptr) {
        SetAsLastSibling();
        return;
    }
    // Without this check the subtree would own itself and be cut off from the tree.
    if (parent != nullptr && IsSelfOrAncestor(this, parent)) {
        platform::Log::Error("SetParent: " + Path() +
                             " cannot become a child of itself or its descendant");
        return;
    }
    Scene* targetScene = parent ? parent->_scene : _scene;
    // Both scenes must be the same, so moves between objects of templates pass, their scenes both
    // being null. A template object cannot go to the top level, as it has no scene to hold it.
    if (targetScene != _scene || (_scene == nullptr && parent == nullptr)) {
        platform::Log::Error("SetParent: " + Path() +
                             " cannot move between a template and a scene");
        return;
    }
    RectTransform* rt = rectTransform();
    // Read before Detach, while the old parent still determines the world values.
    const WorldPose pose = WorldPose::Of(rt);

    std::unique_ptr<SceneObject> self = Detach();
    if (!self) {
        platform::Log::Error("SetParent: the root of a template cannot be moved");
        return;
    }
    if (parent != nullptr) {
        parent->Adopt(std::move(self), -1);
    } else {
        _scene->_roots.push_back(std::move(self));
        TreeChanged();
    }
    if (worldPositionStays) {
        pose.RestoreUnder(rt, parent);
    }
    // The new ancestors may be active where the old ones were not, or the reverse.
    Lifecycle::Refresh(this);
}

int SceneObject::GetSiblingIndex() const {
    auto* list = Siblings();
    if (list == nullptr) {
        return 0;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// The index counts positions after the object has been taken out. With A, B, C, D, moving A to 2
// leaves B, C, D and inserts before D, giving B, C, A, D, so A does end at 2. Negative values
// become 0. Ancestors stay the same, so no lifecycle refresh is needed.
void SceneObject::SetSiblingIndex(int index) {
    auto* list = Siblings();
    if (list == nullptr) {
        return;
    }
    const int from = GetSiblingIndex();
    std::unique_ptr<SceneObject> self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    if (index < 0) {
        index = 0;
    }
    if (index > static_cast<int>(list->size())) {
        index = static_cast<int>(list->size());
    }
    list->insert(list->begin() + index, std::move(self));
    TreeChanged();
}

void SceneObject::SetAsLastSibling() {
    // Any index past the end is clamped, so a large number stands for the last place.
    SetSiblingIndex(1 << 30);
}

// Takes one name per turn: "Board/Tiles" looks for "Board" among the children, then "Tiles" among
// that child's. Inactive objects are found too. Among siblings of the same name the first wins,
// and there is no going back to try the next if the rest of the path fails below it. An empty path
// gives null, not this object.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const auto& child : at->_children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

std::string SceneObject::Path() const {
    if (_parent == nullptr) {
        return name;
    }
    return _parent->Path() + "/" + name;
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::Cloner cloner,
                         const ComponentType* type) {
    Component* raw = component.get();
    // Owner, cloner and type are filled in before the refresh, which is handed the component
    // itself. A null cloner marks a type that cannot be copied; CloneTree leaves it out.
    raw->_owner = this;
    raw->_cloner = cloner;
    raw->_type = type;
    _components.push_back(std::move(component));
    TreeChanged();
    Lifecycle::Refresh(raw);
}

// Needs an active RefRemapper, which InstantiateImpl sets up. The copy is returned unattached, and
// its children are linked without Adopt, so the tree version does not move until the finished copy
// is attached. _destroying is not carried over.
std::unique_ptr<SceneObject> SceneObject::CloneTree(Scene* scene) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name, scene));
    copy->_activeSelf = _activeSelf;
    RefRemapper* remapper = RefRemapper::Active();
    // The constructor already made a RectTransform for the copy, so its layout is copied over and
    // the loop below starts at 1.
    copy->rectTransform()->CopyLayoutFrom(*rectTransform());
    remapper->Map(this, copy.get());
    remapper->Map(rectTransform(), copy->rectTransform());
    for (size_t i = 1; i < _components.size(); ++i) {
        const Component& original = *_components[i];
        if (original._cloner == nullptr) {
            platform::Log::Error("Instantiate: a component of " + Path() +
                                 " cannot be copied and is left out");
            continue;
        }
        std::unique_ptr<Component> c = original._cloner(original);
        c->_owner = copy.get();
        c->_cloner = original._cloner;
        c->_type = original._type;
        remapper->Map(&original, c.get());
        copy->_components.push_back(std::move(c));
    }
    for (const auto& child : _children) {
        std::unique_ptr<SceneObject> childCopy = child->CloneTree(scene);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject* SceneObject::InstantiateImpl(const SceneObject* original, SceneObject* parent,
                                          bool worldPositionStays, const Component* component,
                                          Component** componentCopy) {
    if (original == nullptr) {
        return nullptr;
    }
    Scene* scene = parent ? parent->_scene : Scene::Current();
    if (scene == nullptr && parent == nullptr) {
        throw std::logic_error("Instantiate without a parent needs a scene");
    }
    const WorldPose pose = WorldPose::Of(original->rectTransform());

    std::unique_ptr<SceneObject> copy;
    {
        // The remapper lives only for this block. Apply waits until the whole tree is cloned,
        // because a component may refer to an object that is copied later. CopyOf must also be
        // asked before the block ends.
        RefRemapper remapper;
        copy = original->CloneTree(scene);
        remapper.Apply();
        if (component != nullptr) {
            *componentCopy = static_cast<Component*>(remapper.CopyOf(component));
        }
    }
    SceneObject* raw = copy.get();
    if (parent != nullptr) {
        parent->Adopt(std::move(copy), -1);
    } else {
        scene->_roots.push_back(std::move(copy));
        raw->TreeChanged();
    }
    if (worldPositionStays) {
        pose.RestoreUnder(raw->rectTransform(), parent);
    }
    // Comes last, so lifecycle work starts on a copy that is attached, placed and has its Refs
    // redirected.
    Lifecycle::Refresh(raw);
    return raw;
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent,
                         bool worldPositionStays) {
    return SceneObject::InstantiateImpl(original, parent, worldPositionStays, nullptr, nullptr);
}

Component* InstantiateComponent(const Component* originalComponent, SceneObject* parent,
                                bool worldPositionStays) {
    if (originalComponent == nullptr) {
        return nullptr;
    }
    Component* copy = nullptr;
    // The whole object with its subtree is cloned; the remapper then tells which new component
    // matches the given one.
    SceneObject::InstantiateImpl(originalComponent->sceneObject(), parent, worldPositionStays,
                                 originalComponent, &copy);
    return copy;
}

void Destroy(SceneObject* object) {
    if (object == nullptr || object->_destroying) {
        return;
    }
    if (object->_scene == nullptr) {
        if (object->_parent == nullptr) {
            platform::Log::Error("Destroy: the root of a template goes with its template");
            return;
        }
        // A template object is deleted right here with its subtree, so pointers to it are invalid
        // once this returns.
        object->Detach().reset();
        return;
    }
    // The flag keeps the object from being queued twice; it stays in the tree while it waits in
    // the list.
    object->_destroying = true;
    object->_scene->_pendingObjects.emplace_back(object);
}

}  // namespace engine
