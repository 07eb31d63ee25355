// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "save/NrbfGraph.h"

namespace nrbf {

// Writes a graph as one MS-NRBF stream the way .NET's BinaryFormatter lays
// it out: the header, then the root and every object it reaches in the order
// they are first referred to (breadth first), each once under its object id;
// one library record, written before the first class that needs it; the
// member names and types of a class once, later objects of the same class as
// ClassWithId; value types in place; null runs in arrays; the end record.
class NrbfWriter {
  public:
    // Throws FormatError when a member's value does not fit its declared type.
    static std::vector<uint8_t> Write(const Graph& graph, std::string_view libraryName);
};

}  // namespace nrbf
