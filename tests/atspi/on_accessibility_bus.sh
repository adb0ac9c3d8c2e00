#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Runs a reader of the accessibility tree against the real program as a screen reader meets it: a
# session bus of its own, the accessibility bus on it, a virtual X display of its own, Qt's bridge on.
#   on_accessibility_bus.sh <program> <reader.py>
# Exits 77 (skipped) when the machine cannot provide that stack; otherwise the reader's status.
set -eu

SKIP=77
skip() {
    echo "SKIPPED: $*; the accessibility bus cannot be started here" >&2
    exit "$SKIP"
}

if [ "${1:-}" != "--inside" ]; then
    [ $# -eq 2 ] || { echo "usage: $0 <program> <reader.py>" >&2; exit 2; }
    command -v dbus-run-session >/dev/null 2>&1 || skip "no dbus-run-session (Debian package dbus-daemon)"
    command -v Xvfb >/dev/null 2>&1 || skip "no Xvfb (Debian package xvfb)"
    launcher=""
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
        /usr/lib/at-spi2/at-spi-bus-launcher; do
        [ -x "$candidate" ] && launcher=$candidate && break
    done
    [ -n "$launcher" ] || skip "no at-spi-bus-launcher (Debian package at-spi2-core)"
    python=python3
    [ -x /usr/bin/python3 ] && python=/usr/bin/python3 # the distribution's, which has its pyatspi
    "$python" -c 'import pyatspi' >/dev/null 2>&1 || skip "no pyatspi for $python (Debian package python3-pyatspi)"
    # A runtime folder of its own: the accessibility bus puts its socket there, and runs at the same time
    # (ctest -j) would otherwise share one.
    work=$(mktemp -d)
    mkdir -m 700 "$work/runtime"
    XDG_RUNTIME_DIR=$work/runtime
    export XDG_RUNTIME_DIR
    status=0
    dbus-run-session -- sh "$0" --inside "$1" "$2" "$launcher" "$python" "$work" || status=$?
    rm -rf "$work"
    exit $status
fi

program=$2 reader=$3 launcher=$4 python=$5 work=$6
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT INT TERM

# A display number the server picks itself: other tests may run a display at the same time. No reset:
# the bus launcher's short connection would otherwise be the last client to leave, and the server's
# reset after it refuses or breaks the connections the program and the registry make meanwhile.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids="$pids $!"
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    [ $tries -le 300 ] || { cat "$work/xvfb.log" >&2; skip "Xvfb did not start"; }
    sleep 0.1
done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

# The session bus starts the accessibility bus (at-spi-bus-launcher) when its address is first asked
# for, as Qt and the reader do; asked here first, so that a bus that cannot start is a skip. What it
# starts must know the display: the registry types the reader's keys there.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR >/dev/null 2>&1 ||
    skip "the session bus took no activation environment"
tries=0
until dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$work/bus.log" 2>&1; do
    tries=$((tries + 1))
    [ $tries -le 50 ] || { cat "$work/bus.log" >&2; skip "the session bus did not start $launcher"; }
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# In a sanitizer build: the display's keyboard map (libxkbcommon-x11) hands strndup a buffer with no
# NUL at its end, which AddressSanitizer's strict string checks take for an overflow. That system
# library's lawful call is let be here; the program's own code is held to them by every other test.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
status=0
"$python" "$reader" "$program" || status=$?
exit $status
