// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/WidgetHost.h"

#include <optional>

namespace {

// Holds at most one WidgetHost for the whole program in a function-local static, built on first
// use. Install replaces it and Clear empties it, while the queries go through Current and answer
// null or false when nothing is installed.
std::optional<WidgetHost>& Installed() {
    static std::optional<WidgetHost> host;
    return host;
}

}  // namespace

const WidgetHost* WidgetHost::Current() {
    const auto& host = Installed();
    return host ? &*host : nullptr;
}

void WidgetHost::Install(WidgetHost host) {
    Installed() = std::move(host);
}

void WidgetHost::Clear() {
    Installed().reset();
}

bool WidgetHost::ReduceMotion() {
    const WidgetHost* host = Current();
    return host != nullptr && host->reduceMotion && host->reduceMotion();
}

engine::Component* WidgetHost::RoutineHost() {
    const WidgetHost* host = Current();
    if (host == nullptr) {
        return nullptr;
    }
    // The host can be installed while its component is missing or switched off, so callers get
    // null in both cases.
    engine::Component* component = host->routineHost.get();
    return component != nullptr && component->isActiveAndEnabled() ? component : nullptr;
}
