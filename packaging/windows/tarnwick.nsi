; SPDX-License-Identifier: Apache-2.0
; The Windows installer of Tarnwick. Built by packaging/windows/CMakeLists.txt, which defines:
;   VERSION     the program's version (2.10)
;   STAGE       the folder holding what is installed (the programs, the example accounts file, the
;               provider database, LICENSE.txt, tarnwick.ico)
;   OUTFILE     the installer to write
;   GUI         defined when the window program tarnwick.exe is among them
;   LANGUAGES   the installer's languages and its own texts in each, $(NAME) (cmake/installer_texts.cmake);
;               the installer speaks the user's display language where it has it, else English
; A 64-bit installer for the 64-bit programs (it also runs where only 64-bit Windows code can).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "FileFunc.nsh"

Name "Tarnwick"
; The installer's own pages name the program, not the tool that made the installer.
BrandingText "Tarnwick ${VERSION}"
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
!ifdef GUI
; "Run Tarnwick" on the last page. The installer runs with the administrator's rights; the program is
; started through Explorer, so that it runs as the user who is signed in, as from the Start menu.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(RUN_TARNWICK)"
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsTheUser
!insertmacro MUI_PAGE_FINISH
!endif
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include "${LANGUAGES}"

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
!ifdef PAGE
    ; The program in the browser, one file that works opened from disk (also from the camera's card).
    File "${STAGE}\tarnwick.html"
!endif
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
    ; The size the Apps list shows, in KiB.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

!ifdef GUI
Function RunAsTheUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\tarnwick.exe"'
FunctionEnd
!endif

; The machine's accounts file stays. The user's own holds their sender accounts with the app passwords:
; asked, No unless the user says otherwise (and No in a silent uninstall).
Section "Uninstall"
    SetShellVarContext current
    IfFileExists "$APPDATA\Tarnwick\mail-providers.conf" 0 keepAccounts
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
        "$(ACCOUNTS_QUESTION)$\r$\n$\r$\n$(ACCOUNTS_DETAIL)" \
        /SD IDNO IDNO keepAccounts
    Delete "$APPDATA\Tarnwick\mail-providers.conf"
    RMDir "$APPDATA\Tarnwick"
keepAccounts:
    SetShellVarContext all
    Delete "$SMPROGRAMS\Tarnwick.lnk"
    Delete "$INSTDIR\tarnwick.exe"
    Delete "$INSTDIR\tarnwick-cfg.exe"
    Delete "$INSTDIR\tarnwick.ico"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\mail-providers.conf"
    Delete "$INSTDIR\serviceproviders.xml"
    Delete "$INSTDIR\tarnwick.html"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\Tarnwick"
SectionEnd
