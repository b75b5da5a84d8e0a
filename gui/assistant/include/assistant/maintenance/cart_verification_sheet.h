// CCartVerificationSheet: the cartridge change and verification wizard. Its mode and the
// product's settings choose its pages: the installation steps, a page on which the user states
// the cartridges, or, where the printer's cartridge report is trusted, the problem page with a
// status test that ends the wizard (after an alignment where asked) once the cartridges are
// usable. A sheet whose constructor added no page ends its modal run at once, unseen.
#pragma once

#include "afxwin.h"
#include "utilities/palette256.h"
#include "utilities/wizard_sheet.h"

class CCartVerificationPage1;
class CCartVerificationPage1AIO;
class CCartVerificationPage2;
class CCartInformation;
class CSingleCartVerifcaionPage2;
class CColorSortVerifcaionPage2;
class CCartProblemRpt;

class CCartVerificationSheet : public CWizardSheet {
 public:
  // The modes of the openers.
  enum Mode {
    kInstall = 1,
    kVerify = 2,
    kVerifyAfterInstall = 3,
    kColorSort = 4,
    kInstallColorSort = 5
  };

  explicit CCartVerificationSheet(int nMode, CWnd* pParentWnd = nullptr);
  ~CCartVerificationSheet() override;

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  // Ends the wizard, after the alignment wizard where one is asked for, once the cartridges are
  // usable; else shows the problem page.
  void TestCartStatus();
  void SetInitDone(int nDone) { m_bInitDone = nDone; }
  int GetInitDone() const { return m_bInitDone; }
  // Whether the sheet drops down one of the verification page's lists (preset 6 to 9) 750 ms
  // after it opens.
  void SetComboTimer(int nOn, int nPreset) {
    m_bComboTimer = nOn;
    m_iComboPreset = nPreset;
  }

  int m_iSheetStyle = 0;
  CCartVerificationPage1* m_pPage1 = nullptr;
  CCartVerificationPage1AIO* m_pPage1AIO = nullptr;
  CCartVerificationPage2* m_pPage2 = nullptr;
  CCartInformation* m_pCartInfo = nullptr;
  CSingleCartVerifcaionPage2* m_pSingleCartPage = nullptr;
  CColorSortVerifcaionPage2* m_pColorSortPage = nullptr;
  CCartProblemRpt* m_pProblemRpt = nullptr;
  int m_bInitDone = 0;
  int m_bComboTimer = 0;
  int m_iComboPreset = 0;
  int m_bToFrontPending = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnSysColorChange() {}
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

 private:
  void AddStepsPage();
  // The statement page, from its first choice or from its second.
  void AddStatementPage(bool bFromSecondChoice);
  void AddProblemPage(int nStyle);
  template <class Page>
  Page* Add(Page*& member, Page* page);
  void EndWizard();

  CPalette256 m_Palette;
};

// The verification sheet of a mode, as the openers make it: no parent, tabs hidden, not yet
// initialised.
CCartVerificationSheet* MakeCartVerifySheet(int nMode);
