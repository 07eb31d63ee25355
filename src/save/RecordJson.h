// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "save/MemoryBudget.h"
#include "save/NrbfGraph.h"

// Any record graph as readable JSON, for the save inspector: class objects
// as objects with their member names as stored, lists as arrays of their
// items, dictionaries as objects keyed by their keys, multi-dimensional
// arrays as nested arrays with the first index outermost, strings as
// strings. Throws FormatError for a graph that cannot be shown: cycles,
// nesting too deep, or more text than the record's budget allows (the
// budget the graph was read with, so that graph and text share it).
class RecordJson {
  public:
    static std::string Render(const nrbf::Graph& graph, MemoryBudget& budget);
    // With a budget of its own for an input of that size.
    static std::string Render(const nrbf::Graph& graph, size_t inputSize);

    // A JSON string: quotes, backslashes and every control character
    // escaped, bytes that are not UTF-8 as U+FFFD.
    static std::string Quote(std::string_view text);
};
