// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>

#include "save/FormatError.h"

// The memory that reading one stored record may take: everything the
// readers keep (the object graph with its names and values, the decoded
// model, the inspector's JSON) is charged here, so that hostile bytes cannot
// expand into more memory than their size justifies. One budget follows a
// record through every stage that reads it.
class MemoryBudget {
  public:
    // Ample for any record the game writes (a few kilobytes that take some
    // hundred kilobytes once read), and proportional to the input beyond
    // that, with a ceiling that no input can raise.
    static constexpr size_t BASE = size_t{1} << 20;
    static constexpr size_t PER_INPUT_BYTE = 32;
    static constexpr size_t CEILING = size_t{96} << 20;

    static MemoryBudget ForInput(size_t inputSize) {
        size_t scaled = inputSize > (CEILING - BASE) / PER_INPUT_BYTE
                            ? CEILING
                            : BASE + inputSize * PER_INPUT_BYTE;
        return MemoryBudget(std::min(scaled, CEILING));
    }

    explicit MemoryBudget(size_t bytes) : _left(bytes) {}

    // False, charging nothing, when the bytes are not left.
    bool TrySpend(size_t bytes) {
        if (bytes > _left) {
            return false;
        }
        _left -= bytes;
        return true;
    }
    // Throws FormatError with `what` when the bytes are not left.
    void Spend(size_t bytes, const char* what) {
        if (!TrySpend(bytes)) {
            throw FormatError(what);
        }
    }
    // Gives back what was charged for memory that has been freed again.
    void Release(size_t bytes) { _left += bytes; }

    size_t Left() const { return _left; }

  private:
    size_t _left;
};
