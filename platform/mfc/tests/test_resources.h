// Ids of the class-library tests' own resources.
#pragma once

#define IDD_SAMPLE 100
#define IDD_ENTER 101
#define IDD_BROKEN 102
#define IDD_PAGE_ONE 103
#define IDD_PAGE_TWO 104
#define IDD_HOST 105
#define IDC_COUNT 1004
#define IDC_NAME 1001
#define IDC_DRAWN 1002
#define IDC_OTHER 1003
#define IDS_GREETING 2001
#define IDD_CONTROLS 106
#define IDD_OLD_FILE 107
#define IDD_UPDATE 108
#define IDC_LIST 1010
#define IDC_TREE 1011
#define IDC_PROGRESS 1012
#define IDC_SPIN_BUDDY 1013
#define IDC_SPIN 1014
#define IDC_TAB 1015
#define IDC_ANIMATE 1016
#define IDC_PICK_HERE 1020
#define IDC_CHECK 1030
#define IDC_APPLY 1031
#define IDC_ORPHAN 1032
#define IDC_STATUS 1033
#define IDC_AUTO 1034
#define IDS_TIP 2002
// The standard controls of an old-style file dialog template (edt1, lst1, lst2, cmb1, cmb2,
// stc1 of the common dialogs).
#define FILE_EDT1 0x0480
#define FILE_LST1 0x0460
#define FILE_LST2 0x0461
#define FILE_CMB1 0x0470
#define FILE_CMB2 0x0471
#define FILE_STC1 0x0440
