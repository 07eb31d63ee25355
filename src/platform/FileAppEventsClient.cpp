// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FileAppEventsClient.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/AppInfo.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace platform {

// Shared with the opener thread and the completion it posts, so either may
// outlive the other (or the client).
struct FileAppEventsClient::State {
    std::FILE* file = nullptr;  // set with `initialized`, by the completion
    bool initialized = false;   // main thread only
    // Runs when the last shared_ptr to the state goes, whether the client's or that of a
    // completion still in the queue, so the file stays open as long as either needs it.
    ~State() {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    out += JsonText::Quote(text);
}

// JSON has no infinities or NaN; null keeps the line valid.
void AppendJsonFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    // Nine significant digits are enough to read back the same float; 0.1f comes out as
    // 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    out += text;
}

std::string NowUtc() {
    using namespace std::chrono;
    auto now = system_clock::now();
    // The milliseconds within the second: a count ending in 123 gives 123. They come from the same
    // reading as the seconds, so the two parts agree.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::time_t seconds = system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 are written as 2026-12.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(ms));
    return text;
}

}  // namespace

FileAppEventsClient::FileAppEventsClient(std::string path, MainThreadQueue& mainThread)
    : _path(std::move(path)), _mainThread(mainThread), _state(std::make_shared<State>()) {}

// Waits for the opener thread, since destroying a joinable std::thread ends the program. The
// completion it posted may still run later, because it holds the state and not the client.
FileAppEventsClient::~FileAppEventsClient() {
    if (_opener.joinable()) {
        _opener.join();
    }
}

// Turns true only once the main thread has run the posted completion, not when Initialize returns.
bool FileAppEventsClient::IsInitialized() const {
    return _state->initialized;
}

void FileAppEventsClient::Initialize(std::function<void()> onComplete) {
    // The thread stays joinable after its work is done, so a second call does nothing and drops
    // its callback, even when the first could not open the file.
    if (_opener.joinable()) {
        return;  // already starting or started
    }
    // Captures copies of the path and the state rather than the client; the queue is held by
    // reference and must outlive the thread. The lambda is mutable so that `done` can be moved on
    // into the posted work.
    _opener = std::thread([path = _path, state = _state, &queue = _mainThread,
                           done = std::move(onComplete)]() mutable {
        // Taken so that a directory that cannot be made does not throw on this thread; the fopen
        // below then fails and is reported.
        std::error_code error;
        std::filesystem::path file(path);
        if (file.has_parent_path()) {
            std::filesystem::create_directories(file.parent_path(), error);
        }
        // Append mode keeps the lines of earlier runs.
        std::FILE* handle = std::fopen(path.c_str(), "a");
        queue.Post([state, handle, path, done = std::move(done)] {
            // On failure `initialized` stays false and `done` is not called, so later events are
            // dropped.
            if (handle == nullptr) {
                Log::Warning("[Analytics] Could not open " + path + "; usage events are off");
                return;
            }
            state->file = handle;
            state->initialized = true;
            if (done) {
                done();
            }
        });
    });
}

void FileAppEventsClient::ActivateApp() {
    if (!_state->initialized) {
        return;
    }
    std::string line = "{\"type\":\"activation\",\"time\":";
    AppendJsonString(line, NowUtc());
    line += '}';
    WriteLine(line);
}

void FileAppEventsClient::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                      const AppEventProperties* properties) {
    // Events logged before the completion has run are dropped, not kept for later.
    if (!_state->initialized) {
        return;
    }
    WriteLine(EventLine(NowUtc(), name, valueToSum, properties));
}

std::string FileAppEventsClient::EventLine(std::string_view time, std::string_view name,
                                           std::optional<float> valueToSum,
                                           const AppEventProperties* properties) {
    std::string line = "{\"type\":\"event\",\"time\":";
    AppendJsonString(line, time);
    line += ",\"name\":";
    AppendJsonString(line, name);
    // Tests for presence, not for the number, so a value of 0 is still written.
    if (valueToSum) {
        line += ",\"valueToSum\":";
        AppendJsonFloat(line, *valueToSum);
    }
    if (properties != nullptr) {
        line += ",\"properties\":{";
        bool first = true;
        for (const auto& [key, value] : *properties) {
            if (!first) {
                line += ',';
            }
            first = false;
            AppendJsonString(line, key);
            line += ":{\"type\":";
            if (const auto* text = std::get_if<std::string>(&value)) {
                line += "\"string\",\"value\":";
                AppendJsonString(line, *text);
            } else if (const auto* integer = std::get_if<int32_t>(&value)) {
                line += "\"int\",\"value\":" + std::to_string(*integer);
            } else {
                line += "\"float\",\"value\":";
                AppendJsonFloat(line, std::get<float>(value));
            }
            line += '}';
        }
        line += '}';
    }
    line += '}';
    return line;
}

// Needs an open file: both callers check `initialized` first, which is set only after a successful
// fopen.
void FileAppEventsClient::WriteLine(const std::string& line) {
    // One write per line and a flush, so a crash loses at most the line
    // being written and never leaves half of an earlier one.
    std::string withBreak = line + '\n';
    std::fwrite(withBreak.data(), 1, withBreak.size(), _state->file);
    std::fflush(_state->file);
}

}  // namespace platform
