// CChoosePrinterDlg: the modal dialog in which the user picks one printer of the list the host
// gives: names one after another, each ended by a zero, the whole ended by an empty name. It
// shows them in that order and ends with the offset in the list at which the chosen name
// starts, or -1 when the user cancels. Drawn by the frame: white, its two pictures and its two
// picture buttons, in the palette of the assistant's windows.
#pragma once

#include <vector>

#include "afxwin.h"
#include "assistant/maintenance/qwa_dialog.h"
#include "utilities/gui_button.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CChoosePrinterDlg : public CQWADialog {
 public:
  explicit CChoosePrinterDlg(CWnd* pParent = nullptr);

  // Keeps the caller's list, which must outlive the dialog.
  void SetPrinterList(const char* printer_list);
  // Counts the names and notes where each starts; the list box gets them once it exists.
  void FillPrinterList(const char* printer_list);
  // Where list item `index` starts in the list; -1 when there is no such item.
  int OffsetOf(int index) const;

  CListBox m_PrinterList;
  int m_NumPrinters = 0;
  CGUIButton m_OkButton;
  CGUIButton m_CancelButton;
  CTransStaticBmp m_Banner;
  CTransStaticBmp m_Picture;
  transbkstatic m_Heading;
  transbkstatic m_Text;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnChoose();
  afx_msg void OnCancelButton();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  void SetHorizontalExtent();

  const char* m_pPrinterList = nullptr;
  // Entry i: where item i starts; one more entry for the list's closing zero. It grows with the
  // list, whatever its length.
  std::vector<int> m_Offsets;
};
