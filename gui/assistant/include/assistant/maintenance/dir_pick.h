// CDirPick: the folder picker of the setup back-end, the old-style file dialog on the
// assistant's own template, in which the user picks a folder rather than a file.
#pragma once

#include "afxdlgs.h"

class CDirPick : public CFileDialog {
  DECLARE_DYNAMIC(CDirPick)
 public:
  explicit CDirPick(BOOL bOpenFileDialog = TRUE, LPCSTR lpszDefExt = nullptr,
                    LPCSTR lpszFileName = nullptr,
                    DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    LPCSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
  ~CDirPick() override;

  // Runs the picker owned by `pOwner`, titled `pszTitle` (string 6264 when none); IDOK or
  // IDCANCEL. What was typed or chosen is kept in m_strPicked.
  INT_PTR DoModal(CWnd* pOwner, const char* pszTitle = nullptr);
  using CFileDialog::DoModal;

  // The text of the picker's name box when it ended.
  CString m_strPicked;

 protected:
  DECLARE_MESSAGE_MAP()
};
