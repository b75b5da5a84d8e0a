// The resource ids of the cartridge change wizards' pages: their templates, controls, strings
// and pictures in the assistant's resource and bitmap DLLs.
#pragma once

// ---- The cartridge information page ------------------------------------------------------
#define IDD_CART_INFORMATION 6477
#define IDC_CART_INFO_HELP 6189
#define IDC_CART_INFO_TOP_PICTURE 6137
#define IDC_CART_INFO_SIDE_PICTURE 6216
#define IDC_CART_INFO_TITLE 6213
#define IDC_CART_INFO_SUBTITLE 6215
#define IDC_CART_INFO_NOTE 6188
// The ten information lines, one after the other.
#define IDC_CART_INFO_LINE1 6202
#define IDC_CART_INFO_LINE2 6203
#define IDC_CART_INFO_LINE3 6204
#define IDC_CART_INFO_LINE4 6205
#define IDC_CART_INFO_LINE5 6206
#define IDC_CART_INFO_LINE6 6207
#define IDC_CART_INFO_LINE7 6208
#define IDC_CART_INFO_LINE8 6209
#define IDC_CART_INFO_LINE9 6210
#define IDC_CART_INFO_LINE10 6211
#define IDC_CART_INFO_BACK 6214
#define IDC_CART_INFO_CLOSE 6092
// The title's size: ten times this number is its font height.
#define IDS_CART_INFO_TITLE_SIZE 8006
#define IDS_CART_INFO_TITLE 8061
#define IDS_CART_INFO_SUBTITLE 8062
#define IDS_CART_INFO_NOTE 6374
// The ten lines' strings, one after the other.
#define IDS_CART_INFO_LINE1 8051
#define IDS_CART_INFO_LINE2 8052
#define IDS_CART_INFO_LINE3 8053
#define IDS_CART_INFO_LINE4 8054
#define IDS_CART_INFO_LINE5 8055
#define IDS_CART_INFO_LINE6 8056
#define IDS_CART_INFO_LINE7 8057
#define IDS_CART_INFO_LINE8 8058
#define IDS_CART_INFO_LINE9 8059
#define IDS_CART_INFO_LINE10 8060
#define IDB_CART_INFO_TOP 6345
#define IDB_CART_INFO_SIDE 6414

// ---- The installation steps pages: the all-in-one's, then the other --------------------
#define IDD_CART_STEPS_AIO 6478
#define IDC_STEPS_AIO_NEXT 6208
#define IDC_STEPS_AIO_CONTINUE 6209
#define IDC_STEPS_AIO_HELP 6210
#define IDC_STEPS_AIO_BANNER 6212
#define IDC_STEPS_AIO_PICTURE 6213
#define IDC_STEPS_AIO_SUBTITLE 6206
#define IDC_STEPS_AIO_TEXT 6207
#define IDC_STEPS_AIO_HELP_TEXT 6211
#define IDD_CART_STEPS 6258
#define IDC_STEPS_NEXT 6124
#define IDC_STEPS_CONTINUE 6092
#define IDC_STEPS_HELP 6189
#define IDC_STEPS_BANNER 6137
#define IDC_STEPS_PICTURE 6135
#define IDC_STEPS_TITLE 6138
#define IDC_STEPS_SUBTITLE 6057
#define IDC_STEPS_TEXT 6139
#define IDC_STEPS_HELP_TEXT 6188
#define IDS_STEPS_TITLE 6278
#define IDS_STEPS_SUBTITLE 6279
#define IDS_STEPS_AIO_HELP_TEXT 6283
// The steps' paragraphs: two covers; the all-in-one's and other printers' of one cover; and
// the panel's own step.
#define IDS_STEP_TWO_COVERS1 7029
#define IDS_STEP_TWO_COVERS2 7030
#define IDS_STEP_TWO_COVERS3 7033
#define IDS_STEP_TWO_COVERS5 7031
#define IDS_STEP_TWO_COVERS6 7032
#define IDS_STEP_PANEL 7034
#define IDS_STEP_OPEN 6563
#define IDS_STEP_OPEN_AIO 6504
#define IDS_STEP_WAIT 6505
#define IDS_STEP_REMOVE_LATCH 6506
#define IDS_STEP_REMOVE 6564
#define IDS_STEP_INSERT 6507
#define IDS_STEP_CLOSE_LATCH 6502
#define IDS_STEP_CLOSE 6565
#define IDS_STEP_FINISH 6566
#define IDS_STEP_FINISH_AIO 6503
#define IDS_STEP_LINE1 6282
#define IDS_STEP_LINE2_LATCH 6420
#define IDS_STEP_LINE2 6280
#define IDS_STEP_LINE3 6281
#define IDS_STEP_LINE4_LATCH 6421
#define IDS_STEP_LINE4 6358
#define IDB_CART_STEPS 8022

// ---- The cartridge problem page ------------------------------------------------------------
#define IDD_CART_PROBLEM 6482
#define IDC_PROBLEM_NEXT 6124
// Cancel, or the one button that goes on outside the verify mode.
#define IDC_PROBLEM_CANCEL 6092
#define IDC_PROBLEM_SUPPLIES 6246
#define IDC_PROBLEM_SHOW_STEPS 6247
#define IDC_PROBLEM_BANNER 6137
#define IDC_PROBLEM_MARK 6245
// The two cartridge pictures: the first slot's on the right, unless the product's print-head
// format puts it on the left.
#define IDC_PROBLEM_CART_RIGHT 6152
#define IDC_PROBLEM_CART_LEFT 6128
#define IDC_PROBLEM_TITLE 6244
#define IDC_PROBLEM_TEXT 6250
#define IDC_PROBLEM_NOTE1 6248
#define IDC_PROBLEM_NOTE2 6249
#define IDS_CART_MISSING_TEXT 6572
#define IDS_CART_INVALID_TEXT 6573
#define IDS_CART_WRONG_TEXT 6574
#define IDS_CART_MISSING_TITLE 6575
#define IDS_CART_INVALID_TITLE 6576
#define IDS_CART_WRONG_TITLE 6577
#define IDS_CART_SWAPPED_TITLE 6578
#define IDS_CART_SWAPPED_TEXT 6579
#define IDB_CART_PROBLEM_MARK 6410

// ---- The verification sheet and its statement pages ----------------------------------------
#define IDS_VERIFY_TITLE 6307
#define IDS_VERIFY_TITLE_ONE_CART 8123
#define IDD_CART_VERIFY 6262
// The colour-sort and single-cartridge pages' template.
#define IDD_CART_VERIFY_ONE 6349
