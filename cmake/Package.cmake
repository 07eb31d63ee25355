# SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# The .deb: `cpack -G DEB` in a build folder (tests/package runs it). The
# same files as `cmake --install`, under /usr. Its dependencies: the
# libraries dpkg-shlibdeps finds the programs linked against (Debian's SDL2
# with its image, font and mixer libraries, SQLite, the C and C++
# runtimes), plus the fonts the game draws with, which it links rather
# than ships.
set(CPACK_GENERATOR DEB)
# The players' files only (CMAKE_INSTALL_DEFAULT_COMPONENT_NAME): the
# renderer's test tool stays in the build tree and `cmake --install`.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PACKAGE_NAME ${SP_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${SP_DEVELOPER_NAME}")
set(CPACK_PACKAGE_CONTACT "${SP_DEVELOPER_NAME} <${SP_MAINTAINER_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core")
# Links in the game (the legal page, mail) open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The long description under the synopsis, the project's DESCRIPTION.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A calm Sudoku game whose symbols are pizza toppings, played by dragging
them onto the board with the mouse or a touch screen. Puzzles come in
several difficulties and sizes; finished grids earn coins and stars,
coins buy new toppings, and best times are kept. Also holds the save
inspector and the puzzle tool.")
# One package holding the one component: its own name, not the component's.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME ${SP_PACKAGE_NAME})
include(CPack)
