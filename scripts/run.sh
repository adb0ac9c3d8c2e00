#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs what building and running the program need when it is missing, builds the program and starts
# it (under a virtual display when there is no desktop).
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset program
cmake --build build -j"$(nproc)" --target tarnwick
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" = "" ]; then
    exec xvfb-run -a build/app/tarnwick "$@"
fi
exec build/app/tarnwick "$@"
