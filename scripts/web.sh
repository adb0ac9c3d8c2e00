#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# The browser stage: builds the page with emscripten into build-web/ (preset web): tarnwick.html and the
# offline web app in build-web/web/; then runs its tests in Debian's Chromium (tests/web), which compare
# its saves with the Linux program's from build/ and picture every window into build-web/screenshots/.
#
#   scripts/web.sh [--build-only]
#   WEB_JOBS=n   parallel jobs (default: the processors)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${WEB_JOBS:-$(nproc)}
scripts/deps-web.sh
# Debian's emscripten runs its optimiser under the machine's node, which does not look in Debian's
# JavaScript folder by itself.
export NODE_PATH=/usr/share/nodejs
cmake --preset web
cmake --build build-web -j"$jobs"
[ "${1:-}" = "--build-only" ] && exit 0

# What the page is held to, from the Linux build: the Linux program's saves for the same steps, and the
# names the control-name model gives every control.
cmake --preset default >/dev/null
cmake --build build -j"$jobs" --target write_linux_saves write_page_expectations
data=build-web/test-data
rm -rf "$data"
mkdir -p "$data"
build/tests/write_linux_saves "$data/linux_saves" resources/mail-providers.conf.example
build/tests/write_page_expectations >"$data/expectations.json"
cd tests/web
# Debian's Selenium is for Debian's python3, not for another python3 that may come first on the PATH.
/usr/bin/python3 page_tests.py "$root/build-web/web" "$root/$data/linux_saves" "$root/$data/expectations.json" \
    "$root/build-web/screenshots"
