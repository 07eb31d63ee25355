// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clipboard.h"

namespace engine::sdl {

// The desktop's clipboard through SDL: read at once, answered at once.
class SdlClipboard final : public platform::Clipboard {
  public:
    void ReadText(std::function<void(std::string)> done) override;
};

}  // namespace engine::sdl
