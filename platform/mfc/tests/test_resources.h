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
