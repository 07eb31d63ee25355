// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/WinTimesChart.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace {

// Even the fastest of very different times keeps a bar one can see.
constexpr float LOWEST = 0.06f;

}  // namespace

// Keeps the end of the list, where the latest times are expected: with three places, 90, 80, 70,
// 60 becomes 80, 70, 60. A negative number of places counts as zero and keeps nothing.
void WinTimesChart::SetTimes(std::vector<int32_t> times) {
    const auto keep = static_cast<size_t>(std::max(places, 0));
    if (times.size() > keep) {
        times.erase(times.begin(), times.end() - static_cast<std::ptrdiff_t>(keep));
    }
    _times = std::move(times);
    SetVerticesDirty();
}

// A share of the slowest time: with a slowest of 200, a time of 100 gives 0.5, and 5 gives 0.025,
// raised to LOWEST. The early return avoids dividing by zero.
float WinTimesChart::HeightOf(int32_t time) const {
    const int32_t slowest = _times.empty() ? 0 : *std::max_element(_times.begin(), _times.end());
    if (slowest <= 0) {
        return LOWEST;
    }
    return std::clamp(static_cast<float>(time) / static_cast<float>(slowest), LOWEST, 1.0f);
}

void WinTimesChart::OnPopulateMesh(engine::Mesh& mesh) const {
    mesh.Clear();
    const engine::RectTransform* transform = rectTransform();
    const engine::Rect rect = transform->rect();
    const engine::Vector2 pivot = transform->pivot();
    // Vertices are relative to the pivot: a width of 300 with the pivot at 0.5 starts at -150.
    const float left = -pivot.x * rect.width;
    const float bottom = -pivot.y * rect.height;

    auto quad = [&mesh](float x0, float y0, float x1, float y1, engine::Color fill) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        const engine::Color32 c = engine::Color32::From(fill);
        for (const engine::Vector2 p : {engine::Vector2{x0, y0}, engine::Vector2{x0, y1},
                                        engine::Vector2{x1, y1}, engine::Vector2{x1, y0}}) {
            engine::UIVertex vertex;
            vertex.position = {p.x, p.y, 0};
            vertex.color = c;
            mesh.AddVertex(vertex);
        }
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    };

    // Drawn before the early return, so an empty chart still has its base line.
    quad(left, bottom, left + rect.width, bottom + baseLine, lineColor);
    if (places <= 0 || _times.empty()) {
        return;
    }
    // Divided by the places, not by the times held, so bars keep their width and few wins leave
    // the right side empty.
    const float place = rect.width / static_cast<float>(places);
    const float room = rect.height - baseLine;
    // Equal fastest times are all highlighted.
    const int32_t fastest = *std::min_element(_times.begin(), _times.end());
    for (size_t i = 0; i < _times.size(); ++i) {
        // The gap is a share of the place, half on each side: a place of 30 with a gap of 0.2 puts
        // a bar of 24 after 3.
        const float x = left + place * (static_cast<float>(i) + gap / 2);
        const float top = bottom + baseLine + room * HeightOf(_times[i]);
        quad(x, bottom + baseLine, x + place * (1 - gap), top,
             _times[i] == fastest ? fastestColor : barColor);
    }
}
