/*
 * Reads the layer rules and checks a source tree's quoted includes against them. Parse turns lines
 * of the form "folder: lower folders" into a map from each layer to everything it may include,
 * direct or indirect. Check walks the tree, uses LayerOf to place both the including file and the
 * included one, and asks Allows about the pair. After Parse the rules are only read, so one object
 * can check several trees.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Splits on runs of whitespace. Blank text gives an empty list, which Parse uses to recognise
// lines to skip.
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
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') {
        return {};
    }
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) {
        return {};
    }
    // Only a quote may follow the word, apart from blanks, so `#include <vector>` and
    // `#include_next "x"` both fall out here.
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || line[at] != '"') {
        return {};
    }
    const size_t end = line.find('"', at + 1);
    // Without a closing quote the line counts as no include.
    return end == std::string::npos ? std::string() : line.substr(at + 1, end - at - 1);
}

}  // namespace

// Works in two passes: first it reads the direct rules and validates them line by line, then it
// widens each layer's set until it covers the indirect layers too.
IncludeRules IncludeRules::Parse(const std::string& text) {
    std::map<std::string, std::vector<std::string>> direct;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Cuts off a comment. Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        if (Words(line).empty()) {
            continue;
        }
        const size_t colon = line.find(':');
        // A missing colon gives an empty list, so it fails the same size check as an empty or
        // two-word name before the colon.
        const std::vector<std::string> left =
            colon == std::string::npos ? std::vector<std::string>{} : Words(line.substr(0, colon));
        if (left.size() != 1) {
            throw std::runtime_error("LAYERS line " + std::to_string(number) +
                                     ": expected 'folder: folders it builds on'");
        }
        if (direct.count(left[0]) != 0) {
            throw std::runtime_error("LAYERS line " + std::to_string(number) + ": " + left[0] +
                                     " is named twice");
        }
        // The layer itself is entered only after this loop, so a rule such as "save: save" is
        // refused as well.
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
    // Each layer's reach is itself, its direct lower layers and their reach.
    for (const auto& [layer, lowers] : direct) {
        rules._reach[layer].insert(layer);
    }
    // Repeats until a pass adds nothing. One pass may not do, because the map is sorted by name
    // and not by file order: with "z:", "m: z" and "a: m", the first pass handles a before m has
    // gained z, and the second brings z to a. Sets only grow and the names are finite, so the loop
    // ends.
    bool grew = true;
    while (grew) {
        grew = false;
        for (const auto& [layer, lowers] : direct) {
            auto& reach = rules._reach[layer];
            const size_t before = reach.size();
            for (const std::string& lower : lowers) {
                reach.insert(rules._reach[lower].begin(), rules._reach[lower].end());
            }
            grew = grew || reach.size() != before;
        }
    }
    return rules;
}

// The longest matching folder wins, so a nested layer takes its files from the one around it. The
// added slash stops "engine" from claiming "enginex/A.h".
std::string IncludeRules::LayerOf(const std::string& path) const {
    std::string best;
    for (const auto& [layer, reach] : _reach) {
        if (path.rfind(layer + "/", 0) == 0 && layer.size() > best.size()) {
            best = layer;
        }
    }
    return best;
}

// An unknown `from` is allowed nothing. The rule runs one way: `to` must be in the reach of
// `from`.
bool IncludeRules::Allows(const std::string& from, const std::string& to) const {
    auto it = _reach.find(from);
    return it != _reach.end() && it->second.count(to) != 0;
}

std::vector<IncludeRules::Violation> IncludeRules::Check(const fs::path& root) const {
    std::vector<Violation> violations;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes the report the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Forward slashes on every platform, as LayerOf compares against names ending in "/".
        const std::string relative = fs::relative(file, root).generic_string();
        const std::string from = LayerOf(relative);
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string included = QuotedInclude(line);
            if (included.empty()) {
                continue;
            }
            // Includes are written from src/; one that names no file there is
            // a sibling of the includer or a system header.
            if (!fs::exists(root / included)) {
                continue;
            }
            const std::string to = LayerOf(included);
            // The includer is judged first: a file outside every layer is reported for any include
            // that exists under root, whatever its target.
            if (from.empty()) {
                violations.push_back({relative, number, included, "its folder has no rule"});
            } else if (to.empty()) {
                violations.push_back({relative, number, included, "no layer may include it"});
            } else if (!Allows(from, to)) {
                violations.push_back(
                    {relative, number, included, from + " does not build on " + to});
            }
        }
    }
    return violations;
}
