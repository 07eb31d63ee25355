# SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Who the game is, for the desktop entry, the AppStream metainfo, the
# icons and the .deb. Included before the subfolders, so packaging/ and
# cmake/Package.cmake read the same values.

# The product's name, written once in src/app/Identity.h.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/app/Identity.h sp_name_line
     REGEX "PRODUCT_NAME = \"[^\"]+\"")
string(REGEX MATCH "\"([^\"]+)\"" sp_match "${sp_name_line}")
set(SP_PRODUCT_NAME "${CMAKE_MATCH_1}")
if(NOT SP_PRODUCT_NAME)
  message(FATAL_ERROR "no PRODUCT_NAME in src/app/Identity.h")
endif()

# The reverse-DNS id of the homepage's host and project: the desktop entry,
# the metainfo and the icon are named after it (hyphens become
# underscores, as AppStream asks).
set(SP_APP_ID "io.github.sudoku_pizzeria.SudokuPizzeria")
set(SP_PACKAGE_NAME "sudoku-pizzeria")
set(SP_DEVELOPER_NAME "Sudoku Pizzeria maintainers")
set(SP_MAINTAINER_MAIL "maintainers@users.noreply.c-seed-5b1bcead.example")
# The code is GPL-3.0-or-later, the pictures, sounds and texts of assets/
# CC-BY-SA-4.0 (LICENSES/, .reuse/dep5); the metainfo's own metadata is
# CC0-1.0. --version prints SP_LICENSE_TEXT.
set(SP_LICENSE "GPL-3.0-or-later AND CC-BY-SA-4.0")
set(SP_CODE_LICENSE "GPL-3.0-or-later")
set(SP_ART_LICENSE "CC-BY-SA-4.0")
set(SP_METADATA_LICENSE "CC0-1.0")
set(SP_LICENSE_TEXT "License GPL-3.0-or-later (the code) and CC-BY-SA-4.0 (pictures, sounds, texts).\\nThis is free software: you are free to change and redistribute it.\\nThere is NO WARRANTY, to the extent permitted by law.")
set(SP_COPYRIGHT_YEAR 2026)
# The day this version was released (the metainfo, the package's
# changelog and the manual pages carry it).
set(SP_RELEASE_DATE 2026-12-24)
# Links into the repository's docs/ folder (the screenshots).
set(SP_SCREENSHOT_URL "${PROJECT_HOMEPAGE_URL}/raw/main/docs")
set(SP_BUGTRACKER_URL "${PROJECT_HOMEPAGE_URL}/issues")
