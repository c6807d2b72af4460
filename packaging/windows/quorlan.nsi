; The Windows installer: per machine, under Program Files, with a Start-menu
; entry and an uninstaller listed among the installed programs. Made by the
; build's "installer" target, which defines VERSION, PROGRAM, ICON, LICENSE, NOTICES
; and OUTFILE.
;
; Neither installing nor uninstalling goes on while Quorlan runs from the
; installation folder (its program file cannot be replaced or removed then):
; the user is asked to close it; a silent run ends with exit code 2 and
; changes nothing.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
; Sharp at any display scaling, not stretched by Windows.
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorlan"
!define PUBLISHER "The Quorlan developers"
; The exit code of a silent run that found Quorlan running.
!define EXIT_RUNNING 2

Name "Quorlan"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Quorlan"
InstallDirRegKey HKLM "Software\Quorlan" "InstallDir"
BrandingText "Quorlan ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Quorlan"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Quorlan installer"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}. MIT licence."

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; Started as the signed-in user, not with the installer's administrator
; rights: through the desktop's shell, which runs without them.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run Quorlan"
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsTheUser
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Waits until the Quorlan in $INSTDIR is closed, asking the user to close
; it; a silent run, or a user who cancels, ends here without changing
; anything. A program file that is running cannot be opened for writing.
!macro WaitUntilClosed un
Function ${un}WaitUntilClosed
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\quorlan.exe"
      Return
    ${EndIf}
    ClearErrors
    FileOpen $0 "$INSTDIR\quorlan.exe" a
    ${IfNot} ${Errors}
      FileClose $0
      Return
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Quorlan is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY ${un}retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
    ${un}retry:
  ${Loop}
FunctionEnd
!macroend
!insertmacro WaitUntilClosed ""
!insertmacro WaitUntilClosed "un."

Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function RunAsTheUser
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\quorlan.exe"'
FunctionEnd

Section "Quorlan"
  Call WaitUntilClosed
  SetOutPath "$INSTDIR"
  File "/oname=quorlan.exe" "${PROGRAM}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=NOTICES.txt" "${NOTICES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Quorlan.lnk" "$INSTDIR\quorlan.exe" "" "$INSTDIR\quorlan.exe" 0

  WriteRegStr HKLM "Software\Quorlan" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Quorlan"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorlan.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In kilobytes, as Apps & features shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Call un.WaitUntilClosed
  Delete "$SMPROGRAMS\Quorlan.lnk"
  Delete "$INSTDIR\quorlan.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\NOTICES.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\Quorlan"
SectionEnd
