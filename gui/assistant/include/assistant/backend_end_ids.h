// The resource ids of the setup back-end's closing pages: the final page, with the icon and
// launch choices. The shared names of the back-end's pages (Next, the banners, the steps, the
// note) are in backend_ids.h.
#pragma once

// ---- The final page ---------------------------------------------------------------------
#define IDD_BACKEND_FINAL_PAGE 6096
#define IDC_BACKEND_FINISH 6000
#define IDC_BACKEND_ICON_CHECK 6052
#define IDC_BACKEND_LAUNCH_CHECK 6231
#define IDC_BACKEND_STEP_PICTURE 6049
#define IDC_BACKEND_DESKTOP 6062
// The icon's two pictures over the desktop picture, and the icon's name below them.
#define IDC_BACKEND_ICON_PICTURE1 6096
#define IDC_BACKEND_ICON_PICTURE2 6097
#define IDC_BACKEND_ICON_LABEL 6073
#define IDC_BACKEND_FINAL_TEXT 6068
// The five lines that describe the icon.
#define IDC_BACKEND_ICON_TEXT1 6069
#define IDC_BACKEND_ICON_TEXT2 6063
#define IDC_BACKEND_ICON_TEXT3 6064
#define IDC_BACKEND_ICON_TEXT4 6065
#define IDC_BACKEND_ICON_TEXT5 6066
#define IDC_BACKEND_LAUNCH_TEXT 6234

#define IDS_BACKEND_FINAL_TITLE 6071
// The caption that ends the setup (Finish, and Continue on the congratulations page); the
// participation dialog's Close reads it too.
#define IDS_BACKEND_FINISH 6508
#define IDS_BACKEND_FINAL_TEXT 6066
#define IDS_BACKEND_FINAL_TEXT_SWELL 8161
#define IDS_BACKEND_LAUNCH_SDECK 8107
// The icon's name: Startdeck, the all-in-one centre, the solution centre (Snapwell's is
// IDS_BACKEND_LINK_SWELL).
#define IDS_BACKEND_LABEL_SDECK 8105
#define IDS_BACKEND_LABEL_AIOC 8064
#define IDS_BACKEND_LABEL_VSK 6088
// The lines that describe the icon: of the solution centre, Startdeck's and Snapwell's own.
#define IDS_BACKEND_ICON_TEXT1 6073
#define IDS_BACKEND_ICON_TEXT2 6074
#define IDS_BACKEND_ICON_TEXT3 6075
#define IDS_BACKEND_ICON_TEXT4 6076
#define IDS_BACKEND_ICON_TEXT5 6077
#define IDS_BACKEND_SDECK_TEXT2 7121
#define IDS_BACKEND_SDECK_TEXT3 7122
#define IDS_BACKEND_SWELL_TEXT1 6067
#define IDS_BACKEND_SWELL_TEXT2 8163
#define IDS_BACKEND_SWELL_TEXT3 8164

// The step pictures: the short list (and the long list's right-to-left form uses the side
// banner), the registration-only run.
#define IDB_BACKEND_STEPS_SHORT 6104
#define IDB_BACKEND_STEPS_NONE 8037
// The desktop of an all-in-one with and without its icon; the icon pictures of Startdeck and
// the solution centre, and of Snapwell; an icon's place left empty.
#define IDB_BACKEND_DESKTOP_ICON 8048
#define IDB_BACKEND_DESKTOP 6108
#define IDB_BACKEND_ICON1 6224
#define IDB_BACKEND_ICON2 6223
#define IDB_BACKEND_SWELL_ICON1 8166
#define IDB_BACKEND_SWELL_ICON2 8165
#define IDB_BACKEND_NO_ICON 6069

// ---- The registration and offers page -----------------------------------------------------
#define IDD_BACKEND_OFFERS_PAGE 6097
#define IDC_BACKEND_TEST_PAGE 6004
#define IDC_BACKEND_OFFER 6005
#define IDC_BACKEND_OFFERS_TEXT1 6030
#define IDC_BACKEND_OFFERS_TEXT2 6071
#define IDC_BACKEND_OFFERS_TEXT3 6074
#define IDC_BACKEND_OFFER_HEADING 6072
#define IDC_BACKEND_OFFER_TEXT 6075
#define IDS_BACKEND_TEST_PAGE 6356
#define IDS_BACKEND_OFFER 6417
#define IDS_BACKEND_OFFERS_TITLE 6079
#define IDS_BACKEND_OFFERS_TEXT1 6080
#define IDS_BACKEND_OFFERS_TEXT2 6084
#define IDS_BACKEND_OFFERS_TEXT3 6085
#define IDB_BACKEND_TEST_PAGE 6123
#define IDB_BACKEND_TEST_PAGE_PRESSED 6122
#define IDB_BACKEND_OFFER 8026
#define IDB_BACKEND_OFFER_PRESSED 8027

// ---- The registration pages ---------------------------------------------------------------
#define IDD_BACKEND_REG_PAGE 6476
#define IDD_BACKEND_CONNECT_PAGE 7112
#define IDD_BACKEND_ARE_YOU_SURE 6480
#define IDC_BACKEND_SIDE_PICTURE 6109
#define IDC_BACKEND_REG_TEXT1 6068
#define IDC_BACKEND_REG_TEXT2 6081
#define IDC_BACKEND_REGISTER_CHECK 7078
#define IDC_BACKEND_CONNECT_TEXT1 7113
#define IDC_BACKEND_PARTICIPATE_CHECK 7080
#define IDC_BACKEND_CONNECT_TEXT2 7114
#define IDC_BACKEND_PLOVA_LINK 7082
#define IDC_BACKEND_REMIND_CHECK 6218
#define IDC_BACKEND_SURE_TEXT 6219
#define IDS_BACKEND_REG_ONLY_TITLE 6509
#define IDS_BACKEND_CONNECT_TEXT 7077
#define IDS_BACKEND_REGISTER_CHECK 7079
#define IDS_BACKEND_CONNECT_TEXT1 7109
#define IDS_BACKEND_PARTICIPATE_CHECK 7081
#define IDS_BACKEND_CONNECT_TEXT2 7110
#define IDS_BACKEND_PLOVA_LINK 7111
#define IDB_BACKEND_REG_PICTURE 8038
#define IDB_BACKEND_CONNECT_PICTURE 8103

// ---- The congratulations page -------------------------------------------------------------
#define IDD_BACKEND_CONGRATS_PAGE 6102
#define IDC_BACKEND_JOIN 7127
#define IDC_BACKEND_DECLINE 7128
#define IDC_BACKEND_MARKETING 7131
#define IDC_BACKEND_CONGRATS_LINK 7130
#define IDC_BACKEND_AUTO_TEST_PICTURE 6015
#define IDC_BACKEND_CONGRATS_TEXT1 6030
#define IDC_BACKEND_CONGRATS_TEXT2 6031
#define IDC_BACKEND_CONGRATS_HEADING 7114
#define IDC_BACKEND_CONGRATS_TEXT3 7129
#define IDS_BACKEND_CONGRATS_HEADING 7128
#define IDB_BACKEND_CONGRATS_AIO 6186
#define IDB_BACKEND_AUTO_TEST 6416
