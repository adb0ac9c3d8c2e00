# SPDX-License-Identifier: Apache-2.0
# The page's shell filled in, for the scripts that make the pages (make_page.cmake, and the benchmarks'
# bare page): page.html.in with the style sheet, the version and a note in its first lines; @HEAD@ and
# @SCRIPT@ are left to the caller.
function(fill_page_shell out_var source version note)
    file(READ ${source}/page.html.in page)
    file(READ ${source}/page.css css)
    string(REPLACE "@VERSION@" "${version}" page "${page}")
    string(REPLACE "@LICENCE@" "${note}" page "${page}")
    string(REPLACE "@CSS@" "${css}" page "${page}")
    set(${out_var} "${page}" PARENT_SCOPE)
endfunction()

# A script as one inline <script> element: it ends at the first "</script" in it, whatever JavaScript
# means there.
function(inline_script out_var script_path)
    file(READ ${script_path} script)
    string(REPLACE "</script" "<\\/script" script "${script}")
    set(${out_var} "<script>\n${script}\n</script>" PARENT_SCOPE)
endfunction()
