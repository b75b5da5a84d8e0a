// The alignment wizard: its page choice, its look and the print step its start pages share.
#include "assistant/maintenance/align_wizard_sheet.h"

#include "assistant/maintenance/align_scan_page.h"
#include "assistant/maintenance/align_start_page.h"
#include "assistant/maintenance/align_value_pages.h"
#include "assistant/maintenance/auto_align_pages.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/exports.h"
#include "utilities/ink_display.h"

namespace {

constexpr DWORD kMissingCart = 0x20;

bool IsPhotoCart(DWORD id) {
  return id == 0x70 || id == 0x71 || id == 0x72 || id == 0x7F;
}

bool Setting(const char* key) {
  return QWANumberSetting(key) == 1;
}

}  // namespace

void TraceInvalidInkStyle() {
  g_QWASpy.OutputData(CString("**********************************"));
  g_QWASpy.OutputData(CString("----Warning! Invalid InkStyle!----"));
  g_QWASpy.OutputData(CString("**********************************"));
}

BEGIN_MESSAGE_MAP(CAlignWizardSheet, CQWAWizardSheet)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CAlignWizardSheet::CAlignWizardSheet(CWnd* pParentWnd) : CQWAWizardSheet(pParentWnd) {
  AddPages();
}

CAlignWizardSheet::~CAlignWizardSheet() {
  // The pages go before the sheet's window and palette, which they no longer need.
  if (m_hWnd) DestroyWindow();
  delete m_pPage1;
  delete m_pPage2;
  delete m_pPage3;
  delete m_pCartPage;
  delete m_pPhotoPage;
  delete m_pSinglePage;
  delete m_pAutoPage1;
  delete m_pAutoPage2;
  delete m_pScanPage;
}

template <class Page>
Page* CAlignWizardSheet::Add(Page*& member) {
  member = new Page;
  AddPage(member);
  return member;
}

void CAlignWizardSheet::AddPages() {
  const bool scan_back = Setting("IDO_STANDALONE_SCANALIGNMENT");
  if (Setting("IDO_SUPPORT_AUTOALIGNMENT")) {
    Add(m_pAutoPage1);
    Add(m_pAutoPage2);
    if (scan_back) {
      Add(m_pScanPage);
    } else {
      Add(m_pCartPage);
      Add(m_pSinglePage);
    }
    Add(m_pPhotoPage);
    return;
  }
  const INKINFO* ink = g_pQWATabDlg ? &g_pQWATabDlg->m_InkInfo : nullptr;
  const DWORD ink_style = ink ? ink->InkStyle : 0;
  switch (ink_style) {
    case 1:
      Add(m_pPage1);
      Add(m_pPage2);
      Add(m_pPage3);
      break;
    case 3:
      Add(m_pPage1);
      if (scan_back)
        Add(m_pScanPage);
      else
        Add(m_pSinglePage);
      break;
    case 2:
    case 4:
      Add(m_pPage1);
      if (ink->iLogCartID1 == kMissingCart || ink->iLogCartID2 == kMissingCart) {
        if (scan_back)
          Add(m_pScanPage);
        else
          Add(m_pSinglePage);
      } else if (IsPhotoCart(ink->iLogCartID1) || IsPhotoCart(ink->iLogCartID2)) {
        Add(m_pPhotoPage);
      } else if (scan_back) {
        Add(m_pScanPage);
      } else {
        Add(m_pCartPage);
      }
      break;
    default:
      TraceInvalidInkStyle();
      break;
  }
}

void CAlignWizardSheet::DoDataExchange(CDataExchange* pDX) {
  CWizardSheet::DoDataExchange(pDX);
}

BOOL CAlignWizardSheet::OnInitDialog() {
  m_Palette.CreatePalette256(IDB_PALETTE);
  m_bSysMenu = FALSE;
  const BOOL result = CWizardSheet::OnInitDialog();
  CString title;
  switch (g_pQWATabDlg ? g_pQWATabDlg->m_InkInfo.InkStyle : 0) {
    case 1:
      title.LoadString(IDS_ALIGN_TITLE_INK1);
      break;
    case 2:
    case 4:
      title.LoadString(IDS_ALIGN_TITLE_TWO_CARTS);
      break;
    case 3:
      title.LoadString(IDS_ALIGN_TITLE_ONE_CART);
      break;
    default:
      TraceInvalidInkStyle();
      break;
  }
  SetWindowText(title);
  ModifyStyleEx(0, WS_EX_APPWINDOW);
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  m_bBringToFront = 1;
  return result;
}

BOOL CAlignWizardSheet::OnEraseBkgnd(CDC*) {
  if (m_bBringToFront) {
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    m_bBringToFront = 0;
  }
  return FALSE;
}

int CAlignWizardSheet::IsCartChangeUnconfirmed() {
  if (Setting("IDO_TRUST_CARTINFO_FROM_PRINTER")) return 0;
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return 0;
  CGUIInkDisplay display;
  display.SetInkInfo(&window->m_InkInfo, nullptr);
  const DWORD ink_style = window->m_InkInfo.InkStyle;
  bool refuse = false;
  if (ink_style == 2 || ink_style == 4)
    refuse = display.IsChangeBitSet(CGUIInkDisplay::CART_POSITION1) ||
             display.IsChangeBitSet(CGUIInkDisplay::CART_POSITION2);
  else if (ink_style == 3)
    refuse = display.IsChangeBitSet(CGUIInkDisplay::CART_POSITION1);
  if (!refuse) return 0;
  CString text, caption;
  text.LoadString(Setting("IDO_VARO_GUI_OPTION") ? IDS_ALIGN_CART_UNCONFIRMED_SELLER
                                                 : IDS_ALIGN_CART_UNCONFIRMED);
  caption.LoadString(IDS_ALIGN_CART_UNCONFIRMED_CAPTION);
  QvxMessageBox(m_hWnd, text, caption, MB_ICONEXCLAMATION);
  return 1;
}

int CAlignWizardSheet::PrintTheAlignment(int nFromAutoPage, int nAutoChosen) {
  // The host may close the assistant from any callback: the window is asked for afresh.
  if (!g_pQWATabDlg) return 0;
  const int session = g_pQWATabDlg->DoCallback(CBOpenSession, nullptr, 0, 0);
  if (!g_pQWATabDlg) return 0;
  g_pQWATabDlg->DoCallback(CBGetStatus, &g_pQWATabDlg->m_InfoStruct, 0, 0);
  if (!g_pQWATabDlg) return 0;
  if (session == 0) {
    g_pQWATabDlg->CheckPrinterState();
    return 0;
  }
  if (Setting("IDO_TRUST_CARTINFO_FROM_PRINTER") && g_pQWATabDlg->m_bPrinterJobActive) {
    g_pQWATabDlg->DoCallback(CBCancelJob, nullptr, 0, 0);
    if (!g_pQWATabDlg) return 0;
    g_pQWATabDlg->m_bJobCancelled = 1;
  }
  if (IsCartChangeUnconfirmed()) return 0;
  if (nFromAutoPage && (!g_pQWATabDlg || !g_pQWATabDlg->CheckPrinterState())) return 0;
  if (!g_pQWATabDlg) return 0;
  const int type = g_pQWATabDlg->PrintTheAlignment(nFromAutoPage, nAutoChosen);
  // The manual sheet holds one value page after its start page, whatever type was printed.
  if (m_pPage1 && type != 0) return 1;
  return type;
}

CWnd* OpenAlignWizard() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return nullptr;
  auto* sheet = new CAlignWizardSheet(nullptr);
  window->m_pAlignWizard = sheet;
  sheet->NoTabs();
  sheet->m_nWizardFlag = 0;
  if (!sheet->Create(nullptr, WS_VISIBLE)) {
    if (g_pQWATabDlg && g_pQWATabDlg->m_pAlignWizard == sheet)
      g_pQWATabDlg->m_pAlignWizard = nullptr;
    delete sheet;
    return nullptr;
  }
  sheet->ShowWindow(SW_SHOW);
  return sheet;
}

int RunAlignWizard() {
  auto* sheet = new CAlignWizardSheet(nullptr);
  sheet->NoTabs();
  const int result = static_cast<int>(sheet->DoModal());
  delete sheet;
  return result;
}

CAlignWizardSheet* AlignSheetOf(CWnd& page) {
  if (!page.m_hWnd) return nullptr;
  CWizardSheet* sheet =
      DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(page.m_hWnd)));
  // The sheet answers with the wizard sheet's run-time class: only the language tells it apart.
  return dynamic_cast<CAlignWizardSheet*>(sheet);
}
