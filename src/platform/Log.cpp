// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// Sends each message either to standard error or to the innermost live capture. Captures form a
// chain through `_outer`: each makes itself current when built and restores the one before when
// destroyed, so they must end in the reverse order of their creation. The pointer has no lock.
Log::Capture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[INFO] ";
        case LogLevel::Warning:
            return "[WARNING] ";
        case LogLevel::Error:
            return "[ERROR] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    if (g_capture != nullptr) {
        // Copies the text, since the view may not outlive the call.
        g_capture->_lines.push_back({level, std::string(message)});
        return;
    }
    // The precision bounds the print, because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()),
                 message.data());
}

Log::Capture::Capture() : _outer(g_capture) {
    g_capture = this;
}

Log::Capture::~Capture() {
    g_capture = _outer;
}

// An empty `text` matches any line of that level.
bool Log::Capture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.level == level && line.message.find(text) != std::string::npos;
    });
}

size_t Log::Capture::Count(LogLevel level) const {
    return static_cast<size_t>(std::count_if(
        _lines.begin(), _lines.end(), [&](const Line& line) { return line.level == level; }));
}

}  // namespace platform
