// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class LinkOpener;
}

// The feedback mail: a new message to the game's feedback address, with a
// subject naming the game and its version and a body that leaves room for
// the player and names the device and system at the bottom.
class FeedbackUtility {
  public:
    FeedbackUtility() = delete;

    // What the mail says about the program and the machine.
    struct Details {
        std::string productName;      // "Sudoku Pizzeria"
        std::string version;          // the version's text form
        std::string deviceModel;      // as the platform reports it
        std::string operatingSystem;  // as the platform reports it
    };

    // The details of this program on this machine: the device and system
    // as platform::AppInfo reports them, with any control characters in
    // them made spaces (they are one-line values).
    static Details CurrentDetails(std::string productName, std::string version);

    // The subject and body before escaping.
    static std::string Subject(const Details& details);
    static std::string Body(const Details& details);

    // "mailto:" + address + "?subject=" + subject + "&body=" + body, both
    // escaped. None when the address is not a plain address (it must not
    // carry its own query or anything to escape) or a text holds a control
    // character.
    static std::optional<std::string> FeedbackLink(std::string_view address,
                                                   const Details& details);

    // Opens the feedback mail through `opener`; answers whether it was
    // handed to the desktop.
    static bool RequestFeedback(platform::LinkOpener& opener, std::string_view address,
                                const Details& details);

    // Percent-encodes every UTF-8 byte of `text` except the unreserved
    // characters A-Z a-z 0-9 - . _ ~, so that nothing in it ("&", "#", "?",
    // "=", "+") can end a field or add one: a space is "%20", a "+" stays a
    // plus. A line break ("\n", "\r\n" or a lone "\r") is written "%0D%0A",
    // as mail links want. Any other control character, or bytes that are
    // not UTF-8, answer none.
    static std::optional<std::string> EscapeURL(std::string_view text);
};
