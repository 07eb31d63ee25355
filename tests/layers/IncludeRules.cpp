// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Splits at any run of whitespace. An empty or blank text gives no words, which Parse uses to
// recognise lines to skip.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The header of a line `#include "path"` (spaces allowed around the
// hash), or "" for any other line.
std::string QuotedInclude(const std::string& line) {
    // Each search may run off the end of the line and give npos, which is tested before the
    // character is read. An include in angle brackets fails the quote test, so it yields "".
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return {};
    }
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
        return {};
    }
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') {
        return {};
    }
    const size_t end = line.find('"', at + 1);
    // Text after the closing quote is ignored: `#include "a/B.h" // why` gives a/B.h. Without a
    // closing quote the result is "".
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

// The .h and .cpp files under root, in order.
std::vector<fs::path> SourceFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            files.push_back(entry.path());
        }
    }
    // The directory iterator promises no order, so sorting is what keeps the list of violations
    // the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

struct Include {
    int line;
    std::string path;  // relative to root
};

// The quoted includes of a file that name a file under root. Includes are
// written from src/; one that names no file there is a sibling of the
// includer or a system header.
std::vector<Include> IncludesUnder(const fs::path& root, const fs::path& file) {
    std::vector<Include> includes;
    std::ifstream in(file);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted for every line, not just includes, so that the number matches the one an editor
        // shows.
        ++number;
        const std::string included = QuotedInclude(line);
        if (!included.empty() && fs::exists(root / included)) {
            includes.push_back({number, included});
        }
    }
    return includes;
}

// Gives a header and its .cpp the same name, so "toppings/Toppings.h" and "toppings/Toppings.cpp"
// become one node of the graph. The generic form uses forward slashes on every platform, which the
// prefix test in Within needs.
std::string UnitOf(const std::string& path) {
    return fs::path(path).replace_extension().generic_string();
}

// The added slash keeps "ui" from matching "uikit/A". Searching backwards from position 0 can
// match only at the start of the path.
bool Within(const std::string& path, const std::string& folder) {
    return path.rfind(folder + "/", 0) == 0;
}

// Tarjan's strongly connected components of the unit graph.
class Components {
  public:
    // Keeps a reference to the map, not a copy, so the map must outlive this object.
    explicit Components(const std::map<std::string, std::set<std::string>>& edges)
        : _edges(edges) {}

    // One visit reaches only what its unit depends on, so every unit not yet indexed starts
    // another. Groups share no members and are sorted inside, so this sort orders them by first
    // member.
    std::vector<std::vector<std::string>> Find() {
        for (const auto& [unit, targets] : _edges) {
            if (_index.count(unit) == 0) {
                Visit(unit);
            }
        }
        std::sort(_groups.begin(), _groups.end());
        return _groups;
    }

  private:
    // _index is the order of discovery and _low the smallest index known to be reachable within
    // the open group. For A -> B -> C -> A the indexes are 0, 1 and 2; C sees A on the stack and
    // gets low 0, which passes back through B to A. A's low equals its index, so A closes the
    // group and pops all three.
    void Visit(const std::string& unit) {
        _index[unit] = _low[unit] = _next++;
        _stack.push_back(unit);
        _onStack.insert(unit);
        // A target may have no entry of its own, such as an included file that is neither .h nor
        // .cpp. It then counts as a unit without dependencies.
        if (auto it = _edges.find(unit); it != _edges.end()) {
            for (const std::string& target : it->second) {
                if (_index.count(target) == 0) {
                    Visit(target);
                    _low[unit] = std::min(_low[unit], _low[target]);
                } else if (_onStack.count(target) != 0) {
                    // A target that is indexed but off the stack belongs to a group already
                    // closed. It cannot lead back here, so it must not lower this value.
                    _low[unit] = std::min(_low[unit], _index[target]);
                }
            }
        }
        // This unit reaches an earlier one, so it stays on the stack for the unit that closes the
        // group to collect.
        if (_low[unit] != _index[unit]) {
            return;
        }
        std::vector<std::string> group;
        std::string member;
        do {
            member = _stack.back();
            _stack.pop_back();
            _onStack.erase(member);
            group.push_back(member);
        } while (member != unit);
        // A unit alone is no circle: its .cpp including its own header is
        // left out of the edges.
        if (group.size() > 1) {
            std::sort(group.begin(), group.end());
            _groups.push_back(std::move(group));
        }
    }

    const std::map<std::string, std::set<std::string>>& _edges;
    std::map<std::string, int> _index, _low;
    std::vector<std::string> _stack;
    std::set<std::string> _onStack;
    std::vector<std::vector<std::string>> _groups;
    int _next = 0;
};

}  // namespace

// Reads lines of the form "folder: lower folders" and checks them as they come, then expands the
// direct lower layers into everything each layer can reach.
IncludeRules IncludeRules::Parse(const std::string& text) {
    std::map<std::string, std::vector<std::string>> direct;
    std::vector<std::string> cyclesAllowedIn;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Drops a comment. Without a hash, find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        if (Words(line).empty()) {
            continue;
        }
        const size_t colon = line.find(':');
        // A line without a colon gets an empty left side and fails the size check below, so every
        // later use of colon + 1 has a real colon.
        const std::vector<std::string> left =
            colon == std::string::npos ? std::vector<std::string>{} : Words(line.substr(0, colon));
        // Has to be tested before the one-word check, which would reject these three words.
        // Several such lines add up.
        if (left == std::vector<std::string>{"cycles", "allowed", "in"}) {
            for (const std::string& folder : Words(line.substr(colon + 1))) {
                cyclesAllowedIn.push_back(folder);
            }
            continue;
        }
        if (left.size() != 1) {
            throw std::runtime_error("LAYERS line " + std::to_string(number) +
                                     ": expected 'folder: folders it builds on'");
        }
        if (direct.count(left[0]) != 0) {
            throw std::runtime_error("LAYERS line " + std::to_string(number) + ": " + left[0] +
                                     " is named twice");
        }
        // The folder itself is not stored until its lower layers have passed, so "core: core" is
        // rejected as well.
        for (const std::string& lower : Words(line.substr(colon + 1))) {
            if (direct.count(lower) == 0) {
                // Lower layers come first, which also rules out cycles.
                throw std::runtime_error("LAYERS line " + std::to_string(number) + ": " + lower +
                                         " is not named above " + left[0]);
            }
        }
        direct[left[0]] = Words(line.substr(colon + 1));
    }
    IncludeRules rules;
    rules._cyclesAllowedIn = cyclesAllowedIn;
    // Each layer's reach is itself, its direct lower layers and their reach.
    for (const auto& [layer, lowers] : direct) {
        rules._reach[layer].insert(layer);
    }
    // The map runs in name order, not file order, so one pass may not be enough. With "core:",
    // "engine: core" and "app: engine", app comes first and picks up just engine; it gains core in
    // the second pass, and the third changes nothing. Sets only grow and hold no more than all the
    // layers, so the loop ends.
    bool grew = true;
    while (grew) {
        grew = false;
        for (const auto& [layer, lowers] : direct) {
            auto& reach = rules._reach[layer];
            const size_t before = reach.size();
            for (const std::string& lower : lowers) {
                // The two sets are always different, as a set's insert requires, because a layer
                // naming itself was rejected above.
                reach.insert(rules._reach[lower].begin(), rules._reach[lower].end());
            }
            grew = grew || reach.size() != before;
        }
    }
    return rules;
}

// The longest matching folder wins, so nested layers work: with rules for "engine" and
// "engine/ui", the file "engine/ui/Text.h" belongs to "engine/ui".
std::string IncludeRules::LayerOf(const std::string& path) const {
    std::string best;
    for (const auto& [layer, reach] : _reach) {
        if (path.rfind(layer + "/", 0) == 0 && layer.size() > best.size()) {
            best = layer;
        }
    }
    return best;
}

// A layer is in its own reach, so includes within one layer pass. A layer without a rule may
// include nothing.
bool IncludeRules::Allows(const std::string& from, const std::string& to) const {
    auto it = _reach.find(from);
    return it != _reach.end() && it->second.count(to) != 0;
}

// Judges each include by the layers of its two ends. The includer's layer is tested first, so a
// file outside every rule gets that reason whatever it includes.
std::vector<IncludeRules::Violation> IncludeRules::Check(const fs::path& root) const {
    std::vector<Violation> violations;
    for (const fs::path& file : SourceFiles(root)) {
        const std::string relative = fs::relative(file, root).generic_string();
        const std::string from = LayerOf(relative);
        for (const Include& include : IncludesUnder(root, file)) {
            const std::string to = LayerOf(include.path);
            if (from.empty()) {
                violations.push_back(
                    {relative, include.line, include.path, "its folder has no rule"});
            } else if (to.empty()) {
                violations.push_back(
                    {relative, include.line, include.path, "no layer may include it"});
            } else if (!Allows(from, to)) {
                std::string why = from;
                why += " does not build on ";
                why += to;
                violations.push_back({relative, include.line, include.path, why});
            }
        }
    }
    return violations;
}

bool IncludeRules::Exempt(const std::string& unit) const {
    return std::any_of(_cyclesAllowedIn.begin(), _cyclesAllowedIn.end(),
                       [&](const std::string& folder) { return Within(unit, folder); });
}

// Merges the includes of a header and its .cpp into one set of edges. Exempt units are dropped
// both as source and as target, which breaks any circle that runs through them.
std::vector<std::vector<std::string>> IncludeRules::Cycles(const fs::path& root) const {
    std::map<std::string, std::set<std::string>> edges;
    for (const fs::path& file : SourceFiles(root)) {
        const std::string from = UnitOf(fs::relative(file, root).generic_string());
        if (Exempt(from)) {
            continue;
        }
        // Creates the entry even if no edge follows, so each unit that is not exempt is in the
        // graph.
        edges[from];
        for (const Include& include : IncludesUnder(root, file)) {
            const std::string to = UnitOf(include.path);
            if (to != from && !Exempt(to)) {
                edges[from].insert(to);
            }
        }
    }
    return Components(edges).Find();
}
