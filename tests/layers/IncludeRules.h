// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The layer rules of src/LAYERS and the checks of every #include against
// them: the direction of the layers, and no units that depend on each other
// in a circle.
class IncludeRules {
  public:
    // Throws std::runtime_error, naming the line, for a malformed rule file.
    static IncludeRules Parse(const std::string& text);

    // The folder of the rules that holds path (relative to src/), or "" when
    // none does.
    std::string LayerOf(const std::string& path) const;
    // Whether a file of layer `from` may include a header of layer `to`.
    bool Allows(const std::string& from, const std::string& to) const;

    struct Violation {
        std::string file;  // relative to src/
        int line;
        std::string included;
        std::string why;
    };
    // Every quoted #include of the .h and .cpp files under root (the src/
    // folder) that the rules forbid. Includes that name no file under root
    // (system headers written with quotes) are left alone.
    std::vector<Violation> Check(const std::filesystem::path& root) const;

    // A unit is a header and its .cpp, named by their path without the
    // extension ("toppings/Toppings"); unit A depends on unit B when either
    // file of A includes B's header. Every group of units under root that
    // depend on each other in a circle (a strongly connected group), each
    // group's members in order and the groups by their first member.
    // The units of the folders of the rules' "cycles allowed in" line are
    // left out, and so is every circle that passes through one of them.
    std::vector<std::vector<std::string>> Cycles(const std::filesystem::path& root) const;

  private:
    bool Exempt(const std::string& unit) const;

    std::map<std::string, std::set<std::string>> _reach;  // layer -> what it may include
    std::vector<std::string> _cyclesAllowedIn;            // folders whose units may form circles
};
