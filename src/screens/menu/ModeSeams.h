#pragma once

// The toppings screen is built beside the menu. Until a build has it, the
// way there logs that it is missing and answers false.
namespace mode_seams {

bool OpenToppings();

}  // namespace mode_seams
