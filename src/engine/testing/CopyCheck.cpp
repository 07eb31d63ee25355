// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/testing/CopyCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <typeinfo>

namespace engine {

namespace {

// The bytes one scene object or component takes, from its most derived
// start.
struct Extent {
    const unsigned char* start = nullptr;
    uintptr_t begin = 0;
    size_t size = 0;
    std::string what;

    Extent(const void* at, size_t bytes, std::string name)
        : start(static_cast<const unsigned char*>(at)),
          begin(reinterpret_cast<uintptr_t>(at)),
          size(bytes),
          what(std::move(name)) {}

    uintptr_t WordAt(size_t offset) const {
        uintptr_t word = 0;
        std::memcpy(&word, start + offset, sizeof word);
        return word;
    }
};

Extent ExtentOf(const SceneObject* o) {
    return {o, sizeof(SceneObject), o->Path()};
}

Extent ExtentOf(const Component* c, size_t index) {
    const ComponentType* type = c->componentType();
    const auto* start = dynamic_cast<const void*>(c);
    return {start, type ? type->size() : sizeof(Component),
            c->sceneObject()->Path() + " component " + std::to_string(index) + " (" +
                typeid(*c).name() + ")"};
}

template <class F>
void EachExtent(const SceneObject* o, F visit) {
    visit(ExtentOf(o));
    for (size_t i = 0; i < o->components().size(); ++i) {
        visit(ExtentOf(o->components()[i].get(), i));
    }
    for (const auto& child : o->children()) {
        EachExtent(child.get(), visit);
    }
}

// Calls visit(copyExtent, originalExtent) for each copied object and
// component. A component Instantiate could not copy is missing from the
// copy, so components pair up by type, in order.
template <class F>
void EachPair(const SceneObject* original, const SceneObject* copy, F visit) {
    visit(ExtentOf(copy), ExtentOf(original));
    const auto& from = original->components();
    const auto& to = copy->components();
    size_t j = 0;
    for (size_t i = 0; i < to.size(); ++i) {
        const Component& copied = *to[i];
        const std::type_info& type = typeid(copied);
        auto typeAt = [&](size_t k) -> const std::type_info& {
            const Component& c = *from[k];
            return typeid(c);
        };
        while (j < from.size() && typeAt(j) != type) {
            ++j;
        }
        if (j == from.size()) {
            return;
        }
        visit(ExtentOf(to[i].get(), i), ExtentOf(from[j].get(), j));
        ++j;
    }
    for (size_t i = 0; i < copy->childCount() && i < original->childCount(); ++i) {
        EachPair(original->GetChild(i), copy->GetChild(i), visit);
    }
}

}  // namespace

std::vector<std::string> PointersIntoOriginal(const SceneObject* original,
                                              const SceneObject* copy) {
    std::vector<Extent> inOriginal;
    EachExtent(original, [&](Extent e) { inOriginal.push_back(std::move(e)); });
    std::sort(inOriginal.begin(), inOriginal.end(),
              [](const Extent& a, const Extent& b) { return a.begin < b.begin; });
    auto owner = [&](uintptr_t address) -> const Extent* {
        auto it = std::upper_bound(inOriginal.begin(), inOriginal.end(), address,
                                   [](uintptr_t a, const Extent& e) { return a < e.begin; });
        if (it == inOriginal.begin()) {
            return nullptr;
        }
        --it;
        return address < it->begin + it->size ? &*it : nullptr;
    };

    std::vector<std::string> found;
    EachPair(original, copy, [&](const Extent& to, const Extent& from) {
        for (size_t offset = 0; offset + sizeof(uintptr_t) <= to.size;
             offset += alignof(uintptr_t)) {
            // A copied pointer holds the same address as the original's, at
            // the same place; leftover bytes (the unused end of a short
            // string, padding) rarely do, so they are not mistaken for one.
            const uintptr_t word = to.WordAt(offset);
            if (word != from.WordAt(offset)) {
                continue;
            }
            if (const Extent* target = owner(word)) {
                found.push_back(to.what + " at byte " + std::to_string(offset) + " points into " +
                                target->what);
            }
        }
    });
    return found;
}

}  // namespace engine
