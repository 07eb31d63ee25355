// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using AppEventValue = std::variant<std::string, int32_t, float>;
using AppEventProperties = std::map<std::string, AppEventValue>;

// The app-events service as the game sees it: it is initialised once, told
// when the app is activated, and handed named events.
class AppEventsClient {
  public:
    virtual ~AppEventsClient() = default;

    virtual bool IsInitialized() const = 0;
    // Starts initialising; `onComplete` runs on the main thread once the
    // client is ready (never when it cannot become ready).
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
    // Events handed over before the client is ready are dropped.
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const AppEventProperties* properties) = 0;

    // The client the game reports to: one that never becomes ready (so
    // drops everything) until the program installs another.
    static AppEventsClient& Shared();
    // Installs a client (null restores the inert one); answers the previous.
    static std::unique_ptr<AppEventsClient> SetShared(std::unique_ptr<AppEventsClient> client);
};

// Never ready: what players who switched usage events off get.
class NullAppEventsClient final : public AppEventsClient {
  public:
    bool IsInitialized() const override { return false; }
    void Initialize(std::function<void()>) override {}
    void ActivateApp() override {}
    void LogAppEvent(std::string_view, std::optional<float>, const AppEventProperties*) override {}
};

// Keeps what it is handed, and becomes ready only when a test says so: the
// test double.
class RecordingAppEventsClient final : public AppEventsClient {
  public:
    struct Event {
        std::string name;
        std::optional<float> valueToSum;
        std::optional<AppEventProperties> properties;
    };

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onComplete) override;
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AppEventProperties* properties) override;

    // Finishes a pending initialisation: marks ready and runs the callback.
    void CompleteInitialization();

    int initializeCalls = 0;
    int activations = 0;
    std::vector<Event> events;

  private:
    bool _initialized = false;
    std::function<void()> _onComplete;
};

}  // namespace platform
