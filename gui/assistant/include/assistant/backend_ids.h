// The resource ids of the setup back-end: its page templates and their controls, its strings
// and its pictures, in the assistant's resource DLL (templates, strings) and bitmap DLL
// (pictures).
#pragma once

// ---- Templates --------------------------------------------------------------------------
// The first page; and the page that every other page of the back-end shows until it has its
// own: Next, Cancel and Back, and its class's name.
#define IDD_BACKEND_PAGE1 6094
#define IDD_BACKEND_PLAIN_PAGE 9920
#define IDC_BACKEND_PLAIN_NAME 9921

// ---- The pages' controls ----------------------------------------------------------------
#define IDC_BACKEND_NEXT 6000
#define IDC_BACKEND_CANCEL 6001
#define IDC_BACKEND_BACK 6002
#define IDC_BACKEND_ALIGN_CHECK 6052
#define IDC_BACKEND_CARRIER 6121
#define IDC_BACKEND_BANNER_SIDE 6049
#define IDC_BACKEND_BANNER_TOP 6050
#define IDC_BACKEND_BANNER_PRINTER 6062
#define IDC_BACKEND_BANNER_LOGO 6107
// The five steps of the setup, in their order on the page.
#define IDC_BACKEND_STEP1 6058
#define IDC_BACKEND_STEP2 6059
#define IDC_BACKEND_STEP3 6060
#define IDC_BACKEND_STEP4 6061
#define IDC_BACKEND_STEP5 6229
#define IDC_BACKEND_TITLE 6057
#define IDC_BACKEND_TEXT_NOTE 6138
#define IDC_BACKEND_TEXT_ALIGN1 6056
#define IDC_BACKEND_TEXT_ALIGN2 6053
#define IDC_BACKEND_TEXT_INTRO 6054
#define IDC_BACKEND_TEXT_BOLD 6055
#define IDC_BACKEND_TEXT_SELLER 6106

// ---- Strings ----------------------------------------------------------------------------
// The folder name of the resource DLL's language.
#define IDS_BACKEND_LANGUAGE 8003
#define IDS_BACKEND_TITLE_SIZE 8006
#define IDS_BACKEND_WINDOW_TITLE 6153
#define IDS_BACKEND_NEXT 6047
#define IDS_BACKEND_NEXT_SELLER 6591
#define IDS_BACKEND_CANCEL 6054
#define IDS_BACKEND_BACK 6327
#define IDS_BACKEND_PAGE1_TITLE 6055
#define IDS_BACKEND_ALIGN_TEXT1 64
#define IDS_BACKEND_ALIGN_TEXT2 65
#define IDS_BACKEND_SELLER_TEXT 7143
// The five setup steps, named by their place in the list: which page a step is depends on the
// list (the short one has no alignment) and on whether registration is switched off.
#define IDS_BACKEND_STEP_ALIGN 6059
#define IDS_BACKEND_STEP_APPS 6060
#define IDS_BACKEND_STEP_REGISTER 6061
#define IDS_BACKEND_STEP_FINISH 6062
#define IDS_BACKEND_STEP_OFFER 6511
// The instructions of the align box: cleared, checked with automatic alignment, checked.
#define IDS_BACKEND_ALIGN_OFF 6058
#define IDS_BACKEND_ALIGN_AUTO 6386
#define IDS_BACKEND_ALIGN_ON 6057
// Language folders: Traditional and Simplified Chinese, the one folder of both, Japanese and
// Korean.
#define IDS_BACKEND_LANG_CHINESE_TRAD 10019
#define IDS_BACKEND_LANG_CHINESE_SIMP 10020
#define IDS_BACKEND_LANG_CHINESE_BOTH 10045
#define IDS_BACKEND_LANG_JAPANESE 10007
#define IDS_BACKEND_LANG_KOREAN 10056
// Shortcut names: the solution centre (and the assistant), the all-in-one centre, Startdeck,
// Snapwell, the seller's printers group, the assistant in the printer's group, the user guide.
#define IDS_BACKEND_LINK_VSK 6152
#define IDS_BACKEND_LINK_AIOC 8063
#define IDS_BACKEND_LINK_SDECK 8106
#define IDS_BACKEND_LINK_SWELL 8160
#define IDS_BACKEND_GROUP_SELLER 8169
#define IDS_BACKEND_LINK_KOBA 8170
#define IDS_BACKEND_LINK_USERGUIDE 7117

// ---- Pictures (bitmap DLL) --------------------------------------------------------------
#define IDB_BACKEND_BANNER_TOP 6103
#define IDB_BACKEND_BANNER_SIDE 6107
#define IDB_BACKEND_BANNER_SIDE_RTL 8047
#define IDB_BACKEND_PRINTER 6083
#define IDB_BACKEND_LOGO 6225
#define IDB_BACKEND_NEXT 6116
#define IDB_BACKEND_NEXT_PRESSED 6115
#define IDB_BACKEND_CANCEL 6119
#define IDB_BACKEND_CANCEL_PRESSED 6118
#define IDB_BACKEND_CANCEL_DISABLED 6117
#define IDB_BACKEND_BACK 6121
// The carrier pictures: colour with black (and any other state), colour with photo, black
// alone, colour alone.
#define IDB_BACKEND_CARRIER_CMY_K 6387
#define IDB_BACKEND_CARRIER_CMY_KCM 8035
#define IDB_BACKEND_CARRIER_K 6388
#define IDB_BACKEND_CARRIER_CMY 6389

// ---- The automatic alignment page -------------------------------------------------------
#define IDD_BACKEND_AUTO_ALIGN 6369
#define IDC_BACKEND_HELP 6003
#define IDC_BACKEND_ALIGN_PICTURE 6062
#define IDC_BACKEND_TEXT_HELP 6067
#define IDS_BACKEND_AUTO_TITLE 6389
#define IDS_BACKEND_AUTO_TEXT 6387
#define IDS_BACKEND_AUTO_TEXT_STYLE3 8108
#define IDS_BACKEND_AUTO_BOLD 6388
#define IDS_BACKEND_AUTO_BOLD_SELLER 7142
#define IDS_BACKEND_HELP_TEXT 6329
// The alignment pages' side banner, left-to-right and right-to-left, and their Back button.
#define IDB_BACKEND_ALIGN_SIDE 6106
#define IDB_BACKEND_ALIGN_SIDE_RTL 6111
#define IDB_BACKEND_ALIGN_BACK 6114
#define IDB_BACKEND_ALIGN_BACK_PRESSED 6113

// ---- The alignment pages ----------------------------------------------------------------
#define IDD_BACKEND_CART_PAGE 6241
#define IDD_BACKEND_INKSTYLE1_PAGE 6095
#define IDD_BACKEND_PHOTO_PAGE 6242
#define IDD_BACKEND_SINGLE_PAGE 6348
#define IDD_BACKEND_SCAN_PAGE 8125
// The number boxes and their spins, in the order they are corrected.
#define IDC_BACKEND_BOX1 1096
#define IDC_BACKEND_BOX2 1099
#define IDC_BACKEND_BOX3 1098
#define IDC_BACKEND_BOX4 1097
#define IDC_BACKEND_BOX5 6040
#define IDC_BACKEND_BOX5_STYLE1 6038
#define IDC_BACKEND_SPIN1 1132
#define IDC_BACKEND_SPIN2 1135
#define IDC_BACKEND_SPIN3 1134
#define IDC_BACKEND_SPIN4 1133
#define IDC_BACKEND_SPIN5 6041
#define IDC_BACKEND_SPIN5_STYLE1 6039
// The scan-back page's three instructions.
#define IDC_BACKEND_SCAN_TEXT1 8132
#define IDC_BACKEND_SCAN_TEXT2 8133
#define IDC_BACKEND_SCAN_TEXT3 8134
#define IDS_BACKEND_ALIGN_TITLE 6072
#define IDS_BACKEND_ALIGN_READ 6064
#define IDS_BACKEND_ALIGN_TYPE 6065
#define IDS_BACKEND_SCAN_TITLE 8130
#define IDS_BACKEND_SCAN_TEXT1 8127
#define IDS_BACKEND_SCAN_TEXT2 8128
#define IDS_BACKEND_SCAN_TEXT3 8129
// The right-to-left languages' folder names.
#define IDS_BACKEND_LANG_HEBREW 10032
#define IDS_BACKEND_LANG_ARABIC 10021
// The printed sheets' pictures: two cartridges, ink style 1, a photo cartridge, one black or
// one colour cartridge, the scan-back sheet; and the cartridge banner.
#define IDB_BACKEND_SHEET_CART 6381
#define IDB_BACKEND_SHEET_STYLE1 6105
#define IDB_BACKEND_SHEET_PHOTO 6244
#define IDB_BACKEND_SHEET_BLACK 6368
#define IDB_BACKEND_SHEET_COLOUR 6367
#define IDB_BACKEND_SHEET_SCAN 8135
#define IDB_BACKEND_CART_BANNER 6234
