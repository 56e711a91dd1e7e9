; The Quorvane installer, for all users (Program Files, HKLM) or for one user
; without administrator rights (%LOCALAPPDATA%\Programs\Quorvane, HKCU): the
; program's folder, Start menu entries that start the program in that folder,
; quorvane-code on every console's path, button files (.vok) opened by
; Quorvane with its icon, and an uninstaller that takes all of it away. An
; earlier version is removed by its own uninstaller first; an older version
; does not replace a newer one unless the user says so. Built by
; package.cmake:
;   makensis -DVERSION=... -DOUTFILE=... -DLICENSE=... -DFILES=... -DICON=...
;            [-DSIGN=...] quorvane.nsi
; Silent with /S, both ways; /AllUsers or /CurrentUser chooses for whom, and
; by hand a page asks.
;
; The installer runs as the user who starts it, without elevation: an
; installation for one user is that user's own. For all users it has Windows
; ask for an administrator's rights and runs a second, elevated copy of
; itself silently for the installation alone (runElevated), which runs nothing
; but from the program's folder and the machine's registry; the first copy
; shows the pages, and its finish page starts Quorvane as the user. The
; uninstaller of an installation for all users asks for those rights too.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestSupportedOS Win10
ManifestLongPathAware true
ManifestDPIAware true

; MultiUser's choice between the two; the manifest is the user's own (below).
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Quorvane"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "Software\Quorvane"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "Software\Quorvane"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!include "MultiUser.nsh"
RequestExecutionLevel user
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"

!ifdef SIGN
  ; The uninstaller and the installer signed as they are made; the signer
  ; reads the certificate's password from its file, on no command line.
  !uninstfinalize '"${SIGN}" "%1"' = 0
  !finalize '"${SIGN}" "%1"' = 0
!endif

Name "Quorvane"
OutFile "${OUTFILE}"
BrandingText "Quorvane ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Quorvane"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "The Quorvane developers"
VIAddVersionKey "FileDescription" "Quorvane ${VERSION} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 The Quorvane developers. MIT License."

!define UNINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane"
!define PROGID "Quorvane.Button"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Escape, or the close box, asks before the installation is cancelled.
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION startAsUser
!define MUI_FINISHPAGE_RUN_TEXT "$(startQuorvane)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The pages in the language Windows shows the user, English where it is none
; of these; NSIS's own language files give their texts, languages.nsh the
; installer's.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Japanese"
!addincludedir "${__FILEDIR__}"
!include /CHARSET=UTF8 "languages.nsh"

Var scope      ; "machine" or "user", for the path's helper
Var earlier    ; the folder of an earlier installation, if any
Var elevated   ; 1 where this copy runs with an administrator's rights

; Runs $0 with the parameters $1 with an administrator's rights, once Windows
; has asked the user for them, and waits for it: its exit status in $2, or ""
; where it did not start (the user said no). Uses $3 to $5.
!macro RUN_ELEVATED UN
Function ${UN}runElevated
  ; SHELLEXECUTEINFOW: SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC, the verb
  ; "runas", shown normally; its process handle read back after the call.
  ; (112 bytes on x64, each member at its own alignment.)
  System::Call '*(&l4, i 0x140, p $HWNDPARENT, w "runas", w r0, w r1, p 0, i 1, i 0, p 0, p 0, p 0, p 0, i 0, i 0, p 0, p 0) p .r3'
  System::Call 'shell32::ShellExecuteExW(p r3) i .r4'
  StrCpy $2 ""
  ${If} $4 <> 0
    System::Call '*$3(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .r5)'
    System::Call 'kernel32::WaitForSingleObject(p r5, i -1)'
    System::Call 'kernel32::GetExitCodeProcess(p r5, *i .r2)'
    System::Call 'kernel32::CloseHandle(p r5)'
  ${EndIf}
  System::Free $3
FunctionEnd
!macroend
!insertmacro RUN_ELEVATED ""
!insertmacro RUN_ELEVATED "un."

; Whether this copy runs elevated, before MultiUser decides for whom.
!macro FIND_ELEVATED
  UserInfo::GetAccountType
  Pop $0
  StrCpy $elevated 0
  ${If} $0 == "Admin"
    StrCpy $elevated 1
  ${EndIf}
!macroend

; An installation for all users asked for on the command line, where this
; copy is not elevated: the elevated copy does it, and this one ends with its
; status (2 where the user did not give the rights).
!macro ELEVATE_FOR_ALL_USERS FILE UN
  ${If} $elevated == 0
    ${${UN}GetParameters} $1
    ClearErrors
    ${${UN}GetOptions} $1 "/AllUsers" $2
    ${IfNot} ${Errors}
      StrCpy $0 "${FILE}"
      Call ${UN}runElevated
      ${If} $2 == ""
        StrCpy $2 2
      ${EndIf}
      SetErrorLevel $2
      Quit
    ${EndIf}
  ${EndIf}
!macroend

Function .onInit
  SetRegView 64
  !insertmacro FIND_ELEVATED
  !insertmacro ELEVATE_FOR_ALL_USERS "$EXEPATH" ""
  ; A folder given with /D= is the installation's, whoever it is for:
  ; MultiUser would put its own default there.
  StrCpy $9 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $9 != ""
    StrCpy $INSTDIR $9
  ${EndIf}
  ; By hand, the page offers both to every user: for all users, Windows asks
  ; for an administrator's rights.
  StrCpy $MultiUser.Privileges "Admin"
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro FIND_ELEVATED
  ; The uninstaller in the program's folder, not the copy of it in the
  ; user's temporary folder that runs now.
  !insertmacro ELEVATE_FOR_ALL_USERS "$INSTDIR\uninstall.exe" "un."
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The finish page starts Quorvane as the user who installed it, never with an
; administrator's rights: from an elevated copy, through the desktop's shell,
; which runs as the user.
Function startAsUser
  ${If} $elevated == 1
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\quorvane.exe"'
  ${Else}
    Exec '"$INSTDIR\quorvane.exe"'
  ${EndIf}
FunctionEnd

Function setScope
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $scope "machine"
  ${Else}
    StrCpy $scope "user"
  ${EndIf}
FunctionEnd

; An earlier installation for the same users, in $earlier: a newer one is
; replaced only if the user says so (never silently); then it is removed by its
; own uninstaller, in place, so that none of its files stay.
Function removeEarlier
  ReadRegStr $0 SHCTX "${UNINSTALL}" "DisplayVersion"
  ${If} $earlier == ""
  ${OrIfNot} ${FileExists} "$earlier\uninstall.exe"
    Return
  ${EndIf}
  ${VersionCompare} "$0" "${VERSION}" $1
  ${If} $1 == 1
    IfSilent 0 +3
      SetErrorLevel 3
      Abort "$(newerKept)"
    MessageBox MB_YESNO|MB_ICONQUESTION "$(newerReplace)" IDYES +2
      Abort
  ${EndIf}
  DetailPrint "$(removingEarlier)"
  ExecWait '"$earlier\uninstall.exe" /S /$MultiUser.InstallMode _?=$earlier' $2
  ${If} $2 != 0
    SetErrorLevel 4
    Abort "$(earlierKept)"
  ${EndIf}
  Delete "$earlier\uninstall.exe"
  RMDir "$earlier"
FunctionEnd

; A program of the folder $R9 that runs (quorvane, quorvane-code) holds its
; files: it is asked to be closed first, before anything is changed. Which
; program runs is asked of Windows: every process's program, by its path.
; $R8 is left with the name of one that runs, or empty. Uses $0 to $8.
!macro AWAIT_CLOSED UN
Function ${UN}runningProgram
  StrCpy $R8 ""
  System::Call 'kernel32::CreateToolhelp32Snapshot(i 2, i 0) p .r0'
  ; PROCESSENTRY32W, 568 bytes on x64: its size first, the process's id at 8.
  System::Alloc 568
  Pop $1
  System::Call '*$1(i 568)'
  System::Call 'kernel32::Process32FirstW(p r0, p r1) i .r2'
  ${DoWhile} $2 <> 0
    System::Call '*$1(i, i, i .r3)'
    ; PROCESS_QUERY_LIMITED_INFORMATION
    System::Call 'kernel32::OpenProcess(i 0x1000, i 0, i r3) p .r4'
    ${If} $4 P<> 0
      System::Call 'kernel32::QueryFullProcessImageNameW(p r4, i 0, w .r5, *i ${NSIS_MAX_STRLEN}) i .r6'
      System::Call 'kernel32::CloseHandle(p r4)'
      ${If} $6 <> 0
        ${${UN}GetParent} $5 $7
        ${${UN}GetFileName} $5 $8
        ; The uninstaller that runs in place, to remove an earlier version.
        ${If} $7 == $R9
        ${AndIf} $8 != "uninstall.exe"
          StrCpy $R8 $8
          ${Break}
        ${EndIf}
      ${EndIf}
    ${EndIf}
    System::Call 'kernel32::Process32NextW(p r0, p r1) i .r2'
  ${Loop}
  System::Free $1
  System::Call 'kernel32::CloseHandle(p r0)'
FunctionEnd

Function ${UN}awaitClosed
  ${Do}
    Call ${UN}runningProgram
    ${If} $R8 == ""
      Return
    ${EndIf}
    IfSilent 0 +3
      SetErrorLevel 5
      Abort "$(runningStops)"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(runningRetry)" IDRETRY +2
      Abort
  ${Loop}
FunctionEnd
!macroend
!insertmacro AWAIT_CLOSED ""
!insertmacro AWAIT_CLOSED "un."

Section "Quorvane"
  SetRegView 64
  Call setScope
  ; For all users, chosen on the page by a user without the rights: the
  ; elevated copy installs, silently, and this one goes on to its finish page.
  ${If} $MultiUser.InstallMode == "AllUsers"
  ${AndIf} $elevated == 0
    StrCpy $0 "$EXEPATH"
    StrCpy $1 "/S /AllUsers /D=$INSTDIR"
    Call runElevated
    ${If} $2 != 0
      Abort "$(notForAllUsers)"
    ${EndIf}
    Return
  ${EndIf}
  StrCpy $R9 "$INSTDIR"
  Call awaitClosed
  ReadRegStr $earlier SHCTX "${UNINSTALL}" "InstallLocation"
  ${If} $earlier != ""
  ${AndIf} $earlier != "$INSTDIR"
    StrCpy $R9 "$earlier"
    Call awaitClosed
  ${EndIf}
  Call removeEarlier
  !include "${FILES}\install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start menu's entries start in the program's folder: a shortcut takes
  ; the folder that is current when it is made.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Quorvane.lnk" "$INSTDIR\quorvane.exe" "" "$INSTDIR\quorvane.exe" 0 \
    SW_SHOWNORMAL "" "$(programComment)"
  CreateShortCut "$SMPROGRAMS\Quorvane console.lnk" "$SYSDIR\cmd.exe" '/k "set PATH=$INSTDIR;%PATH%"' \
    "$SYSDIR\cmd.exe" 0 SW_SHOWNORMAL "" "$(consoleComment)"
  ; The path's entry is the installer's to take away only where the
  ; installer put it there (status 0); 3 says the path named the folder
  ; already.
  nsExec::ExecToLog '"$INSTDIR\quorvane-path.exe" add "$INSTDIR" $scope'
  Pop $0
  ${If} $0 == 0
    WriteRegStr SHCTX "${UNINSTALL}" "PathEntry" "$INSTDIR"
  ${ElseIf} $0 != 3
    DetailPrint "$(noPathEntry)"
  ${EndIf}

  ; Button files open with Quorvane and show its icon.
  WriteRegStr SHCTX "Software\Classes\.vok" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\.vok\OpenWithProgids" "${PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "$(buttonFileType)"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\quorvane.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\quorvane.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "Software\Quorvane" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "Software\Quorvane" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL}" "DisplayName" "Quorvane"
  WriteRegStr SHCTX "${UNINSTALL}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL}" "Publisher" "The Quorvane developers"
  WriteRegStr SHCTX "${UNINSTALL}" "DisplayIcon" "$INSTDIR\quorvane.exe"
  WriteRegStr SHCTX "${UNINSTALL}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  SetRegView 64
  StrCpy $R9 "$INSTDIR"
  Call un.awaitClosed
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $scope "machine"
  ${Else}
    StrCpy $scope "user"
  ${EndIf}
  ReadRegStr $0 SHCTX "${UNINSTALL}" "PathEntry"
  ${If} $0 != ""
    nsExec::ExecToLog '"$INSTDIR\quorvane-path.exe" remove "$0" $scope'
    Pop $0
  ${EndIf}
  Delete "$SMPROGRAMS\Quorvane.lnk"
  Delete "$SMPROGRAMS\Quorvane console.lnk"

  ; Button files go back to what they were, where they are still Quorvane's.
  ReadRegStr $0 SHCTX "Software\Classes\.vok" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.vok" ""
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.vok\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.vok\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.vok"
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  !include "${FILES}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  ; Only the folder, once empty: a file the user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL}"
  DeleteRegKey SHCTX "Software\Quorvane"
SectionEnd
