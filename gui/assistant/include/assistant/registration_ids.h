// The resource ids of the registration dialog and the registration reminder. The captions, the
// reminder's title, the button and banner pictures and the palette are the assistant's shared
// ones (IDS_PLOVA_JOIN, IDS_CANCEL_BUTTON, IDS_FINISH, IDS_REMINDER_TITLE, IDB_BUTTON,
// IDB_PLOVA_TOP, IDB_PLOVA_SIDE, IDB_PALETTE).
#pragma once

// ---- Templates --------------------------------------------------------------------------
#define IDD_REGISTRATION 7040
#define IDD_REG_REMINDER 7085

// ---- The registration dialog's controls --------------------------------------------------
#define IDC_REG_TOP_PICTURE 6050
#define IDC_REG_SIDE_PICTURE 7102
#define IDC_REG_TITLE 7043
#define IDC_REG_TEXT1 7045
#define IDC_REG_TEXT2 7046
#define IDC_REG_TEXT3 7048
#define IDC_REG_OFFER 7050
#define IDC_REG_CLOSING 7052
#define IDC_REG_REGISTER 7065
#define IDC_REG_LATER 7066

// ---- The reminder's controls -------------------------------------------------------------
#define IDC_REG_REMINDER_HEADING 7087
#define IDC_REG_REMINDER_TEXT 7088
#define IDC_REG_REMINDER_CHECK 7089
#define IDC_REG_REMINDER_OK 7075

// ---- Strings ----------------------------------------------------------------------------
#define IDS_REG_WINDOW_TITLE 7041
#define IDS_REG_TITLE 7042
#define IDS_REG_TEXT1 7044
#define IDS_REG_TEXT2 7047
#define IDS_REG_TEXT3 7049
// The special offer, shown on English systems of the United States and Canada.
#define IDS_REG_OFFER 7051
#define IDS_REG_CLOSING 7053
#define IDS_REG_REMINDER_HEADING 7090
#define IDS_REG_REMINDER_TEXT 7091
#define IDS_REG_REMINDER_CHECK 7092
