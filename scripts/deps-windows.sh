#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages the Windows build and its tests need, when any is missing: the MinGW-w64
# cross compiler, GoogleTest's sources, gettext (the catalogues are compiled in), Wine to run the programs
# and tests, NSIS for the installer, zip, and Xvfb for the windowed tests; and the sources of pugixml
# (Debian's source package, fetched with apt from a source list of its own, not the system's), which Debian
# ships built for Linux only.
set -eu
"$(dirname "$0")/install-missing.sh" g++-mingw-w64-x86-64-posix mingw-w64-tools googletest wine nsis zip xvfb xauth \
    gettext libcli11-dev nlohmann-json3-dev

# pugixml's sources in .cache/windows-sources/pugixml (cmake/windows.cmake builds them with the cross compiler).
cd "$(dirname "$0")/.."
pugixml=.cache/windows-sources/pugixml
if [ ! -f "$pugixml/src/pugixml.cpp" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/lists/partial"
    # The source archive is the one this machine's apt already uses for Debian's packages: its deb
    # entries, turned into deb-src.
    mkdir -p "$work/parts"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && grep -q 'debian-archive-keyring' "$f" &&
            sed 's/^Types:.*/Types: deb-src/' "$f" >"$work/parts/$(basename "$f")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list >"$work/sources.list"
    else
        : >"$work/sources.list"
    fi
    set -- -q -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts="$work/parts" \
        -o Dir::State::Lists="$work/lists"
    apt-get "$@" update
    (cd "$work" && apt-get "$@" source --download-only pugixml)
    rm -rf "$pugixml"
    mkdir -p "$pugixml"
    tar -xzf "$work"/pugixml_*.orig.tar.gz -C "$pugixml" --strip-components=1
fi
