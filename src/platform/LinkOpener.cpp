// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LinkOpener.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

namespace {

// Holds the process's one link opener and the rules for which links may pass. The slot starts with
// a desktop opener on first use; Shared reads it and SetShared replaces it. The recording opener
// applies the same IsAllowed check through HasHandler, so it refuses the links the desktop one
// refuses.
std::unique_ptr<LinkOpener>& SharedSlot() {
    static std::unique_ptr<LinkOpener> opener = std::make_unique<DesktopLinkOpener>();
    return opener;
}

// Only `text` is folded to small letters, so `prefix` must be given in small letters already.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Without a colon find gives npos, and the whole text comes back in small letters.
std::string LinkOpener::SchemeOf(std::string_view url) {
    std::string scheme(url.substr(0, url.find(':')));
    for (char& c : scheme) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return scheme;
}

bool LinkOpener::HasHandler(std::string_view url) {
    return IsAllowed(url);
}

bool LinkOpener::IsAllowed(std::string_view url) {
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        // Refuses control characters, the space, DEL and every byte of a non-ASCII character.
        if (byte <= 0x20 || byte >= 0x7f) {
            return false;
        }
    }
    if (StartsWithNoCase(url, "https://")) {
        std::string_view rest = url.substr(8);
        size_t hostEnd = rest.find_first_of("/?#");
        return hostEnd != 0 && !rest.empty();
    }
    if (StartsWithNoCase(url, "mailto:")) {
        return url.size() > 7;
    }
    if (StartsWithNoCase(url, "appstream:")) {
        return url.size() > 10;
    }
    return false;
}

LinkOpener& LinkOpener::Shared() {
    return *SharedSlot();
}

std::unique_ptr<LinkOpener> LinkOpener::SetShared(std::unique_ptr<LinkOpener> opener) {
    if (!opener) {
        opener = std::make_unique<DesktopLinkOpener>();
    }
    // After the swap `opener` holds the previous one, which passes to the caller; references
    // obtained from Shared earlier stay valid only while the caller keeps it.
    SharedSlot().swap(opener);
    return opener;
}

bool RecordingLinkOpener::Open(std::string_view url) {
    if (!succeeds || !HasHandler(url)) {
        return false;
    }
    opened.emplace_back(url);
    return true;
}

// By value as the overrides take it: theirs keep the callback for later.
bool LinkOpener::OpenAndReport(
    std::string_view url,
    std::function<void(bool)> done) {  // NOLINT(performance-unnecessary-value-param)
    if (!Open(url)) {
        return false;
    }
    if (done) {
        done(true);
    }
    return true;
}

bool RecordingLinkOpener::OpenAndReport(std::string_view url, std::function<void(bool)> done) {
    if (!Open(url)) {
        return false;
    }
    if (done) {
        // Called before this returns, unlike the desktop opener's queued report.
        done(reportsSuccess);
    }
    return true;
}

bool RecordingLinkOpener::HasHandler(std::string_view url) {
    return IsAllowed(url) && std::find(unhandledSchemes.begin(), unhandledSchemes.end(),
                                       SchemeOf(url)) == unhandledSchemes.end();
}

}  // namespace platform
