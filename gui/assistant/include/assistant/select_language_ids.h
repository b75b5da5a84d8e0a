// The resource ids of the setup back-end's language page: its template and controls, its
// strings and its side picture.
#pragma once

#define IDD_BACKEND_LANGUAGE 6479
#define IDC_BACKEND_LANG_BANNER 6015
#define IDC_BACKEND_LANG_TEXT 6068
#define IDC_BACKEND_APP1_CHECK 6238
// The labels and language boxes of companion applications 1 to 4.
#define IDC_BACKEND_APP1_LABEL 6217
#define IDC_BACKEND_APP2_LABEL 6216
#define IDC_BACKEND_APP3_LABEL 6242
#define IDC_BACKEND_APP4_LABEL 6243
#define IDC_BACKEND_APP1_COMBO 6215
#define IDC_BACKEND_APP2_COMBO 6214
#define IDC_BACKEND_APP3_COMBO 6240
#define IDC_BACKEND_APP4_COMBO 6241

// The instructions of a printer without a scanner, and its names of applications 1 to 4.
#define IDS_BACKEND_LANG_TEXT_PRINTER 6582
#define IDS_BACKEND_APP1_NAME 8097
#define IDS_BACKEND_APP2_NAME 8098
#define IDS_BACKEND_APP3_NAME 8099
#define IDS_BACKEND_APP4_NAME 8100

// The language page's side picture (bitmap DLL).
#define IDB_BACKEND_LANG_SIDE 8037
