// The resource ids of the cleaning and test wizard, the calibration and roller dialogs, the
// page-less sheets and the job-cancelled notice, the supplies contact dialog and the folder
// picker, in the assistant's resource and bitmap DLLs. Included by resource_ids.h.
#pragma once

// ---- Cleaning and test wizard -------------------------------------------------------------
#define IDD_CLEAN_PAGE1 6249
#define IDD_CLEAN_PAGE2 6248
#define IDD_CLEAN_PAGE3 6250
// The cleaning picture, the side picture and the heading (Print is IDC_PRINT, Cancel and Clean
// again IDC_CLOSE, Finish IDC_FINISH).
#define IDC_CLEAN_PICTURE 6023
#define IDC_SIDE_PICTURE 6164
#define IDC_CLEAN_HEADING 6017
// The first page's four texts and its bold note.
#define IDC_CLEAN_TEXT1 6020
#define IDC_CLEAN_TEXT2 6021
#define IDC_CLEAN_TEXT3 6018
#define IDC_CLEAN_NOTE 6019
// The instruction lines of pages 2 and 3, in their order.
#define IDC_STEP_TEXT1 6068
#define IDC_STEP_TEXT2 6081
#define IDC_STEP_TEXT3 6086
#define IDC_STEP_TEXT4 6123
#define IDC_STEP_TEXT5 6124

#define IDS_PRINT 60
#define IDS_CANCEL 61
#define IDS_CLEAN_HEADING 63
#define IDS_CLEAN_TEXT1 64
#define IDS_CLEAN_TEXT2 65
#define IDS_CLEAN_TEXT3 66
#define IDS_CLEAN_NOTE 6271
#define IDS_FINISH 6096
#define IDS_CLEAN_AGAIN 6270
#define IDS_CLEAN_TITLE 6148
// The lines of pages 2 and 3: without ramps two, with ramps five.
#define IDS_CLEAN_PLAIN1 6418
#define IDS_CLEAN_PLAIN2 6419
#define IDS_CLEAN_DONE 6277
#define IDS_CLEAN_RAMPS1 6272
#define IDS_CLEAN_RAMPS2 6273
#define IDS_CLEAN_RAMPS3 6274
#define IDS_CLEAN_RAMPS4 6275
#define IDS_CLEAN_RAMPS5 6276
// The heading size of the cleaning, roller and notice windows, as IDS_HEADING_SIZE.
#define IDS_HEADING_SIZE_SMALL 8006
// A changed cartridge not yet confirmed (the seller's wording second) and its caption.
#define IDS_CART_CHANGE_UNCONFIRMED 6399
#define IDS_CART_CHANGE_UNCONFIRMED_SELLER 6592
#define IDS_CART_CHANGE_CAPTION 6400

#define IDB_CLEAN_START 6075
#define IDB_SIDE 6344
#define IDB_CLEAN_DUAL 6359
#define IDB_CLEAN_PHOTO 6415
#define IDB_CLEAN_DUAL_K 6356
#define IDB_CLEAN_DUAL_CMY 6358
#define IDB_CLEAN_SINGLE_K 6357
#define IDB_CLEAN_SINGLE_CMY 6360

// ---- Page-less sheets and the job-cancelled notice ---------------------------------------
#define IDS_CART_SHEET_TITLE 6150
#define IDS_INK_SHEET_TITLE 6149
#define IDD_JOB_CANCELLED 6368
#define IDC_NOTICE_CLOSE 6186
#define IDC_TOP_PICTURE 6050
#define IDC_NOTICE_PICTURE 6089
#define IDC_NOTICE_HEADING 6187
#define IDS_JOB_CANCELLED 6373
#define IDS_JOB_CANCELLED_TEXT 6371
#define IDS_JOB_CANCELLED_TEXT2 6372
#define IDB_TOP 6345
#define IDB_NOTICE 6155

// ---- Media-sensor calibration ------------------------------------------------------------
#define IDD_CALIBRATION 6372
#define IDS_CALIBRATION_DONE 6403
#define IDS_CALIBRATION_DONE_CAPTION 6404

// ---- Roller cleaning ---------------------------------------------------------------------
// Done is IDC_CLOSE, the pictures IDC_NOTICE_PICTURE and IDC_TOP_PICTURE; the steps' texts are
// IDC_STEP_TEXT1 to 3.
#define IDD_CLEAN_ROLLERS 6101
#define IDC_ROLLER_PICTURE 6087
#define IDC_ROLLER_HEADING 6082
#define IDC_ROLLER_SUBHEADING 6203
#define IDC_ROLLER_FEED_TEXT 6088
#define IDC_ROLLER_STEP4 6110
#define IDS_ROLLER_TITLE 6145
#define IDS_ROLLER_HEADING 6139
#define IDS_ROLLER_SUBHEADING 6402
#define IDS_ROLLER_STEP1 6140
#define IDS_ROLLER_STEP2 6141
#define IDS_ROLLER_STEP2_MANUAL 6405
#define IDS_ROLLER_PAPER_OUT 6406
#define IDS_ROLLER_STEP4 6401
// The feed-button pairs: first text, second text.
#define IDS_FEED_SELECT1 7028
#define IDS_FEED_SELECT2 7027
#define IDS_FEED_ARROW1 8102
#define IDS_FEED_ARROW2 8101
#define IDS_FEED_BUTTON1 6143
#define IDS_FEED_BUTTON2 6142
#define IDS_FEED_POWER1 7116
#define IDS_FEED_POWER2 7115
#define IDB_ROLLER 6157
#define IDB_ROLLER_POWER 8045

// ---- Supplies contact --------------------------------------------------------------------
// Close is IDC_CLOSE, the side picture IDC_SIDE_PICTURE; the title is IDS_HELP_WINDOW_TITLE.
#define IDD_SUPPLIES_CONTACT 6084
#define IDC_SUPPLIES_HELP 6001
#define IDC_SUPPLIES_LINK 6002
#define IDC_RESELLER_LINK 6004
#define IDC_PHONE_LINK 6003
#define IDC_SUPPLIES_HEADING 6029
#define IDC_SUPPLIES_LABEL 6030
#define IDC_SUPPLIES_LINK_LABEL 6031
#define IDC_PHONE_LABEL 6032
#define IDC_SUPPLIES_NOTE 6033
#define IDS_SUPPLIES_CLOSE 68
#define IDS_SUPPLIES_HELP 6040
#define IDS_SUPPLIES_LINK 10
#define IDS_RESELLER_LINK 6314
#define IDS_PHONE_LINK 6250
#define IDS_SUPPLIES_HEADING 27
#define IDS_SUPPLIES_LABEL 6037
#define IDS_SUPPLIES_LINK_LABEL 6038
#define IDS_PHONE_LABEL 6039
#define IDS_SUPPLIES_NOTE 6041
#define IDB_LINK 6027
#define IDB_PHONE_LINK 6026
// The help topic of the dialog.
#define IDH_SUPPLIES_CONTACT 207

// ---- Folder picker -----------------------------------------------------------------------
// The old-style file dialog's template, with its standard controls (edt1, lst1, lst2, cmb1,
// cmb2, IDOK, IDCANCEL), and the picker's title when none is given.
#define IDD_DIR_PICK 1536
#define IDS_DIR_PICK_TITLE 6264

// ---- Ink reorder -------------------------------------------------------------------------
// The title after the printer name is IDS_INK_REORDER_TITLE; the heading size IDS_HEADING_SIZE.
#define IDD_INK_REORDER 7001
#define IDC_REORDER_HEADING 6077
#define IDC_REORDER_LABEL1 6040
#define IDC_REORDER_LABEL2 6078
#define IDC_REORDER_LABEL3 6079
#define IDC_REORDER_TEXT1 6071
#define IDC_REORDER_TEXT2 6072
#define IDC_REORDER_PHONE 7139
#define IDC_REORDER_TANKS_LABEL 6074
#define IDC_LOW_INK_MESSAGE 6075
#define IDC_REORDER_TEXT3 6584
#define IDC_REORDER_LINK 6070
#define IDC_COUNTRY_LINK 6003
#define IDC_SERVICE_TAG 6583
#define IDC_REORDER_CLOSE 6044
#define IDC_REORDER_TANK1 2026
#define IDC_REORDER_TANK2 2025
#define IDC_REORDER_TANK3 2027
#define IDC_REORDER_TANK4 2028
#define IDC_REORDER_BANNER 6013
#define IDC_REORDER_LINK_PICTURE 6109
#define IDC_REORDER_PHONE_PICTURE 6108
// The tanks' label by print style (style 1 first).
#define IDS_REORDER_TANKS_STYLE1 8145
#define IDS_REORDER_TANKS 6015
// The low-ink messages: black (K), colour (C) and the second set (S), each at the alert (A)
// or the warning (W) threshold.
#define IDS_LOWINK_K_AND_C 7001
#define IDS_LOWINK_S_AND_C 7024
#define IDS_LOWINK_K_AND_C_WARN 7002
#define IDS_LOWINK_S_AND_C_WARN 7025
#define IDS_LOWINK_K 7005
#define IDS_LOWINK_K_WARN 7006
#define IDS_LOWINK_C 7007
#define IDS_LOWINK_C_WARN 7008
#define IDS_LOWINK_S 7009
#define IDS_LOWINK_S_WARN 7010
#define IDB_REORDER_BANNER 6188
#define IDB_REORDER_CLOSE 6119
#define IDB_REORDER_CLOSE_PRESSED 6118
#define IDB_REORDER_LINK 6069

// ---- Participation programme: wizard, reminder and dialog --------------------------------
// The top picture is IDC_TOP_PICTURE; Finish, Close and the reminder's Close are
// IDC_PLOVA_CLOSE; the icon is IDI_QWA.
#define IDD_PLOVA_WELCOME 7054
#define IDD_PLOVA_THANKYOU 7067
#define IDD_PLOVA_REMINDER 7093
#define IDD_PLOVA_PARTICIPATE 7128
#define IDC_PLOVA_WELCOME_HELP 7055
#define IDC_PLOVA_DECLINE 7066
#define IDC_PLOVA_JOIN 7065
#define IDC_PLOVA_PICTURE 7102
#define IDC_PLOVA_WELCOME_HEADING 7058
#define IDC_PLOVA_WELCOME_TEXT1 7060
#define IDC_PLOVA_WELCOME_TEXT2 7062
#define IDC_PLOVA_WELCOME_TEXT3 7064
#define IDC_PLOVA_THANKYOU_HELP 7072
#define IDC_PLOVA_CLOSE 7075
#define IDC_PLOVA_THANKYOU_HEADING 7068
#define IDC_PLOVA_THANKYOU_TEXT1 7071
#define IDC_PLOVA_THANKYOU_TEXT2 7073
#define IDC_REMINDER_HEADING 7094
#define IDC_REMINDER_TEXT1 7095
#define IDC_REMINDER_TEXT2 7097
#define IDC_REMINDER_HELP 7096
#define IDC_REMINDER_CHECK 7098
// The participation dialog (its heading and first text are IDC_REMINDER_HEADING and
// IDC_REMINDER_TEXT1).
#define IDC_PARTICIPATE_TEXT2 7135
#define IDC_PARTICIPATE_SEPARATOR 7138
#define IDC_PARTICIPATE_TEXT3 7136
#define IDC_PARTICIPATE_LEVEL 7137
#define IDC_PARTICIPATE_TEXT4 7129
#define IDC_PARTICIPATE_JOIN 7127
#define IDC_PARTICIPATE_DECLINE 7128
#define IDC_PARTICIPATE_HELP_LINK 7130
#define IDC_PARTICIPATE_PRIVACY_LINK 7133
#define IDC_PARTICIPATE_VIEW_LINK 7134
#define IDC_PARTICIPATE_MARKETING 7131
#define IDS_PLOVA_JOIN 6095
#define IDS_PLOVA_TITLE 7056
#define IDS_PLOVA_WELCOME_HEADING 7057
#define IDS_PLOVA_WELCOME_TEXT1 7059
#define IDS_PLOVA_WELCOME_TEXT2 7061
#define IDS_PLOVA_WELCOME_TEXT3 7063
#define IDS_PLOVA_THANKYOU_HEADING 7069
#define IDS_PLOVA_THANKYOU_TEXT1 7070
#define IDS_PLOVA_THANKYOU_TEXT2 7074
// The size of the welcome page's first text, as IDS_HEADING_SIZE.
#define IDS_TEXT_SIZE 8004
#define IDS_REMINDER_TITLE 7086
#define IDS_REMINDER_TEXT1 7099
#define IDS_REMINDER_TEXT2 7100
#define IDS_REMINDER_CHECK 7101
#define IDS_REMINDER_HELP 6545
#define IDS_PARTICIPATE_HEADING 6588
#define IDS_PARTICIPATE_TEXT1 7132
#define IDS_PARTICIPATE_TEXT2 7135
#define IDS_PARTICIPATE_TEXT3 7136
#define IDS_PARTICIPATE_JOINED 7137
#define IDS_PARTICIPATE_DECLINED 7138
#define IDS_PARTICIPATE_UNDECIDED 7139
#define IDS_PARTICIPATE_TEXT4 7129
#define IDS_PARTICIPATE_HELP_LINK 7130
#define IDS_PARTICIPATE_PRIVACY_LINK 7133
#define IDS_PARTICIPATE_VIEW_LINK 7134
#define IDS_PARTICIPATE_MARKETING 7131
#define IDS_PARTICIPATE_CLOSE 6508
#define IDB_PLOVA_TOP 8055
#define IDB_PLOVA_SIDE 8056
#define IDB_PARTICIPATE_TOP 6103
#define IDB_PARTICIPATE_CLOSE 6116
#define IDB_PARTICIPATE_CLOSE_PRESSED 6115
// The help topics: the programme, and its privacy page.
#define IDH_PLOVA 701
#define IDH_PLOVA_PROGRAMME 577
#define IDH_PLOVA_PRIVACY 578
