#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs what is missing, builds everything and runs every test; then the page built for the browser
# with its tests in Chromium (build-web, scripts/web.sh); then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer with leak checking (build-asan), the Windows programs
# cross-built with their tests under Wine, the installer and the zip (build-win), and each fuzz target
# for a bounded time from its seed corpus (build-fuzz; the all-windows target first from build-fuzz-fast,
# without AddressSanitizer, then from build-fuzz on the corpus that run left). Stops at the first failure.
# The build trees are the configure presets of CMakePresets.json.
#
#   scripts/test.sh [-j N] [STAGE]
#   STAGE            one stage alone: tests, web, package, sanitizers, windows or fuzz (default: all of
#                    them, in that order; the windows stage compares with build/ when the tests stage made
#                    it; the package and windows stages build the page when the web stage has not)
#   -j N, --jobs N   parallel jobs for building and testing (default: the processors, nproc)
#   FUZZ_SECONDS=n   how long each fuzz target runs (default 60); 0 skips fuzzing
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
only=""
while [ $# -gt 0 ]; do
    case $1 in
    -j | --jobs)
        [ $# -ge 2 ] || { echo "$1 needs a number" >&2; exit 2; }
        jobs=$2
        shift 2
        ;;
    -j*) jobs=${1#-j}; shift ;;
    --jobs=*) jobs=${1#--jobs=}; shift ;;
    tests | web | package | sanitizers | windows | fuzz)
        [ -z "$only" ] || { echo "one stage at most (got $only and $1)" >&2; exit 2; }
        only=$1
        shift
        ;;
    *)
        echo "usage: scripts/test.sh [-j N] [tests|web|package|sanitizers|windows|fuzz]" >&2
        exit 2
        ;;
    esac
done
case $jobs in
'' | *[!0-9]* | 0) echo "the jobs count must be a positive number, not \"$jobs\"" >&2; exit 2 ;;
esac
export WINDOWS_JOBS="$jobs" WEB_JOBS="$jobs"
fuzz_seconds=${FUZZ_SECONDS:-60}

stage() { printf '\n=== %s (%s)\n' "$1" "$(date +%T)"; }
# True when the named stage runs: every stage, or the one asked for.
runs() { [ -z "$only" ] || [ "$only" = "$1" ]; }

stage "dependencies"
scripts/deps-tests.sh
if runs windows; then scripts/deps-windows.sh; fi

if runs tests; then
stage "build and tests"
cmake --preset default
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"
fi

if runs web; then
stage "the page: browser build and its tests in Chromium"
scripts/web.sh
fi

# The .deb and the Windows installer carry the page.
if { runs package || runs windows; } && [ ! -f build-web/web/tarnwick.html ]; then
    stage "the page for the packages"
    scripts/web.sh --build-only
fi

if runs package; then
stage "package and its validators"
# The .deb as users install it, checked by the tools a distribution checks it with.
cmake --preset default
cmake --build build -j"$jobs" --target package
deb=$(ls -t build/tarnwick_*.deb | head -n 1)
# The installed forms, with the catalogues' translations merged in.
desktop-file-validate build/po/tarnwick.desktop
appstreamcli validate --no-net build/po/example.tarnwick.Tarnwick.metainfo.xml
lintian --fail-on error "$deb"
# The program in the browser travels in the package.
dpkg-deb -c "$deb" | grep -q ' \./usr/share/tarnwick/tarnwick\.html$' ||
    { echo "$deb has no /usr/share/tarnwick/tarnwick.html" >&2; exit 1; }
fi

if runs sanitizers; then
stage "build and tests under the sanitizers"
# _GLIBCXX_ASSERTIONS adds bounds checks to the standard containers and spans, which the address
# sanitizer cannot see inside one object. Each test program runs whole here: a process per case costs
# about twenty times as long under the sanitizers (a failing program's output still names its case).
cmake --preset asan
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1 \
    LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$jobs"
fi

if runs windows; then
stage "Windows: cross build, tests under Wine, installer and zip"
# build-win/: the programs cross-built with MinGW-w64, their tests run under Wine (scripts/windows.sh).
scripts/windows.sh
fi

if runs fuzz && [ "$fuzz_seconds" -gt 0 ]; then
    targets="config_windows ddx_parse cfg_apply cfg_set"
    stage "fuzz targets, ${fuzz_seconds} s each"
    # No compiler cache here (the presets set no launcher): ccache was seen to hand back objects made
    # under an earlier coverage ignore list (fuzz/coverage_ignore.txt), whose content it does not know.
    cmake --preset fuzz
    cmake --build build-fuzz -j"$jobs" --target $(for t in $targets; do printf 'fuzz_%s ' "$t"; done)
    cmake --preset fuzz-fast
    cmake --build build-fuzz-fast -j"$jobs" --target fuzz_config_windows
    # Each target works on a copy of its seeds, so the repository is never written; a finding is kept
    # in build-fuzz/findings/ and fails the run. Runs go in rounds, side by side within a round; a run
    # is a target and the build it comes from. The all-windows target first runs alone from the fast
    # build (no AddressSanitizer, whose allocator costs it over half its time), then from the full build
    # on the corpus the fast run left: the full run starts by running every input of that corpus under
    # AddressSanitizer, then fuzzes on.
    findings="$root/build-fuzz/findings"
    mkdir -p "$findings"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for target in $targets; do
        mkdir "$work/$target"
        cp fuzz/corpus/"$target"/* "$work/$target/"
    done
    failed=0
    logs=""
    # One round: its runs side by side, each on a core.
    fuzz_round() {
        pids=""
        for run in "$@"; do
            target=${run%%:*} tree=${run#*:}
            logs="$logs $target-$tree"
            "$tree"/fuzz/fuzz_"$target" -max_total_time="$fuzz_seconds" -timeout=30 -print_final_stats=1 \
                -artifact_prefix="$findings/$target-" "$work/$target" >"$work/$target-$tree.log" 2>&1 &
            pids="$pids $!"
        done
        for pid in $pids; do
            wait "$pid" || failed=1
        done
    }
    fuzz_round config_windows:build-fuzz-fast
    fuzz_round config_windows:build-fuzz ddx_parse:build-fuzz
    fuzz_round cfg_apply:build-fuzz cfg_set:build-fuzz
    for log in $logs; do
        grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|INITED|^==[0-9]+==|invariant broken|SUMMARY' \
            "$work/$log.log" | sed "s/^/$log: /" || true
    done
    if [ "$failed" -ne 0 ]; then
        for log in $logs; do
            echo "--- $log, last lines:"
            tail -n 60 "$work/$log.log"
        done
        echo "A fuzz target found a fault; the input is in $findings" >&2
        exit 1
    fi
fi

stage "${only:-all} passed"
