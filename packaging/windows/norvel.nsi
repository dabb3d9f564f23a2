; The Windows installers Norv_Chs.exe and Norv_Eng.exe (make_medium.cmake builds both).
; They install the program folder PAYLOAD for the current user, without administrator
; rights, into %LOCALAPPDATA%\Programs\Norvel, with shortcuts in the Start menu and on the
; desktop, preset the interface language for the first start, and register an uninstaller
; that keeps the user's settings and data files. /S installs silently.
;   makensis -DPAYLOAD=... -DOUTFILE=... -DDEFINES=Norv_Chs.nsh -DICON=... -DVERSION=... norvel.nsi
Unicode true
; A 64-bit installer for a 64-bit program, which also runs where wine has no 32-bit side.
Target amd64-unicode
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "${DEFINES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Norvel"

Name "Norvel"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Norvel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestDPIAware true
BrandingText "Norvel ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "Norvel"
VIAddVersionKey "CompanyName" "Velmora"
VIAddVersionKey "FileDescription" "Norvel setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2006 Velmora"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Norvel.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!if ${LANGUAGE} == 1
    !insertmacro MUI_LANGUAGE "SimpChinese"
!else
    !insertmacro MUI_LANGUAGE "English"
!endif

Section
    SetOutPath "$INSTDIR"
    File /r /x Setting /x Starter.exe "${PAYLOAD}/*"

    ; Settings the user already has stay; a first installation gets the shipped ones, with
    ; the section a first start writes in the language of this installer.
    SetOutPath "$INSTDIR\Setting"
    ${If} ${FileExists} "$INSTDIR\Setting\Config_Ravel.ini"
        StrCpy $R0 "kept"
    ${EndIf}
    SetOverwrite off
    File /r "${PAYLOAD}/Setting/*"
    SetOverwrite on
    ${If} $R0 != "kept"
        FileOpen $0 "$INSTDIR\Setting\Config_Ravel.ini" a
        FileSeek $0 0 END
        FileWrite $0 "${FIRST_START_SETTINGS}"
        FileClose $0
    ${EndIf}
    SetOutPath "$INSTDIR"

    CreateShortcut "$SMPROGRAMS\Norvel.lnk" "$INSTDIR\Norvel.exe"
    CreateShortcut "$DESKTOP\Norvel.lnk" "$INSTDIR\Norvel.exe"

    WriteUninstaller "$INSTDIR\Uninstall.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Norvel"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Norvel.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Velmora"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; The program goes; Setting, MyChannelSets, Data, Backups and Logs are the user's and stay,
; and the folder with them.
Section Uninstall
    Delete "$INSTDIR\Norvel.exe"
    Delete "$INSTDIR\norvel-cli.exe"
    Delete "$INSTDIR\*.dll"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\Help"
    RMDir /r "$INSTDIR\ChannelSets"
    RMDir /r "$INSTDIR\translations"
    Delete "$SMPROGRAMS\Norvel.lnk"
    Delete "$DESKTOP\Norvel.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
