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
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestSupportedOS Win10
ManifestLongPathAware true
ManifestDPIAware true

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
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvane.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quorvane"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var scope      ; "machine" or "user", for the path's helper
Var earlier    ; the folder of an earlier installation, if any

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Function setScope
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $scope "machine"
  ${Else}
    StrCpy $scope "user"
  ${EndIf}
FunctionEnd

; An earlier installation for the same users: a newer one is replaced only if
; the user says so (never silently); then it is removed by its own
; uninstaller, so that none of its files stay.
Function removeEarlier
  ReadRegStr $earlier SHCTX "${UNINSTALL}" "InstallLocation"
  ReadRegStr $0 SHCTX "${UNINSTALL}" "DisplayVersion"
  ${If} $earlier == ""
  ${OrIfNot} ${FileExists} "$earlier\uninstall.exe"
    Return
  ${EndIf}
  ${VersionCompare} "$0" "${VERSION}" $1
  ${If} $1 == 1
    IfSilent 0 +3
      SetErrorLevel 3
      Abort "Quorvane $0 is installed, newer than this installer's ${VERSION}: it is left as it is."
    MessageBox MB_YESNO|MB_ICONQUESTION "Quorvane $0 is installed, newer than this version, ${VERSION}.$\n$\nReplace it with the older version?" IDYES +2
      Abort
  ${EndIf}
  DetailPrint "Removing Quorvane $0 from $earlier"
  ExecWait '"$earlier\uninstall.exe" /S /$MultiUser.InstallMode _?=$earlier' $2
  ${If} $2 != 0
    SetErrorLevel 4
    Abort "The earlier Quorvane in $earlier could not be removed."
  ${EndIf}
  Delete "$earlier\uninstall.exe"
  RMDir "$earlier"
FunctionEnd

; A program that runs holds its files: it is asked to be closed first.
Function awaitClosed
  ${DoWhile} ${FileExists} "$INSTDIR\quorvane.exe"
    ClearErrors
    FileOpen $0 "$INSTDIR\quorvane.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      Return
    ${EndIf}
    IfSilent 0 +3
      SetErrorLevel 5
      Abort "Quorvane is running; close it, then install again."
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quorvane is running. Close it, then choose Retry." IDRETRY +2
      Abort
  ${Loop}
FunctionEnd

Section "Quorvane"
  SetRegView 64
  Call setScope
  Call awaitClosed
  Call removeEarlier
  !include "${FILES}\install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start menu's entries start in the program's folder: a shortcut takes
  ; the folder that is current when it is made.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Quorvane.lnk" "$INSTDIR\quorvane.exe" "" "$INSTDIR\quorvane.exe" 0 \
    SW_SHOWNORMAL "" "Payment buttons for a web shop"
  CreateShortCut "$SMPROGRAMS\Quorvane console.lnk" "$SYSDIR\cmd.exe" '/k "set PATH=$INSTDIR;%PATH%"' \
    "$SYSDIR\cmd.exe" 0 SW_SHOWNORMAL "" "A console where quorvane-code is at hand"
  nsExec::ExecToLog '"$INSTDIR\quorvane-path.exe" add "$INSTDIR" $scope'
  Pop $0
  ${If} $0 != 0
    DetailPrint "The path could not take the program's folder; the Quorvane console finds quorvane-code."
  ${EndIf}

  ; Button files open with Quorvane and show its icon.
  WriteRegStr SHCTX "Software\Classes\.vok" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\.vok\OpenWithProgids" "${PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Quorvane button file"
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
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $scope "machine"
  ${Else}
    StrCpy $scope "user"
  ${EndIf}
  nsExec::ExecToLog '"$INSTDIR\quorvane-path.exe" remove "$INSTDIR" $scope'
  Pop $0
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
