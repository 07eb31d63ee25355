/*
 * Holds the store's defaulted destructor, defined here out of line.
 */
#include "app/ContentStore.h"

ContentStore::~ContentStore() = default;
