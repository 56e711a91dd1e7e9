; The Quorvane installer: the program's folder into Program Files, a Start
; menu entry that starts the program in that folder (where Help finds
; zarn.chm), quorvane-code on every console's path, and an uninstaller that
; takes away everything the installer put there. Built by package.cmake:
;   makensis -DVERSION=... -DOUTFILE=... -DLICENSE=... -DFILES=... quorvane.nsi
; Silent with /S, both ways.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"
!include "WordFunc.nsh"

!insertmacro WordFind
!insertmacro un.WordReplace

Name "Quorvane"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quorvane"
InstallDirRegKey HKLM "Software\Quorvane" "InstallDir"
RequestExecutionLevel admin
BrandingText "Quorvane ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Quorvane"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Quorvane ${VERSION} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "The Quorvane developers"

!define UNINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane"
!define ENVIRONMENT "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; The path every console starts with holds the program's folder, added at
; its end. A path too long for the installer to read whole is left alone, and
; the Start menu's console entry still finds quorvane-code.
Function AddToPath
  ReadRegStr $0 HKLM "${ENVIRONMENT}" "Path"
  StrLen $1 $0
  ${If} $1 >= 1000
    DetailPrint "The system's path is too long to add to; the Quorvane console finds quorvane-code."
    Return
  ${EndIf}
  ClearErrors
  ${WordFind} "$0" "$INSTDIR" "E#" $2
  ${If} ${Errors}
    ${If} $0 == ""
      WriteRegExpandStr HKLM "${ENVIRONMENT}" "Path" "$INSTDIR"
    ${Else}
      WriteRegExpandStr HKLM "${ENVIRONMENT}" "Path" "$0;$INSTDIR"
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_WININICHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}
FunctionEnd

Function un.RemoveFromPath
  ReadRegStr $0 HKLM "${ENVIRONMENT}" "Path"
  StrLen $1 $0
  ${If} $1 >= 1000
    Return
  ${EndIf}
  ${un.WordReplace} "$0" ";$INSTDIR" "" "+" $1
  ${un.WordReplace} "$1" "$INSTDIR" "" "+" $1
  ${If} $1 != $0
    WriteRegExpandStr HKLM "${ENVIRONMENT}" "Path" "$1"
    SendMessage ${HWND_BROADCAST} ${WM_WININICHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}
FunctionEnd

Section "Quorvane"
  SetRegView 64
  SetShellVarContext all
  !include "${FILES}\install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start menu's entries start in the program's folder: a shortcut takes
  ; the folder that is current when it is made.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\Quorvane.lnk" "$INSTDIR\quorvane.exe" "" "$INSTDIR\quorvane.exe" 0 \
    SW_SHOWNORMAL "" "Payment buttons for a web shop"
  CreateShortCut "$SMPROGRAMS\Quorvane console.lnk" "$SYSDIR\cmd.exe" '/k "set PATH=$INSTDIR;%PATH%"' \
    "$SYSDIR\cmd.exe" 0 SW_SHOWNORMAL "" "A console where quorvane-code is at hand"
  Call AddToPath

  WriteRegStr HKLM "Software\Quorvane" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayName" "Quorvane"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL}" "Publisher" "The Quorvane developers"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayIcon" "$INSTDIR\quorvane.exe"
  WriteRegStr HKLM "${UNINSTALL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\Quorvane.lnk"
  Delete "$SMPROGRAMS\Quorvane console.lnk"
  Call un.RemoveFromPath
  !include "${FILES}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  ; Only the folder, once empty: a file the user put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL}"
  DeleteRegKey HKLM "Software\Quorvane"
SectionEnd
