// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// sudoku-pizzeria-save: shows what a Sudoku Pizzeria store holds, for players
// and support, backs it up and puts a backup back. Only import and restore
// write the store.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "SaveInspector.h"
#include "app/Identity.h"
#include "platform/HomeDirectory.h"
#include "platform/KeptAside.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StoreLock.h"
#include "programs/command-line/CommandLine.h"
#include "puzzle/Modes.h"
#include "save/FormatError.h"
#include "save/StoreDocument.h"
#include "state/SavedRecords.h"

namespace {

// Parses the command line, runs one command and turns its outcome into exit status 0 or 2. The
// commands dump, export and kept work on values read through ReadOnly, while import and restore
// take the StoreLock, open the store, change it inside one transaction and then ask Persisting
// whether the write held. Failure messages and closing counts go to standard error, which keeps
// redirected output free of them.
constexpr const char* USAGE =
    "Usage: sudoku-pizzeria-save dump [--store PATH]\n"
    "       sudoku-pizzeria-save decode < RECORD\n"
    "       sudoku-pizzeria-save export [--store PATH] > FILE\n"
    "       sudoku-pizzeria-save import [--store PATH] < FILE\n"
    "       sudoku-pizzeria-save kept [--store PATH]\n"
    "       sudoku-pizzeria-save restore KEY [--store PATH]\n"
    "       sudoku-pizzeria-save -h | --help | --version\n"
    "\n"
    "  dump     list every key of the store with its value; the records \"board\"\n"
    "           and \"highscore\" are decoded into JSON\n"
    "  decode   decode one Base64 record read from standard input into JSON\n"
    "  export   write every key of the store as one JSON document (a backup)\n"
    "  import   replace everything in the store by a document that export wrote;\n"
    "           every record is checked first, and the store is written in one\n"
    "           transaction: all of the document or, on any fault, nothing\n"
    "  kept     list the values the game could not read and kept aside before\n"
    "           replacing them (keys \"aside/KEY/TIME\")\n"
    "  restore  put a kept value back under its own key (and drop the copy)\n"
    "\n"
    "The store is the file given by --store, else by the environment variable\n"
    "SUDOKU_PIZZERIA_STORE, else $XDG_DATA_HOME/sudoku-pizzeria/preferences.sqlite3\n"
    "(~/.local/share/sudoku-pizzeria/ when XDG_DATA_HOME is unset). Only import\n"
    "and restore write it, and refuse while the game runs on it. --store=PATH\n"
    "works too; -- ends the options. Exit status: 0 on success, 2 for bad usage\n"
    "or unreadable input.\n";

// Always answers 2, so that a command can report and leave in one statement, as in `return
// Fail(error);`.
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
    // One unreadable record makes the status 2, though the other keys are still printed.
    return SaveInspector::Dump(*values, std::cout, std::cerr) ? 0 : 2;
}

// Far above any record the game writes (a few kilobytes), and small enough
// that reading it can never take much memory.
constexpr size_t MAX_RECORD_TEXT = size_t{4} << 20;

// Standard input, up to `limit` bytes; none when there is more.
std::optional<std::string> ReadInput(size_t limit) {
    std::string text;
    char chunk[65536];
    // A read that meets the end of input early tests false although it stored bytes, so gcount
    // decides whether a last piece remains. For 70000 bytes the first pass takes 65536, the second
    // fails as a read but still appends 4464, and the third gets 0 and ends the loop.
    while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(std::cin.gcount()));
        // Tested after each append, so the text can pass the limit by less than one chunk before
        // it is dropped. Input of exactly `limit` bytes is accepted.
        if (text.size() > limit) {
            return std::nullopt;
        }
    }
    return text;
}

int Decode() {
    std::optional<std::string> input = ReadInput(MAX_RECORD_TEXT);
    if (!input) {
        // The shift turns bytes back into MiB: 4 << 20 is 4194304, and >> 20 gives 4 again.
        return Fail("standard input holds more than " + std::to_string(MAX_RECORD_TEXT >> 20) +
                    " MiB; a record is never that long");
    }
    std::string text = std::move(*input);
    // A pasted record usually ends with a line break.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        // Only the end is trimmed; blanks ahead of or inside the record still reach the decoder.
        // The empty test in the condition comes first because back() must not be called on an
        // empty string, as input of nothing but line breaks would otherwise lead to.
        text.pop_back();
    }
    try {
        std::cout << SaveInspector::Decode(text) << "\n";
        return 0;
    } catch (const FormatError& error) {
        return Fail(error.what());
    }
}

int Export(const std::string& path) {
    std::string error;
    auto values = platform::SqlitePreferenceStore::ReadOnly(path, error);
    if (!values) {
        return Fail(error);
    }
    StoreDocument::Write(*values, std::cout);
    // Buffered output may fail only when it is pushed out, for instance on a full disk. Without
    // the flush the stream could still test good and a truncated backup would be reported as a
    // success.
    std::cout.flush();
    return std::cout ? 0 : Fail("cannot write standard output");
}

// A whole store: three records and a few dozen keys, a few records of
// history; far below this.
constexpr size_t MAX_DOCUMENT = size_t{64} << 20;

// The document is read and checked in full before the lock is taken or the store opened, so a
// fault in the input ends the command while the store is still untouched.
int Import(const std::string& path) {
    std::optional<std::string> text = ReadInput(MAX_DOCUMENT);
    if (!text) {
        return Fail("standard input holds more than " + std::to_string(MAX_DOCUMENT >> 20) +
                    " MiB; a backup is never that long");
    }
    SaveInspector::Values values;
    try {
        values = StoreDocument::Read(*text, SavedRecords::All());
    } catch (const FormatError& error) {
        return Fail(error.what() + std::string("; the store was not changed"));
    }
    // The game keeps the whole store in memory and writes it back: an import
    // beside it would be overwritten, or overwrite the game's progress.
    platform::StoreLock lock(path);
    // The lock is a local of the whole function, so it outlives the store object declared after it
    // and spans the transaction and the final check.
    if (lock.InUse()) {
        return Fail("the game is already running with this store (" + lock.Reason() +
                    "); close it first; the store was not changed");
    }
    platform::SqlitePreferenceStore store(path);
    if (store.Frozen()) {
        return Fail("cannot write the store " + path + "; it was not changed");
    }
    {
        platform::PreferenceStore::Use use(store);
        platform::PreferenceStore::Transaction transaction;
        // Keys that the document lacks must disappear, or the result would be a mixture of both
        // stores. The deletion belongs to the same transaction as the writes below, so a rollback
        // brings the old keys back as well.
        store.DeleteAll();
        for (const auto& [key, value] : values) {
            // Each value goes back under the type it was read with: 1250 is stored as an integer,
            // a Base64 record as a text.
            if (const auto* number = std::get_if<int32_t>(&value)) {
                store.SetInt(key, *number);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
    }
    // A failed transaction is rolled back whole: the file holds what it held.
    if (!store.Persisting()) {
        // Asked only after the block above has closed, because the transaction ends with its
        // scope; inside the block the outcome would not be settled yet.
        return Fail("cannot write the store " + path + "; it was not changed");
    }
    std::cerr << "sudoku-pizzeria-save: imported " << values.size() << " keys into " << path
              << "\n";
    return 0;
}

int Kept(const std::string& path) {
    std::string error;
    auto values = platform::SqlitePreferenceStore::ReadOnly(path, error);
    if (!values) {
        return Fail(error);
    }
    size_t count = 0;
    for (const auto& [key, value] : *values) {
        // The whole store is walked, and keys that are not kept copies are passed over. A store
        // without any still succeeds, with a count of 0.
        if (!platform::KeptAside::IsAside(key)) {
            continue;
        }
        ++count;
        const auto* text = std::get_if<std::string>(&value);
        // Three fields parted by tabs: the kept key, which is what restore expects as its
        // argument, the key it came from, and the length of the text. A value that is an integer
        // is listed with 0 bytes.
        std::cout << key << "\t" << platform::KeptAside::OriginalKey(key) << "\t"
                  << (text != nullptr ? text->size() : 0) << " bytes\n";
    }
    std::cerr << "sudoku-pizzeria-save: " << count << " kept value(s) in " << path << "\n";
    return 0;
}

int Restore(const std::string& path, const std::string& asideKey) {
    const std::string original = platform::KeptAside::OriginalKey(asideKey);
    // An empty answer means the argument does not have the form of a kept key. Testing it first
    // turns a mistyped key away before the lock or the store is touched.
    if (original.empty()) {
        return Fail("'" + asideKey + "' is not a kept value (see: sudoku-pizzeria-save kept)");
    }
    platform::StoreLock lock(path);
    if (lock.InUse()) {
        return Fail("the game is already running with this store (" + lock.Reason() +
                    "); close it first; the store was not changed");
    }
    platform::SqlitePreferenceStore store(path);
    // A frozen store is refused before the key is looked up, and the message below tells the two
    // cases apart.
    if (store.Frozen() || !store.HasKey(asideKey)) {
        return Fail(store.Frozen() ? "cannot write the store " + path
                                   : "the store " + path + " keeps no '" + asideKey + "'");
    }
    {
        platform::PreferenceStore::Use use(store);
        platform::PreferenceStore::Transaction transaction;
        // The value has to be copied before its kept key is deleted, since that key is where it is
        // read from. Whatever stands under the original key is replaced. Both steps share one
        // transaction, so the value cannot end up under neither key.
        store.SetString(original, store.GetString(asideKey));
        store.DeleteKey(asideKey);
    }
    if (!store.Persisting()) {
        return Fail("cannot write the store " + path + "; it was not changed");
    }
    std::cerr << "sudoku-pizzeria-save: restored " << original << " from " << asideKey << "\n";
    return 0;
}

int Run(const std::vector<std::string>& arguments) {
    const CommandLine::Parsed parsed = CommandLine::Parse(arguments, {{"store", "a file path"}});
    // A parse error is answered ahead of help and version, so a faulty command line gives status 2
    // even when it also asks for help.
    if (!parsed.error.empty()) {
        std::cerr << "sudoku-pizzeria-save: " << parsed.error << "\n" << USAGE;
        return 2;
    }
    if (parsed.help) {
        std::cout << USAGE;
        return 0;
    }
    if (parsed.version) {
        std::cout << CommandLine::VersionText("sudoku-pizzeria-save");
        return 0;
    }
    const std::optional<std::string> store = parsed.Value("store");
    const std::vector<std::string>& words = parsed.operands;
    // Without any word the command is empty, matches no branch below and ends at the usage text
    // with status 2.
    const std::string command = words.empty() ? "" : words[0];
    Modes::Initialize();
    // The word count is part of each match, so `dump extra` falls through to the usage text
    // instead of ignoring the second word. The store path is worked out only inside the branches
    // that need it.
    if (words.size() == 1 && command == "dump") {
        return Dump(Identity::StorePath(store));
    }
    if (words.size() == 1 && command == "export") {
        return Export(Identity::StorePath(store));
    }
    if (words.size() == 1 && command == "import") {
        return Import(Identity::StorePath(store));
    }
    if (words.size() == 1 && command == "kept") {
        return Kept(Identity::StorePath(store));
    }
    if (words.size() == 2 && command == "restore") {
        return Restore(Identity::StorePath(store), words[1]);
    }
    // This command reads standard input and no store, so giving --store with it counts as wrong
    // usage.
    if (words.size() == 1 && command == "decode" && !store) {
        return Decode();
    }
    std::cerr << USAGE;
    return 2;
}

}  // namespace

// A missing home directory surfaces as an exception from Run and is turned into a plain message
// and status 2 here; other exceptions are not caught.
int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const platform::HomeDirectory::MissingError& error) {
        return Fail(error.what());
    }
}
