// The web update's resource ids: the templates, controls, strings, pictures and clips of its
// resource DLL (IDO_WEB_RESDLL) and bitmap DLL (IDO_WEB_BMPDLL), and the one template of its
// own script. Defines only: the resource scripts include it.
#pragma once

// ---- Templates of the resource DLL
#define IDD_WEB_UPDATE 7000
#define IDD_CANCEL_DOWNLOAD 7007
#define IDD_PROXY_SETTINGS 7008
#define IDD_UPDATE_CONFIRM 7009
#define IDD_UPDATE_PROGRESS 7010
#define IDD_UPDATE_NOTICE 7011

// ---- The DLL's own template, which no operation uses
#define IDD_UPDATESUCCESSFULLDLG 130

// ---- Controls (one name per part a control plays)
// The background picture at the client origin (main, proxy, prompt and progress windows).
#define IDC_UPD_BACKGROUND 7000
// The picture over the background in the main dialog; the picture of the notice, the cancel
// confirmation and the progress window's stage-5 picture.
#define IDC_UPD_LOGO 7001
#define IDC_UPD_PICTURE 7001
// The main dialog.
#define IDC_UPD_PROXY_BUTTON 7009
#define IDC_UPD_MAIN_HELP 7010
#define IDC_UPD_MAIN_HELP_LABEL 7011
#define IDC_UPD_PROXY_LABEL 7012
#define IDC_UPD_MAIN_TITLE 7013
#define IDC_UPD_MAIN_TEXT 7014
#define IDC_UPD_MAIN_PICTURE 7015
#define IDC_UPD_MAIN_TEXT2 7016
#define IDC_UPD_MAIN_TEXT3 7020
// The proxy dialog.
#define IDC_UPD_PROXY_HELP 7009
#define IDC_UPD_PROXY_HELP_LABEL 7017
#define IDC_UPD_PROXY_TITLE 7018
#define IDC_UPD_PROXY_TEXT 7019
#define IDC_UPD_PROXY_HOST 7021
#define IDC_UPD_PROXY_TEXT2 7022
#define IDC_UPD_PROXY_PORT 7023
#define IDC_UPD_PROXY_TEXT3 7024
// The notice and the cancel confirmation's texts.
#define IDC_UPD_NOTICE_TEXT 7018
#define IDC_UPD_CANCEL_QUESTION 7017
// The OK/Cancel prompt (and the progress window's banner and title).
#define IDC_UPD_BANNER 7009
#define IDC_UPD_TITLE 7025
#define IDC_UPD_CONFIRM_TEXT 7026
#define IDC_UPD_CONFIRM_BOLD1 7027
#define IDC_UPD_CONFIRM_BOLD2 7028
// The progress window.
#define IDC_UPD_ANIMATION 1000
#define IDC_UPD_PROGRESS_PICTURE 7010
#define IDC_UPD_PROGRESS_HEADING 7011
#define IDC_UPD_STATUS_LINE 7012
#define IDC_UPD_PROGRESS_BAR 7013
#define IDC_UPD_FILE_LINE 7014
#define IDC_UPD_TIME_LINE 7015
#define IDC_UPD_STATUS_AREA 7016

// ---- Strings of the resource DLL
#define IDS_UPD_CLOSE 6
#define IDS_UPD_CANCEL 7
#define IDS_UPD_CONNECTING 8
#define IDS_UPD_FILE 9
#define IDS_UPD_DOWNLOADED 10
#define IDS_UPD_TIME_LEFT 11
#define IDS_UPD_MINUTES 12
#define IDS_UPD_SECONDS 13
#define IDS_UPD_COMPLETE 14
#define IDS_UPD_INSTALLING 16
#define IDS_UPD_VERIFYING 17
#define IDS_UPD_DONE 20
#define IDS_UPD_DONE_DETAIL 21
// The title texts' size in points.
#define IDS_UPD_TITLE_SIZE 8005

// ---- Pictures of the bitmap DLL (7000 is also the windows' palette)
#define IDB_UPD_BACKGROUND 7000
#define IDB_UPD_BUTTON 7001
#define IDB_UPD_BUTTON_PRESSED 7002
#define IDB_UPD_LOGO 7003
#define IDB_UPD_HELP 7007
#define IDB_UPD_PROXY 7008
#define IDB_UPD_HELP_PRESSED 7009
#define IDB_UPD_PROXY_PRESSED 7010
#define IDB_UPD_PICTURE 7011
#define IDB_UPD_MAIN_PICTURE 7012
#define IDB_UPD_BANNER 7013
#define IDB_UPD_PROGRESS_PICTURE 7014

// ---- Animation clips of the resource DLL
#define IDR_UPD_CLIP_DOWNLOAD 1001
#define IDR_UPD_CLIP_INSTALL 1002
