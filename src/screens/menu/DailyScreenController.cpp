// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/menu/DailyScreenController.h"

#include "app/ContentStore.h"
#include "app/Routes.h"
#include "app/TemplateStore.h"
#include "platform/Translate.h"
#include "puzzle/ModeInfo.h"
#include "puzzle/SudokuGame.h"
#include "state/StateManager.h"
#include "toppings/TextUtility.h"

namespace {

// Shows the daily screen for one date and opens that date's grid. Initialize reads the date once
// into _today, and the labels, the calendar and HandlePlayClick all work from it, so a screen left
// open past midnight keeps to the day it shows. CurrentGame decides for both the play label and
// the click whether a saved grid can be resumed; failing that, the click generates one from the
// date. The weekday table is indexed by DailyPuzzle::Weekday, with Monday at 0.
constexpr std::array<const char*, 7> WEEKDAYS{
    platform::TrNoop("Monday"),   platform::TrNoop("Tuesday"), platform::TrNoop("Wednesday"),
    platform::TrNoop("Thursday"), platform::TrNoop("Friday"),  platform::TrNoop("Saturday"),
    platform::TrNoop("Sunday")};

}  // namespace

void DailyScreenController::Initialize(const Args& /*args*/) {
    _today = DailyPuzzle::Today();
    const int64_t today = DailyPuzzle::DayNumber(_today);
    Services& s = services();
    _ui = ShowView<DailyUI>(s.store.dailyUI.get(), {1, 0}, &s.content.menuBackground);
    if (!_ui) {
        return;
    }
    DailyUI& ui = *_ui;
    OnClick(ui.backButton.get(), [this] { HandleBackClick(); });
    OnClick(ui.playButton.get(), [this] { HandlePlayClick(); });

    const DailyState& daily = *state()->daily;
    if (ui.dayText) {
        ui.dayText->text = platform::Fill(
            platform::Tr("%s: %s"),
            {platform::Tr(WEEKDAYS[static_cast<size_t>(DailyPuzzle::Weekday(_today))]),
             platform::Tr(DailyPuzzle::ModeOf(_today).name.c_str())});
    }
    if (ui.streakText) {
        ui.streakText->text = platform::Fill(
            platform::Tr("Streak %s   Longest %s"),
            {std::to_string(daily.CurrentStreak(today)), std::to_string(daily.LongestStreak())});
    }
    if (DailyCalendar* calendar = ui.calendar.get()) {
        const CivilDate first{_today.year, _today.month, 1};
        const int64_t firstDay = DailyPuzzle::DayNumber(first);
        // Wins are looked up by day number, so a day of the month is counted from the 1st: day 5
        // becomes firstDay + 4. Show calls the function only while it runs and keeps no copy, so
        // daily may be captured by reference.
        calendar->Show(_today.year, _today.month, _today.day,
                       [&daily, firstDay](int32_t day) { return daily.IsWon(firstDay + day - 1); });
    }
    const std::vector<int32_t> times = daily.BestTimes();
    // Rows beyond the recorded times get the placeholder; times beyond the last row are not shown.
    for (size_t i = 0; i < ui.bestTimes.size(); ++i) {
        if (engine::Text* label = ui.bestTimes[i].get()) {
            label->text = i < times.size() ? TextUtility::TimeSpanText(times[i]) : "--:--:--";
        }
    }
    if (ui.playText) {
        const std::optional<int32_t> won = daily.WinTime(today);
        // A grid in progress takes precedence over a win already recorded today, matching
        // HandlePlayClick, which resumes before it generates.
        ui.playText->text = CurrentGame(s.state, _today) != nullptr
                                ? platform::Tr("Resume today's pizza")
                            : won ? platform::Fill(platform::Tr("Won in %s: again"),
                                                   {TextUtility::TimeSpanText(*won)})
                                  : platform::Tr("Bake today's pizza");
    }
}

void DailyScreenController::HandleBackClick() {
    if (services().routes.home) {
        services().routes.home();
    }
}

void DailyScreenController::HandlePlayClick() {
    std::shared_ptr<SudokuGame> game = CurrentGame(services().state, _today);
    if (game == nullptr) {
        // In the frame of the click, as a mode's new grid is.
        game = std::make_shared<SudokuGame>(DailyPuzzle::ModeOf(_today),
                                            DailyPuzzle::Generate(_today));
    }
    if (services().routes.dailyBoard) {
        services().routes.dailyBoard(std::move(game), DailyPuzzle::DayNumber(_today));
    }
}

std::shared_ptr<SudokuGame> DailyScreenController::CurrentGame(StateManager& state,
                                                               const CivilDate& today) {
    // The daily grid is stored under the same key whatever its day, so the recorded board day is
    // what tells today's grid from an older one.
    if (state.board == nullptr || state.daily == nullptr ||
        state.daily->boardDay() != DailyPuzzle::DayNumber(today) ||
        state.board->GetCurrentBoard(DailyState::BOARD_KEY) == nullptr) {
        return nullptr;
    }
    // The check above only proves that a grid exists. The shared pointer comes from the state's
    // own map, so play continues in the saved object rather than in a copy.
    const auto& boards = state.board->model().boards;
    const auto it = boards.find(DailyState::BOARD_KEY);
    return it != boards.end() ? it->second : nullptr;
}
