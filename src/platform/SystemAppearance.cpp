// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SystemAppearance.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <optional>

namespace platform {

namespace {

// The portal answers in microseconds on a running desktop; without one the
// bus call would otherwise wait 25 s before giving up, with the window still
// black.
constexpr uint64_t PORTAL_TIMEOUT_US = 250'000;

// org.freedesktop.appearance color-scheme: 0 no preference, 1 dark, 2 light.
// Read once: a game that changes its look while played would surprise more
// than it helps, and the player has the theme comfort for that.
std::optional<uint32_t> PortalColorScheme() {
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0) {
        return std::nullopt;
    }
    sd_bus_message* request = nullptr;
    sd_bus_message* reply = nullptr;
    std::optional<uint32_t> scheme;
    if (sd_bus_message_new_method_call(bus, &request, "org.freedesktop.portal.Desktop",
                                       "/org/freedesktop/portal/desktop",
                                       "org.freedesktop.portal.Settings", "Read") >= 0 &&
        sd_bus_message_append(request, "ss", "org.freedesktop.appearance", "color-scheme") >= 0 &&
        sd_bus_call(bus, request, PORTAL_TIMEOUT_US, nullptr, &reply) >= 0) {
        // Read answers a variant holding the value's variant.
        uint32_t value = 0;
        if (sd_bus_message_enter_container(reply, 'v', "v") > 0 &&
            sd_bus_message_read(reply, "v", "u", &value) > 0) {
            scheme = value;
        }
    }
    sd_bus_message_unref(reply);
    sd_bus_message_unref(request);
    sd_bus_flush_close_unref(bus);
    return scheme;
}

class DesktopAppearance : public SystemAppearance {
  public:
    bool PrefersDark() override {
        if (!_scheme) {
            _scheme = PortalColorScheme().value_or(0);
        }
        return *_scheme == 1;
    }
    // The portal has no such setting yet; the comfort is the player's way.
    bool PrefersReducedMotion() override { return false; }

  private:
    std::optional<uint32_t> _scheme;
};

}  // namespace

SystemAppearance& SystemAppearance::Shared() {
    static DesktopAppearance appearance;
    return appearance;
}

}  // namespace platform
