// The resource ids of the cartridge change wizards' pages: their templates, controls, strings
// and pictures in the assistant's resource and bitmap DLLs.
#pragma once

// ---- The cartridge information page ------------------------------------------------------
#define IDD_CART_INFORMATION 6477
#define IDC_CART_INFO_HELP 6189
#define IDC_CART_INFO_TOP_PICTURE 6137
#define IDC_CART_INFO_SIDE_PICTURE 6216
#define IDC_CART_INFO_TITLE 6213
#define IDC_CART_INFO_SUBTITLE 6215
#define IDC_CART_INFO_NOTE 6188
// The ten information lines, one after the other.
#define IDC_CART_INFO_LINE1 6202
#define IDC_CART_INFO_LINE2 6203
#define IDC_CART_INFO_LINE3 6204
#define IDC_CART_INFO_LINE4 6205
#define IDC_CART_INFO_LINE5 6206
#define IDC_CART_INFO_LINE6 6207
#define IDC_CART_INFO_LINE7 6208
#define IDC_CART_INFO_LINE8 6209
#define IDC_CART_INFO_LINE9 6210
#define IDC_CART_INFO_LINE10 6211
#define IDC_CART_INFO_BACK 6214
#define IDC_CART_INFO_CLOSE 6092
// The title's size: ten times this number is its font height.
#define IDS_CART_INFO_TITLE_SIZE 8006
#define IDS_CART_INFO_TITLE 8061
#define IDS_CART_INFO_SUBTITLE 8062
#define IDS_CART_INFO_NOTE 6374
// The ten lines' strings, one after the other.
#define IDS_CART_INFO_LINE1 8051
#define IDS_CART_INFO_LINE2 8052
#define IDS_CART_INFO_LINE3 8053
#define IDS_CART_INFO_LINE4 8054
#define IDS_CART_INFO_LINE5 8055
#define IDS_CART_INFO_LINE6 8056
#define IDS_CART_INFO_LINE7 8057
#define IDS_CART_INFO_LINE8 8058
#define IDS_CART_INFO_LINE9 8059
#define IDS_CART_INFO_LINE10 8060
#define IDB_CART_INFO_TOP 6345
#define IDB_CART_INFO_SIDE 6414
