#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Installs what the browser build and its tests need, when any is missing: Debian's emscripten (with its
# clang, lld and binaryen), pugixml's sources (scripts/fetch-pugixml.sh), which the browser build
# compiles, and Debian's Chromium with its WebDriver and Selenium for the tests in a real browser.
set -eu
"$(dirname "$0")/install-missing.sh" emscripten chromium chromium-driver python3-selenium
"$(dirname "$0")/fetch-pugixml.sh"
