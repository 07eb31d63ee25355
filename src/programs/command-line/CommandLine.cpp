// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/command-line/CommandLine.h"

#include <getopt.h>

#include <cstring>

#ifndef SP_LICENSE_TEXT
#define SP_LICENSE_TEXT ""
#endif

namespace {

// getopt_long's answer for the option at this index of the table; above
// every character a short option can be.
constexpr int FIRST_INDEX = 256;

}  // namespace

bool CommandLine::Parsed::Has(const std::string& name) const {
    for (const auto& option : options) {
        if (option.first == name) {
            return true;
        }
    }
    return false;
}

// Goes through the whole list without stopping early, so a later entry overwrites an earlier one:
// "--seed 1 --seed 2" gives "2". An option that takes no value but was given yields an empty
// string, while one not given yields nullopt.
std::optional<std::string> CommandLine::Parsed::Value(const std::string& name) const {
    std::optional<std::string> value;
    for (const auto& option : options) {
        if (option.first == name) {
            value = option.second;
        }
    }
    return value;
}

// Builds the tables getopt_long wants, then takes one answer at a time and stops at the first
// error. Options read before that error stay in the result, so look at error before using the
// rest. getopt_long keeps its state in globals (optind, optarg, optopt), so two calls must not
// overlap.
CommandLine::Parsed CommandLine::Parse(const std::vector<std::string>& args,
                                       const std::vector<Option>& programOptions) {
    std::vector<Option> table = programOptions;
    // Both go in before the loop below, which stores pointers into the names; the table must not
    // grow after that.
    table.push_back({"help", "", 'h'});
    table.push_back({"version", "", 0});

    std::vector<option> longOptions;
    longOptions.reserve(table.size() + 1);
    // A leading ':' makes a missing value its own answer, told apart from
    // an unknown option.
    std::string shortOptions = ":";
    for (size_t i = 0; i < table.size(); ++i) {
        const bool hasValue = !table[i].value.empty();
        // With a null flag pointer getopt_long returns the last field itself, so the third option
        // of the table answers 256 + 2 = 258.
        longOptions.push_back({table[i].name.c_str(), hasValue ? required_argument : no_argument,
                               nullptr, FIRST_INDEX + static_cast<int>(i)});
        if (table[i].shortName != 0) {
            // A short option 's' with a value adds "s:", one without adds just "s".
            shortOptions += table[i].shortName;
            if (hasValue) {
                shortOptions += ':';
            }
        }
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt_long may reorder its argv: it gets copies.
    std::vector<std::string> copies;
    copies.reserve(args.size() + 1);
    // getopt_long starts reading at argv[1], so something must fill the place of the program's
    // name.
    copies.emplace_back("program");
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& copy : copies) {
        // These point into the strings of copies, which must neither grow nor go away while argv
        // is in use.
        argv.push_back(copy.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copies.size());

    // Turns an answer back into a table index: 258 becomes 2, and 'h' is looked up by its short
    // name. -1 means no entry matches.
    auto indexOf = [&](int answer) -> int {
        if (answer >= FIRST_INDEX) {
            return answer - FIRST_INDEX;
        }
        for (size_t i = 0; i < table.size(); ++i) {
            if (table[i].shortName == answer) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    auto spelled = [&](int index) {
        return table[static_cast<size_t>(index)].shortName != 0 &&
                       std::strncmp(argv[static_cast<size_t>(optind - 1)], "--", 2) != 0
                   ? std::string("-") + table[static_cast<size_t>(index)].shortName
                   : "--" + table[static_cast<size_t>(index)].name;
    };

    Parsed parsed;
    optind = 0;  // starts afresh, whatever parsed before
    opterr = 0;  // the messages are ours
    for (;;) {
        const int answer =
            getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (answer == -1) {
            break;
        }
        if (answer == ':') {
            // For a missing value optopt holds what the option would have answered, long or short,
            // so indexOf can read it.
            const int index = indexOf(optopt);
            parsed.error = index < 0 ? "an option needs a value"
                                     : "option '" + spelled(index) + "' needs " +
                                           table[static_cast<size_t>(index)].value;
            return parsed;
        }
        if (answer == '?') {
            // optopt is 0 for an unknown long option, whose text is then taken from argv;
            // "--bogus=3" is reported as "--bogus".
            const std::string given = optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                                                  : argv[static_cast<size_t>(optind - 1)];
            parsed.error = "unknown option '" + given.substr(0, given.find('=')) + "'";
            return parsed;
        }
        const int index = indexOf(answer);
        if (index < 0) {
            parsed.error = "unknown option";
            return parsed;
        }
        const Option& found = table[static_cast<size_t>(index)];
        const std::string value = optarg != nullptr ? optarg : "";
        if (!found.value.empty() && value.empty()) {
            // "--store=" is as good as no value at all.
            parsed.error = "option '" + spelled(index) + "' needs " + found.value;
            return parsed;
        }
        // These two only set their flags and are not added to options, so Has("help") stays false.
        // Reading goes on, and a later mistake is still reported.
        if (found.name == "help") {
            parsed.help = true;
        } else if (found.name == "version") {
            parsed.version = true;
        } else {
            parsed.options.emplace_back(found.name, value);
        }
    }
    // By now getopt_long has moved the operands behind the options, in their own order, and optind
    // is the first of them.
    for (int i = optind; i < argc; ++i) {
        parsed.operands.emplace_back(argv[static_cast<size_t>(i)]);
    }
    return parsed;
}

std::string CommandLine::VersionText(const std::string& program) {
    const std::string licence = SP_LICENSE_TEXT;
    return program + " " + SP_VERSION + "\n" + (licence.empty() ? "" : licence + "\n");
}
