#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/Log.h"

extern char** environ;

namespace platform {

namespace {

std::unique_ptr<LinkOpener>& SharedSlot() {
    static std::unique_ptr<LinkOpener> opener = std::make_unique<DesktopLinkOpener>();
    return opener;
}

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

bool LinkOpener::IsAllowed(std::string_view url) {
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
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
    return false;
}

LinkOpener& LinkOpener::Shared() {
    return *SharedSlot();
}

std::unique_ptr<LinkOpener> LinkOpener::SetShared(std::unique_ptr<LinkOpener> opener) {
    if (!opener) {
        opener = std::make_unique<DesktopLinkOpener>();
    }
    SharedSlot().swap(opener);
    return opener;
}

bool DesktopLinkOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open the link '" + std::string(url.substr(0, 200)) + "'");
        return false;
    }
    std::string link(url);
    char* argv[] = {_program.data(), link.data(), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, _program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning("Could not start " + _program + " to open a link");
        return false;
    }
    // Opener programs return once the browser or mail program has started;
    // waiting on the main thread would stall a frame, so reap it aside.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool RecordingLinkOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        return false;
    }
    opened.emplace_back(url);
    return true;
}

}  // namespace platform
