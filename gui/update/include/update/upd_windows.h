// The DLL's windows, one object each, built when the DLL is loaded and destroyed when it is
// unloaded; their windows are made anew at each display.
#pragma once

#include "update/update_confirm_dlg.h"
#include "update/update_notice_dlg.h"
#include "update/update_progress_dlg.h"
#include "update/web_update_dlg.h"

extern CWebUpdateDlg theWebUpdateDlg;
extern CUpdateNoticeDlg theUpdateNoticeDlg;
extern CUpdateConfirmDlg theUpdateConfirmDlg;
extern CUpdateProgressDlg theUpdateProgressDlg;
