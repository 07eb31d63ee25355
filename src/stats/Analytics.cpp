// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats/Analytics.h"

#include "platform/AppInfo.h"

// Gates usage events: both Track overloads ask CanReport first and return without keeping the
// event when it says no. StartService looks only at whether the client is initialised, whatever
// the mode.
bool Analytics::CanReport() const {
    return !platform::AppInfo::IsDevelopmentMode() && _client.IsInitialized();
}

void Analytics::Track(std::string_view eventName) {
    if (!CanReport()) {
        return;
    }
    _client.LogAppEvent(eventName, std::nullopt, nullptr);
}

void Analytics::Track(std::string_view eventName, const Properties& properties, double toSum) {
    if (!CanReport()) {
        return;
    }
    std::optional<float> value;
    if (toSum != -1) {
        value = static_cast<float>(toSum);
    }
    _client.LogAppEvent(eventName, value, &properties);
}

void Analytics::StartService() {
    if (_client.IsInitialized()) {
        _client.ActivateApp();
        return;
    }
    // The client outlives the game that starts it (the context owns both).
    platform::AppEventsClient* client = &_client;
    // Capturing the client rather than `this` lets the callback run after this object is gone.
    _client.Initialize([client] { client->ActivateApp(); });
}
