// sudoku-pizzeria-save: shows what a Sudoku Pizzeria store holds, for players
// and support. It only ever reads the store.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "SaveInspector.h"
#include "app/Identity.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StoreLocation.h"
#include "puzzle/Modes.h"
#include "save/FormatError.h"

namespace {

constexpr const char* USAGE =
    "Usage: sudoku-pizzeria-save dump [--store PATH]\n"
    "       sudoku-pizzeria-save decode < RECORD\n"
    "       sudoku-pizzeria-save --help | --version\n"
    "\n"
    "  dump     list every key of the store with its value; the records \"board\"\n"
    "           and \"highscore\" are decoded into JSON\n"
    "  decode   decode one Base64 record read from standard input into JSON\n"
    "\n"
    "The store is the file given by --store, else by the environment variable\n"
    "SUDOKU_PIZZERIA_STORE, else $XDG_DATA_HOME/sudoku-pizzeria/preferences.sqlite3\n"
    "(~/.local/share/sudoku-pizzeria/ when XDG_DATA_HOME is unset). It is never\n"
    "written. Exit status: 0 on success, 2 for bad usage or unreadable input.\n";

int Fail(const std::string& message) {
    std::cerr << "sudoku-pizzeria-save: " << message << "\n";
    return 2;
}

int Dump(const std::string& path) {
    std::string error;
    auto values = platform::SqlitePreferenceStore::ReadOnly(path, error);
    if (!values) {
        return Fail(error);
    }
    std::cout << "# store " << path << "\n";
    return SaveInspector::Dump(*values, std::cout, std::cerr) ? 0 : 2;
}

// Far above any record the game writes (a few kilobytes), and small enough
// that reading it can never take much memory.
constexpr size_t MAX_RECORD_TEXT = size_t{4} << 20;

int Decode() {
    std::string text;
    char chunk[65536];
    while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(std::cin.gcount()));
        if (text.size() > MAX_RECORD_TEXT) {
            return Fail("standard input holds more than " + std::to_string(MAX_RECORD_TEXT >> 20) +
                        " MiB; a record is never that long");
        }
    }
    // A pasted record usually ends with a line break.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    try {
        std::cout << SaveInspector::Decode(text) << "\n";
        return 0;
    } catch (const FormatError& error) {
        return Fail(error.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<std::string> store;
    try {
        store = platform::StoreLocation::TakeOption(arguments);
    } catch (const std::invalid_argument& error) {
        return Fail(error.what());
    }
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << USAGE;
        return 0;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << "sudoku-pizzeria-save " << SP_VERSION << "\n";
        return 0;
    }
    Modes::Initialize();
    if (arguments.size() == 1 && arguments[0] == "dump") {
        return Dump(Identity::StorePath(store));
    }
    if (arguments.size() == 1 && arguments[0] == "decode" && !store) {
        return Decode();
    }
    std::cerr << USAGE;
    return 2;
}
