# The three kinds of target in this project: a folder's library, a program, and a folder's tests.

include(GoogleTest)

# What every target shares: the include roots, fmt, and one precompiled header of the standard library.
add_library(varnok_common INTERFACE)
target_include_directories(varnok_common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_link_libraries(varnok_common INTERFACE fmt::fmt Threads::Threads)

set(VARNOK_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# Makes a target whose only purpose is to hold a precompiled header that others reuse.
function(varnok_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE varnok_common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

varnok_precompiled_header(varnok_pch ${VARNOK_PRECOMPILED})
varnok_precompiled_header(varnok_test_pch ${VARNOK_PRECOMPILED} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(varnok_test_pch PRIVATE GTest::gmock)

# Collects what the programs read at run time; content/ adds to it.
add_custom_target(varnok_assets ALL)

function(varnok_add_folder folder)
    file(GLOB list CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
    if(list)
        add_subdirectory(${folder})
    endif()
endfunction()

# Adds every sub-folder that has a CMake list.
function(varnok_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# varnok_library(<name> [USES <library>...] [PRIVATE <third party>...] [PRECOMPILE <header>...])
# Builds every source below the current folder, except main.cpp, as varnok_<name>.
# PRECOMPILE gives the library a header of its own, which it needs when a third party adds compiler flags.
function(varnok_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE;PRECOMPILE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND varnok_)
    add_library(varnok_${name} STATIC ${sources})
    target_link_libraries(varnok_${name} PUBLIC varnok_common ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(arg_PRECOMPILE)
        target_precompile_headers(varnok_${name} PRIVATE ${VARNOK_PRECOMPILED} ${arg_PRECOMPILE})
    else()
        target_precompile_headers(varnok_${name} REUSE_FROM varnok_pch)
    endif()
endfunction()

# varnok_program(<name> [USES <library>...])
# Builds the current folder's main.cpp as bin/<name>.
function(varnok_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    list(TRANSFORM arg_USES PREPEND varnok_)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE varnok_common CLI11::CLI11 ${arg_USES})
endfunction()

# varnok_tests(<name> [USES <library>...] [PRIVATE <third party>...])
# Builds every source below the current folder as bin/<name>_tests; its cases carry the label <name>.
# With SLOW, its suites named Slow... get the label "slow" instead, which the sanitizers leave out.
function(varnok_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SLOW" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM arg_USES PREPEND varnok_)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE varnok_common ${arg_USES} ${arg_PRIVATE} GTest::gmock_main)
    if(NOT arg_PRIVATE)
        target_precompile_headers(${name}_tests REUSE_FROM varnok_test_pch)
    endif()
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    if(arg_SLOW)
        gtest_discover_tests(${name}_tests ${discovery} TEST_FILTER -Slow* PROPERTIES LABELS ${name})
        gtest_discover_tests(${name}_tests ${discovery} TEST_FILTER Slow* PROPERTIES LABELS slow)
    else()
        gtest_discover_tests(${name}_tests ${discovery} PROPERTIES LABELS ${name})
    endif()
endfunction()
