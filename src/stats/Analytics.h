// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "platform/AppEventsClient.h"

// The game's usage events, sent to the app-events client it is given.
// Reporting never fails visibly: in development mode, or while the client
// is not ready, an event is dropped.
class Analytics {
  public:
    using Properties = platform::AppEventProperties;

    explicit Analytics(platform::AppEventsClient& client) : _client(client) {}

    void Track(std::string_view eventName);
    // `toSum` -1 means no value to sum; any other value is sent as a float.
    void Track(std::string_view eventName, const Properties& properties, double toSum = -1);

    // Called once at start-up: reports the app activation, at once if the
    // client is ready, otherwise when its initialisation completes.
    void StartService();

  private:
    bool CanReport() const;

    platform::AppEventsClient& _client;
};
