#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# The Windows file layer's save cases again, run by an ordinary user: Wine keeps the read-only
# attribute as the Unix write bits, which root's writes pass, so under root that case can only skip.
# Here it runs as `nobody`, in a Wine prefix of that user's own.
#   as_ordinary_user.sh <windows_tests.exe> <work folder>
set -eu
exe=$1
work=$2
if [ "$(id -u)" != 0 ]; then
    echo "already run by an ordinary user: the windows.* cases cover it"
    exit 77
fi
user=nobody
group=$(id -gn "$user" 2>/dev/null) || { echo "no user $user"; exit 77; }
command -v setpriv >/dev/null 2>&1 || { echo "no setpriv (Debian package util-linux)"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
# A copy the user can read wherever the build lives (the program links everything statically).
cp "$exe" "$work/windows_tests.exe"
chown -R "$user:$group" "$work"
as_user() {
    # A UTF-8 locale: Wine maps the test's folder names ("Zoë", "相机") to Unix names through it.
    setpriv --reuid="$user" --regid="$group" --clear-groups \
        env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work" WINEPREFIX="$work/prefix" WINEDEBUG=-all "$@"
}
as_user wineboot --init >/dev/null 2>&1 || true
# Wine's first start leaves the user's temporary folder to be made by its first program.
as_user sh -c 'mkdir -p "$WINEPREFIX/drive_c/users/$(id -un)/Temp"'
status=0
as_user wine "$work/windows_tests.exe" --gtest_filter='WindowsSave*' >"$work/out.txt" 2>&1 || status=$?
as_user wineserver -k >/dev/null 2>&1 || true
cat "$work/out.txt"
# The case this run is for must have run, not skipped.
if grep -q 'SKIPPED.*ReadOnlyAttribute' "$work/out.txt" || ! grep -q 'OK .*ReadOnlyAttribute' "$work/out.txt"; then
    echo "the read-only attribute case did not run as an ordinary user"
    status=1
fi
rm -rf "$work"
exit $status
