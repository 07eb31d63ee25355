// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// One plain-text log for the whole program: "[INFO] ...", "[WARNING] ...",
// "[ERROR] ..." lines on standard error.
class Log {
  public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    struct Line {
        LogLevel level;
        std::string message;
    };

    // While a capture lives, lines are recorded in it instead of printed.
    // Captures nest; the innermost one receives the lines.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<Line>& Lines() const { return _lines; }
        // Whether any line of that level contains the text.
        bool Contains(LogLevel level, std::string_view text) const;
        size_t Count(LogLevel level) const;
        void Clear() { _lines.clear(); }

      private:
        friend class Log;
        std::vector<Line> _lines;
        Capture* _outer;
    };
};

}  // namespace platform
