// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PreferenceStore.h"

namespace platform {

// Current() and Use are in CurrentPreferenceStore.cpp.

PreferenceStore::Transaction::Transaction() : Transaction(Current()) {}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : _store(store) {
    _store.BeginTransaction();
}

PreferenceStore::Transaction::~Transaction() {
    _store.EndTransaction();
}

}  // namespace platform
