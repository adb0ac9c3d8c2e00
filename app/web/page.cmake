# SPDX-License-Identifier: Apache-2.0
# The program as a page (preset web), delivered two ways, both under <build>/web/:
#   tarnwick.html      one self-contained file, the WebAssembly and the data inside: opened from disk
#                      (file://), copied onto the camera's card, shipped in the packages;
#   app/               an installable offline web app for any static host: index.html, tarnwick.js,
#                      tarnwick.wasm, a manifest with the program's icon and a service worker that keeps
#                      every file for offline use.
# The provider database and the example accounts file are inside the page, where the Linux program
# finds them on the system. The database goes in compact, cut down at build time to what the program
# reads of it (presets/tools/provider_database_compact.h), with its public-domain dedication.
set(provider_database ${PROJECT_SOURCE_DIR}/resources/providers/serviceproviders.xml)
set(compact_provider_database ${CMAKE_CURRENT_BINARY_DIR}/serviceproviders.compact.xml)
add_custom_command(
    OUTPUT ${compact_provider_database}
    COMMAND compact_provider_database ${provider_database} ${compact_provider_database}
    DEPENDS compact_provider_database ${provider_database}
    COMMENT "Compacting the provider database for the page"
    VERBATIM
)
add_custom_target(tarnwick_page_provider_database DEPENDS ${compact_provider_database})
set(page_data
    "SHELL:--embed-file ${compact_provider_database}@/usr/share/mobile-broadband-provider-info/serviceproviders.xml"
)
set(page_link_options
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
    # The modal loops wait with the windows' whole call stack put aside: a dialog over a dialog over the
    # main window, and a message box on top.
    -sASYNCIFY_STACK_SIZE=262144)
# The bare page of the benchmarks (bench/web) is linked the same way.
set_property(GLOBAL PROPERTY TARNWICK_PAGE_LINK_OPTIONS ${page_link_options})
set(page_options ${page_link_options} ${page_data})

foreach(variant page page_single)
    add_executable(tarnwick_${variant} main_web.cpp)
    target_link_libraries(tarnwick_${variant} PRIVATE tarnwick_app tarnwick_presets tarnwick_platform_web)
    target_link_options(tarnwick_${variant} PRIVATE ${page_options})
    add_dependencies(tarnwick_${variant} tarnwick_page_provider_database)
    set_property(TARGET tarnwick_${variant} APPEND PROPERTY LINK_DEPENDS ${compact_provider_database})
endforeach()
target_link_options(tarnwick_page_single PRIVATE -sSINGLE_FILE=1)
set_target_properties(tarnwick_page PROPERTIES OUTPUT_NAME tarnwick)
set_target_properties(tarnwick_page_single PROPERTIES OUTPUT_NAME tarnwick_single)

set(web_out ${CMAKE_BINARY_DIR}/web)
set(page_sources
    ${CMAKE_CURRENT_SOURCE_DIR}/web/page.html.in ${CMAKE_CURRENT_SOURCE_DIR}/web/page.css
    ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest.in ${CMAKE_CURRENT_SOURCE_DIR}/web/service_worker.js.in
    ${CMAKE_CURRENT_SOURCE_DIR}/web/make_page.cmake ${CMAKE_CURRENT_SOURCE_DIR}/web/page_shell.cmake)
add_custom_command(
    OUTPUT ${web_out}/tarnwick.html ${web_out}/app/index.html ${web_out}/app/tarnwick.js
           ${web_out}/app/tarnwick.wasm ${web_out}/app/manifest.webmanifest ${web_out}/app/service-worker.js
           ${web_out}/app/tarnwick-256.png ${web_out}/app/tarnwick-128.png
           ${web_out}/app/register-service-worker.js
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/web -DOUT=${web_out}
            -DSINGLE_JS=$<TARGET_FILE:tarnwick_page_single> -DAPP_JS=$<TARGET_FILE:tarnwick_page>
            -DICONS=${CMAKE_BINARY_DIR}/icons -DVERSION=${PROJECT_VERSION}
            -DLICENCE=${PROJECT_SOURCE_DIR}/resources/providers/README.md
            -P ${CMAKE_CURRENT_SOURCE_DIR}/web/make_page.cmake
    DEPENDS tarnwick_page tarnwick_page_single tarnwick_icon_png ${page_sources}
    COMMENT "Making tarnwick.html and the offline web app"
    VERBATIM
)
add_custom_target(tarnwick_web ALL DEPENDS ${web_out}/tarnwick.html ${web_out}/app/index.html)
