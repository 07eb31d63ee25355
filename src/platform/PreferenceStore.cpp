/*
 * Keeps the process's current store in one pointer, which Use swaps and restores, with an
 * in-memory store as fallback.
 */
#include "platform/PreferenceStore.h"

#include "platform/MemoryPreferenceStore.h"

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

// Binds the store now, so a later Use cannot redirect the matching EndTransaction().
PreferenceStore::Transaction::Transaction() : _store(Current()) {
    _store.BeginTransaction();
}

PreferenceStore::Transaction::~Transaction() {
    _store.EndTransaction();
}

}  // namespace platform
