// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programs/render-scene/PointerProbe.h"

#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"

// The line holds the position and then the width and height, so it has four numbers where an
// event's line has two.
void PointerProbe::Start() {
    // Tells a test driving real input where to aim.
    engine::Rect area = rectTransform()->rect();
    platform::Vector3 centre = rectTransform()->position();
    char line[160];
    std::snprintf(line, sizeof line, "[Probe] target %.0f %.0f %.0f %.0f %s", centre.x, centre.y,
                  static_cast<double>(area.width), static_cast<double>(area.height),
                  sceneObject()->name.c_str());
    platform::Log::Info(line);
}

// Moves the marker without logging: in the log a drag is its begin-drag and end-drag lines, with
// nothing for the moves between.
void PointerProbe::OnDrag(const engine::PointerEventData& e) {
    if (marker) {
        marker->rectTransform()->SetPosition({e.position.x, e.position.y, 0});
    }
}

// Shared by every handler but OnDrag. Marker and label are both optional; the log line is written
// either way.
void PointerProbe::Report(const char* what, const engine::PointerEventData& e) {
    char line[160];
    // snprintf cuts the text to fit the buffer, so a very long element name loses its end.
    std::snprintf(line, sizeof line, "[Probe] %s %.0f %.0f %s", what,
                  static_cast<double>(e.position.x), static_cast<double>(e.position.y),
                  sceneObject()->name.c_str());
    platform::Log::Info(line);
    if (marker) {
        marker->rectTransform()->SetPosition({e.position.x, e.position.y, 0});
    }
    if (label) {
        // Reuses the buffer, which is possible only because the log line has already been handed
        // over.
        std::snprintf(line, sizeof line, "%s at <color=#c8372d>%.0f, %.0f</color>", what,
                      static_cast<double>(e.position.x), static_cast<double>(e.position.y));
        label->text = line;
    }
}

// This line and those for pause and quit carry no position or element name.
void PointerProbe::OnApplicationFocus(bool hasFocus) {
    platform::Log::Info(hasFocus ? "[Probe] focus gained" : "[Probe] focus lost");
}

void PointerProbe::OnApplicationPause(bool paused) {
    platform::Log::Info(paused ? "[Probe] paused" : "[Probe] resumed");
}

void PointerProbe::OnApplicationQuit() {
    platform::Log::Info("[Probe] quit");
}
