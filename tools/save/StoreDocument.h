#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "SaveInspector.h"

// A whole store as one JSON document, for backups and moving progress to
// another machine:
//
//   {
//     "format": "sudoku-pizzeria-store",
//     "version": 1,
//     "keys": {
//       "board": "AAEAAAD/////...",
//       "default-save/COIN": 1250,
//       "NO_AUDIO": 0
//     }
//   }
//
// Every key of the store, in key order: integers as JSON numbers, texts
// (the Base64 records among them) as JSON strings.
class StoreDocument {
  public:
    static constexpr const char* FORMAT = "sudoku-pizzeria-store";
    static constexpr int VERSION = 1;

    static void Write(const SaveInspector::Values& values, std::ostream& out);

    // Reads a document and checks that every record in it is one the game
    // can load. Throws FormatError naming the first fault; nothing is
    // answered half-read.
    static SaveInspector::Values Read(std::string_view text);
};
