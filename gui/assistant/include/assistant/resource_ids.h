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

// ---- The assistant window and the printer-state dialog ----------------------------------
// The main window's template with its six tab buttons, its skin and its second picture.
#define IDD_QWA_TAB_DLG 6000
#define IDC_TAB_HOME 6042
#define IDC_TAB_FEATURES 6043
#define IDC_TAB_TROUBLESHOOTING 6044
#define IDC_TAB_INK 6045
#define IDC_TAB_CONTACT 6046
#define IDC_TAB_ADVANCED 6047
#define IDC_QWA_BACKGROUND 6013
#define IDC_QWA_SECOND_PICTURE 6161
// The printer-state dialog: its message, help button and picture (OK is IDOK).
#define IDD_PRINTER_STATE 6375
#define IDC_STATE_MESSAGE 6200
#define IDC_STATE_HELP 6199
#define IDC_STATE_PICTURE 6198
// The printer-state dialog's picture (bitmap DLL).
#define IDB_PRINTER_STATE 6411
// The assistant's icon.
#define IDI_QWA 6071
// The product's title, the help window's title, the printer choice's titles (the seller's
// style second), the message of an empty printer list, the ink reorder title after the
// printer name, and the port labels of the caption by port type.
#define IDS_PRODUCT_TITLE 6042
#define IDS_HELP_WINDOW_TITLE 6144
#define IDS_CHOOSE_PRINTER_TITLE 6154
#define IDS_CHOOSE_PRINTER_TITLE_SELLER 6589
#define IDS_NO_PRINTERS 6513
#define IDS_INK_REORDER_TITLE 7000
#define IDS_PORT_TYPES_1_2 7035
#define IDS_PORT_TYPE_4 7036
#define IDS_PORT_NETWORK 7037
#define IDS_PORT_TYPE_9 7038
#define IDS_PORT_TYPE_3 7039

#include "assistant/choose_printer_ids.h"
#include "assistant/window_ids.h"
#include "assistant/dialogs_ids.h"
#include "assistant/cleaning_supplies_ids.h"
#include "assistant/alignment_ids.h"
#include "assistant/cart_change_ids.h"
#include "assistant/backend_ids.h"
#include "assistant/ink_advanced_pages_ids.h"
#include "assistant/features_contact_ids.h"
#include "assistant/registration_ids.h"
#include "assistant/backend_end_ids.h"
#include "assistant/select_language_ids.h"
#include "assistant/install_progress_ids.h"
#include "assistant/fax_dialogs_ids.h"
#include "assistant/cart_verify_ids.h"
