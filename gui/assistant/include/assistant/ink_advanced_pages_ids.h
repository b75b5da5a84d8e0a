// The resource ids of the ink cartridge, ink tanks and advanced pages: their controls, texts
// and link pictures. The templates are the window's (window_ids.h).
#pragma once

// ---- Ink cartridge and ink tanks pages --------------------------------------------------
#define IDC_INK_TITLE 6069
#define IDC_INK_TEXT_6196 6196
#define IDC_INK_TEXT_6197 6197
#define IDC_INK_INSTALL 6070
#define IDC_INK_TEST_PAGE 6071
#define IDC_INK_ALIGN 6072
#define IDC_INK_CLEAN 6073
// The print option flags on the cartridge page, the ink wizard on the tanks page.
#define IDC_INK_6074 6074
// The rollers on the cartridge page, the help on the tanks page.
#define IDC_INK_6076 6076
#define IDC_INK_HELP 6077
#define IDC_INK_SUPPLIES 6030
#define IDC_INK_SOFTWARE_LINK 6000
// The tanks page's pictures.
#define IDC_TANKS_PICTURE_6014 6014
#define IDC_TANKS_PICTURE_6048 6048
#define IDC_TANKS_PICTURE_6049 6049
#define IDC_TANKS_PICTURE_6029 6029
#define IDC_TANKS_PICTURE_6031 6031
#define IDC_TANKS_PICTURE_6032 6032

// ---- Advanced page ----------------------------------------------------------------------
#define IDC_ADV_TITLE 6041
#define IDC_ADV_SOFTWARE_LINK 6083
#define IDC_ADV_HEADING_6169 6169
#define IDC_ADV_HEADING_6175 6175
#define IDC_ADV_HEADING_6168 6168
#define IDC_ADV_JSW_OPTIONS 6036
#define IDC_ADV_JSW_TEXT 6176
#define IDC_ADV_DOS 6035
#define IDC_ADV_DOS_TEXT 6178
#define IDC_ADV_WEB_UPDATE 6037
#define IDC_ADV_WEB_UPDATE_TEXT 6177
#define IDC_ADV_NETWORK 6038
#define IDC_ADV_NETWORK_TEXT 6179
#define IDC_ADV_VERSION 6039
#define IDC_ADV_VERSION_TEXT 6180
#define IDC_ADV_PARTICIPATE 7107
#define IDC_ADV_PARTICIPATE_TEXT 7108
#define IDC_ADV_BIDI 6099
#define IDC_ADV_APP_LINK 6587
#define IDC_ADV_APP_HEADING 6588

// ---- Strings ----------------------------------------------------------------------------
#define IDS_ADV_SOFTWARE_CAPTION 1
#define IDS_ADV_TITLE 2
#define IDS_ADV_SOFTWARE_LINK 3
#define IDS_INK_WEB_LINK 18
#define IDS_INK_LINK_CAPTION 19
#define IDS_TANKS_INSTALL 20
#define IDS_TANKS_TEST_PAGE 21
#define IDS_TANKS_ALIGN 22
#define IDS_TANKS_CLEAN 23
#define IDS_TANKS_INK_WIZARD 24
#define IDS_TANKS_HELP 26
// The tanks page's supplies link: IDS_SUPPLIES_HEADING (27).
#define IDS_TANKS_TITLE 28
#define IDS_ADV_DOS 58
#define IDS_ADV_JSW_OPTIONS 6317
#define IDS_ADV_WEB_UPDATE 6318
#define IDS_ADV_NETWORK 6319
#define IDS_ADV_BIDI 6322
#define IDS_ADV_VERSION 6348
#define IDS_ADV_HEADING_6169 6349
#define IDS_ADV_HEADING_6175 6350
#define IDS_ADV_VERSION_TEXT 6351
#define IDS_ADV_NETWORK_TEXT 6352
#define IDS_ADV_DOS_TEXT 6353
#define IDS_ADV_WEB_UPDATE_TEXT 6354
#define IDS_ADV_JSW_TEXT 6355
#define IDS_ADV_HEADING_6168 6357
#define IDS_ADV_BIDI_CAPTION 6396
#define IDS_ADV_BIDI_WARNING 6397
#define IDS_ADV_JSW_TEXT_NO_SOUND 6583
#define IDS_ADV_APP_LINK 6587
// The application link's heading: IDS_PARTICIPATE_HEADING (6588).
#define IDS_ADV_JOINED 7104
#define IDS_ADV_NOT_JOINED 7105
#define IDS_ADV_PARTICIPATE 7106
#define IDS_ADV_PARTICIPATE_SELLER 7140
#define IDS_ADV_PARTICIPATION_SELLER 7141

// ---- Pictures ---------------------------------------------------------------------------
// The cartridge page's links: normal and hover, and the disabled forms.
#define IDB_INK_INSTALL 6399
#define IDB_INK_INSTALL_HOVER 6398
#define IDB_INK_TEST_PAGE 6406
#define IDB_INK_TEST_PAGE_HOVER 6405
#define IDB_INK_ALIGN 6392
#define IDB_INK_ALIGN_HOVER 6391
#define IDB_INK_CLEAN 6395
#define IDB_INK_CLEAN_HOVER 6394
#define IDB_INK_HELP 6403
#define IDB_INK_HELP_HOVER 6402
#define IDB_INK_SUPPLIES 6401
#define IDB_INK_SUPPLIES_HOVER 6400
#define IDB_INK_ROLLERS 6397
#define IDB_INK_ROLLERS_HOVER 6396
#define IDB_INK_FLAGS 6418
#define IDB_INK_FLAGS_HOVER 6417
#define IDB_INK_INSTALL_DISABLED 8024
#define IDB_INK_ALIGN_DISABLED 6390
#define IDB_INK_CLEAN_DISABLED 6393
#define IDB_INK_ROLLERS_DISABLED 8025
#define IDB_INK_FLAGS_DISABLED 6419
#define IDB_INK_WIZARD_DISABLED 6231
// The tanks page's links, in pairs, and its pictures.
#define IDB_TANKS_LINK_A 6049
#define IDB_TANKS_LINK_A_HOVER 6043
#define IDB_TANKS_LINK_B 6044
#define IDB_TANKS_LINK_B_HOVER 6045
#define IDB_TANKS_LINK_C 6046
#define IDB_TANKS_LINK_C_HOVER 6047
#define IDB_TANKS_LINK_D 6048
#define IDB_TANKS_LINK_D_HOVER 6040
#define IDB_TANKS_PICTURE_6015 6015
#define IDB_TANKS_PICTURE_6041 6041
#define IDB_TANKS_PICTURE_6042 6042
#define IDB_TANKS_PICTURE_6073 6073
#define IDB_TANKS_PICTURE_6072 6072
#define IDB_TANKS_PICTURE_6071 6071
// The advanced page's buttons.
#define IDB_ADV_BUTTON 6190
#define IDB_ADV_BUTTON_PRESSED 6191
