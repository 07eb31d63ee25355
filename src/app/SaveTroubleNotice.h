#pragma once

#include <functional>
#include <string>

// Tells the player on screen, once a run, that progress cannot be saved
// (platform::SaveTrouble). The popups live above this layer: the content
// sets `show`, and Main polls once a frame, so that the notice never opens
// from inside a store write.
namespace SaveTroubleNotice {

// Opens a notice with a title and a message; unset: nothing is shown.
extern std::function<void(const std::string& title, const std::string& message)> show;

// Shows the trouble reported since the last poll, if any.
void Poll();

}  // namespace SaveTroubleNotice
