// The resource ids of the alignment wizard's pages: their templates, controls, strings and
// pictures in the assistant's resource and bitmap DLLs.
#pragma once

// ---- Templates ---------------------------------------------------------------------------
#define IDD_ALIGN_START 6080
#define IDD_ALIGN_INK1_FIRST 6082
#define IDD_ALIGN_INK1_SECOND 6088
#define IDD_ALIGN_PHOTO 6239
#define IDD_ALIGN_CART 6240
#define IDD_ALIGN_SINGLE 6347
#define IDD_ALIGN_SCAN 8126
#define IDD_AUTO_ALIGN_START 6370
#define IDD_AUTO_ALIGN_DONE 6371

// ---- Controls ----------------------------------------------------------------------------
// Pictures: the printed page or the cartridges, the corner logo, the second picture and the
// banner of the ink style 1 pages.
#define IDC_ALIGN_PICTURE 6023
#define IDC_ALIGN_LOGO 6164
#define IDC_ALIGN_PICTURE2 6120
#define IDC_ALIGN_BANNER 6022
// Texts: the heading, the main heading and the body lines.
#define IDC_ALIGN_HEADING 6026
#define IDC_ALIGN_TITLE 6028
#define IDC_ALIGN_TEXT1 6020
#define IDC_ALIGN_TEXT2 6021
#define IDC_ALIGN_TEXT3 6018
#define IDC_ALIGN_MEDIA_TEXT 6019
#define IDC_ALIGN_TEXT4 6034
#define IDC_ALIGN_TEXT5 6035
#define IDC_ALIGN_TEXT6 6067
#define IDC_SCAN_TEXT1 8136
#define IDC_SCAN_TEXT2 8137
#define IDC_SCAN_TEXT3 8138
// The automatic start page's choice: the two radio buttons and what each means.
#define IDC_AUTO_CHOICE 6190
#define IDC_MANUAL_CHOICE 6143
#define IDC_AUTO_CHOICE_TEXT 6191
#define IDC_MANUAL_CHOICE_TEXT 6192
// The number boxes, in the order the value pages name them, and their spin buttons.
#define IDC_ALIGN_BOX1 1096
#define IDC_ALIGN_BOX2 1099
#define IDC_ALIGN_BOX3 1098
#define IDC_ALIGN_BOX4 1097
#define IDC_ALIGN_BOX5 6038
#define IDC_ALIGN_BOX6 6040
#define IDC_ALIGN_BOX7 6042
#define IDC_ALIGN_BOX8 6044
#define IDC_ALIGN_SPIN1 1132
#define IDC_ALIGN_SPIN2 1135
#define IDC_ALIGN_SPIN3 1134
#define IDC_ALIGN_SPIN4 1133
#define IDC_ALIGN_SPIN5 6039
#define IDC_ALIGN_SPIN6 6041
#define IDC_ALIGN_SPIN7 6043
#define IDC_ALIGN_SPIN8 6045
// The single page's list, which it binds and does not use.
#define IDC_ALIGN_LIST 6173

// ---- Strings -----------------------------------------------------------------------------
// The wizard's titles by ink style (1; 2 and 4; 3).
#define IDS_ALIGN_TITLE_INK1 6151
#define IDS_ALIGN_TITLE_TWO_CARTS 6305
#define IDS_ALIGN_TITLE_ONE_CART 8122
// The warning of a changed cartridge not yet confirmed (the seller's wording second), caption.
#define IDS_ALIGN_CART_UNCONFIRMED 6399
#define IDS_ALIGN_CART_UNCONFIRMED_SELLER 6592
#define IDS_ALIGN_CART_UNCONFIRMED_CAPTION 6400
// The start pages.
#define IDS_ALIGN_START_TEXT1 64
#define IDS_ALIGN_START_TEXT2 65
#define IDS_ALIGN_START_TITLE 6026
#define IDS_ALIGN_START_TEXT3_INK1 6027
#define IDS_ALIGN_START_MEDIA 6028
#define IDS_ALIGN_START_HEADING_INK1 6044
#define IDS_ALIGN_START_HEADING 6267
#define IDS_ALIGN_START_TEXT3 6269
#define IDS_AUTO_CHOICE 6392
#define IDS_MANUAL_CHOICE 6393
#define IDS_AUTO_CHOICE_TEXT 6394
#define IDS_MANUAL_CHOICE_TEXT 6395
// The buttons' captions (the one-button pages' OK is also the steps pages' continue).
#define IDS_ALIGN_NEXT 6043
#define IDS_BUTTON_OK 6096
#define IDS_ALIGN_FINISH 68
#define IDS_ALIGN_CANCEL 61
#define IDS_ALIGN_CONTINUE 6095
// The value pages.
#define IDS_ALIGN_HEADING 6266
#define IDS_ALIGN_VALUES_TITLE 6324
#define IDS_ALIGN_VALUES_TEXT1 6268
#define IDS_ALIGN_VALUES_TEXT2 6053
#define IDS_ALIGN_FOOTER 6329
#define IDS_ALIGN_INK1_HEADING1 6045
#define IDS_ALIGN_INK1_TITLE1 6048
#define IDS_ALIGN_INK1_TEXT1 6050
#define IDS_ALIGN_INK1_HEADING2 6046
#define IDS_ALIGN_INK1_TITLE2 6049
// The scan-back page.
#define IDS_SCAN_TITLE 8130
#define IDS_SCAN_TEXT1 8127
#define IDS_SCAN_TEXT2 8128
#define IDS_SCAN_TEXT3 8129
// The automatic alignment's last page (the one-cartridge printer's wording of the third line).
#define IDS_AUTO_DONE_TITLE 6389
#define IDS_AUTO_DONE_TEXT1 6390
#define IDS_AUTO_DONE_TEXT1_ONE_CART 8108
#define IDS_AUTO_DONE_TEXT2 6391

// ---- Pictures (bitmap DLL) ---------------------------------------------------------------
#define IDB_ALIGN_START 6083
#define IDB_ALIGN_LOGO 6344
#define IDB_ALIGN_VALUES 6234
#define IDB_ALIGN_TWO_CARTS 6366
#define IDB_ALIGN_COLOUR_CART 6367
#define IDB_ALIGN_BLACK_CART 6368
#define IDB_ALIGN_PHOTO_CART 6244
#define IDB_ALIGN_INK1_BANNER 6074
#define IDB_ALIGN_INK1_FIRST 6087
#define IDB_ALIGN_INK1_SECOND 6161
#define IDB_ALIGN_SCAN 8135
// The printed alignment pages (what GetAlignPageBitmapID names).
#define IDB_ALIGN_PAGE_AUTO_TWO_CARTS 6387
#define IDB_ALIGN_PAGE_AUTO_KCM 8035
#define IDB_ALIGN_PAGE_AUTO_BLACK 6388
#define IDB_ALIGN_PAGE_AUTO_COLOUR 6389
