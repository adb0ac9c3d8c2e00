#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# tarnwick-cfg.exe of the Windows build named by TARNWICK_WINDOWS_BUILD, run under Wine as the
# command-line tests run tarnwick-cfg (TARNWICK_CFG names this script), with the accounts-file places
# of the test's own (run_with_places.exe). WINEPREFIX and WINEDEBUG come from the caller.
build=${TARNWICK_WINDOWS_BUILD:?the Windows build folder}
exec wine "$build/tests/run_with_places.exe" "$build/app/tarnwick-cfg.exe" "$@"
