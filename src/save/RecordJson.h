#pragma once

#include <cstddef>
#include <string>

#include "save/NrbfGraph.h"

// Any record graph as readable JSON, for the save inspector: class objects
// as objects with their member names as stored, lists as arrays of their
// items, dictionaries as objects keyed by their keys, multi-dimensional
// arrays as nested arrays with the first index outermost. Throws FormatError
// for a graph that cannot be shown: cycles, nesting too deep, or more text
// than the input's size justifies.
class RecordJson {
  public:
    static std::string Render(const nrbf::Graph& graph, size_t inputSize);
};
