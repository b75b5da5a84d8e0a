// AfxMessageBox: a message box owned by the active window of the thread.
#include "afx.h"

int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp) {
  HWND owner = GetActiveWindow();
  return MessageBoxA(owner, lpszText ? lpszText : "", "", nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  text.Format("%u", nIDPrompt);  // until string resources come: the id, so nothing is lost
  return AfxMessageBox(text, nType, nIDHelp);
}
