// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/StatsScreenController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/ContentStore.h"
#include "app/Routes.h"
#include "app/TemplateStore.h"
#include "platform/Translate.h"
#include "puzzle/DailyPuzzle.h"
#include "puzzle/ModeInfo.h"
#include "puzzle/Modes.h"
#include "state/StateManager.h"
#include "toppings/TextUtility.h"

namespace {

// Turns the saved statistics into label text in two groups: the page of one mode, refilled
// whenever Turn moves _page, and the totals, filled once by Initialize. _page is an index into
// PageKeys, whose order is the order of the pages. Row values go through SetText, which skips rows
// the template lacks or leaves empty, so a smaller template still works. Missing times and rates
// are shown as dashes rather than zeros.
void SetText(const std::vector<engine::Ref<engine::Text>>& labels, int row,
             const std::string& text) {
    const auto i = static_cast<size_t>(row);
    if (i < labels.size() && labels[i]) {
        labels[i]->text = text;
    }
}

// An empty optional becomes dashes, which keeps "no time" apart from a time of zero seconds.
std::string Time(const std::optional<int32_t>& seconds) {
    return seconds ? TextUtility::TimeSpanText(*seconds) : "--:--:--";
}

// "3 days": the number put into the form of the player's language.
std::string Days(int32_t days) {
    // The plural form is chosen while the placeholder is still in the text, since its position
    // depends on the language. A translation without %d is used as it stands.
    std::string text = platform::TrN("%d day", "%d days", days);
    const size_t at = text.find("%d");
    if (at != std::string::npos) {
        text.replace(at, 2, std::to_string(days));
    }
    return text;
}

// The totals are 64-bit but CoinText is given 32 bits, so larger sums stop at 2147483647 instead
// of changing value in the cast.
std::string Coins(int64_t coins) {
    return TextUtility::CoinText(
        static_cast<int32_t>(std::min<int64_t>(coins, std::numeric_limits<int32_t>::max())));
}

}  // namespace

// The daily comes last and uses its board key, which ShowPage tells apart from the mode ids. The
// table is built on the first call and stays valid for the rest of the program, so returning a
// reference is fine.
const std::array<int32_t, 6>& StatsScreenController::PageKeys() {
    static const std::array<int32_t, 6> keys{Modes::SUDOKU_9x9_EASY,   Modes::SUDOKU_9x9_MEDIUM,
                                             Modes::SUDOKU_9x9_HARD,   Modes::SUDOKU_9x9_VERY_HARD,
                                             Modes::SUDOKU_9x9_EXPERT, DailyState::BOARD_KEY};
    return keys;
}

void StatsScreenController::Initialize(const Args& /*args*/) {
    Services& s = services();
    _ui = ShowView<StatsUI>(s.store.statsUI.get(), {1, 0}, &s.content.menuBackground);
    if (!_ui) {
        return;
    }
    OnClick(_ui->backButton.get(), [this] { HandleBackClick(); });
    OnClick(_ui->previousButton.get(), [this] { Turn(-1); });
    OnClick(_ui->nextButton.get(), [this] { Turn(1); });
    ShowPage();
    ShowTotals();
}

void StatsScreenController::HandleBackClick() {
    if (services().routes.home) {
        services().routes.home();
    }
}

void StatsScreenController::Turn(int32_t step) {
    const auto pages = static_cast<int32_t>(PageKeys().size());
    // Wraps in both directions over the six pages: from 0, a step of -1 gives -1, then 5 once the
    // page count is added; from 5, a step of 1 gives 0. A C++ remainder keeps the sign of the
    // dividend, so without the addition the index could be negative.
    _page = ((_page + step) % pages + pages) % pages;
    ShowPage();
}

void StatsScreenController::ShowPage() {
    StatsUI* ui = _ui.get();
    if (ui == nullptr) {
        return;
    }
    const int32_t key = PageKeys()[static_cast<size_t>(_page)];
    if (ui->modeText) {
        const ModeInfo* mode = Modes::GetMode(key);
        // The daily key is tested first because its title is set here and not taken from a mode. A
        // key with no mode leaves the title empty.
        ui->modeText->text = key == DailyState::BOARD_KEY ? platform::Tr("Daily pizza")
                             : mode != nullptr            ? platform::Tr(mode->name.c_str())
                                                          : std::string();
    }
    const StatsState::ModeStats stats = state()->stats->Of(key);
    SetText(ui->modeValues, StatsUI::STARTED, std::to_string(stats.started));
    SetText(ui->modeValues, StatsUI::WON, std::to_string(stats.won));
    // With no grid started there is no rate to speak of, so a dash is shown instead of a
    // percentage.
    SetText(ui->modeValues, StatsUI::WIN_RATE,
            stats.started > 0 ? std::to_string(stats.WinRate()) + "%" : "-");
    SetText(ui->modeValues, StatsUI::BEST, Time(stats.best));
    SetText(ui->modeValues, StatsUI::AVERAGE, Time(stats.AverageTime()));
    SetText(ui->modeValues, StatsUI::HINTS, std::to_string(stats.hints));
    if (WinTimesChart* chart = ui->chart.get()) {
        chart->SetTimes(stats.recent);
    }
    if (ui->chartEmptyText) {
        // The note and the chart use the same list, so the note appears exactly when the chart was
        // given no times.
        ui->chartEmptyText->sceneObject()->SetActive(stats.recent.empty());
    }
}

void StatsScreenController::ShowTotals() {
    StatsUI* ui = _ui.get();
    if (ui == nullptr) {
        return;
    }
    const StateManager& s = *state();
    // The current streak depends on the date, so today is worked out here; the longest streak
    // needs no date.
    const int64_t today = DailyPuzzle::DayNumber(DailyPuzzle::Today());
    const int32_t streak = s.daily->CurrentStreak(today);
    const int32_t longest = s.daily->LongestStreak();
    SetText(ui->totalValues, StatsUI::STREAK, Days(streak));
    SetText(ui->totalValues, StatsUI::LONGEST_STREAK, Days(longest));
    SetText(ui->totalValues, StatsUI::COINS_EARNED, Coins(s.stats->coinsEarned()));
    SetText(ui->totalValues, StatsUI::COINS_SPENT, Coins(s.stats->coinsSpent()));
    SetText(ui->totalValues, StatsUI::TOPPINGS_BOUGHT, std::to_string(s.stats->toppingsBought()));
}
