#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages the Windows build and its tests need, when any is missing: the MinGW-w64
# cross compiler, GoogleTest's sources, gettext (the catalogues are compiled in), Wine to run the programs
# and tests, NSIS for the installer, zip, and Xvfb for the windowed tests; and the sources of pugixml
# (scripts/fetch-pugixml.sh).
set -eu
"$(dirname "$0")/install-missing.sh" g++-mingw-w64-x86-64-posix mingw-w64-tools googletest wine nsis zip xvfb xauth \
    gettext libcli11-dev nlohmann-json3-dev

"$(dirname "$0")/fetch-pugixml.sh"
