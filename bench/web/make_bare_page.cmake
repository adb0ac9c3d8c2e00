# SPDX-License-Identifier: Apache-2.0
# The bare page in the page's own shell and style, as one file like tarnwick.html: SOURCE (app/web),
# SINGLE_JS, OUT.
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE}/page.html.in page)
file(READ ${SOURCE}/page.css css)
string(REPLACE "@VERSION@" "bench" page "${page}")
string(REPLACE "@LICENCE@" "The bare page of the benchmarks." page "${page}")
string(REPLACE "@CSS@" "${css}" page "${page}")
string(REPLACE "<title>Tarnwick</title>" "<title>Bare page</title>" page "${page}")
file(READ ${SINGLE_JS} single)
string(REPLACE "</script" "<\\/script" single "${single}")
string(REPLACE "@HEAD@" "" page "${page}")
string(REPLACE "@SCRIPT@" "<script>\n${single}\n</script>" page "${page}")
file(WRITE ${OUT} "${page}")
