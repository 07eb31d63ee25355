// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// What the running program knows about itself and the machine it runs on:
// the texts that go into the feedback mail and the version record.
class AppInfo {
  public:
    // The project version the program was built from, e.g. "0.1.0".
    static std::string Version();
    // The maker and model of the machine as the firmware reports it
    // ("LENOVO 20HRCTO1WW"), or the processor architecture when it does not.
    static std::string DeviceModel();
    // The distribution and kernel, e.g. "Debian GNU/Linux 12 (bookworm); Linux 6.1.0 x86_64".
    static std::string OperatingSystem();

    // Where a program keeps its user's files: $XDG_DATA_HOME/<folder>, or
    // ~/.local/share/<folder>. Not created here.
    static std::string UserDataDirectory(const std::string& folder);

    // The development mode (the --dev option) stands for running inside the
    // editor: usage events are not reported in it.
    static bool IsDevelopmentMode();
    static void SetDevelopmentMode(bool on);
};

}  // namespace platform
