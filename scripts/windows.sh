#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Builds the Windows programs on Debian with the MinGW-w64 cross compiler (build-win/), runs their tests
# under Wine, and makes the installer and the zip. The test command (scripts/test.sh) runs this as its
# Windows stage; alone it builds and tests only the Windows files.
#
#   WINDOWS_JOBS=n      parallel jobs for building and testing (default: the processors, nproc)
# The build folder is build-win/, the configure preset "windows" of CMakePresets.json.
set -eu
cd "$(dirname "$0")/.."
build=build-win
jobs=${WINDOWS_JOBS:-$(nproc)}

scripts/deps-windows.sh
launcher=
if command -v ccache >/dev/null 2>&1; then launcher=-DCMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
# The window program's saves are compared with the Linux program's (the test command's build/, when there).
linux=
if [ -x build/tests/write_linux_saves ]; then linux=-DTARNWICK_LINUX_BUILD=$(pwd)/build; fi
cmake --preset windows $launcher $linux
# Wine's own start-up output is kept quiet; the prefix lives in the build tree (first start: ~15 s).
# It is made once, before the build's own tools run under Wine side by side (two first starts at once
# were seen to fail) and before the tests do.
export WINEDEBUG=-all WINEPREFIX="$(pwd)/$build/wineprefix"
wineboot --init >/dev/null 2>&1 || true
wineserver -w
cmake --build "$build" -j"$jobs"
# Windowed tests need a display: a virtual one, unless one is there.
if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a ctest --test-dir "$build" --output-on-failure -j"$jobs"
else
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
fi
# The command-line tests of the Linux build (tests/cfg) against tarnwick-cfg.exe, each tool call under
# Wine with the test's own %APPDATA% (tests/cfg/windows/); the cases of POSIX-only things are left out
# (tests/cfg/windows/posix_only_cases.txt). The server of the prefix stays up meanwhile (until a minute
# after the last call), so that each call starts in a fraction of a second.
if [ -x build/tests/cfg_tests ]; then
    cases=$(sed -n 's/^\([^#][^ ]*\).*/\1/p' tests/cfg/windows/posix_only_cases.txt | sed 's/[.]/\\./g' | paste -sd'|' -)
    wineserver -p 60
    # The first program of a new server session sets up the user's profile folders, under whatever
    # %APPDATA% it is given (a test's own folder): one call first, so that no test's folder gets them.
    wine "$build/app/tarnwick-cfg.exe" --version >/dev/null
    # A case that fails is run once more: under load a call under Wine has now and then come back with
    # its error output empty (seen once, on a loaded machine); a case that fails twice fails the stage.
    TARNWICK_LANGUAGE=C TARNWICK_CFG="$(pwd)/tests/cfg/windows/tarnwick-cfg-wine.sh" TARNWICK_CFG_SYSTEM=windows \
        TARNWICK_WINDOWS_BUILD="$(pwd)/$build" \
        ctest --test-dir build --output-on-failure -j"$jobs" --repeat until-pass:2 \
        -R '^cfg[.]' -E "^cfg[.]($cases)\$" || status=$?
    # The kept server (and Wine's services, which count as its clients) would otherwise outlive the run.
    wineserver -k || true
    [ "${status:-0}" -eq 0 ] || exit "$status"
else
    echo "No Linux build (build/tests/cfg_tests): the command-line tests are not run against tarnwick-cfg.exe"
fi
cmake --build "$build" --target windows_packages
ls -l "$build"/packaging/windows/*.exe "$build"/packaging/windows/*.zip
