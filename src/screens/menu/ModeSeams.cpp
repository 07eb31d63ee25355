#include "screens/menu/ModeSeams.h"

#include "app/Main.h"
#include "platform/Log.h"
#include "puzzle/SudokuGame.h"

#if __has_include("screens/board/BoardScreenController.h")
#include "screens/board/BoardScreenController.h"
#define SP_HAS_BOARD_SCREEN 1
#endif
#if __has_include("screens/menu/ToppingsScreenController.h")
#include "screens/menu/ToppingsScreenController.h"
#define SP_HAS_TOPPINGS_SCREEN 1
#endif

namespace mode_seams {

namespace {
std::shared_ptr<SudokuGame> lastBoard;
}

void OpenBoard(std::shared_ptr<SudokuGame> game) {
#ifdef SP_HAS_BOARD_SCREEN
    Main::TransitionTo<BoardScreenController>(std::move(game));
#else
    platform::Log::Warning("[Mode] The board screen is not in this build");
    lastBoard = std::move(game);
#endif
}

void OpenToppings() {
#ifdef SP_HAS_TOPPINGS_SCREEN
    Main::TransitionTo<ToppingsScreenController>();
#else
    platform::Log::Warning("[Mode] The toppings screen is not in this build");
#endif
}

std::shared_ptr<SudokuGame> LastBoardWithoutScreen() {
    return lastBoard;
}

}  // namespace mode_seams
