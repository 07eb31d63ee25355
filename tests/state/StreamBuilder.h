// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hand-made record streams, for input our writer never produces: another
// writer's choices, damage, and attacks.
class StreamBuilder {
  public:
    std::vector<uint8_t> bytes;

    StreamBuilder& Byte(int b) {
        bytes.push_back(static_cast<uint8_t>(b));
        return *this;
    }
    // Writes the lowest byte first. The cast to unsigned gives negative numbers a plain bit
    // pattern to shift, so -1 goes out as four 0xff bytes.
    StreamBuilder& Int32(int32_t v) {
        for (int i = 0; i < 4; ++i) {
            Byte(static_cast<int>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff));
        }
        return *this;
    }
    // The length goes first in groups of seven bits, lowest group first, with the high bit set
    // while another group follows: 300 becomes 0xAC 0x02. The loop tests at its end, so an empty
    // text still writes one zero byte.
    StreamBuilder& String(const std::string& text) {
        size_t length = text.size();
        do {
            int group = static_cast<int>(length & 0x7f);
            length >>= 7;
            Byte(length != 0 ? group | 0x80 : group);
        } while (length != 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    StreamBuilder& Header(int32_t root = 1) {
        return Byte(0).Int32(root).Int32(-1).Int32(1).Int32(0);
    }
    StreamBuilder& Library(int32_t id, const std::string& name) {
        return Byte(12).Int32(id).String(name);
    }
    StreamBuilder& Reference(int32_t id) { return Byte(9).Int32(id); }
    StreamBuilder& Null() { return Byte(10); }
    StreamBuilder& End() { return Byte(11); }
    // The start of a class record whose members are all Int32.
    StreamBuilder& IntClass(int32_t id, const std::string& name,
                            const std::vector<std::string>& members, int32_t library) {
        // Ends at the library id. The caller appends one Int32 per member afterwards, in the order
        // of the names.
        Byte(5).Int32(id).String(name).Int32(static_cast<int32_t>(members.size()));
        for (const auto& member : members) {
            String(member);
        }
        // The two runs stay separate: two members give 0 0 8 8, not 0 8 0 8.
        for (size_t i = 0; i < members.size(); ++i) {
            Byte(0);
        }
        for (size_t i = 0; i < members.size(); ++i) {
            Byte(8);
        }
        return Int32(library);
    }
};
