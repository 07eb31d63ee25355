#pragma once

#include "platform/LinkOpener.h"

// Takes the player to the page where the game can be rated: its page in the
// desktop's software centre, or the game's web page where nothing on the
// machine takes software-centre links.
class RatingUtility {
  public:
    RatingUtility() = delete;

    // Answers whether a page was handed to the desktop; false when neither
    // could be opened (the caller must not count that as a rating).
    static bool RequestStoreReview(platform::LinkOpener& opener);
};
