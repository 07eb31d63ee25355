// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The command line of every program, read the same way (getopt_long, which
// the browser build's C library has too): "--opt value" and "--opt=value",
// "--" ends the options, "-h"/"--help" and "--version" everywhere. What is
// not an option (commands, files) is kept in order as an operand.
class CommandLine {
  public:
    struct Option {
        std::string name;  // without the dashes: "seed"
        // What the value is, for the message when it is missing ("a
        // number"); empty for an option without a value.
        std::string value;
        char shortName = 0;
    };

    struct Parsed {
        // The options in the order given; an option given twice is there twice.
        std::vector<std::pair<std::string, std::string>> options;
        std::vector<std::string> operands;
        bool help = false;
        bool version = false;
        // Why the command line is refused ("unknown option '--bogus'",
        // "option '--seed' needs a number"); empty when it is not.
        std::string error;

        bool Has(const std::string& name) const;
        // The last value given to the option.
        std::optional<std::string> Value(const std::string& name) const;
    };

    CommandLine() = delete;

    static Parsed Parse(const std::vector<std::string>& args, const std::vector<Option>& options);

    // What --version prints: the program, its version and its licence.
    static std::string VersionText(const std::string& program);
};
