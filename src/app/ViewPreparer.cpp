// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ViewPreparer.h"

#include <chrono>

#include "engine/core/Scene.h"
#include "engine/render/DrawPreparer.h"
#include "engine/ui/RectTransform.h"

namespace {

void ListParts(engine::SceneObject* object, std::vector<engine::Ref<engine::SceneObject>>& out) {
    if (!object->activeSelf()) {
        return;  // not drawn when the view shows either
    }
    out.emplace_back(object);
    for (const auto& child : object->children()) {
        ListParts(child.get(), out);
    }
}

}  // namespace

ViewPreparer::~ViewPreparer() {
    Stop();
}

void ViewPreparer::Start(const engine::Template& viewTemplate, engine::SceneObject& container,
                         const Fill& fill) {
    Stop();
    // Inactive before anything is copied into it: nothing in the copy
    // wakes, so it binds no services and starts nothing.
    engine::SceneObject* holder = engine::SceneObject::Create("Preparing", &container);
    holder->SetActive(false);
    engine::RectTransform* rect = holder->rectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    engine::SceneObject* copy = engine::Instantiate(viewTemplate.root(), holder, false);
    // Named apart, so that no path or name meant for the view finds it.
    copy->name = "Preparing " + copy->name;
    if (fill) {
        fill(*copy);
    }
    _holder = holder;
    _parts.clear();
    ListParts(copy, _parts);
    _next = 0;
}

void ViewPreparer::Step() {
    if (!_holder) {
        return;
    }
    engine::Scene* scene = _holder->scene();
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> budget(BUDGET_SECONDS);
    while (_next < _parts.size() && std::chrono::steady_clock::now() - start < budget) {
        if (engine::SceneObject* part = _parts[_next++].get();
            part != nullptr && scene != nullptr) {
            // Fitting a text to its box measures it: that is much of the work.
            engine::PrepareDraw(scene->BuildDrawListOf(*part));
        }
    }
    if (_next >= _parts.size()) {
        Stop();
    }
}

void ViewPreparer::Stop() {
    if (engine::SceneObject* holder = _holder.get()) {
        engine::Destroy(holder);
    }
    _holder.reset();
    _parts.clear();
    _next = 0;
}
