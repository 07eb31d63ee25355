// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/FeedbackUtility.h"

#include <cstdint>

#include "platform/AppInfo.h"
#include "platform/LinkOpener.h"

namespace {

// Builds the feedback mail link and hands it to the opener. Details flow through Subject and Body
// as plain text, then each goes through EscapeURL, while the address is only checked and goes in
// as it stands. Failure travels as an empty optional: one bad byte in either text, or an address
// that is not plain, means no link at all, and RequestFeedback then answers false. The helpers
// work on unsigned bytes, so that bytes from 0x80 up compare and shift as positive numbers.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The length of the UTF-8 sequence starting at text[i], or 0 when it is not
// one (stray continuation bytes, overlong forms, surrogates, past U+10FFFF)
// or encodes a C1 control character.
size_t SequenceLength(std::string_view text, size_t i) {
    // Reads text[i + k] without a bounds check. The caller guarantees that i is inside the text,
    // so b(0) is fine; the later bytes may be read only after the length check below.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = b(0);
    size_t length = 0;
    uint32_t code = 0;
    // Starts at 0xC2 because 0xC0 and 0xC1 could only spell codes below 0x80, which fit in one
    // byte. That settles overlong two-byte forms here, so the later check covers only lengths 3
    // and 4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((b(k) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds its low six bits. For E2 82 AC the code goes 0x2, 0x82,
        // 0x20AC.
        code = (code << 6) | (b(k) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    // The lead byte alone does not bound the code: F4 90 80 80 passes the lead test but decodes to
    // 0x110000.
    const bool invalid = (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF;
    const bool c1Control = code >= 0x80 && code <= 0x9F;
    return overlong || invalid || c1Control ? 0 : length;
}

// Writes one byte as "%" and two upper-case hex digits: '&' is 0x26 and becomes "%26".
void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    out += '%';
    out += HEX[c >> 4];
    out += HEX[c & 0x0F];
}

// A plain address: nothing that would need escaping or start a query.
bool IsPlainAddress(std::string_view address) {
    if (address.empty() || address.find('@') == std::string_view::npos) {
        return false;
    }
    for (char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        // "+" is let through beside "@" so that tagged addresses such as name+tag pass. "?", "&"
        // and "%" are refused, since FeedbackLink does not escape the address.
        if (!IsUnreserved(c) && c != '@' && c != '+') {
            return false;
        }
    }
    return true;
}

// Replaces control bytes one for one, so the length stays the same. Bytes from 0x80 up are left
// alone, which keeps UTF-8 sequences whole.
std::string OneLine(std::string text) {
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            ch = ' ';
        }
    }
    return text;
}

}  // namespace

std::optional<std::string> FeedbackUtility::EscapeURL(std::string_view text) {
    std::string out;
    // Three output bytes per input byte covers all but lone line breaks, which turn one byte into
    // six; the string then simply grows.
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            out += "%0D%0A";
            // "\r\n" is consumed as one break, so it yields a single "%0D%0A"; "\n\r" counts as
            // two.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else if (c < 0x20 || c == 0x7F) {
            return std::nullopt;
        } else if (c < 0x80) {
            if (IsUnreserved(c)) {
                out += static_cast<char>(c);
            } else {
                AppendEscaped(out, c);
            }
            ++i;
        } else {
            const size_t length = SequenceLength(text, i);
            if (length == 0) {
                return std::nullopt;
            }
            for (size_t k = 0; k < length; ++k) {
                AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
            }
            i += length;
        }
    }
    return out;
}

FeedbackUtility::Details FeedbackUtility::CurrentDetails(std::string productName,
                                                         std::string version) {
    // Only the platform's two values are made one line. A control character other than a line
    // break in the name or version stays, and makes FeedbackLink answer none.
    return {std::move(productName), std::move(version), OneLine(platform::AppInfo::DeviceModel()),
            OneLine(platform::AppInfo::OperatingSystem())};
}

std::string FeedbackUtility::Subject(const Details& details) {
    return "Feedback - " + details.productName + " " + details.version;
}

std::string FeedbackUtility::Body(const Details& details) {
    // Seven line breaks before "Device=": room for the player to write.
    return "Hi!\nI've got a bug to report or some feedback about how to improve this game:\n"
           "(For a bug report, please provide us with the details of the bug and the "
           "circumstances in which it happened)\n\n\n\n\n\n\nDevice=" +
           details.deviceModel + "\nOperating system=" + details.operatingSystem;
}

std::optional<std::string> FeedbackUtility::FeedbackLink(std::string_view address,
                                                         const Details& details) {
    if (!IsPlainAddress(address)) {
        return std::nullopt;
    }
    const std::optional<std::string> subject = EscapeURL(Subject(details));
    const std::optional<std::string> body = EscapeURL(Body(details));
    if (!subject || !body) {
        return std::nullopt;
    }
    return "mailto:" + std::string(address) + "?subject=" + *subject + "&body=" + *body;
}

bool FeedbackUtility::RequestFeedback(platform::LinkOpener& opener, std::string_view address,
                                      const Details& details) {
    const std::optional<std::string> link = FeedbackLink(address, details);
    // With no link the opener is not called.
    return link && opener.Open(*link);
}
