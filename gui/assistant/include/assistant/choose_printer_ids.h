// The resource ids of the printer choice dialog: its template and controls, its strings (its
// titles and the empty list's message are the window's, in resource_ids.h) and its pictures.
#pragma once

#define IDD_CHOOSE_PRINTER 6163
#define IDC_CHOOSE_OK 6000
#define IDC_CHOOSE_CANCEL 6092
#define IDC_CHOOSE_LIST 6093
#define IDC_CHOOSE_BANNER 6050
#define IDC_CHOOSE_PICTURE 6089
#define IDC_CHOOSE_HEADING 6094
#define IDC_CHOOSE_TEXT 6095
// The heading, the text above the list (the seller's second), the buttons' texts and the
// heading size: ten times this number is the heading's font height.
#define IDS_CHOOSE_HEADING 6155
#define IDS_CHOOSE_TEXT 6156
#define IDS_CHOOSE_TEXT_SELLER 6590
#define IDS_OK_BUTTON 68
#define IDS_CANCEL_BUTTON 61
#define IDS_CHOOSE_HEADING_SIZE 8006
// The banner at the dialog's origin and the picture in its place (bitmap DLL).
#define IDB_CHOOSE_BANNER 6345
#define IDB_CHOOSE_PICTURE 6155
