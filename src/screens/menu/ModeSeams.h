#pragma once

// The toppings screen is built beside the menu. Until a build has it, the
// customise button only logs that it is missing.
namespace mode_seams {

void OpenToppings();

}  // namespace mode_seams
