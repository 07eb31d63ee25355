// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "backend/web/WebPreferenceStore.h"
#include "platform/BackupTransfer.h"

namespace engine::web {

// Backups in the browser: a download of the document, a file picker to
// take one in, and a reload of the page to start from the store restored.
class WebBackupTransfer final : public platform::BackupTransfer {
  public:
    explicit WebBackupTransfer(WebPreferenceStore& store) : _store(store) {}

    Values Snapshot() const override;
    void Offer(std::string_view fileName, std::string_view text) override;
    void Pick(std::function<void(std::string)> picked) override;
    bool Replace(const Values& values) override;
    void Restart() override;

  private:
    WebPreferenceStore& _store;
};

}  // namespace engine::web
