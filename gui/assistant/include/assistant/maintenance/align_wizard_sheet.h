// CAlignWizardSheet: the print-head alignment wizard. It chooses its pages from the product
// settings and the cartridges of the assistant window's ink copy, and prints the alignment page
// for them; its pages end it. OpenAlignWizard and RunAlignWizard are its two openings.
#pragma once

#include "afxwin.h"
#include "assistant/maintenance/qwa_wizard_sheet.h"
#include "utilities/palette256.h"

class CAlignementPage1;
class CAlignementPage2;
class CAlignementPage3;
class CAlignementCartPage2;
class CAlignementPhotoCartPage2;
class CAlignementSingleCartPage2;
class CAutoAlignementPage1;
class CAutoAlignementPage2;
class CAlignmentScanCartPage2;

class CAlignWizardSheet : public CQWAWizardSheet {
 public:
  explicit CAlignWizardSheet(CWnd* pParentWnd = nullptr);
  ~CAlignWizardSheet() override;

  // Prints the alignment page: the index of the page to show next, or 0 when nothing was
  // printed (the user was told why). The printer session it opens stays open.
  int PrintTheAlignment(int nFromAutoPage, int nAutoChosen);
  // 1, after telling the user, when a changed cartridge has not been confirmed; else 0.
  int IsCartChangeUnconfirmed();

  BOOL OnInitDialog() override;

  // Set from the top-most step at init until the first erase drops it.
  int m_bBringToFront = 0;

  CAlignementPage1* m_pPage1 = nullptr;
  CAlignementPage2* m_pPage2 = nullptr;
  CAlignementPage3* m_pPage3 = nullptr;
  CAlignementCartPage2* m_pCartPage = nullptr;
  CAlignementPhotoCartPage2* m_pPhotoPage = nullptr;
  CAlignementSingleCartPage2* m_pSinglePage = nullptr;
  CAutoAlignementPage1* m_pAutoPage1 = nullptr;
  CAutoAlignementPage2* m_pAutoPage2 = nullptr;
  CAlignmentScanCartPage2* m_pScanPage = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

 private:
  void AddPages();
  template <class Page>
  Page* Add(Page*& member);

  CPalette256 m_Palette;
};

// The modeless wizard of the alignment topic and the status update: made without a parent,
// held in the assistant window's alignment slot and shown; null when it could not be made.
CWnd* OpenAlignWizard();
// The modal wizard of the ink pages and the cartridge paths: its result; the sheet is gone
// afterwards.
int RunAlignWizard();

// The ink style's trace warning, shared with the title rule.
void TraceInvalidInkStyle();

// The alignment wizard a page is shown in; null for a page outside one.
CAlignWizardSheet* AlignSheetOf(CWnd& page);
