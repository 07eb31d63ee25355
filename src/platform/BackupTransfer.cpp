/*
 * Holds the one installed transfer as a plain pointer; Install neither owns nor deletes it.
 */
#include "platform/BackupTransfer.h"

namespace platform {

namespace {

BackupTransfer* g_current = nullptr;

}  // namespace

BackupTransfer* BackupTransfer::Current() {
    return g_current;
}

void BackupTransfer::Install(BackupTransfer* transfer) {
    g_current = transfer;
}

}  // namespace platform
