// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "save/Base64.h"

#include <array>

#include "save/FormatError.h"

namespace {

// Converts bytes to Base64 text and back, three bytes to four characters. Both directions share
// one alphabet: Encode indexes it by six-bit value, and Decode uses a reverse table built from it
// at compile time. Decode checks the length first, then counts the padding, translates each group
// of four and finally cuts off the bytes that the padding stood for.
constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // Entries left at -1 are bytes outside the alphabet. '=' is among them, so Decode has to test
    // for padding separately.
    table.fill(-1);
    for (size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int8_t>(i);
    }
    return table;
}

constexpr std::array<int8_t, 256> DECODE = MakeDecodeTable();

// Unprintable bytes appear as hex, so a line feed reads "byte 0x0a" in the message.
std::string Describe(char c) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
        return std::string("'") + c + "'";
    }
    static constexpr char HEX[] = "0123456789abcdef";
    return std::string("byte 0x") + HEX[byte >> 4] + HEX[byte & 0xf];
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += ALPHABET[(n >> 18) & 63];
        text += ALPHABET[(n >> 12) & 63];
        text += ALPHABET[(n >> 6) & 63];
        text += ALPHABET[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits: the single byte 0x4D becomes "TQ==".
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) {
            n |= uint32_t{bytes[i + 1]} << 8;
        }
        text += ALPHABET[(n >> 18) & 63];
        text += ALPHABET[(n >> 12) & 63];
        text += rest == 2 ? ALPHABET[(n >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        throw FormatError("invalid Base64 length " + std::to_string(text.size()) +
                          ": not a multiple of 4");
    }
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // The text is not empty and its length is a multiple of 4, so the second-last character
        // exists.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            size_t at = i + j;
            char c = text[at];
            int8_t sextet = DECODE[static_cast<uint8_t>(c)];
            if (c == '=' && at >= text.size() - padding) {
                sextet = 0;
            } else if (sextet < 0) {
                throw FormatError(std::string(c == '='
                                                  ? "misplaced Base64 padding"
                                                  : "invalid Base64 character " + Describe(c)) +
                                  " at position " + std::to_string(at));
            }
            n = (n << 6) | static_cast<uint32_t>(sextet);
        }
        bytes.push_back(static_cast<uint8_t>(n >> 16));
        bytes.push_back(static_cast<uint8_t>(n >> 8));
        bytes.push_back(static_cast<uint8_t>(n));
    }
    // "TQ==" decodes to 4D 00 00 above; dropping two bytes leaves 4D.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
