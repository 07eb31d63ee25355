/*
 * Tries the marketplace link first and falls back to the project page if it has no handler or
 * fails to open.
 */
#include "popups/RatingUtility.h"

#include "app/Links.h"

bool RatingUtility::RequestStoreReview(platform::LinkOpener& opener) {
    if (opener.HasHandler(Links::MARKETPLACE_LINK) && opener.Open(Links::MARKETPLACE_LINK)) {
        return true;
    }
    return opener.Open(Links::PROJECT_PAGE);
}
