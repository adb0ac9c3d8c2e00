# SPDX-License-Identifier: Apache-2.0
# Installs with the installer as an unattended install does (/S), checks what it placed, runs the
# installed tarnwick-cfg.exe (which must find the example accounts beside itself), uninstalls, and
# checks that nothing of it is left. Run by ctest under Wine:
#   cmake -DWINE=wine -DINSTALLER=...setup.exe -DWORK=<folder> -DPREFIX=<Wine prefix> -DGUI=1|0 -DVERSION=x.y
#         -DPAGE=1|0 -P installer_check.cmake
# WINE may be a command with arguments, joined by |.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" WINE "${WINE}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(target ${WORK}/Tarnwick)
# Wine shows the Unix root as drive Z:; NSIS wants /D= last and unquoted.
string(REPLACE "/" "\\" target_windows "Z:${target}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}\n${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

run(${WINE} ${INSTALLER} /S /D=${target_windows})
set(installed tarnwick-cfg.exe tarnwick.ico LICENSE.txt mail-providers.conf serviceproviders.xml uninstall.exe)
if(GUI)
    list(APPEND installed tarnwick.exe)
endif()
if(PAGE)
    list(APPEND installed tarnwick.html)
endif()
foreach(file IN LISTS installed)
    if(NOT EXISTS ${target}/${file})
        message(FATAL_ERROR "the installer left out ${file}")
    endif()
endforeach()
file(READ ${target}/LICENSE.txt licence)
if(NOT licence MATCHES "Apache License")
    message(FATAL_ERROR "LICENSE.txt is not the Apache licence")
endif()

# The window program's Start-menu entry, for all users (in the Wine prefix's ProgramData).
set(shortcut "${PREFIX}/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk")
if(GUI AND NOT EXISTS "${shortcut}")
    message(FATAL_ERROR "no Start-menu entry: ${shortcut}")
endif()

# The installed program works and takes the example beside it when the user and the machine have none.
run(${CMAKE_COMMAND} -E env APPDATA=Z:${WORK}/appdata ProgramData=Z:${WORK}/programdata
    ${WINE} ${target}/tarnwick-cfg.exe providers)
string(REPLACE "\\" "/" shown "${output}")
# tarnwick-cfg escapes a backslash as two, so that a name's own escapes stay readable.
if(NOT shown MATCHES "Tarnwick/+mail-providers.conf")
    message(FATAL_ERROR "the installed tarnwick-cfg.exe did not use the example beside it:\n${output}")
endif()
run(${WINE} ${target}/tarnwick-cfg.exe new ${WORK}/menu.cfg)
file(SIZE ${WORK}/menu.cfg size)
if(NOT size EQUAL 1660)
    message(FATAL_ERROR "the installed tarnwick-cfg.exe wrote ${size} bytes")
endif()

# Both programs carry their version, as Explorer's properties show it.
set(programs tarnwick-cfg.exe)
if(GUI)
    list(APPEND programs tarnwick.exe)
endif()
foreach(program IN LISTS programs)
    file(STRINGS ${target}/${program} texts ENCODING UTF-16LE REGEX "^(ProductName|ProductVersion|Tarnwick|[0-9]+[.][0-9]+)$")
    foreach(wanted ProductName ProductVersion Tarnwick ${VERSION})
        if(NOT wanted IN_LIST texts)
            message(FATAL_ERROR "${program} has no version resource naming ${wanted}")
        endif()
    endforeach()
endforeach()

# The Apps list shows the installed size.
run(${WINE} reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwick" /v EstimatedSize)
if(NOT output MATCHES "EstimatedSize[ \t]+REG_DWORD[ \t]+0x0*[1-9a-fA-F]")
    message(FATAL_ERROR "no installed size in the Apps list:\n${output}")
endif()

# The user's own accounts file (their app passwords) is theirs: a silent uninstall keeps it.
run(${WINE} cmd /c echo %APPDATA%)
string(STRIP "${output}" appdata)
run(winepath -u "${appdata}")
string(STRIP "${output}" appdata)
set(accounts "${appdata}/Tarnwick/mail-providers.conf")
file(WRITE "${accounts}" "[Gmail]\naccount = camera@example.org\n")

# Uninstalling in place (_?=), so that the run waits for it; the uninstaller itself is then all that is left.
run(${WINE} ${target}/uninstall.exe /S _?=${target_windows})
if(NOT EXISTS "${accounts}")
    message(FATAL_ERROR "a silent uninstall removed the user's own accounts file")
endif()
file(REMOVE_RECURSE "${appdata}/Tarnwick")
file(GLOB left RELATIVE ${target} ${target}/*)
if(NOT left STREQUAL "uninstall.exe")
    message(FATAL_ERROR "the uninstaller left: ${left}")
endif()
if(EXISTS "${shortcut}")
    message(FATAL_ERROR "the uninstaller left the Start-menu entry")
endif()
file(REMOVE_RECURSE ${WORK})
