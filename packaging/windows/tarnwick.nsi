; SPDX-License-Identifier: Apache-2.0
; The Windows installer of Tarnwick. Built by packaging/windows/CMakeLists.txt, which defines:
;   VERSION     the program's version (2.10)
;   STAGE       the folder holding what is installed (the programs, the example accounts file, the
;               provider database, LICENSE.txt, tarnwick.ico)
;   OUTFILE     the installer to write
;   GUI         defined when the window program tarnwick.exe is among them
; A 64-bit installer for the 64-bit programs (it also runs where only 64-bit Windows code can).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "Tarnwick"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Tarnwick"
InstallDirRegKey HKLM "Software\Tarnwick" "InstallDir"
RequestExecutionLevel admin
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Tarnwick"
VIAddVersionKey "FileDescription" "Tarnwick installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Apache License 2.0"

!define MUI_ICON "${STAGE}\tarnwick.ico"
!define MUI_UNICON "${STAGE}\tarnwick.ico"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tarnwick"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
!ifdef GUI
    File "${STAGE}\tarnwick.exe"
!endif
    File "${STAGE}\tarnwick-cfg.exe"
    File "${STAGE}\tarnwick.ico"
    File "${STAGE}\LICENSE.txt"
    ; The example sender accounts, found beside the programs when neither the user (%APPDATA%\Tarnwick)
    ; nor the machine (%ProgramData%\Tarnwick) has a file of its own.
    File "${STAGE}\mail-providers.conf"
    ; The public provider database, for tarnwick-cfg operators and set operator=COUNTRY / OPERATOR.
    File "${STAGE}\serviceproviders.xml"
    WriteUninstaller "$INSTDIR\uninstall.exe"

!ifdef GUI
    CreateShortCut "$SMPROGRAMS\Tarnwick.lnk" "$INSTDIR\tarnwick.exe" "" "$INSTDIR\tarnwick.ico" 0
!endif

    WriteRegStr HKLM "Software\Tarnwick" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tarnwick"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Tarnwick"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarnwick.ico"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The users' and the machine's own accounts files are theirs and stay.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Tarnwick.lnk"
    Delete "$INSTDIR\tarnwick.exe"
    Delete "$INSTDIR\tarnwick-cfg.exe"
    Delete "$INSTDIR\tarnwick.ico"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\mail-providers.conf"
    Delete "$INSTDIR\serviceproviders.xml"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Tarnwick"
SectionEnd
