// The status window's resource ids: the templates of its resource DLL (IDD_), their controls
// (IDC_), the DLL's strings (IDS_) and the pictures of the resource and bitmap DLLs (IDB_). The
// dialogs' layouts and both DLLs' resource scripts read it, so it holds #define lines only.
// A control id is shared by the templates where it plays the same part; IDOK and IDCANCEL are
// the confirming and the cancelling buttons.
#pragma once

// The templates, one per alert dialog.
#define IDD_PRESS_BUTTON_HELP 1002
#define IDD_PAPER_OUT 1003
#define IDD_PAPER_JAM 1004
#define IDD_PRINTING_FAILURE 1005
#define IDD_INK_LOW 1006
#define IDD_PRINTHEAD_THERMAL 1008
#define IDD_PRINTHEAD_MISSING 1010
#define IDD_PRINTHEAD_CHANGED 1011
#define IDD_WRONG_PRINTHEAD 1013
#define IDD_NO_COMMUNICATION 1015
#define IDD_GENERAL_ERROR 1018
#define IDD_LOW_INK_WARNING 1061
#define IDD_RESERVE_TANK 1073
#define IDD_NEW_CARTRIDGE 1074
#define IDD_PRINT_QUALITY_UPDATE 1076
#define IDD_COVER_OPEN 5063
#define IDD_WRONG_PRINTER 5065
#define IDD_BIDI_HELP 5069
#define IDD_LCNA 5090
#define IDD_PAPER_OUT_2ND_FEEDER 5092
#define IDD_PAPER_JAM_2 5093
#define IDD_PAPER_JAM_3 5094
#define IDD_AUTO_ALIGN_FAILED 5095
#define IDD_PAPER_WIDTH 5104
#define IDD_WRONG_PORT 5105
#define IDD_POWER_OFF 5109
#define IDD_PRINTER_LOCK 5110
#define IDD_CARRIER_STALL 5111
#define IDD_PRINTHEAD_SHORT 5112
#define IDD_INK_OUT 5114
#define IDD_FAX_QUEUE 5115
#define IDD_PHOTO_TRAY_WARNING 5116
#define IDD_REAR_DOOR_OPEN 5117
#define IDD_CHECK_EXIT_TRAY 5118
#define IDD_MISMATCH_3D 5137

// The controls.
#define IDC_CLOSE 3                     // the closing button of a dialog with a single button
#define IDC_HEADER 1059                 // the header picture
#define IDC_CORNER 1060                 // the corner picture
#define IDC_SECOND_HEADER 5061          // the second header picture
#define IDC_CONDITION 5000              // the picture of the condition
#define IDC_HELP_BUTTON 1007            // the help button
#define IDC_MORE_HELP 1008              // the second help button
#define IDC_TANK_1 5008                 // the first ink tank
#define IDC_TANK_2 5005                 // the second ink tank
#define IDC_TANK_3 5006                 // the third ink tank
#define IDC_TANK_4 5007                 // the fourth ink tank
#define IDC_ADVICE 1009                 // the advice under the title
#define IDC_MESSAGE 1010                // the first text under the title
#define IDC_INSTRUCTIONS 1011           // the instructions
#define IDC_HELP_TEXT 1049              // the help text that acts like the help button
#define IDC_JAM_HELP_TEXT 1050          // the paper jams' help text
#define IDC_HELP_LINK 1051              // the help link beside the help button
#define IDC_SECOND_LINK 1052            // a second link
#define IDC_ORDER_LINK 1055             // the link that orders supplies
#define IDC_INSTALL_LINK 1056           // the link to the installation help
#define IDC_STEP_TEXT 5013              // the name of the printer's button to press, bold
#define IDC_BUTTON_NAME 5014            // the name of the paper-feed button
#define IDC_INK_NOTE 5015               // the note on the ink levels
#define IDC_CONDITION_TITLE 5018        // the title of the cover, power and lock dialogs
#define IDC_NOTICE_TITLE 5019           // the title of the fax and wrong-printer dialogs
#define IDC_NOTICE_MESSAGE 5020         // their message
#define IDC_NOTICE_TEXT 5021            // their text
#define IDC_BANNER_HELP_TEXT 5039       // the banner-printing help text
#define IDC_PORT_TITLE 1012             // the no-communication title
#define IDC_PORT_MESSAGE 1031           // its message
#define IDC_PORT_ADVICE_1 1032          // its advice, first line
#define IDC_PORT_ADVICE_2 1033          // second line
#define IDC_PORT_ADVICE_3 1034          // third line
#define IDC_PORT_ADVICE_4 1035          // fourth line
#define IDC_PORT_ADVICE_5 5128          // fifth line (network ports)
#define IDC_PORT_ADVICE_6 5129          // sixth line (network ports)
#define IDC_PORT_HELP_TEXT 1053         // the port help text
#define IDC_BIDI_BUTTON 5029            // the bidirectional-communication button
#define IDC_PORT_HELP_BUTTON 5030       // the port help button
#define IDC_BIDI_CHECK 5032             // the bidirectional-communication switch
#define IDC_BIDI_TITLE 5033             // the bidirectional-communication help's title
#define IDC_BIDI_TEXT 5034              // its explanation
#define IDC_BIDI_ADVICE 5035            // its advice
#define IDC_GENERAL_ERROR_TITLE 1016    // the general error's title
#define IDC_FAILURE_TITLE 1017          // the printing failure's title
#define IDC_THERMAL_TITLE 1018          // the hot printhead's title
#define IDC_THERMAL_MESSAGE 1019        // its message
#define IDC_THERMAL_ADVICE 1021         // its advice
#define IDC_THERMAL_HEADER 5011         // its second header picture
#define IDC_MISSING_TITLE 1023          // the missing cartridge's title
#define IDC_MISSING_MESSAGE 1024        // its message
#define IDC_MISSING_STEPS 1025          // its steps
#define IDC_RETRY 5017                  // its retry button
#define IDC_WRONG_PRINTHEAD_TITLE 1029  // the wrong printhead's title
#define IDC_WRONG_PRINTHEAD_STEPS 1030  // its steps
#define IDC_PRESS_BUTTON_TITLE 1039     // the printer-button instructions' title
#define IDC_PRESS_BUTTON_TEXT 1040      // their text
#define IDC_DISMISS 5002                // a closing button that keeps the result
#define IDC_INK_TITLE 1014              // the ink-low title
#define IDC_INK_MESSAGE 1046            // the ink message
#define IDC_COUNTRY_LINK 1064           // the country link
#define IDC_PHONE_NUMBER 1068           // the support phone number
#define IDC_ORDER_TEXT 5045             // the low-ink warning's order text
#define IDC_INK_OUT_TITLE 5072          // the ink-out title
#define IDC_INK_OUT_MESSAGE 5073        // its message
#define IDC_RESERVE_TITLE 1047          // the reserve-tank question's title
#define IDC_NEW_CARTRIDGE_TITLE 1048    // the new-cartridge question's title
#define IDC_CARTRIDGE_MESSAGE 1069      // the questions' message
#define IDC_RESERVE_ORDER_TEXT 1070     // the reserve-tank question's order text
#define IDC_CARTRIDGE_TEXT 1071         // the questions' second text
#define IDC_SUPPORT_LABEL 1072          // the support number's label
#define IDC_CARTRIDGE_NOTE 1073         // the questions' note
#define IDC_REORDER 1065                // the reorder button
#define IDC_COMPLETE_PRINT 1066         // the complete-a-print switch
#define IDC_DO_NOT_ASK 1067             // the do-not-ask-again switch
#define IDC_QUALITY_TITLE 1077          // the print-quality update's title
#define IDC_QUALITY_MESSAGE 1078        // its message
#define IDC_QUALITY_QUESTION 1079       // its question
#define IDC_CHANGED_TITLE 5040          // the changed printhead's title
#define IDC_CHANGED_MESSAGE 5042        // its message
#define IDC_CHANGED_TEXT 5043           // its text
#define IDC_LCNA_TITLE 5047             // the LCNA title
#define IDC_LCNA_MESSAGE 5048           // its message
#define IDC_ALIGN_TITLE 5050            // the alignment failure's title
#define IDC_ALIGN_MESSAGE 5051          // its message
#define IDC_ALIGN_STEP_1 5052           // its first step
#define IDC_ALIGN_STEP_2 5053           // its second step
#define IDC_ALIGN_PICTURE_1 5055        // its first picture
#define IDC_ALIGN_PICTURE_2 5054        // its second picture
#define IDC_WIDTH_TITLE 5056            // the paper width's title
#define IDC_WIDTH_MESSAGE 5057          // its message
#define IDC_WIDTH_ADVICE 5058           // its advice
#define IDC_WIDTH_HELP 5059             // its help button
#define IDC_WIDTH_HELP_TEXT 5060        // its help text
#define IDC_CARRIER_TITLE 5062          // the carrier stall's title
#define IDC_SHORT_TITLE 5063            // the printhead short's title
#define IDC_PHOTO_TRAY_TITLE 5074       // the photo tray's title
#define IDC_PHOTO_TRAY_MESSAGE 5075     // its message
#define IDC_REAR_DOOR_TITLE 5076        // the rear door's title
#define IDC_WRONG_PORT_TITLE 5106       // the wrong port's title
#define IDC_EXIT_TRAY_TITLE 5133        // the exit tray's title
#define IDC_MISMATCH_TITLE 5138         // the 3D mismatch's title
#define IDC_MISMATCH_MESSAGE 5139       // its message
#define IDC_MISMATCH_ADVICE 5140        // its advice
// The same ids where a dialog gives them another part.
#define IDC_ORDER_BUTTON 1007           // the low-ink warning's order button
#define IDC_PAPER_OUT_TITLE 1008        // the paper-out title
#define IDC_ALREADY_ORDERED 1008        // the low-ink warning's already-ordered switch
#define IDC_JAM_TITLE 1009              // the paper jams' title
#define IDC_GENERAL_ERROR_MESSAGE 1034  // the general error's message
#define IDC_GENERAL_ERROR_STEPS 1035    // the general error's steps

// The strings.
#define IDS_PAPER_OUT 1
#define IDS_TRY_THE_FOLLOWING 2
#define IDS_PAPER_JAM 5
#define IDS_PRINTER_STOPPED_PRINTING 6
#define IDS_JAM_STEP1_SWITCH_OFF 7
#define IDS_JAM_STEP2_PULL_PAPER 8
#define IDS_JAM_STEP3_SWITCH_ON 9
#define IDS_JAM_STEP4_PRINT_AGAIN 10
#define IDS_PRINTING_FAILED 16
#define IDS_FAILURE_STEP2_COOL_DOWN 17
#define IDS_CHECK_NOTHING_BLOCKS_PRINTHEAD 18
#define IDS_CHECK_CARTRIDGES_SEATED_FIRMLY 19
#define IDS_MAKE_SURE_PRINTER_CABLE 20
#define IDS_PROBLEM_CONTINUES_CONTACT_SUPPORT 21
#define IDS_PRINTHEAD_TOO_HOT 22
#define IDS_PRINTER_PAUSED_LET_PRINTHEAD 23
#define IDS_PRINTING_GOES_ON_ITSELF 24
#define IDS_DO_NOT_SWITCH_OFF 25
#define IDS_INSERT_MISSING_CARTRIDGE 28
#define IDS_CLOSE_COVER_CLICK_RETRY 29
#define IDS_WRONG_PRINTHEAD 33
#define IDS_PRINTHEAD_DOES_NOT_FIT 34
#define IDS_INSTALL_FITTING_PRINTHEAD 35
#define IDS_WRONG_PRINTHEAD_PRINT_AGAIN 36
#define IDS_PRINTER_ERROR 45
#define IDS_PRINTER_REPORTED_ERROR 46
#define IDS_ERROR_STEP1_SWITCH_OFF 47
#define IDS_ERROR_STEP2_WAIT 48
#define IDS_ERROR_STEP3_SWITCH_ON 49
#define IDS_ERROR_STEP4_PRINT_AGAIN 50
#define IDS_USING_PRINTER_BUTTONS 57
#define IDS_TO_GO_ON_PRINTING 58
#define IDS_BUTTONS_STEP1_LOAD_PAPER 59
#define IDS_BUTTONS_STEP2_PRESS_RESUME 60
#define IDS_BUTTONS_STEP3_WAIT 61
#define IDS_BLACK_INK_LOW 81
#define IDS_BLACK_CARTRIDGE_RUNNING_LOW 85
#define IDS_HELP_WITH_PROBLEM 94
#define IDS_HOW_CLEAR_PAPER_JAM 95
#define IDS_HELP 96
#define IDS_FIND_OUT_HOW_ORDER 97
#define IDS_ORDER_PRINTHEADS 99
#define IDS_HOW_REPLACE_PRINTHEAD 100
#define IDS_PRESS_RESUME_BUTTON 102
#define IDS_INK_LEVELS_SHOWN_ESTIMATES 103
#define IDS_PAPER_OUT_RESUME_BUTTON 104
#define IDS_PORT_USB 106
#define IDS_PORT_INFRARED 107
#define IDS_PORT_NETWORK 108
#define IDS_PORT_WIRELESS 109
#define IDS_PORT_SERIAL 110
#define IDS_OK 111
#define IDS_COVER_OPEN 112
#define IDS_COVER_STEP1_CLOSE 113
#define IDS_COVER_STEP2_CLICK_OK 114
#define IDS_WRONG_PRINTER 115
#define IDS_NOT_THIS_DRIVERS_PRINTER 116
#define IDS_CONNECT_RIGHT_PRINTER 117
#define IDS_OR_INSTALL_DRIVER 118
#define IDS_WRONG_PRINTER_PRINT_AGAIN 119
#define IDS_RETRY 132
#define IDS_CANCEL 133
#define IDS_ERROR_TRY_THE_FOLLOWING 134
#define IDS_PRINTER_DOES_NOT_ANSWER 136
#define IDS_COMPUTER_CANNOT_REACH_PRINTER 137
#define IDS_BIDI_LINK 138
#define IDS_BIDI_EXPLAINED 139
#define IDS_BIDI_ADVICE 140
#define IDS_BIDI_CHECK 141
#define IDS_BIDI_TITLE 142
#define IDS_OLDER_PRINTING_SYSTEM 145
#define IDS_MORE_ABOUT_PORT 146
#define IDS_PHOTO_CARTRIDGE_RUNNING_LOW 152
#define IDS_PHOTO_INK_LOW 153
#define IDS_COLOUR_INK_LOW 154
#define IDS_COLOUR_CARTRIDGE_RUNNING_LOW 155
#define IDS_ORDER_CARTRIDGES 162
#define IDS_HOW_INSTALL_CARTRIDGE 163
#define IDS_PRINTING_BANNERS 164
#define IDS_BLACK_CARTRIDGE_NEARLY_EMPTY 171
#define IDS_COLOUR_CARTRIDGE_NEARLY_EMPTY 172
#define IDS_PHOTO_CARTRIDGE_NEARLY_EMPTY 173
#define IDS_BLACK_CARTRIDGE_ALMOST_OUT 174
#define IDS_COLOUR_CARTRIDGE_ALMOST_OUT 175
#define IDS_PHOTO_CARTRIDGE_ALMOST_OUT 176
#define IDS_CARTRIDGE_MISSING_MESSAGE 179
#define IDS_CARTRIDGE_MISSING 180
#define IDS_PAPER_OUT_MANUAL_FEEDER 181
#define IDS_PAPER_JAM_SECOND_SENSOR 183
#define IDS_JAM_PRINT_AGAIN 184
#define IDS_PAPER_OUT_AUTO_FEEDER 185
#define IDS_PAPER_OUT_SECOND_FEEDER 186
#define IDS_LOAD_PAPER_INTO_AUTOMATIC 187
#define IDS_LOAD_PAPER_INTO_SECOND 188
#define IDS_CLICK_CONTINUE 189
#define IDS_CLICK_CONTINUE_GO_PRINTING 190
#define IDS_LOAD_PAPER_CLICK_CONTINUE 191
#define IDS_PAPER_JAM_PAPER_SOURCE 192
#define IDS_MANUAL_FEEDER_ADVICE 193
#define IDS_SCANNER_STEP1_CLOSE 197
#define IDS_SCANNER_STEP2_LOCKED 198
#define IDS_SCANNER_STEP3_CLICK_OK 199
#define IDS_PRINTER_STANDBY 220
#define IDS_PRINTER_SHUTTING_DOWN 221
#define IDS_MAKE_SURE_PRINTER 222
#define IDS_MAKE_SURE_CABLE_PLUGGED 223
#define IDS_PORT_PRINT_AGAIN 224
#define IDS_CHECK_PRINTER_CONNECTED_PORT 225
#define IDS_PRINTER_FOUND_NEW_PRINTHEAD 226
#define IDS_POWER_OFF_ADVICE 227
#define IDS_PRINTER_LOCKED_ADVICE 228
#define IDS_FAX_WAITING 241
#define IDS_FAX_WAITING_PRINTER_QUEUE 242
#define IDS_BLACK_CARTRIDGE_EMPTY_REPLACE 243
#define IDS_BLACK_INK_OUT 244
#define IDS_COLOUR_INK_OUT 245
#define IDS_PHOTO_INK_OUT 246
#define IDS_PHOTO_CARTRIDGE_EMPTY_REPLACE 247
#define IDS_COLOUR_CARTRIDGE_EMPTY_REPLACE 248
#define IDS_CARRIER_ADVICE 249
#define IDS_REMOVE_PHOTO_TRAY 250
#define IDS_BIDI_SWITCHED_OFF 251
#define IDS_PHOTO_TRAY 252
#define IDS_SENSOR_STEP2_ARROW 253
#define IDS_PRESS_ARROW_BUTTON 254
#define IDS_LOAD_PAPER_PRESS_ARROW 255
#define IDS_CARTRIDGE_PRINTS_RESERVE 260
#define IDS_BLACK_CARTRIDGE_EMPTY_PRINTS 261
#define IDS_COLOUR_CARTRIDGE_EMPTY_PRINTS 262
#define IDS_PHOTO_CARTRIDGE_EMPTY_PRINTS 263
#define IDS_BLACK_COLOUR_CARTRIDGES_EMPTY 264
#define IDS_PHOTO_COLOUR_CARTRIDGES_EMPTY 265
#define IDS_RESERVE_BLACK_FINISHES 266
#define IDS_GO_ON 267
#define IDS_PAPER_JAM_THIRD_SENSOR 268
#define IDS_AIO_STEP1_CLOSE 269
#define IDS_AIO_STEP2_CLICK_OK 270
#define IDS_SENSOR_STEP1_OPEN_COVER 271
#define IDS_SENSOR_STEP2_PULL_PAPER 272
#define IDS_SENSOR_STEP3_CLOSE_COVER 273
#define IDS_RESERVE_COLOUR_FINISHES 274
#define IDS_PRESS_START_BUTTON 275
#define IDS_LOAD_PAPER_PRESS_START 276
#define IDS_PRINTHEAD_REPLACED_PRINTER_ALIGNS 277
#define IDS_SENSOR_STEP2_CHECKED 278
#define IDS_LOAD_PAPER_PRINTER_CHECKS 279
#define IDS_WAIT_PRINTER_CHECK 280
#define IDS_ORDER_NEW_CARTRIDGES_CALL 1061
#define IDS_INK_IS_LOW_SUFFIX 1062
#define IDS_INK_ALMOST_OUT_SUFFIX 1063
#define IDS_NEW_COLOUR_CARTRIDGE 1070
#define IDS_PRINTER_FOUND_NEW_COLOUR 1071
#define IDS_WHILE_ONE_CARTRIDGE_EMPTY 1072
#define IDS_CHANGE_CHOICE_WHEN_CARTRIDGE 1073
#define IDS_NEW_BLACK_CARTRIDGE 1074
#define IDS_PRINTER_FOUND_NEW_BLACK 1075
#define IDS_WHILE_BLACK_CARTRIDGE_EMPTY 1076
#define IDS_PRINT_QUALITY_UPDATE 1077
#define IDS_PRINTER_UPDATED_PRINT_QUALITY 1078
#define IDS_GO_ON_OR_CANCEL 1079
#define IDS_PRESS_RESUME_BUTTON_PRINTER 5119
#define IDS_LOAD_PAPER_PRESS_SELECT 5120
#define IDS_PRESS_SELECT_BUTTON 5121
#define IDS_MAKE_SURE_PRINTER_NETWORK 5122
#define IDS_NETWORK_PRINT_AGAIN 5123
#define IDS_MAKE_SURE_NETWORK_CABLE 5124
#define IDS_CHECK_NETWORK_CONNECTION 5125
#define IDS_PRINT_NETWORK_CONFIGURATION_PAGE 5126
#define IDS_ASK_NETWORK_ADMINISTRATOR 5127
#define IDS_ALL_ONE_COVER_OPEN 5130
#define IDS_REAR_DOOR_OPEN 5131
#define IDS_REAR_DOOR_STEP1_CLOSE 5132
#define IDS_CHECK_EXIT_TRAY 5134
#define IDS_EXIT_TRAY_STEP1_EMPTY 5135
#define IDS_MISMATCH_3D 5141
#define IDS_MISMATCH_3D_MESSAGE 5142
#define IDS_MISMATCH_3D_ADVICE 5143
#define IDS_PRESS_STOP_CLEAR_BUTTON 5145
#define IDS_STOP_CLEAR_BUTTON 5146
#define IDS_LOAD_PLAIN_PAPER_ALIGN 5148
#define IDS_ALIGNMENT_FAILS_AGAIN_CLEAN 5149
#define IDS_PRINTHEAD_SHORT_SWITCH_OFF 5150
#define IDS_PUT_ALIGNMENT_PAGE_SCANNER 5156
#define IDS_PRESS_SCAN_BUTTON_FINISH 5157
#define IDS_ALIGNMENT_FAILS_AGAIN_ALIGN 5160
#define IDS_LOAD_PLAIN_WHITE_PAPER 5161
#define IDS_SENSOR_STEP2_REMOVE 5163
#define IDS_HOLD_POWER_BUTTON 5164
#define IDS_PRINTHEAD_SHORT_OPEN_COVER 5166
#define IDS_PRESS_CANCEL_BUTTON_PRINTER 5167
#define IDS_CANCEL_BUTTON 5168
#define IDS_PRESS_PAUSE_BUTTON_PRINTER 5169
#define IDS_PAUSE_BUTTON 5170
#define IDS_CARRIER_ADVICE_INK_STYLE_2 5172
#define IDS_SENSOR_STEP2_START 5175
#define IDS_LOAD_PAPER_PRESS_POWER 5200
#define IDS_PROBLEM_STAYS 5298
#define IDS_CHECK_PORT 5300
#define IDS_RESTART_NETWORK_DEVICE 5301
#define IDS_CONTROL_FONT_SIZE 8004
#define IDS_TITLE_SIZE 8005
#define IDS_SMALL_TITLE_SIZE 8008
#define IDS_CONTROL_FONT 8009
#define IDS_CONTROL_CHARSET 8010

// The carrier-stall advice of other products, which this product's resource DLL does not carry.
#define IDS_CARRIER_ADVICE_CHECK_INK_STYLE_3 281
#define IDS_CARRIER_ADVICE_CHECK 282
#define IDS_CARRIER_ADVICE_SELECT 5144
#define IDS_CARRIER_ADVICE_INK_STYLE_3 5151
#define IDS_CARRIER_ADVICE_SELECT_INK_STYLE_3 5152
#define IDS_CARRIER_ADVICE_ARROW 5153
#define IDS_CARRIER_ADVICE_ARROW_INK_STYLE_3 5154
#define IDS_CARRIER_ADVICE_PRESS_RELEASE_INK_STYLE_3 5165
#define IDS_CARRIER_ADVICE_START_INK_STYLE_3 5173
#define IDS_CARRIER_ADVICE_START 5174

// The pictures: the frame's in the resource DLL, the conditions' in the bitmap DLL.
#define IDB_HEADER 5001                 // the header, whose colours are the dialogs' palette
#define IDB_CORNER 5002                 // the corner
#define IDB_SECOND_HEADER 5009          // the second header of the notices
#define IDB_INK_HEADER 5010             // the second header of the ink dialogs
#define IDB_ERROR_HEADER 5011           // the second header of the errors
#define IDB_PLAIN_BUTTON 5013           // the cancelling or closing button
#define IDB_PLAIN_BUTTON_DOWN 5000      // pressed
#define IDB_CONFIRM_BUTTON 5015         // the confirming button
#define IDB_CONFIRM_BUTTON_DOWN 5014    // pressed
#define IDB_HELP_BUTTON 5004            // the help button
#define IDB_HELP_BUTTON_DOWN 5003       // pressed
#define IDB_MORE_HELP_BUTTON 5017       // the second help button
#define IDB_MORE_HELP_BUTTON_DOWN 5018  // pressed
#define IDB_BIDI_BUTTON 5019            // the bidirectional-communication button
#define IDB_BIDI_BUTTON_DOWN 5016       // pressed
#define IDB_COUNTRY_LINK 1000           // the country link's picture
#define IDB_NO_COMMUNICATION 5005       // a printer that does not answer
#define IDB_POWER_BUTTON 5007           // the printer's power and resume button
#define IDB_FEED_BUTTON 5008            // the printer's paper-feed button
#define IDB_ALIGNMENT_1 5055            // the alignment page
#define IDB_ALIGNMENT_2 5054            // the alignment on the scanner
#define IDB_PRINTER_OPEN 5064           // the printer open
#define IDB_LCNA_HEADER 5091            // the LCNA header
#define IDB_PAPER_OUT 5092              // the empty paper feeder
#define IDB_WARNING_HEADER 5093         // the low-ink warning's header
#define IDB_REAR_DOOR 5094              // the open rear door
#define IDB_EXIT_TRAY 5095              // the full exit tray
#define IDB_JAM_THIRD_SENSOR 5097       // a jam at the third sensor
#define IDB_WARNING_CORNER 5098         // the low-ink warning's corner
#define IDB_CARTRIDGE 5099              // an ink cartridge
#define IDB_JAM_SECOND_SENSOR 5100      // a jam at the second sensor
#define IDB_JAM_PAPER_SOURCE 5101       // a jam in a paper source
#define IDB_MANUAL_FEEDER 5103          // the empty manual feeder
#define IDB_PANEL_BUTTON 5147           // a button of the printer's panel
// The palette of the paper-out and exit-tray dialogs is the cancelling button's picture.
#define IDB_PAPER_PALETTE IDB_PLAIN_BUTTON
