// HTML Help: HtmlHelpA, exported by the system DLL "hhctrl.ocx". The machine has no help
// viewer: each call is written to the help record (platform/records/help_record.h) and no window
// opens.
#pragma once

#include "windef.h"

#define HH_DISPLAY_TOPIC 0x0000
#define HH_HELP_FINDER 0x0000
#define HH_DISPLAY_TOC 0x0001
#define HH_DISPLAY_INDEX 0x0002
#define HH_DISPLAY_SEARCH 0x0003
#define HH_SET_WIN_TYPE 0x0004
#define HH_GET_WIN_TYPE 0x0005
#define HH_GET_WIN_HANDLE 0x0006
#define HH_DISPLAY_TEXT_POPUP 0x000E
#define HH_HELP_CONTEXT 0x000F
#define HH_TP_HELP_CONTEXTMENU 0x0010
#define HH_TP_HELP_WM_HELP 0x0011
#define HH_CLOSE_ALL 0x0012
#define HH_ALINK_LOOKUP 0x0013
#define HH_KEYWORD_LOOKUP 0x000D
#define HH_INITIALIZE 0x001C
#define HH_UNINITIALIZE 0x001D
#define HH_PRETRANSLATEMESSAGE 0x00FD

extern "C" {
// Records the call and returns the help window, which never exists here: NULL. HH_INITIALIZE
// stores a cookie through dwData; HH_PRETRANSLATEMESSAGE (called for every message of a loop)
// is not recorded.
HWND WINAPI HtmlHelpA(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData);
}

#ifndef QVX_NO_ANSI_ALIASES
#define HtmlHelp HtmlHelpA
#endif
