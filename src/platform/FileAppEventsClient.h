// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "platform/AppEventsClient.h"

namespace platform {

class MainThreadQueue;

// Our app-events service: a local log, one JSON object per line, appended
// to a file in the player's data directory. Opening the file happens on a
// background thread (a slow home directory must not delay the first frame);
// the completion is handed back through the main-thread queue.
//
// Line forms:
//   {"type":"activation","time":"2026-12-23T14:40:29.123Z"}
//   {"type":"event","time":"...","name":"Puzzle_End","valueToSum":2,
//    "properties":{"difficulty":{"type":"float","value":3},
//                  "set_bonus":{"type":"string","value":"none"}}}
// ("valueToSum" and "properties" only when given; types "string", "int", "float").
class FileAppEventsClient final : public AppEventsClient {
  public:
    FileAppEventsClient(std::string path, MainThreadQueue& mainThread);
    ~FileAppEventsClient() override;
    FileAppEventsClient(const FileAppEventsClient&) = delete;
    FileAppEventsClient& operator=(const FileAppEventsClient&) = delete;

    bool IsInitialized() const override;
    void Initialize(std::function<void()> onComplete) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const AppEventProperties* properties) override;

    // The JSON line of an event, without the line break (the time given as text).
    static std::string EventLine(std::string_view time, std::string_view name,
                                 std::optional<float> valueToSum,
                                 const AppEventProperties* properties);

  private:
    struct State;
    void WriteLine(const std::string& line);

    std::string _path;
    MainThreadQueue& _mainThread;
    std::shared_ptr<State> _state;
    std::thread _opener;
};

}  // namespace platform
