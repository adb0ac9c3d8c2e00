#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Fetches the sources of pugixml (Debian's source package, with apt from a source list of its own, not
# the system's) into .cache/windows-sources/pugixml, once: the Windows and the browser builds compile them
# (cmake/pugixml_sources.cmake), since Debian ships pugixml built for Linux only.
set -eu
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
