# SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared build settings and helpers for every target of the project.

add_library(sp_options INTERFACE)
target_compile_options(sp_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                                            -Wnon-virtual-dtor -Wconversion -Wno-sign-conversion)
if(SP_WERROR)
  target_compile_options(sp_options INTERFACE -Werror)
endif()
if(SP_SANITIZE)
  target_compile_options(sp_options INTERFACE -fsanitize=address,undefined
                                              -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(sp_options INTERFACE -fsanitize=address,undefined)
  # Lets the slowest tests size their work for a build that runs several
  # times slower.
  target_compile_definitions(sp_options INTERFACE SP_SANITIZE=1)
endif()
target_include_directories(sp_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# Debian's hardening (dpkg-buildflags with hardening=+all: the stack
# protector, fortified libc calls, a read-only relocation table bound at
# start, position-independent executables), for every desktop build but the
# sanitizer one, whose runtimes replace the checked libc calls. Only the
# hardening flags are taken: the build type keeps choosing the optimisation
# and debug information.
option(SP_HARDEN "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(SP_HARDEN AND NOT SP_SANITIZE AND NOT EMSCRIPTEN)
  find_program(SP_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${SP_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-O|^-g$|^-ffile-prefix-map=")
    set(SP_HARDENING_${kind} ${flags})
  endforeach()
  # Fortified calls need the optimiser; a Debug build leaves them out. The
  # stack clash protection is one newer dpkg-buildflags add.
  list(FILTER SP_HARDENING_CPPFLAGS EXCLUDE REGEX "FORTIFY")
  list(APPEND SP_HARDENING_CXXFLAGS -fstack-clash-protection)
  list(REMOVE_DUPLICATES SP_HARDENING_CXXFLAGS)
  target_compile_options(sp_options INTERFACE ${SP_HARDENING_CPPFLAGS} ${SP_HARDENING_CXXFLAGS}
                         $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
  target_link_options(sp_options INTERFACE ${SP_HARDENING_LDFLAGS})
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
if(EMSCRIPTEN)
  # Exceptions on for every target, GoogleTest included; the toolchain's
  # libc++ finds <coroutine> in the web backend's compatibility folder.
  string(APPEND CMAKE_CXX_FLAGS " -fwasm-exceptions")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
  target_include_directories(sp_options BEFORE INTERFACE ${PROJECT_SOURCE_DIR}/src/backend/web/compat)
  # The coroutine TS is all this toolchain has (see compat/coroutine).
  target_compile_options(sp_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
target_compile_definitions(sp_options INTERFACE
    SP_VERSION="${PROJECT_VERSION}"
    SP_FEEDBACK_ADDRESS="${SP_FEEDBACK_ADDRESS}"
    SP_LEGAL_PAGE="${SP_LEGAL_PAGE}"
    SP_PROJECT_PAGE="${PROJECT_HOMEPAGE_URL}"
    SP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# sp_library(NAME <target> SOURCES <files...> [DEPS <targets...>])
# A static library of the project with the common options.
function(sp_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()  # a subsystem folder that has no code yet
  endif()
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PUBLIC sp_options ${ARG_DEPS})
endfunction()

# sp_test(NAME <target> SOURCES <files...> [DEPS <targets...>] [WEB_SKIP <pattern>])
# A GoogleTest executable whose cases are registered with CTest one by one.
# WEB_SKIP names the cases (a GoogleTest filter) left out of the browser
# build, which has no threads and no child processes.
if(EMSCRIPTEN)
  # No desktop library can link into WebAssembly: GoogleTest is built from
  # the source package (googletest), and each test runs under node.
  set(SP_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the web build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # no threads in the browser build
  add_subdirectory(${SP_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
# GoogleTest's headers cost every test file about two seconds of compiling;
# a precompiled copy saves minutes of each build. One copy serves every test
# whose libraries add no macros of their own; a test whose libraries do (SDL
# defines feature macros) needs its own copy, as GCC would refuse the shared
# one. Clang, the browser's toolchain, parses the headers as before.
set(SP_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h> <functional> <memory> <string> <vector>)
if(NOT EMSCRIPTEN)
  # A program of its own, so that it is compiled as the tests are (PIE).
  file(WRITE ${PROJECT_BINARY_DIR}/sp_test_pch.cpp "int main() { return 0; }\n")
  add_executable(sp_test_pch ${PROJECT_BINARY_DIR}/sp_test_pch.cpp)
  target_link_libraries(sp_test_pch PRIVATE sp_options GTest::gtest GTest::gmock)
  target_precompile_headers(sp_test_pch PRIVATE ${SP_TEST_PCH_HEADERS})
endif()

# Sets `out` to TRUE when a target of `ARGN`, or one they pass on, adds
# compile definitions or options beyond the project's and GoogleTest's.
function(sp_adds_macros out)
  set(todo ${ARGN})
  set(seen "")
  set(${out} FALSE PARENT_SCOPE)
  while(todo)
    list(POP_FRONT todo target)
    if(NOT TARGET ${target} OR target IN_LIST seen OR target STREQUAL sp_options
       OR target MATCHES "^GTest::")
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(definitions ${target} INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(options ${target} INTERFACE_COMPILE_OPTIONS)
    if(definitions OR options)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
    if(passed)
      # $<LINK_ONLY:...> libraries pass on no compile settings.
      list(FILTER passed EXCLUDE REGEX "^\\$<")
      list(APPEND todo ${passed})
    endif()
  endwhile()
endfunction()

function(sp_test)
  cmake_parse_arguments(ARG "" "NAME;WEB_SKIP" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  if(TARGET sp_test_pch)
    sp_adds_macros(own_macros ${ARG_DEPS})
    if(own_macros)
      target_precompile_headers(${ARG_NAME} PRIVATE ${SP_TEST_PCH_HEADERS})
    else()
      target_precompile_headers(${ARG_NAME} REUSE_FROM sp_test_pch)
    endif()
  endif()
  target_link_libraries(${ARG_NAME} PRIVATE sp_options ${ARG_DEPS} GTest::gtest GTest::gtest_main
                                            GTest::gmock)
  if(EMSCRIPTEN)
    # Under node with the real file system, and main's status as the exit code.
    target_link_options(${ARG_NAME} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
  endif()
  set(filter "")
  if(EMSCRIPTEN AND ARG_WEB_SKIP)
    set(filter TEST_FILTER "-${ARG_WEB_SKIP}")
  endif()
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 ${filter}
                       PROPERTIES ENVIRONMENT "SP_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                                  TIMEOUT 300)  # a hung case fails instead of stalling CI
endfunction()

# sp_benchmark(NAME <target> SOURCES <files...> [DEPS <targets...>])
function(sp_benchmark)
  if(NOT SP_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE sp_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt: the
# tests, benchmarks and tools of each subsystem live in folders of their own.
function(sp_add_subfolders)
  file(GLOB dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir IN LISTS dirs)
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
