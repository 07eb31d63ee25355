// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NumberFormat.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// Writes whole numbers with separators between their digit groups. The format comes from the
// environment's locale, read once, unless an Override is alive. This pointer names the innermost
// Override; each one saves the previous pointer and puts it back when it ends, so they must end in
// reverse order of creation. No lock guards it.
NumberFormat::Override* g_override = nullptr;

}  // namespace

NumberFormat::NumberFormat(std::string separator, std::vector<int> groups)
    : _separator(std::move(separator)), _groups(std::move(groups)) {}

NumberFormat NumberFormat::English() {
    return NumberFormat(",", {3});
}

NumberFormat NumberFormat::FromEnvironment(const std::function<const char*(const char*)>& getEnv) {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = getEnv(variable);
        if (value != nullptr && *value != '\0') {
            return ForLocale(value);
        }
    }
    return English();
}

const NumberFormat& NumberFormat::Current() {
    if (g_override != nullptr) {
        // The reference dies with the Override, so a caller must not keep it longer.
        return g_override->_format;
    }
    static const NumberFormat device =
        FromEnvironment([](const char* variable) { return std::getenv(variable); });
    return device;
}

NumberFormat::Override::Override(NumberFormat format)
    : _format(std::move(format)), _outer(g_override) {
    g_override = this;
}

NumberFormat::Override::~Override() {
    g_override = _outer;
}

std::string NumberFormat::Format(int64_t value) const {
    // Work on the magnitude as unsigned so that the most negative value
    // has a magnitude too.
    uint64_t magnitude =
        value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);

    // Walk from the right, cutting groups of the sizes in turn.
    std::vector<size_t> cuts;  // digit counts from the right where a separator goes
    size_t position = 0;
    size_t groupIndex = 0;
    while (!_groups.empty()) {
        int size = _groups[groupIndex];
        // A size of 0 ends the grouping: {3, 0} writes 1234567 as 1234,567.
        if (size <= 0) {
            break;
        }
        position += static_cast<size_t>(size);
        // With >=, no separator lands before the first digit: 123 gets no cut.
        if (position >= digits.size()) {
            break;
        }
        cuts.push_back(position);
        // Staying on the last size repeats it: {3, 2} cuts 123456789 at 3, 5 and 7, giving
        // 12,34,56,789.
        if (groupIndex + 1 < _groups.size()) {
            ++groupIndex;
        }
    }

    std::string text = value < 0 ? "-" : "";
    // Cuts were collected from the right but digits are written from the left, so they are used up
    // from the back.
    size_t nextCut = cuts.size();
    for (size_t i = 0; i < digits.size(); ++i) {
        size_t fromRight = digits.size() - i;
        if (nextCut > 0 && cuts[nextCut - 1] == fromRight) {
            text += _separator;
            --nextCut;
        }
        text += digits[i];
    }
    return text;
}

}  // namespace platform
