// Resources of modules: finding and loading them (kernel32) and the loaders of strings,
// bitmaps and images (user32). Modules carry resources compiled by tools/rc.
#pragma once

#include "windef.h"
#include "wingdi.h"
#include "winuser.h"

DECLARE_HANDLE(HRSRC);

// Resource types by number.
#define RT_CURSOR MAKEINTRESOURCEA(1)
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_MENU MAKEINTRESOURCEA(4)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_FONTDIR MAKEINTRESOURCEA(7)
#define RT_FONT MAKEINTRESOURCEA(8)
#define RT_ACCELERATOR MAKEINTRESOURCEA(9)
#define RT_RCDATA MAKEINTRESOURCEA(10)
#define RT_MESSAGETABLE MAKEINTRESOURCEA(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCEA(12)
// A group type is the number of its single-image type plus 11: cursor 1 + 11 = 12, icon 3 + 11 =
// 14. The group is the directory that names the separate images.
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
#define RT_VERSION MAKEINTRESOURCEA(16)
#define RT_HTML MAKEINTRESOURCEA(23)
#define RT_MANIFEST MAKEINTRESOURCEA(24)

// LoadImage flags.
#define LR_DEFAULTCOLOR 0x00000000
// From here on the flags are single bits to be combined with |. LR_DEFAULTCOLOR is 0, so a test
// with & cannot detect it.
#define LR_MONOCHROME 0x00000001
#define LR_COLOR 0x00000002
#define LR_COPYRETURNORG 0x00000004
#define LR_COPYDELETEORG 0x00000008
#define LR_LOADFROMFILE 0x00000010
#define LR_LOADTRANSPARENT 0x00000020
#define LR_DEFAULTSIZE 0x00000040
#define LR_VGACOLOR 0x00000080
#define LR_LOADMAP3DCOLORS 0x00001000
#define LR_CREATEDIBSECTION 0x00002000
#define LR_COPYFROMRESOURCE 0x00004000
#define LR_SHARED 0x00008000

extern "C" {
// Returning FALSE ends the enumeration early. lpName may be a small integer in pointer form, as
// MAKEINTRESOURCEA makes, so check for that before reading it as a string.
typedef BOOL(CALLBACK* ENUMRESNAMEPROCA)(HMODULE hModule, LPCSTR lpType, LPSTR lpName,
                                         LONG_PTR lParam);

// The name comes before the type here, but FindResourceExA takes the type first. Both are LPCSTR,
// so a mix-up compiles and simply finds nothing.
HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType);
HRSRC WINAPI FindResourceExA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD wLanguage);
// The HRSRC from a find call goes here and to SizeofResource, and LockResource then turns the
// HGLOBAL into a pointer. The data carries no terminator of its own, so its length has to come
// from SizeofResource.
HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID WINAPI LockResource(HGLOBAL hResData);
DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo);
BOOL WINAPI FreeResource(HGLOBAL hResData);
BOOL WINAPI EnumResourceNamesA(HMODULE hModule, LPCSTR lpType, ENUMRESNAMEPROCA lpEnumFunc,
                               LONG_PTR lParam);

int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);
// cchBufferMax counts characters, so passing sizeof of a wide buffer would overstate its room.
int WINAPI LoadStringW(HINSTANCE hInstance, UINT uID, LPWSTR lpBuffer, int cchBufferMax);
HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName);
// The result is a plain HANDLE because type decides what is loaded, so callers cast it. With
// LR_LOADFROMFILE, name is a file path instead of a resource name.
HANDLE WINAPI LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad);
}

#ifndef QVX_NO_ANSI_ALIASES
#define FindResource FindResourceA
#define FindResourceEx FindResourceExA
#define EnumResourceNames EnumResourceNamesA
#define ENUMRESNAMEPROC ENUMRESNAMEPROCA
#define LoadString LoadStringA
#define LoadBitmap LoadBitmapA
#define LoadImage LoadImageA
#endif
