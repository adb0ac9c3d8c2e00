#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs, when any is missing, what the tests need besides what the program needs (scripts/deps.sh):
# GoogleTest, clang for the fuzz targets, the package's tools and validators, and the accessibility stack
# of the screen-reader test.
set -eu
"$(dirname "$0")/deps.sh"
exec "$(dirname "$0")/install-missing.sh" libgtest-dev libgmock-dev clang-14 libclang-rt-14-dev dpkg-dev file \
    appstream desktop-file-utils lintian dbus-daemon dbus-bin at-spi2-core python3-pyatspi
