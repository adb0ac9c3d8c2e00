# SPDX-License-Identifier: Apache-2.0
# Makes the page's two deliveries from the linked program (page.cmake): SOURCE, OUT, SINGLE_JS, APP_JS,
# ICONS, VERSION, LICENCE.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/page_shell.cmake)
file(STRINGS ${LICENCE} licence_lines LIMIT_COUNT 9)
list(JOIN licence_lines " " licence)
string(REGEX REPLACE "`" "" licence "${licence}")
string(REPLACE "--" "-" licence "${licence}")
fill_page_shell(page ${SOURCE} ${VERSION} "The operator data inside: ${licence}")

# One file: the program's script inline, its WebAssembly inside it.
inline_script(single ${SINGLE_JS})
set(html "${page}")
string(REPLACE "@HEAD@" "" html "${html}")
string(REPLACE "@SCRIPT@" "${single}" html "${html}")
file(WRITE ${OUT}/tarnwick.html "${html}")

# The app folder: the same page loading its script and WebAssembly, the manifest, the icons and the
# service worker that keeps them.
get_filename_component(app_dir ${APP_JS} DIRECTORY)
get_filename_component(app_name ${APP_JS} NAME_WE)
file(MAKE_DIRECTORY ${OUT}/app)
file(COPY_FILE ${APP_JS} ${OUT}/app/tarnwick.js)
file(COPY_FILE ${app_dir}/${app_name}.wasm ${OUT}/app/tarnwick.wasm)
file(COPY_FILE ${ICONS}/128x128/tarnwick.png ${OUT}/app/tarnwick-128.png)
file(COPY_FILE ${ICONS}/256x256/tarnwick.png ${OUT}/app/tarnwick-256.png)
file(COPY_FILE ${SOURCE}/manifest.webmanifest.in ${OUT}/app/manifest.webmanifest)
set(app "${page}")
string(REPLACE "@HEAD@"
    "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"icon\" href=\"tarnwick-128.png\">"
    app "${app}")
string(REPLACE "@SCRIPT@"
    "<script src=\"tarnwick.js\"></script>\n<script src=\"register-service-worker.js\"></script>" app "${app}")
file(WRITE ${OUT}/app/index.html "${app}")
file(WRITE ${OUT}/app/register-service-worker.js
    "// SPDX-License-Identifier: Apache-2.0\n// Installs the service worker that keeps the app for offline use.\n"
    "if (\"serviceWorker\" in navigator && location.protocol !== \"file:\")\n"
    "    navigator.serviceWorker.register(\"service-worker.js\");\n")
set(files "\"./\", \"index.html\", \"tarnwick.js\", \"tarnwick.wasm\", \"register-service-worker.js\", \"manifest.webmanifest\", \"tarnwick-128.png\", \"tarnwick-256.png\"")
file(SHA1 ${OUT}/app/tarnwick.wasm stamp)
string(SUBSTRING "${stamp}" 0 12 stamp)
file(READ ${SOURCE}/service_worker.js.in worker)
string(REPLACE "@FILES@" "${files}" worker "${worker}")
string(REPLACE "@STAMP@" "${VERSION}-${stamp}" worker "${worker}")
file(WRITE ${OUT}/app/service-worker.js "${worker}")
