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
target_compile_definitions(sp_options INTERFACE
    SP_VERSION="${PROJECT_VERSION}"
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

# sp_test(NAME <target> SOURCES <files...> [DEPS <targets...>])
# A GoogleTest executable whose cases are registered with CTest one by one.
find_package(GTest REQUIRED)
include(GoogleTest)
function(sp_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE sp_options ${ARG_DEPS} GTest::gtest GTest::gtest_main
                                            GTest::gmock)
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60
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
