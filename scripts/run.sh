#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs what is missing, builds the program and starts it (under a virtual display when there is
# no desktop).
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tarnwick
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
    exec xvfb-run -a build/app/tarnwick "$@"
fi
exec build/app/tarnwick "$@"
