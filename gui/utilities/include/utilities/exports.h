// The plain functions of the utilities DLL, exported undecorated at fixed ordinals; the other
// DLLs import ordinals 1, 2, 3 and 9 by ordinal only.
#pragma once

#include "afx.h"
#include "windows.h"

// Ordinal 1: the user's locale ("%08x", at least 9 bytes), its language name (at least 17
// bytes) and the language number.
extern "C" int Get32CountryLanguage(char* locale, char* language);
// Ordinal 2: the message box, read right to left for Hebrew and Arabic.
extern "C" int QvxMessageBox(HWND owner, const char* text, const char* caption, UINT type);
// Ordinal 3: always 0.
extern "C" int IsDeviceInstallInProgress();
// Ordinal 4: marks a dialog so that FindDlgWindow can bring it forward.
extern "C" int SetUserDefinedData(HWND window, const char* text);
// Ordinal 5.
struct ClassHdr;
extern "C" int FindDlgWindow(ClassHdr* record);
// Ordinal 6: the decimal text of a hexadecimal language identifier.
extern "C" int GetDecimalLangID(const char* hex, char* decimal);
// Ordinal 8: a WinHelp topic.
void PlovaWinHelp2(HWND owner, CString help_file, DWORD command, int context,
                   const char* serial_number, int use_viewer);
// Ordinal 9: an HTML help topic.
void PlovaWinHelp(HWND owner, CString help_file, DWORD command, int map_id,
                  const char* serial_number, int use_viewer);
// Ordinal 10.
extern "C" int IsOSLanguageDBCS();
