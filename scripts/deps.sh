#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages that building and running the program need, when any is missing: the
# compiler and CMake, Qt and its translations, the libraries, gettext (the catalogues are compiled in),
# the CJK fonts of the Chinese and Japanese texts, the provider database, and Xvfb to start it without a
# desktop. The tests' own tools: scripts/deps-tests.sh.
set -eu
exec "$(dirname "$0")/install-missing.sh" cmake make g++ pkg-config qt6-base-dev libgl-dev libcli11-dev \
    nlohmann-json3-dev libpugixml-dev gettext qt6-translations-l10n fonts-noto-cjk fonts-wqy-microhei \
    mobile-broadband-provider-info xvfb xauth
