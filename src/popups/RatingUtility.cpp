// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/RatingUtility.h"

#include "app/Links.h"

// Tries the marketplace link first, then the project page if that link has no handler or is not
// taken.
bool RatingUtility::RequestStoreReview(platform::LinkOpener& opener,
                                       std::function<void(bool)> opened) {
    // The callback is copied here, not moved, because the fallback still needs it.
    if (opener.HasHandler(Links::MARKETPLACE_LINK) &&
        opener.OpenAndReport(Links::MARKETPLACE_LINK, opened)) {
        return true;
    }
    return opener.OpenAndReport(Links::PROJECT_PAGE, std::move(opened));
}
