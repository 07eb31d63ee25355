/*
 * Passes save trouble from the platform layer to the callback in show, testing the callback first
 * so that no trouble is taken with nowhere to tell it.
 */
#include "app/SaveTroubleNotice.h"

#include "platform/SaveTrouble.h"

namespace SaveTroubleNotice {

std::function<void(const std::string&, const std::string&)> show;

void Poll() {
    if (!show) {
        return;  // kept until a screen can tell it
    }
    const platform::SaveTrouble::Kind trouble = platform::SaveTrouble::TakeUntold();
    if (trouble != platform::SaveTrouble::Kind::NONE) {
        show("Progress not saved", platform::SaveTrouble::Message(trouble));
    }
}

}  // namespace SaveTroubleNotice
