// The cartridge verification wizard: its pages by mode, its look, the drop-down timer and the
// status test of trusted cartridge reports.
#include "assistant/maintenance/cart_verification_sheet.h"

#include "assistant/maintenance/align_wizard_sheet.h"
#include "assistant/maintenance/cart_information_page.h"
#include "assistant/maintenance/cart_problem_rpt.h"
#include "assistant/maintenance/cart_statement_pages.h"
#include "assistant/maintenance/cart_steps_pages.h"
#include "assistant/maintenance/pageless_sheets.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

namespace {

constexpr UINT_PTR kComboTimer = 1;
constexpr UINT kComboDelay = 750;

void Trace(const char* text) {
  g_QWASpy.OutputData(CString(text));
}

bool Setting(const char* key, DWORD value) {
  // CompareSetting's non-zero result means the setting holds this value, so callers can ask for
  // any value, as with IDO_INKSTYLE and 3.
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

bool Trusted() {
  return Setting("IDO_TRUST_CARTINFO_FROM_PRINTER", 1);
}

INKINFO* WindowInk() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return nullptr;
  // The ink record that lpInk points to wins, and the window's own m_InkInfo stands in when the
  // pointer is null. The result is null only when there is no host window.
  return window->m_InfoStruct.lpInk ? window->m_InfoStruct.lpInk : &window->m_InkInfo;
}

bool AlignmentAsked() {
  const INKINFO* ink = WindowInk();
  // One cartridge asking is enough. Without a host window there is no ink record, and the answer
  // is false.
  return ink && (ink->iCart1AlignRequired || ink->iCart2AlignRequired);
}

void RefreshStatus() {
  // The host pointer is read afresh on each call and the refresh is skipped when it is null, so
  // this can also run while no host window exists.
  if (CQWAServices* window = g_pQWATabDlg)
    window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
}

void Callback(int nCode, void* pData) {
  if (CQWAServices* window = g_pQWATabDlg) window->DoCallback(nCode, pData, 0, 0);
}

}  // namespace

BEGIN_MESSAGE_MAP(CCartVerificationSheet, CWizardSheet)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CCartVerificationSheet::CCartVerificationSheet(int nMode, CWnd* pParentWnd)
    : CWizardSheet(pParentWnd), m_iSheetStyle(nMode) {
  Trace("CCartVerificationSheet::CCartVerificationSheet()");
  Trace("m_iSheetStyle");
  g_QWASpy.OutputData(nMode);
  // The status is refreshed before the switch, because the pre-test and AlignmentAsked below
  // decide from it whether the wizard gets any pages.
  RefreshStatus();
  CQWAServices* window = g_pQWATabDlg;
  // Passing false for no_align_after leaves m_bNoAlignAfterVerify as it was and does not clear it.
  // TestCartStatus reads that flag later to decide whether the alignment wizard may run.
  const auto set_flags = [window](int prompt_alignment, bool no_align_after) {
    if (!window) return;
    window->m_bPromptAlignment = prompt_alignment;
    if (no_align_after) window->m_bNoAlignAfterVerify = 1;
  };
  // The order of the Add calls fixes the page indexes. OnInitDialog and TestCartStatus show index
  // 1, which is the problem page when a steps page was added first.
  switch (nMode) {
    case kInstall:
      set_flags(1, false);
      AddStepsPage();
      if (Trusted())
        AddProblemPage(1);
      else
        AddStatementPage(false);
      break;
    case kVerify:
      set_flags(1, false);
      if (Trusted()) {
        // Usable cartridges that no alignment waits for need no wizard at all.
        CCartProblemRpt pretest;
        // Returning here leaves the sheet with no pages, and DoModal turns that into an immediate
        // 0. With state 0 but an alignment asked, the pages are still added, and TestCartStatus
        // starts the alignment.
        if (pretest.GetCartState() == 0 && !AlignmentAsked()) return;
        AddStepsPage();
        AddProblemPage(2);
      } else {
        AddStatementPage(false);
      }
      break;
    case kVerifyAfterInstall:
      set_flags(0, true);
      if (Trusted()) {
        AddStepsPage();
        AddProblemPage(3);
      } else {
        AddStatementPage(false);
      }
      break;
    case kColorSort:
      set_flags(0, true);
      Add(m_pColorSortPage, new CColorSortVerifcaionPage2);
      break;
    case kInstallColorSort:
      AddStepsPage();
      set_flags(0, true);
      Add(m_pColorSortPage, new CColorSortVerifcaionPage2);
      break;
    default:
      set_flags(0, false);
      if (Trusted())
        AddProblemPage(5);
      else if (Setting("IDO_SPECIFY_CARTRIGE_INFO", 1))
        Add(m_pCartInfo, new CCartInformation);
      else
        AddStatementPage(true);
      break;
  }
  m_bComboTimer = 0;
  m_bInitDone = 0;
}

// The window is destroyed while the page objects still exist, since their windows are its
// children. Deleting a null pointer does nothing, so pages that the mode did not create can stay
// null.
CCartVerificationSheet::~CCartVerificationSheet() {
  // The pages go before the sheet's window and palette, which they no longer need.
  if (m_hWnd) DestroyWindow();
  delete m_pPage1;
  delete m_pPage1AIO;
  delete m_pPage2;
  delete m_pCartInfo;
  delete m_pSingleCartPage;
  delete m_pColorSortPage;
  delete m_pProblemRpt;
}

template <class Page>
Page* CCartVerificationSheet::Add(Page*& member, Page* page) {
  // The member keeps the pointer for the destructor, which is what frees the page. Each member
  // holds one page, so a second Add to the same member would lose the first.
  member = page;
  AddPage(page);
  return page;
}

void CCartVerificationSheet::AddStepsPage() {
  // Either setting selects the AIO steps page. One of the two pages is added in any case, so this
  // method always takes up exactly one index.
  if (Setting("IDO_CARTRIDGE_INSTALLATION_AIO", 1) ||
      Setting("IDO_CARTRIDGE_INSTALLATION_6STEPS", 1))
    Add(m_pPage1AIO, new CCartVerificationPage1AIO);
  else
    Add(m_pPage1, new CCartVerificationPage1);
}

void CCartVerificationSheet::AddStatementPage(bool bFromSecondChoice) {
  // A true bFromSecondChoice skips the cartridge information page, leaving the choice to the ink
  // style: 3 gives the single-cartridge page, any other value the two-cartridge one.
  if (!bFromSecondChoice && Setting("IDO_SPECIFY_CARTRIDGE_INFO", 1)) {
    Add(m_pCartInfo, new CCartInformation);
    // Only kInstall puts a steps page in front of this one, so only there does a back button have
    // a page to return to.
    m_pCartInfo->m_bShowBackButton = m_iSheetStyle == kInstall ? 1 : 0;
  } else if (Setting("IDO_INKSTYLE", 3)) {
    Add(m_pSingleCartPage, new CSingleCartVerifcaionPage2);
  } else {
    Add(m_pPage2, new CCartVerificationPage2);
  }
}

void CCartVerificationSheet::AddProblemPage(int nStyle) {
  Add(m_pProblemRpt, new CCartProblemRpt(nStyle));
}

// Callers must expect 0 without a window ever appearing, as happens when the constructor's
// pre-test finds nothing to do.
INT_PTR CCartVerificationSheet::DoModal() {
  // Nothing to show: the run ends before any window is made.
  if (GetPageCount() == 0) return 0;
  return CWizardSheet::DoModal();
}

void CCartVerificationSheet::DoDataExchange(CDataExchange* pDX) {
  CWizardSheet::DoDataExchange(pDX);
}

BOOL CCartVerificationSheet::OnInitDialog() {
  m_Palette.CreatePalette256(IDB_PALETTE);
  m_bSysMenu = FALSE;
  const BOOL result = CWizardSheet::OnInitDialog();
  const bool trusted = Trusted();
  // An installation starts with the steps at index 0. The other modes go to index 1, which is the
  // problem report in kVerify and kVerifyAfterInstall.
  if (trusted) ShowPageNumber(m_iSheetStyle == kInstall ? 0 : 1);
  if (m_iSheetStyle == kVerify) {
    SetWindowText(g_strPrinterTitle);
  } else {
    CString title;
    title.LoadString(Setting("IDO_INKSTYLE", 3) ? IDS_VERIFY_TITLE_ONE_CART : IDS_VERIFY_TITLE);
    SetWindowText(title);
  }
  m_bInitDone = 1;
  // SetTimer needs a window handle, so a drop-down requested between construction and this point
  // waits in m_bComboTimer until now.
  if (m_bComboTimer == 1) SetTimer(kComboTimer, kComboDelay, nullptr);
  Trace("CCartVerificationSheet::OnInitDialog()");
  g_QWASpy.OutputData(g_pQWATabDlg ? g_pQWATabDlg->m_bPrinterJobActive : 0);
  g_QWASpy.OutputData(trusted ? 1 : 0);
  // kInstall is left out because its user still has the steps to go through. In the other modes
  // the test can finish the whole job before the user sees a page.
  if (m_iSheetStyle != kInstall && trusted) {
    TestCartStatus();
    // The test may have ended the wizard already.
    if (!m_hWnd || !::IsWindow(m_hWnd)) return result;
  }
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  // The sheet is topmost only until its first background erase, where OnEraseBkgnd sees this flag
  // and takes the state back.
  m_bToFrontPending = 1;
  return result;
}

BOOL CCartVerificationSheet::OnEraseBkgnd(CDC*) {
  if (m_bToFrontPending) {
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    m_bToFrontPending = 0;
  }
  // FALSE tells Windows that the background was not erased.
  return FALSE;
}

HBRUSH CCartVerificationSheet::OnCtlColor(CDC*, CWnd*, UINT) {
  // A stock brush belongs to the system, so it is neither kept in a member nor deleted.
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

void CCartVerificationSheet::OnPaletteChanged(CWnd* pFocusWnd) {
  // A palette change that this window caused itself is ignored, as repainting for it could set off
  // the next change.
  if (pFocusWnd && pFocusWnd->m_hWnd == m_hWnd) return;
  Invalidate(TRUE);
}

BOOL CCartVerificationSheet::OnQueryNewPalette() {
  Invalidate(TRUE);
  return TRUE;
}

void CCartVerificationSheet::OnTimer(UINT_PTR) {
  // A Windows timer repeats until it is killed, so this makes the drop-down a single event.
  KillTimer(kComboTimer);
  // Without the verification page (trusted reports, the other statement pages) there is no
  // list to open.
  if (!m_pPage2) return;
  // Presets 6 to 9 become 10 to 13 for DropDownCombo, so 7 opens 11. Any other preset opens
  // nothing.
  if (m_iComboPreset >= 6 && m_iComboPreset <= 9) m_pPage2->DropDownCombo(m_iComboPreset + 4);
}

// Classifies the cartridges and either leaves the wizard open on the problem page or carries out
// the closing work and ends it. After a state of 0 the window may be gone on return, so the caller
// has to check the handle before using it.
void CCartVerificationSheet::TestCartStatus() {
  Trace("CCartVerificationSheet::TestCartStatus()");
  RefreshStatus();
  int state = 0;
  if (m_pProblemRpt) {
    state = m_pProblemRpt->GetCartState();
  } else {
    // Sheets without a problem page classify as the pre-test does.
    CCartProblemRpt classifier;
    state = classifier.GetCartState();
  }
  if (state != 0) {
    Trace("CCartVerificationSheet::TestCartStatus()-->6");
    ShowPageNumber(1);
    return;
  }
  CQWAServices* window = g_pQWATabDlg;
  const bool sessions = Setting("IDO_PRINTER_CART_INSTALL_ONLY", 0);
  // A waiting alignment runs only if m_bNoAlignAfterVerify is not 1. After kVerifyAfterInstall,
  // which sets the flag, the same request only has its change count reset.
  if (AlignmentAsked() && !(window && window->m_bNoAlignAfterVerify == 1)) {
    Callback(CBResetChangeCount, WindowInk());
    Trace("CCartVerificationSheet::TestCartStatus() Do Align.)");
    if (sessions) Callback(CBOpenSession, nullptr);
    RunAlignWizard();
  } else {
    Trace("CCartVerificationSheet::TestCartStatus()-->1");
    Callback(CBResetChangeCount, WindowInk());
  }
  // The host pointer is read again, because the callbacks and the alignment wizard have run since
  // it was copied.
  if (g_pQWATabDlg && g_pQWATabDlg->m_bJobCancelled) CJobCancelledDlg::ShowNotice();
  if (sessions) Callback(CBCloseSession, nullptr);
  // This comes last because it may destroy the window.
  EndWizard();
}

// Closes the sheet in one of two ways, chosen by m_nWizardFlag: EndDialog after removing the
// pages, or DestroyWindow followed by shutting down the host. During a colour sort the host is not
// shut down.
void CCartVerificationSheet::EndWizard() {
  CQWAServices* window = g_pQWATabDlg;
  const bool color_sort =
      window && (window->m_bColorSortColorCart || window->m_bColorSortBlackCart);
  if (m_nWizardFlag) {
    Trace(color_sort ? "CCartVerificationSheet::TestCartStatus()-->2"
                     : "CCartVerificationSheet::TestCartStatus()-->4");
    // Only the pages the sheet holds are removed.
    if (GetPageCount() > 1) RemovePage(1);
    // Index 1 goes before index 0, since removing page 0 first would move the other page down to
    // 0. With a single page only this line acts.
    if (GetPageCount() > 0) RemovePage(0);
    EndDialog(0);
    return;
  }
  Trace(color_sort ? "CCartVerificationSheet::TestCartStatus()-->3"
                   : "CCartVerificationSheet::TestCartStatus()-->5");
  DestroyWindow();
  // color_sort was worked out before DestroyWindow, while the host pointer is tested again after
  // it, as destroying the sheet runs further message handlers.
  if (!color_sort && g_pQWATabDlg) g_pQWATabDlg->ShutDown(kCallerCartVerify);
}

// The sheet comes from the heap and belongs to the caller. It may hold no pages, so the caller
// cannot assume that DoModal will show anything.
CCartVerificationSheet* MakeCartVerifySheet(int nMode) {
  auto* sheet = new CCartVerificationSheet(nMode, nullptr);
  sheet->NoTabs();
  sheet->SetInitDone(0);
  return sheet;
}
