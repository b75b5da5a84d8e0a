// The resource ids of the assistant window's tab pages: their templates and controls, the
// texts of the status, paper, caption and troubleshooting tables, and the pictures of the
// skin, the tab buttons, the cartridges, the links and the page buttons.
#pragma once

// ---- Page templates ---------------------------------------------------------------------
#define IDD_HOME_PAGE 6071
#define IDD_FEATURES_PAGE 6365
#define IDD_TROUBLESHOOTING_PAGE 6040
#define IDD_INK_CARTRIDGE_PAGE 6281
#define IDD_INK_TANKS_PAGE 6067
#define IDD_CONTACT_PAGE 6070
#define IDD_ADVANCED_PAGE 6069

// ---- Controls the pages share -----------------------------------------------------------
// The navigation buttons: by their ids on most pages, and the ids the contact, advanced and
// troubleshooting pages give their roles.
#define IDC_NAV_6038 6038
#define IDC_NAV_6039 6039
#define IDC_NAV_6041 6041
#define IDC_NAV_6042 6042
#define IDC_NAV_6043 6043
#define IDC_NAV_6044 6044
#define IDC_NAV_6045 6045
// The six ink tank places.
#define IDC_TANK_2023 2023
#define IDC_TANK_2024 2024
#define IDC_TANK_2025 2025
#define IDC_TANK_2026 2026
#define IDC_TANK_2027 2027
#define IDC_TANK_2028 2028
// The pictures of the page frame: the skin strip and the second picture.
#define IDC_PAGE_SKIN 6013
#define IDC_PAGE_SECOND_PICTURE 6161
// The support or home link and its caption.
#define IDC_PAGE_WEB_LINK 6016
#define IDC_PAGE_WEB_LINK_CAPTION 6040

// ---- Home page --------------------------------------------------------------------------
#define IDC_HOME_TITLE 6007
#define IDC_HOME_TEXT_6010 6010
#define IDC_HOME_TEXT_6008 6008
#define IDC_HOME_STATUS_LINE 6011
#define IDC_HOME_STATUS_DETAIL 6014
#define IDC_HOME_PAPER_LABEL 6009
#define IDC_HOME_PAPER_LINE1 6012
#define IDC_HOME_PAPER_LINE2 6217
#define IDC_HOME_INK_TEXT 6019
#define IDC_HOME_PICTURE_6015 6015
#define IDC_HOME_CART_A 6152
#define IDC_HOME_CART_B 6128
#define IDC_HOME_CAPTION_A 6166
#define IDC_HOME_CAPTION_B 6165
#define IDC_HOME_CART1_MARK 6186
#define IDC_HOME_CART2_MARK 6187

// ---- Troubleshooting page ---------------------------------------------------------------
#define IDC_TS_STATUS 6201
#define IDC_TS_TOPIC1 6052
#define IDC_TS_TOPIC2 6053
#define IDC_TS_TOPIC3 6204
#define IDC_TS_HEADING_6050 6050
#define IDC_TS_HEADING_6051 6051
#define IDC_TS_HEADING_6205 6205
#define IDC_TS_HELP_6054 6054
#define IDC_TS_HELP_6055 6055
#define IDC_TS_HELP_6056 6056
#define IDC_TS_HELP_6057 6057
#define IDC_TS_HELP_FILE 6058
#define IDC_TS_PICTURE_6237 6237

// ---- Strings ----------------------------------------------------------------------------
// The home page's own texts.
#define IDS_HOME_TITLE 6007
#define IDS_HOME_TEXT_6008 6008
#define IDS_HOME_TEXT_6010 6010
#define IDS_HOME_STATUS_PLACEHOLDER 6012
#define IDS_HOME_INK_TEXT 6015
#define IDS_HOME_LINK_CAPTION 6312
#define IDS_HOME_LINK 6313
#define IDS_PAPER_LABEL_DUAL 8065
#define IDS_PAPER_LABEL 6013
#define IDS_PAPER_LINE 6014
#define IDS_PAPER_LINE1_DUAL 6536
#define IDS_PAPER_LINE2_DUAL 6537
// The cartridge captions: black, colour, photo, alternate colour, missing, invalid.
#define IDS_CART_BLACK 6290
#define IDS_CART_COLOUR 6291
#define IDS_CART_PHOTO 6292
#define IDS_CART_ALT_COLOUR 6413
#define IDS_CART_MISSING 6328
#define IDS_CART_INVALID 6347
// The status lines by printer status, and the line of a printer without a connection.
#define IDS_STATUS_1 6016
#define IDS_STATUS_2 6017
#define IDS_STATUS_3_5 6018
#define IDS_STATUS_4 6157
#define IDS_STATUS_6 6315
#define IDS_STATUS_7 6364
#define IDS_STATUS_8 6346
#define IDS_STATUS_9 6363
#define IDS_STATUS_10 6514
#define IDS_STATUS_OTHER 6019
#define IDS_STATUS_PORT9 6246
// The alert texts (6364 is also status 7's line).
#define IDS_ALERT_6364 6364
#define IDS_ALERT_6365 6365
#define IDS_ALERT_6366 6366
#define IDS_ALERT_BINS 7022
#define IDS_ALERT_7023 7023
#define IDS_ALERT_6369 6369
#define IDS_ALERT_OTHER 6370
// The paper lines: not available (dual tray, single tray), and by sensed media value.
#define IDS_PAPER_NA1_DUAL 6534
#define IDS_PAPER_NA2_DUAL 6535
#define IDS_PAPER_NA 6247
#define IDS_MEDIA1_0 6518
#define IDS_MEDIA1_1 6530
#define IDS_MEDIA1_2 6520
#define IDS_MEDIA1_3 6522
#define IDS_MEDIA1_4 6524
#define IDS_MEDIA1_5 6532
#define IDS_MEDIA1_7 8167
#define IDS_MEDIA1_255 6556
#define IDS_MEDIA2_0 6519
#define IDS_MEDIA2_1 6531
#define IDS_MEDIA2_2 6521
#define IDS_MEDIA2_3 6523
#define IDS_MEDIA2_4 6525
#define IDS_MEDIA2_5 6533
#define IDS_MEDIA2_7 8168
#define IDS_MEDIA2_255 6557
#define IDS_MEDIA_0 6029
#define IDS_MEDIA_1 6035
#define IDS_MEDIA_2 6030
#define IDS_MEDIA_3 6551
#define IDS_MEDIA_4 6032
#define IDS_MEDIA_5 6036
#define IDS_MEDIA_7 6550
#define IDS_MEDIA_255 6555
// The tab buttons' tips (6306: the ink button's on cartridge printers).
#define IDS_TIP_HOME 6020
#define IDS_TIP_FEATURES 6021
#define IDS_TIP_TROUBLESHOOTING 6022
#define IDS_TIP_INK_TANKS 6023
#define IDS_TIP_CONTACT 6024
#define IDS_TIP_ADVANCED 6025
#define IDS_TIP_INK_CARTRIDGES 6306
// The seller layout's button texts; its Apply, which only closes the window, reads the
// setup's Cancel.
#define IDS_SELLER_HELP 7015
#define IDS_SELLER_APPLY 6054
#define IDS_SELLER_RESTORE 6094
// The troubleshooting page: headings, the size of the smaller headings, links.
#define IDS_TS_SUPPORT_CAPTION 48
#define IDS_TS_HEADING_6050 46
#define IDS_TS_HEADING_6051 47
#define IDS_TS_HEADING_6205 6489
#define IDS_SUBHEADING_SIZE 8004
#define IDS_TS_SUPPORT_LINK 45
#define IDS_TS_HELP1_AIO 40
#define IDS_TS_HELP1 6560
#define IDS_TS_HELP2 41
#define IDS_TS_HELP3_BANNER 42
#define IDS_TS_HELP3 6377
#define IDS_TS_HELP4_AIO 43
#define IDS_TS_HELP4_ONE_CART 8109
#define IDS_TS_HELP4 6561
#define IDS_TS_HELP_FILE 44
#define IDS_TS_TOPIC_38 38
#define IDS_TS_TOPIC_39 39
#define IDS_TS_TOPIC_8110 8110
#define IDS_TS_TOPIC_6490 6490
#define IDS_TS_TOPIC_6493 6493
#define IDS_TS_TOPIC_6491 6491
#define IDS_TS_TOPIC_8111 8111
#define IDS_TS_TOPIC_6492 6492
#define IDS_TS_TOPIC_6501 6501
#define IDS_TS_TOPIC_7020 7020
#define IDS_TS_TOPIC_6494 6494
#define IDS_TS_TOPIC_6495 6495
#define IDS_TS_TOPIC_6497 6497
#define IDS_TS_TOPIC_6496 6496

// ---- Pictures (bitmap DLL) --------------------------------------------------------------
// The window's skin (its non-key pixels are the window's shape).
#define IDB_SKIN 6014
// The tab buttons' triples (normal, hover, pressed), in the order of their pages.
#define IDB_TAB_HOME 6008
#define IDB_TAB_HOME_HOVER 6007
#define IDB_TAB_HOME_DOWN 6025
#define IDB_TAB_FEATURES 6011
#define IDB_TAB_FEATURES_HOVER 6010
#define IDB_TAB_FEATURES_DOWN 6009
#define IDB_TAB_TROUBLESHOOTING 6016
#define IDB_TAB_TROUBLESHOOTING_HOVER 6013
#define IDB_TAB_TROUBLESHOOTING_DOWN 6012
#define IDB_TAB_INK 6019
#define IDB_TAB_INK_HOVER 6018
#define IDB_TAB_INK_DOWN 6017
#define IDB_TAB_CONTACT 6022
#define IDB_TAB_CONTACT_HOVER 6021
#define IDB_TAB_CONTACT_DOWN 6020
#define IDB_TAB_ADVANCED 6006
#define IDB_TAB_ADVANCED_HOVER 6024
#define IDB_TAB_ADVANCED_DOWN 6023
// The cartridges: missing (first and second place), invalid, and the two places' marks.
#define IDB_CART1_MISSING 6375
#define IDB_CART2_MISSING 6378
#define IDB_CART_INVALID 6377
#define IDB_CART1_MARK 6376
#define IDB_CART2_MARK 6372
// The page buttons (normal, hover), the help links' bullets, the help file link's, the web
// link's, and the pages' decorations.
#define IDB_PAGE_BUTTON 6331
#define IDB_PAGE_BUTTON_HOVER 6332
#define IDB_HELP_LINK 6064
#define IDB_HELP_LINK_HOVER 6050
#define IDB_HELP_FILE_LINK 8044
#define IDB_HELP_FILE_LINK_HOVER 8043
#define IDB_WEB_LINK 6069
#define IDB_HOME_PICTURE 6031
#define IDB_SECOND_PICTURE 6338
#define IDB_TS_PICTURE 8042
