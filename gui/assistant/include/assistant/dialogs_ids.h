// The resource ids of the assistant's own dialogs: DOS printing, network options, print option
// flags and print properties, and the test page. Included by resource_ids.h; ids that play the
// same part as one of the frame's (help, close) keep the frame's name.
#pragma once

// ---- The DOS printing settings dialog ---------------------------------------------------
#define IDD_DOS_PRINTING 6099
#define IDC_DOS_ENABLE 6099
#define IDC_DOS_FONT 6075
#define IDC_DOS_SYMBOL_SET 6074
#define IDC_DOS_FONT_LABEL 6077
#define IDC_DOS_SYMBOL_SET_LABEL 6076
#define IDC_DOS_GROUP 6079
#define IDC_DOS_CARRIAGE 6052
#define IDC_DOS_OK 6078
#define IDC_DOS_CANCEL 6002
#define IDC_DOS_DEFAULTS 6000
// Its title and texts, and the buttons' words OK and Cancel.
#define IDS_DOS_TITLE 6146
#define IDS_DOS_ENABLE 6323
#define IDS_DOS_FONT_LABEL 6092
#define IDS_DOS_SYMBOL_SET_LABEL 6093
#define IDS_DOS_GROUP 6090
#define IDS_DOS_CARRIAGE 6091
#define IDS_DOS_DEFAULTS 6089
#define IDS_DOS_HELP 6094
#define IDS_OK_WORD 68
#define IDS_CANCEL_WORD 61
// The font list's entries are strings 6169 to 6173, the symbol sets' 6174 to 6226 (6220 is
// not used); the dialog's tables name them.
#define IDS_DOS_FONT_FIRST 6169
#define IDS_DOS_SYMBOL_SET_LAST 6226

// ---- The network options dialog -----------------------------------------------------------
#define IDD_NETWORK_OPTIONS 6350
#define IDC_NET_OK 6024
#define IDC_NET_UTILITY 6100
#define IDC_NET_SHOW_ERRORS 6176
#define IDC_NET_HELP 6177
#define IDC_NET_HELP_TOPIC 6175
#define IDC_NET_P2P 6265
#define IDC_NET_PCNAME_PIN 7121
#define IDC_NET_TEXT1 6185
#define IDC_NET_TEXT2 6184
#define IDC_NET_HEADING 6182
#define IDC_NET_CONFIG_TEXT 6194
#define IDC_NET_TEXT3 6186
#define IDS_NET_P2P 6567
#define IDS_NET_P2P_OFF 6568
#define IDS_NET_P2P_ON 6569
#define IDS_NET_NOTICE_TITLE 7013
#define IDS_NET_PCNAME 7119
#define IDS_NET_PCNAME_PIN 7120
#define IDS_NET_NO_CONFIG 8139
// The link's picture.
#define IDB_NET_LINK 6069

// ---- The print option flags dialog --------------------------------------------------------
#define IDD_PRINT_OPTION_FLAGS 6583
#define IDC_FLAGS_OK 6090
#define IDC_FLAGS_CANCEL 6092
#define IDC_FLAGS_PICTURE 6050
#define IDC_FLAGS_TITLE 6082
#define IDC_FLAGS_TEXT1 6585
#define IDC_FLAGS_TEXT2 6067
#define IDC_FLAGS_CHECK 6586
#define IDS_FLAGS_TEXT1 6584
#define IDS_FLAGS_TEXT2 6585
#define IDS_FLAGS_TITLE 6586
#define IDS_FLAGS_TITLE_SIZE 8006
#define IDB_FLAGS_BUTTON 6119
#define IDB_FLAGS_BUTTON_PRESSED 6118
#define IDB_FLAGS_PICTURE 6345

// ---- The print properties dialog ----------------------------------------------------------
#define IDD_PRINT_PROPERTIES 6515
#define IDC_PROP_CLOSE 6100
#define IDC_PROP_TRAY1_LABEL 6253
#define IDC_PROP_TRAY2_LABEL 6254
#define IDC_PROP_TRAY1_MEDIA 6255
#define IDC_PROP_TRAY2_MEDIA 6256
#define IDC_PROP_TRAY1_QUALITY 6257
#define IDC_PROP_TRAY2_QUALITY 6258
#define IDC_PROP_MEDIA_HEADING 6259
#define IDC_PROP_QUALITY_HEADING 6260
#define IDC_PROP_SEPARATOR 6262
#define IDC_PROP_TEXT1 6263
#define IDC_PROP_TEXT2 6264
#define IDC_PROP_EDIT 6261
#define IDC_PROP_HELP 6005
#define IDC_PROP_HELP_DRAWN 7144
#define IDC_PROP_HELP2 6252
#define IDS_PROP_TRAY1_LABEL 6538
#define IDS_PROP_TRAY2_LABEL 6539
#define IDS_PROP_MEDIA_HEADING 6540
#define IDS_PROP_QUALITY_HEADING 6541
#define IDS_PROP_EDIT 6542
#define IDS_PROP_TEXT1 6543
#define IDS_PROP_TEXT2 6544
#define IDS_PROP_HELP 6545
#define IDS_QUALITY_NORMAL 6546
#define IDS_QUALITY_BEST 6547
#define IDS_QUALITY_HIGH 6548
#define IDS_MEDIA_PLAIN 6549
#define IDS_MEDIA_GLOSSY 6550
#define IDS_MEDIA_TRANSPARENCY 6551
#define IDS_MEDIA_IRONON 6552
#define IDS_MEDIA_CARDSTOCK 6553
#define IDS_MEDIA_COATED 6554
#define IDS_MEDIA_UNKNOWN 6555
#define IDS_QUALITY_UNKNOWN 6247
#define IDS_QUALITY_PHOTO 7026
#define IDB_PROP_HELP 8145
#define IDB_PROP_HELP_PRESSED 8146

// ---- The test page ------------------------------------------------------------------------
#define IDS_TEST_PAGE_DOCUMENT 6263
#define IDB_TEST_PAGE 6162
