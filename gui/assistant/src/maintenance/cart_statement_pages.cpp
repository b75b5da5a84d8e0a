// The cartridge statement pages, on the page frame.
#include "assistant/maintenance/cart_statement_pages.h"

#include "assistant/resource_ids.h"

// Sets up three dialog pages of one shape: the constructor picks the dialog template and a key
// rule, and OnInitDialog runs the base set-up before the frame creates its palette. The second and
// third pages share the template IDD_CART_VERIFY_ONE. Nothing here reads or keeps a cartridge
// choice.
IMPLEMENT_DYNCREATE(CCartVerificationPage2, CQWAPage)

CCartVerificationPage2::CCartVerificationPage2() : CQWAPage(IDD_CART_VERIFY) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

// Accepts the code and ignores it, so a call leaves the page as it was.
void CCartVerificationPage2::DropDownCombo(int) {}

BOOL CCartVerificationPage2::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  return TRUE;
}

IMPLEMENT_DYNCREATE(CColorSortVerifcaionPage2, CQWAPage)

CColorSortVerifcaionPage2::CColorSortVerifcaionPage2() : CQWAPage(IDD_CART_VERIFY_ONE) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

BOOL CColorSortVerifcaionPage2::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  return TRUE;
}

IMPLEMENT_DYNCREATE(CSingleCartVerifcaionPage2, CQWAPage)

CSingleCartVerifcaionPage2::CSingleCartVerifcaionPage2() : CQWAPage(IDD_CART_VERIFY_ONE) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

BOOL CSingleCartVerifcaionPage2::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  return TRUE;
}
