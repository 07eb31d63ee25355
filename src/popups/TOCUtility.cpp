// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "popups/TOCUtility.h"

#include "app/Links.h"

bool TOCUtility::Open(platform::LinkOpener& opener) {
    return opener.Open(Links::LEGAL_PAGE);
}
