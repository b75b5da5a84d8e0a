// CCartProblemRpt: the cartridge verification wizard's page for printers whose cartridge report
// is trusted: it classifies the installed cartridges, shows what is wrong with pictures, texts
// and a sound, and lets the wizard go on once the cartridges are usable. Its classification
// also serves without a window.
#pragma once

#include "assistant/maintenance/qwa_page.h"
#include "utilities/ink_display.h"
#include "utilities/status_records.h"

class CInkSuppliesContactDlg;

// The cartridge state of an ink record under the product's settings: 0 usable, 1 missing,
// 2 invalid, 3 in the wrong position, 4 swapped (or the colour cartridge alone in slot 2).
int ClassifyCartridges(const INKINFO& ink);

class CCartProblemRpt : public CQWAPage {
  DECLARE_DYNCREATE(CCartProblemRpt)
 public:
  CCartProblemRpt();
  explicit CCartProblemRpt(int nSheetStyle);
  ~CCartProblemRpt() override;

  // Classifies the assistant window's ink copy; the state, kept in m_myState.
  int GetCartState();
  // The pictures and flags, and the texts, sound and usage item, of the current state.
  void SetUpCartPics();
  void SetUpDlgText();

  int m_iSheetStyle = 2;
  int m_myState = 0;
  BYTE m_bDrawCart1Pic = 1;
  BYTE m_bDrawCart2Pic = 1;
  BYTE m_bDrawProblemMark = 0;
  BYTE m_bCartsOK = 1;
  CInkSuppliesContactDlg* m_pSuppliesContactDlg = nullptr;

  CGUIButton m_NextButton;
  CGUIButton m_CancelButton;
  CGUIButton m_SuppliesButton;
  CGUIButton m_ShowStepsButton;
  CTransStaticBmp m_Banner;
  CTransStaticBmp m_ProblemMark;
  CTransStaticBmp m_Cart1Picture;
  CTransStaticBmp m_Cart2Picture;
  transbkstatic m_Title;
  transbkstatic m_Text;
  transbkstatic m_Note1;
  transbkstatic m_Note2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnNextbutton();
  afx_msg void OnCancelbutton();
  afx_msg void OnSuppliesbutton();
  afx_msg void OnShowStepsbutton();
  DECLARE_MESSAGE_MAP()

 private:
  void CloseWizard();
  CGUIInkDisplay m_InkDisplay;
};
