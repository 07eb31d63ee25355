// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to everything that reads stored records: the record
// stream reader, the JSON view of the inspector, the typed decoders of the
// board and best-time records, and Base64. Clean failures are FormatError;
// anything else escaping, a crash, a hang or a huge allocation is a finding.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "puzzle/Modes.h"
#include "save/Base64.h"
#include "save/FormatError.h"
#include "save/NrbfReader.h"
#include "save/RecordCodec.h"
#include "save/RecordJson.h"
#include "state/BoardState.h"
#include "state/HighscoreState.h"
#include "state/SudokuGameSerializer.h"

namespace {

// A record that decodes must encode again, and read back once more.
template <class X>
void DecodeAndReencode(std::span<const uint8_t> bytes) {
    std::optional<X> record;
    try {
        record = record::RecordCodec::Decode<X>(bytes);
    } catch (const FormatError&) {
        return;
    }
    if (!record) {
        return;
    }
    try {
        std::vector<uint8_t> again = record::RecordCodec::Encode(*record);
        if (!record::RecordCodec::Decode<X>(again)) {
            std::abort();
        }
    } catch (const FormatError&) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Games read back attach to the mode table, as in the game.
    Modes::Initialize();
    std::span<const uint8_t> bytes(data, size);
    try {
        // As the inspector does it: the graph and its text on one budget.
        MemoryBudget budget = MemoryBudget::ForInput(size);
        nrbf::Graph graph = nrbf::NrbfReader::Read(bytes, budget);
        RecordJson::Render(graph, budget);
    } catch (const FormatError&) {
    }
    DecodeAndReencode<BoardState::Model>(bytes);
    DecodeAndReencode<HighscoreState::Model>(bytes);
    try {
        Base64::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FormatError&) {
    }
    return 0;
}
