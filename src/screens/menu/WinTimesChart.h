// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/MeshGraphic.h"

// The latest winning times of a mode as a bar chart in one triangle mesh:
// one bar per win, oldest on the left, as tall as its time against the
// slowest of them, the fastest in its own colour, on a base line. The
// places are those of a full chart, so bars keep their width as wins come.
class WinTimesChart : public engine::MeshGraphic {
  public:
    // How many bars the chart has room for.
    int32_t places = 20;
    // Free space between two bars, as a part of a place.
    float gap = 0.3f;
    // The thickness of the base line, in the chart's own units.
    float baseLine = 4;
    engine::Color barColor = engine::Color::White();
    engine::Color fastestColor = engine::Color::White();
    engine::Color lineColor = engine::Color::Black();

    // Whole seconds, oldest first; only the latest `places` are drawn.
    void SetTimes(std::vector<int32_t> times);
    const std::vector<int32_t>& times() const { return _times; }

    // The height of the bar of `time`, as a part of the room above the line.
    float HeightOf(int32_t time) const;

  protected:
    void OnPopulateMesh(engine::Mesh& mesh) const override;

  private:
    std::vector<int32_t> _times;
};
