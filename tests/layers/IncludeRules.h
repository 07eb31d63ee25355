#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The layer rules of src/LAYERS and the check of every #include against them.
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

  private:
    std::map<std::string, std::set<std::string>> _reach;  // layer -> what it may include
};
