// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>
#include <string>
#include <vector>

#include "PuzzleTool.h"

// Drops the program name and hands the remaining arguments and the standard streams to
// PuzzleTool::Run, whose answer becomes the exit status.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return PuzzleTool::Run(args, std::cin, std::cout, std::cerr);
}
