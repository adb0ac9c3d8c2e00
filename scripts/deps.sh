#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages the build, the program and the tests need, when any is missing.
set -eu
packages="cmake make g++ pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev fonts-noto-cjk fonts-wqy-microhei \
libcli11-dev nlohmann-json3-dev libpugixml-dev mobile-broadband-provider-info clang-14 libclang-rt-14-dev xvfb xauth dpkg-dev file \
appstream desktop-file-utils lintian dbus-daemon dbus-bin at-spi2-core python3-pyatspi"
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
