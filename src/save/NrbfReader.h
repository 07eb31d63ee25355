// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

#include "save/MemoryBudget.h"
#include "save/NrbfGraph.h"

namespace nrbf {

// Reads one MS-NRBF stream into a graph. Library names are read and ignored.
// Built for untrusted bytes: truncated, malformed or hostile input (huge
// lengths, deep nesting, dangling or duplicate ids, unknown records, strings
// that are not UTF-8) throws FormatError with the offset, and nothing is
// allocated beyond what the input's size justifies. The graph may still hold cycles; its users
// guard against them. What the graph keeps is charged to the budget, which later stages of reading
// the same record go on spending from.
class NrbfReader {
  public:
    static Graph Read(std::span<const uint8_t> bytes);
    static Graph Read(std::span<const uint8_t> bytes, MemoryBudget& budget);

    // How deeply records may nest in place inside one another.
    static constexpr int MAX_DEPTH = 32;
};

}  // namespace nrbf
