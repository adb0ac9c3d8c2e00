# SPDX-License-Identifier: Apache-2.0
# Holds every catalogue of po/ to the template the build made from the sources: each passes msgfmt's
# checks, and has an entry (translated or left empty on purpose) for every text of the template, so that a
# text added to the program without its entries fails here, naming the catalogue and the text.
#   cmake -DPOT=<tarnwick.pot> -DPO_DIR=<po> -DMSGFMT=<msgfmt> -DMSGCMP=<msgcmp> -P cmake/check_catalogues.cmake
file(GLOB po_files ${PO_DIR}/*.po)
if(NOT po_files)
    message(FATAL_ERROR "no catalogue in ${PO_DIR}")
endif()
set(bad 0)
# An empty text marked for the catalogue (translated("")) would give the template's header a source line,
# and msgmerge would then move every catalogue's header among its entries.
file(READ ${POT} pot)
if(pot MATCHES "#: ([^\n]*)\nmsgid \"\"\nmsgstr \"\"\n\"Project-Id-Version")
    message("${POT}: an empty text is marked for the catalogue in ${CMAKE_MATCH_1}")
    math(EXPR bad "${bad} + 1")
endif()
foreach(po IN LISTS po_files)
    execute_process(COMMAND ${MSGFMT} --check --check-accelerators=& --output-file=- ${po}
                    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message("${po}: msgfmt --check fails:\n${errors}")
        math(EXPR bad "${bad} + 1")
    endif()
    execute_process(COMMAND ${MSGCMP} --use-untranslated --use-fuzzy ${po} ${POT}
                    OUTPUT_VARIABLE out ERROR_VARIABLE errors RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message("${po}: texts of the program without an entry (cmake --build <dir> --target update-po):\n${errors}")
        math(EXPR bad "${bad} + 1")
    endif()
endforeach()
if(bad GREATER 0)
    message(FATAL_ERROR "${bad} failed checks of the catalogues")
endif()
