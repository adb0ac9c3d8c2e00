# SPDX-License-Identifier: Apache-2.0
# pugixml built from its sources with the build's own compiler (Debian ships it built for Linux only):
# the Windows and the browser builds. scripts/fetch-pugixml.sh fetches Debian's source package.
set(TARNWICK_PUGIXML_SOURCE ${PROJECT_SOURCE_DIR}/.cache/windows-sources/pugixml
    CACHE PATH "pugixml's sources (Debian source package pugixml)")
if(NOT EXISTS ${TARNWICK_PUGIXML_SOURCE}/src/pugixml.cpp)
    message(FATAL_ERROR "${TARNWICK_PUGIXML_SOURCE}/src/pugixml.cpp is missing: run scripts/fetch-pugixml.sh")
endif()
add_library(pugixml_static STATIC ${TARNWICK_PUGIXML_SOURCE}/src/pugixml.cpp)
target_include_directories(pugixml_static SYSTEM PUBLIC ${TARNWICK_PUGIXML_SOURCE}/src)
add_library(pugixml::static ALIAS pugixml_static)
