#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens a web page or a mail link in the desktop's own programs. Only
// "https:" and "mailto:" links are ever opened: anything else (file:, a
// program name, a text with spaces or control characters) is refused, so a
// link built from untrusted text can never start something else.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;

    // Answers whether the link was handed to the desktop; false for a refused
    // link or when the opener could not be started. Never throws.
    virtual bool Open(std::string_view url) = 0;

    // Whether a link may be opened: "https://" with a host, or "mailto:" with
    // something after it; printable ASCII only (escape the rest).
    static bool IsAllowed(std::string_view url);

    // The opener the game uses; the desktop one unless a test installs another.
    static LinkOpener& Shared();
    // Installs an opener (null restores the desktop one); answers the previous.
    static std::unique_ptr<LinkOpener> SetShared(std::unique_ptr<LinkOpener> opener);
};

// Starts the desktop's opener program directly, without a shell, with the
// link as its only argument. The child is reaped in the background.
class DesktopLinkOpener final : public LinkOpener {
  public:
    explicit DesktopLinkOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    bool Open(std::string_view url) override;

  private:
    std::string _program;
};

// Keeps the links instead of opening them: for tests.
class RecordingLinkOpener final : public LinkOpener {
  public:
    bool Open(std::string_view url) override;
    std::vector<std::string> opened;
};

}  // namespace platform
