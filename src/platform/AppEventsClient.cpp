// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppEventsClient.h"

namespace platform {

namespace {

// Holds the one shared app-events client and implements the recording one. The slot starts with an
// inert client and SetShared replaces null by another, so Shared can dereference it unchecked. The
// recording client drops events until CompleteInitialization has run, then keeps a copy of each.
std::unique_ptr<AppEventsClient>& SharedSlot() {
    static std::unique_ptr<AppEventsClient> client = std::make_unique<NullAppEventsClient>();
    return client;
}

}  // namespace

AppEventsClient& AppEventsClient::Shared() {
    return *SharedSlot();
}

std::unique_ptr<AppEventsClient> AppEventsClient::SetShared(
    std::unique_ptr<AppEventsClient> client) {
    if (!client) {
        client = std::make_unique<NullAppEventsClient>();
    }
    // After the swap `client` holds the previous one; references taken from Shared() earlier stay
    // valid only as long as the caller keeps it.
    SharedSlot().swap(client);
    return client;
}

void RecordingAppEventsClient::Initialize(std::function<void()> onComplete) {
    ++initializeCalls;
    // A second call before completion replaces the waiting callback, so only the latest one runs.
    _onComplete = std::move(onComplete);
}

void RecordingAppEventsClient::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                           const AppEventProperties* properties) {
    if (!_initialized) {
        return;
    }
    // Name and properties are copied, since the view and the pointer need not outlive the call.
    Event event{std::string(name), valueToSum, std::nullopt};
    if (properties != nullptr) {
        event.properties = *properties;
    }
    events.push_back(std::move(event));
}

void RecordingAppEventsClient::CompleteInitialization() {
    // Set before the callback runs, so events it logs are already kept.
    _initialized = true;
    if (auto done = std::move(_onComplete)) {
        // A moved-from std::function has an unspecified state, so it is cleared explicitly. Doing
        // this before the call lets the callback store a new one through Initialize.
        _onComplete = nullptr;
        done();
    }
}

}  // namespace platform
