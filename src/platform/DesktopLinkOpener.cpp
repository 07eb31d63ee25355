// Opening a link with the desktop's opener program. The browser build links
// its own DesktopLinkOpener::Open instead (src/backend/web/DesktopLinkOpener.cpp).
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/LinkOpener.h"
#include "platform/Log.h"

extern char** environ;

namespace platform {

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

}  // namespace platform
