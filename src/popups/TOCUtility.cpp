/*
 * Passes the legal page's link to the opener and returns its answer unchanged.
 */
#include "popups/TOCUtility.h"

#include "app/Links.h"

bool TOCUtility::Open(platform::LinkOpener& opener) {
    return opener.Open(Links::LEGAL_PAGE);
}
