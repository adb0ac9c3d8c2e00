#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages that building and running the program need, when any is missing: the
# compiler and CMake, Qt, the libraries, the CJK fonts of the Chinese check messages, the provider
# database, and Xvfb to start it without a desktop. The tests' own tools: scripts/deps-tests.sh.
set -eu
exec "$(dirname "$0")/install-missing.sh" cmake make g++ pkg-config qt6-base-dev libgl-dev libcli11-dev \
    nlohmann-json3-dev libpugixml-dev fonts-noto-cjk fonts-wqy-microhei mobile-broadband-provider-info xvfb xauth
