# SPDX-License-Identifier: Apache-2.0
# Writes the tarnwick-cfg man page from what the tool itself says: its synopsis, commands and options
# from its command table (the hidden `man-section` command) and the settings it lists in `set --help`,
# so that the page never names other commands, options or settings than the tool takes.
# Arguments: CFG (the built tool), IN, OUT.
foreach(section synopsis commands options)
    execute_process(COMMAND ${CFG} man-section ${section} OUTPUT_VARIABLE text RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CFG} man-section ${section} failed: ${status}")
    endif()
    string(STRIP "${text}" text)
    string(TOUPPER ${section} name)
    set(${name} "${text}")
endforeach()

execute_process(COMMAND ${CFG} set --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CFG} set --help failed: ${status}")
endif()
string(FIND "${help}" "Settings (NAME=VALUE)" start)
if(start LESS 0)
    message(FATAL_ERROR "no settings list in the output of ${CFG} set --help")
endif()
string(SUBSTRING "${help}" ${start} -1 help)
string(FIND "${help}" "\n\n" end)
string(SUBSTRING "${help}" 0 ${end} help)
# Without the heading; as roff text, filled so that the page fits its reader's width: backslashes and
# minus signs escaped; a group's title (a line of its own, no full stop at its end) a subsection; each
# setting (an indented line: its name, then its meaning) a tagged paragraph; the notes at the end (lines
# that end in a full stop) paragraphs. Worked on the whole text: the lines may hold ";".
# Without the heading line: the list starts after its first line break.
string(FIND "${help}" "\n" heading)
string(SUBSTRING "${help}" ${heading} -1 SETTINGS)
string(REPLACE "\\" "\\e" SETTINGS "${SETTINGS}")
string(REPLACE "-" "\\-" SETTINGS "${SETTINGS}")
string(REGEX REPLACE "\n([^ \n][^\n]*[^.\n])\n" "\n.SS \"\\1\"\n" SETTINGS "${SETTINGS}")
string(REGEX REPLACE "\n([^ .\n][^\n]*)" "\n.PP\n\\1" SETTINGS "${SETTINGS}")
string(REGEX REPLACE "\n  ([^ ]+) +" "\n.TP 17\n.B \\1\n" SETTINGS "${SETTINGS}")
string(REGEX REPLACE "\n([.'])([^A-Z])" "\n\\\\&\\1\\2" SETTINGS "${SETTINGS}")
# A setting's meaning, indented under its line in the help: on a line of its own in its tagged
# paragraph (added after the escapes, which would escape the break too).
string(REGEX REPLACE "(\n\\.B [^\n]*\n[^\n]*)\n                   " "\\1\n.br\n" SETTINGS "${SETTINGS}")
string(REGEX REPLACE "\n                   " "\n" SETTINGS "${SETTINGS}")
string(STRIP "${SETTINGS}" SETTINGS)
configure_file(${IN} ${OUT} @ONLY)
