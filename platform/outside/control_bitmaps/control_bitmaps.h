// The resource ids of the control bitmap module zarncbmp.dll: the pictures of the shared
// controls' tests (written by tools/pictures) and the test dialogs that show them.
#pragma once

#define IDB_BUTTON_NORMAL 101
#define IDB_BUTTON_HOVER 102
#define IDB_BUTTON_PRESSED 103
#define IDB_BUTTON_DISABLED 104
#define IDB_LINK_NORMAL 111
#define IDB_LINK_HOVER 112
#define IDB_LINK_PRESSED 113
#define IDB_LINK_DISABLED 114
#define IDB_FEW_COLOURS 121
#define IDB_ALL_KEY 122
#define IDB_ONE_PIXEL 123
#define IDB_RUNS_4X2 124
#define IDB_NEAR_KEY 125
#define IDB_MANY_RUNS 126
#define IDB_BACKGROUND 131
// An id that no module has.
#define IDB_MISSING 999
// The ink tanks: picture 190 shows an unknown level; each series below shows levels from empty
// to full (set 1: 134-142, 151-159, 166-174, 191-203, 221-233, 271-283; set 0: 334-342,
// 351-359, 366-374, 381-389).
#define IDB_TANK_UNKNOWN 190

#define IDD_CONTROLS 200
#define IDD_CONTROLS_RTL 201
#define IDD_INK_TANKS 202
#define IDD_WIZARD_PAGE 203

#define IDC_STATIC_BUTTON 1001
#define IDC_OWNERDRAW_BUTTON 1002
#define IDC_LINK 1003
#define IDC_PARAGRAPH_LINK 1004
#define IDC_RIGHT_LINK 1005
#define IDC_TEXT 1006
#define IDC_NOWRAP_TEXT 1007
#define IDC_EDIT_TEXT 1008
#define IDC_PICTURE 1009
#define IDC_TANK0 1010
#define IDC_TANK1 1011
#define IDC_TANK2 1012
#define IDC_TANK3 1013
#define IDC_HELP_LINK 1234

// The bubbles of bubble help, which the bubble looks for by these numbers.
#define IDB_BUBBLE_NORMAL 5323
#define IDB_BUBBLE_LARGE 5324
// The progress controls: the progress picture, the percent sign (300), the digits 1 to 9 (301
// to 309), the digit 0 (310) and the blank (311).
#define IDB_PROGRESS_BAR 145
#define IDB_PERCENT_SIGN 300
#define IDB_DIGIT_0 310
#define IDB_DIGIT_BLANK 311
