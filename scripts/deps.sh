#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -eu
exec "$(dirname "$0")/install-missing.sh" cmake make g++ pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev \
    fonts-noto-cjk fonts-wqy-microhei libcli11-dev nlohmann-json3-dev libpugixml-dev mobile-broadband-provider-info \
    clang-14 libclang-rt-14-dev xvfb xauth dpkg-dev file appstream desktop-file-utils lintian dbus-daemon dbus-bin \
    at-spi2-core python3-pyatspi
