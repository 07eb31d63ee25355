// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/RefRemapper.h"

namespace engine {

namespace {
// Keeps a chain of remappers, linked through _outer, whose innermost one is active and collects
// handle addresses while Map pairs original tokens with those of their copies.
RefRemapper* g_active = nullptr;
}

RefRemapper::RefRemapper() : _outer(g_active) {
    g_active = this;
}

RefRemapper::~RefRemapper() {
    // After Apply the outer one is already active, so nothing is left to restore.
    if (g_active == this) {
        g_active = _outer;
    }
}

RefRemapper* RefRemapper::Active() {
    return g_active;
}

void RefRemapper::Map(const Object* original, const Object* copy) {
    _map[original->token().get()] = copy->token();
}

Object* RefRemapper::CopyOf(const Object* original) const {
    auto it = _map.find(original->token().get());
    return it == _map.end() ? nullptr : it->second->target;
}

void RefRemapper::Apply() {
    g_active = _outer;  // the reassignments below must not register again
    for (RefBase* ref : _refs) {
        if (!ref->_token) {
            continue;
        }
        auto it = _map.find(ref->_token.get());
        // A handle to something outside the copied hierarchy has no entry and keeps its original
        // target.
        if (it != _map.end()) {
            ref->_token = it->second;
        }
    }
    _refs.clear();
}

}  // namespace engine
