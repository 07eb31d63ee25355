// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens a web page or a mail link in the desktop's own programs. Only
// "https:", "mailto:" and "appstream:" (a software centre's page of an
// application) links are ever opened: anything else (file:, a program name,
// a text with spaces or control characters) is refused, so a link built from
// untrusted text can never start something else.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;

    // Answers whether the link was handed to the desktop; false for a refused
    // link or when the opener could not be started. Never throws.
    virtual bool Open(std::string_view url) = 0;

    // Opens the link as Open does and answers the same; once the opener has
    // finished, tells `done` whether it reported success (a desktop opener
    // that starts and then finds no program for the link fails there).
    // `done` is called only when Open would answer true, on the main thread;
    // the default reports success at once.
    virtual bool OpenAndReport(std::string_view url, std::function<void(bool)> done);

    // Waits, at most `limit`, for the openers still running to report, so
    // that a game closed right after a link still hears its answer (their
    // reports are then on the main-thread queue). The default has none.
    virtual void FinishReports(std::chrono::milliseconds /*limit*/) {}

    // Whether some program on this machine takes links of this kind. Web
    // pages and mail always have one (the desktop falls back to a browser);
    // an "appstream:" link needs a software centre. The default answers
    // IsAllowed.
    virtual bool HasHandler(std::string_view url);

    // Whether a link may be opened: "https://" with a host, or "mailto:" or
    // "appstream:" with something after it; printable ASCII only (escape the
    // rest).
    static bool IsAllowed(std::string_view url);
    // The scheme of a link in small letters ("appstream").
    static std::string SchemeOf(std::string_view url);

    // The opener the game uses; the desktop one unless a test installs another.
    static LinkOpener& Shared();
    // Installs an opener (null restores the desktop one); answers the previous.
    static std::unique_ptr<LinkOpener> SetShared(std::unique_ptr<LinkOpener> opener);
};

// Starts the desktop's opener program directly, without a shell, with the
// link as its only argument. The child is reaped in the background.
class DesktopLinkOpener final : public LinkOpener {
  public:
    explicit DesktopLinkOpener(std::string program = "xdg-open",
                               std::string mimeProgram = "xdg-mime")
        : _program(std::move(program)), _mimeProgram(std::move(mimeProgram)) {}
    bool Open(std::string_view url) override;
#ifndef __EMSCRIPTEN__
    // The opener program's exit status, handed to the main-thread queue.
    // (In the browser, window.open answers at once: the default applies.)
    bool OpenAndReport(std::string_view url, std::function<void(bool)> done) override;
    void FinishReports(std::chrono::milliseconds limit) override;
#endif
    // Asks the desktop's default-application table (xdg-mime) for a handler
    // of the link's scheme, for links other than web pages and mail.
    bool HasHandler(std::string_view url) override;

  private:
    // The openers started and not yet reaped; shared with their reapers,
    // which may outlive this opener.
    struct Running;

    std::string _program;
    std::string _mimeProgram;
    std::shared_ptr<Running> _running;
};

// Keeps the links instead of opening them: for tests.
class RecordingLinkOpener final : public LinkOpener {
  public:
    bool Open(std::string_view url) override;
    bool HasHandler(std::string_view url) override;
    std::vector<std::string> opened;
    // Schemes ("appstream") that no program takes here: HasHandler answers
    // false and Open fails for them.
    std::vector<std::string> unhandledSchemes;
    // When false every Open fails, as on a machine without a browser.
    bool succeeds = true;
    // When false the opener starts but then reports a failure (an opener
    // program that finds nothing to open the link with).
    bool reportsSuccess = true;
    bool OpenAndReport(std::string_view url, std::function<void(bool)> done) override;
};

}  // namespace platform
