# SPDX-License-Identifier: Apache-2.0
# What the Windows build needs at the top level, cross-built on Debian (cmake/mingw-w64-x86_64.cmake):
# GoogleTest built from Debian's sources with the cross compiler, and the header-only libraries of
# tarnwick-cfg taken from the host's /usr/include one folder each, without the host's other headers.
# Included before the project's warning options, so that GoogleTest builds with its own.

if(CMAKE_CROSSCOMPILING)
    set(TARNWICK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian package googletest)")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${TARNWICK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

    set(TARNWICK_HOST_INCLUDE /usr/include CACHE PATH "Where the host keeps CLI11's and nlohmann-json's headers")
    set(header_root ${CMAKE_BINARY_DIR}/host-headers)
    foreach(folder CLI nlohmann)
        if(NOT EXISTS ${TARNWICK_HOST_INCLUDE}/${folder})
            message(FATAL_ERROR "${TARNWICK_HOST_INCLUDE}/${folder} is missing (packages libcli11-dev, nlohmann-json3-dev)")
        endif()
        file(MAKE_DIRECTORY ${header_root})
        file(CREATE_LINK ${TARNWICK_HOST_INCLUDE}/${folder} ${header_root}/${folder} SYMBOLIC)
    endforeach()
    add_library(CLI11::CLI11 INTERFACE IMPORTED)
    target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${header_root})
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${header_root})

    include(${PROJECT_SOURCE_DIR}/cmake/pugixml_sources.cmake)
endif()

# A process per test case would start Wine once per case (2 to 3 s each): one per program instead.
if(CMAKE_CROSSCOMPILING)
    set(TARNWICK_TEST_PER_CASE OFF CACHE BOOL "List each GoogleTest case as a ctest test of its own (else one per program)")
endif()
