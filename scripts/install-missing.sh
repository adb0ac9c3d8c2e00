#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs those of the Debian packages named as arguments that are not installed yet (apt, as root or
# through sudo); does nothing when all are there. scripts/deps.sh, deps-tests.sh and deps-windows.sh name theirs.
set -eu
missing=""
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
    $sudo apt-get update -q
    # Word splitting of $missing is wanted: one argument per package.
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi
