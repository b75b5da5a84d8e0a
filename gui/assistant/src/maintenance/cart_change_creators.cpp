// The cartridge change wizards' entries in the table of creators.
#include "assistant/maintenance/cart_change_creators.h"

#include "assistant/maintenance/cart_change_path.h"
#include "assistant/maintenance/cart_problem_rpt.h"
#include "assistant/maintenance/cart_verification_sheet.h"
#include "assistant/qwa_services.h"

namespace {

int CartState(const INKINFO& ink) {
  const CQWAServices* window = g_pQWATabDlg;
  const INKINFO* window_ink =
      window ? (window->m_InfoStruct.lpInk ? window->m_InfoStruct.lpInk : &window->m_InkInfo)
             : nullptr;
  if (&ink != window_ink) return ClassifyCartridges(ink);
  // The window's own record: the problem page's classification, without its window.
  CCartProblemRpt page;
  return page.GetCartState();
}

int RunCartVerifySheet(int nMode, int nComboPreset, BOOL bChangeSheet) {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return 0;
  CCartVerificationSheet* sheet = MakeCartVerifySheet(nMode);
  if (nComboPreset) sheet->SetComboTimer(1, nComboPreset);
  CWnd*& held = bChangeSheet ? window->m_pCartChangeSheet : window->m_pCartVerifySheet;
  held = sheet;
  const int result = static_cast<int>(sheet->DoModal());
  // The host may have closed the assistant during the run.
  if (CQWAServices* still = g_pQWATabDlg) {
    CWnd*& slot = bChangeSheet ? still->m_pCartChangeSheet : still->m_pCartVerifySheet;
    if (slot == sheet) slot = nullptr;
  }
  delete sheet;
  return result;
}

}  // namespace

void FillCartChangeCreators(QWASubWindowCreators& creators) {
  creators.CartChangePathDetermination = &CartChangePathDetermination;
  creators.CartVerifySheet = [](int nMode) -> CWnd* { return MakeCartVerifySheet(nMode); };
  creators.CartState = &CartState;
  creators.RunCartVerifySheet = &RunCartVerifySheet;
}
