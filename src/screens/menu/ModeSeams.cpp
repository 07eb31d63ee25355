/*
 * Opens the toppings screen where the build has its header, a choice made by the preprocessor; the
 * result tells the caller whether a transition was requested.
 */
#include "screens/menu/ModeSeams.h"

#include "app/Main.h"
#include "platform/Log.h"

#if __has_include("screens/menu/ToppingsScreenController.h")
#include "screens/menu/ToppingsScreenController.h"
#define SP_HAS_TOPPINGS_SCREEN 1
#endif

namespace mode_seams {

bool OpenToppings() {
#ifdef SP_HAS_TOPPINGS_SCREEN
    Main::TransitionTo<ToppingsScreenController>();
    return true;
#else
    platform::Log::Warning("[Mode] The toppings screen is not in this build");
    return false;
#endif
}

}  // namespace mode_seams
