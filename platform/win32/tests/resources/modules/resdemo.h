// Ids of the resource test module.
#define IDD_SETTINGS 100
#define IDC_NAME 1001
#define IDC_ENABLED 1002
#define IDC_LABEL 1003
#define IDC_LIST 1004
#define IDC_MODE_A 1005
#define IDC_CUSTOM 1006
#define IDB_PATTERN 200
#define IDS_HELLO 7
// String ids fall into blocks of sixteen, so 8003 is slot 3 of block 8003 / 16 + 1 = 501.
#define IDS_SECOND 8003
#define IDS_LONG 33
#define IDI_APP 300
#define IDA_CLIP 400
#define IDM_CONTEXT 500
#define IDR_HAND 600
#ifndef IDX_UNUSED
#define IDX_UNUSED 9999
#endif
