// The resource ids of the assistant's resource DLL (zarnlres.dll) and bitmap DLL (zarnlbmp.dll):
// dialog templates (IDD_), controls (IDC_), strings (IDS_) and pictures (IDB_). The DLLs'
// scripts include this header, and the code names resources by these names only.
#pragma once

// ---- Controls of the page and dialog frame ----------------------------------------------
#define IDC_CLOSE 6000
#define IDC_PRINT 6001
#define IDC_HELP_BUTTON 6003
#define IDC_FINISH 6024
#define IDC_NEXT 6090

// ---- Strings --------------------------------------------------------------------------
// The heading size: ten times this number is the main heading's font height.
#define IDS_HEADING_SIZE 8008
// The printer-state messages: busy, busy during a scan-back alignment, and the other states.
#define IDS_STATE_BUSY 6248
#define IDS_STATE_BUSY_SCANBACK 8131
#define IDS_STATE_ERROR 6410
#define IDS_STATE_OFFLINE 6412
#define IDS_STATE_STATUS7 6415
#define IDS_STATE_NO_CONNECTION 6414
#define IDS_STATE_POWER_OFF 6516
#define IDS_STATE_STATUS10 6517

// ---- Pictures (bitmap DLL) --------------------------------------------------------------
// The 8-bit picture whose colour table is every window's palette.
#define IDB_PALETTE 6025
// The standard buttons (normal, pressed) and the second button style.
#define IDB_BUTTON 6067
#define IDB_BUTTON_PRESSED 6068
#define IDB_BUTTON2 6159
#define IDB_BUTTON2_PRESSED 6160
// The help button (normal, pressed) and its look when help is unavailable.
#define IDB_HELP 6030
#define IDB_HELP_PRESSED 6029
#define IDB_HELP_UNAVAILABLE 8148

// ---- Test templates of the frame --------------------------------------------------------
// A wizard page and a dialog built on the frame, with its controls: a banner picture, a
// heading, two number boxes with a spin control, the picture buttons and an owner-drawn one.
#define IDD_FRAME_TEST_PAGE 9900
#define IDD_FRAME_TEST_DIALOG 9901
#define IDC_FRAME_BANNER 9910
#define IDC_FRAME_HEADING 9911
#define IDC_FRAME_NUMBER1 9912
#define IDC_FRAME_NUMBER2 9913
#define IDC_FRAME_SPIN 9914
#define IDC_FRAME_OWN_BUTTON 9915
