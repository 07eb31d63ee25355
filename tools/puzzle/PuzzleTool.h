// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The command line of sudoku-pizzeria-puzzle: "generate" prints new puzzles
// of a mode, "solve" answers puzzles read one per line. Answers the exit
// status: 0 when all went well, 2 for a usage error or a malformed line.
class PuzzleTool {
  public:
    PuzzleTool() = delete;

    static int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);
};
