#include "platform/PreferenceStore.h"

namespace platform {

// Current() and Use are in CurrentPreferenceStore.cpp.

PreferenceStore::Transaction::Transaction() : _store(Current()) {
    _store.BeginTransaction();
}

PreferenceStore::Transaction::~Transaction() {
    _store.EndTransaction();
}

}  // namespace platform
