// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// PreferenceStore::Current and PreferenceStore::Use: which store the process
// uses. Apart from PreferenceStore.cpp because the fallback is an in-memory
// store, a kind of PreferenceStore: the base class's own file including it
// would tie the two into a circle.
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

namespace platform {

namespace {

PreferenceStore* g_current = nullptr;

}  // namespace

PreferenceStore& PreferenceStore::Current() {
    if (g_current != nullptr) {
        return *g_current;
    }
    static MemoryPreferenceStore fallback;
    return fallback;
}

PreferenceStore::Use::Use(PreferenceStore& store) : _outer(g_current) {
    g_current = &store;
}

PreferenceStore::Use::~Use() {
    g_current = _outer;
}

}  // namespace platform
