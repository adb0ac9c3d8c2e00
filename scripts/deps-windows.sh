#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages the Windows build and its tests need, when any is missing: the MinGW-w64
# cross compiler, GoogleTest's sources, Wine to run the programs and tests, NSIS for the installer, zip,
# and Xvfb for the windowed tests.
set -eu
packages="g++-mingw-w64-x86-64-posix mingw-w64-tools googletest wine nsis zip xvfb xauth libcli11-dev nlohmann-json3-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi
