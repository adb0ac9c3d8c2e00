# SPDX-License-Identifier: Apache-2.0
# The bare page in the page's own shell and style, as one file like tarnwick.html: SOURCE (app/web),
# SINGLE_JS, OUT.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/page_shell.cmake)
fill_page_shell(page ${SOURCE} bench "The bare page of the benchmarks.")
string(REPLACE "<title>Tarnwick</title>" "<title>Bare page</title>" page "${page}")
inline_script(single ${SINGLE_JS})
string(REPLACE "@HEAD@" "" page "${page}")
string(REPLACE "@SCRIPT@" "${single}" page "${page}")
file(WRITE ${OUT} "${page}")
