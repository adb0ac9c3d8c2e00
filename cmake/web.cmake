# SPDX-License-Identifier: Apache-2.0
# What the browser build needs at the top level (emscripten's toolchain, preset "web"): pugixml from its
# sources. The page has no tests of its own in the build: Chromium runs them from outside
# (tests/web/, scripts/web.sh).
include(${PROJECT_SOURCE_DIR}/cmake/pugixml_sources.cmake)
set(TARNWICK_TESTS OFF CACHE BOOL "Build the tests" FORCE)
# Debian's emscripten runs its optimiser under the machine's node, which does not look in Debian's
# JavaScript folder (acorn) by itself: every link says where, whoever starts the build.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
