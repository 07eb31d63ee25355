// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/RoundRectGraphic.h"

// A month as a grid of days, Monday first: the won days carry a basil
// mark, today a crust ring. The template builds the 42 places; Show fills
// them.
class DailyCalendar : public engine::Component {
  public:
    static constexpr int CELLS = 42;

    engine::Ref<engine::Text> monthText;
    // Per place: its number, its won mark and its today ring.
    std::vector<engine::Ref<engine::Text>> dayTexts;
    std::vector<engine::Ref<engine::SceneObject>> wonMarks;
    std::vector<engine::Ref<engine::SceneObject>> todayRings;

    // Shows the month; `won` answers for a day of it (1..31).
    void Show(int32_t year, int32_t month, int32_t today, const std::function<bool(int32_t)>& won);

    // The day shown at a place, 0 for an empty place (tests read this).
    int32_t DayAt(int place) const { return _days[static_cast<size_t>(place)]; }

  private:
    std::vector<int32_t> _days = std::vector<int32_t>(CELLS, 0);
};
