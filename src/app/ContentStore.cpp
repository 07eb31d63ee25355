/*
 * Withdraws the published pointer on destruction, unless another store has replaced it.
 */
#include "app/ContentStore.h"

ContentStore* ContentStore::store = nullptr;

ContentStore::~ContentStore() {
    if (store == this) {
        store = nullptr;
    }
}
