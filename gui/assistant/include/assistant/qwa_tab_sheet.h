// CQWATabSheet: the property sheet inside the assistant window that holds its six pages, its
// own tabs hidden; it picks the ink page by the ink style, paints nothing of its own, and
// carries the window's request to open a list of the printer features page.
#pragma once

#include "assistant/pages/advanced_page.h"
#include "assistant/pages/contact_page.h"
#include "assistant/pages/features_page.h"
#include "assistant/pages/home_page.h"
#include "assistant/pages/ink_cartridge_page.h"
#include "assistant/pages/ink_tanks_page.h"
#include "assistant/pages/tab_page.h"
#include "assistant/pages/troubleshooting_page.h"
#include "utilities/palette256.h"
#include "utilities/status_records.h"
#include "utilities/wizard_sheet.h"

class CQWATabSheet : public CWizardSheet {
  DECLARE_DYNAMIC(CQWATabSheet)
 public:
  // The unused number is kept for the callers' sake.
  CQWATabSheet(CRect& rectPage, const char* pszTitle, int nUnused, STATUSINFO* pStatus,
               CWnd* pParentWnd);
  ~CQWATabSheet() override;

  void SetDropDownRequest(int32_t nPending, int32_t nList);
  int32_t IsDropDownRequested() const { return m_nDropDownPending; }
  int32_t RequestedList() const { return m_nDropDownList; }
  // Opens the requested list of the printer features page (lists 1 to 3 only); the request is
  // then carried out and no later timer opens it again.
  void OpenRequestedDropDown();

  CQWAHomePage* m_pHomePage = nullptr;
  CQWAPrinterFeaturesPage* m_pFeaturesPage = nullptr;
  CQWATroubleshootingPage* m_pTroubleshootingPage = nullptr;
  CQWAInkTanksPage* m_pInkTanksPage = nullptr;
  CQWAContactInfoPage* m_pContactPage = nullptr;
  CQWAAdvancedPage* m_pAdvancedPage = nullptr;
  CQWAInkCartridgePage* m_pInkCartridgePage = nullptr;

  // The page of that index as a tab page; null when there is none.
  CQWATabPage* TabPage(int nPage) const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { CWizardSheet::DoDataExchange(pDX); }
  afx_msg void OnClose();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  DECLARE_MESSAGE_MAP()

 private:
  STATUSINFO* m_pStatus = nullptr;
  CPalette256 m_Palette;
  int32_t m_nDropDownPending = 0;
  int32_t m_nDropDownList = 0;
};
