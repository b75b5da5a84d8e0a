// The tab pages' frame, and the pages that have only the frame so far.
#include "assistant/pages/tab_page.h"

#include <algorithm>

#include "assistant/pages/page_bitmap.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/resource_ids.h"
#include "utilities/mem_dc.h"

namespace {

constexpr int kModulePathSize = 256;

}  // namespace

IMPLEMENT_DYNAMIC(CQWATabPage, CQWAPage)

BEGIN_MESSAGE_MAP(CQWATabPage, CQWAPage)
ON_WM_ERASEBKGND()
ON_WM_HELPINFO()
ON_WM_SYSCOLORCHANGE()
ON_WM_DRAWITEM()
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CQWATabPage::CQWATabPage(UINT nIDTemplate, NavigationIds nav, std::array<int, 4> tank_ids)
    : CQWAPage(nIDTemplate), m_Nav(nav), m_TankIds(tank_ids) {
  m_nKeyRules = CQWAFrame::kSwallowPageKeys | CQWAFrame::kReturnAsSpace;
}

CQWATabPage::~CQWATabPage() = default;

CQWATabDlg* CQWATabPage::Window() {
  return dynamic_cast<CQWATabDlg*>(g_pQWATabDlg);
}

bool CQWATabPage::SellerLayout() {
  return g_QWAProduct.CompareSetting("IDO_VARO_GUI_OPTION", DWORD{1}) != 0;
}

void CQWATabPage::Bind(CDataExchange* pDX, int nId, CWnd& control) {
  if (nId == 0 || control.m_hWnd || !::GetDlgItem(m_hWnd, nId)) return;
  DDX_Control(pDX, nId, control);
}

void CQWATabPage::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  for (size_t i = 0; i < m_Tanks.size(); ++i) Bind(pDX, m_TankIds[i], m_Tanks[i]);
  Bind(pDX, m_Nav.close, m_CloseButton);
  Bind(pDX, m_Nav.help, m_HelpButton);
  Bind(pDX, m_Nav.apply, m_ApplyButton);
  Bind(pDX, m_Nav.restore, m_RestoreButton);
}

BOOL CQWATabPage::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  // The assistant's folder: its module's whole name less the name itself.
  const CString own_name = QWAStringSetting("IDO_QWA_DLL");
  char path[kModulePathSize + 1] = {};
  HMODULE module = ::GetModuleHandleA(own_name);
  const DWORD length = module ? ::GetModuleFileNameA(module, path, kModulePathSize) : 0;
  const CString full(path, static_cast<int>(std::min<DWORD>(length, kModulePathSize)));
  m_strModuleFolder = full.Left(std::max(0, full.GetLength() - own_name.GetLength()));
  if (CQWATabDlg* window = Window()) {
    m_InkDisplay.SetInkInfo(window->m_InfoStruct.lpInk, nullptr);
    m_InkDisplay.InitializeInkTanks(&m_Tanks[0], CGUIInkTank::BMP_SET1, &m_Tanks[1],
                                    CGUIInkTank::BMP_SET1, &m_Tanks[2], CGUIInkTank::BMP_SET1,
                                    &m_Tanks[3], CGUIInkTank::BMP_SET1);
  }
  return TRUE;
}

BOOL CQWATabPage::PreTranslateMessage(MSG* pMsg) {
  if (CQWAFrame::FilterKeys(pMsg, m_nKeyRules)) return TRUE;
  return CPropertyPage::PreTranslateMessage(pMsg);
}

void CQWATabPage::InitNavigationButtons() {
  if (!DrawsNavigation()) return;
  CGUIButton* buttons[] = {&m_CloseButton, &m_HelpButton, &m_ApplyButton, &m_RestoreButton};
  for (CGUIButton* button : buttons)
    if (button->m_hWnd)
      button->Initialize(IDB_PAGE_BUTTON, IDB_PAGE_BUTTON_HOVER, qwa_frame::kKeyColour, 0);
  auto text = [](CGUIButton& button, UINT id) {
    if (!button.m_hWnd) return;
    CString value;
    value.LoadString(id);
    button.SetWindowText(value);
  };
  auto overlap = [](CGUIButton& button) {
    if (button.m_hWnd) button.SetOverlap(1);
  };
  auto hide = [](CGUIButton& button) {
    if (button.m_hWnd) button.ShowWindow(SW_HIDE);
  };
  if (SellerLayout()) {
    text(m_HelpButton, IDS_SELLER_HELP);
    text(m_ApplyButton, IDS_SELLER_APPLY);
    text(m_RestoreButton, IDS_SELLER_RESTORE);
    overlap(m_HelpButton);
    overlap(m_ApplyButton);
    overlap(m_RestoreButton);
    hide(m_CloseButton);
  } else {
    hide(m_ApplyButton);
    hide(m_RestoreButton);
    overlap(m_HelpButton);
    overlap(m_CloseButton);
  }
}

void CQWATabPage::DrawNavigationButtons(CDC* pDC) {
  if (!DrawsNavigation()) return;
  auto show_and_draw = [pDC](CGUIButton& button) {
    if (!button.m_hWnd) return;
    button.ShowWindow(SW_SHOW);
    button.DrawButton(pDC);
  };
  auto hide = [](CGUIButton& button) {
    if (button.m_hWnd) button.ShowWindow(SW_HIDE);
  };
  const CQWATabDlg* window = Window();
  if (SellerLayout() || (window && window->m_bBidiChanged)) {
    show_and_draw(m_ApplyButton);
    show_and_draw(m_RestoreButton);
    hide(m_CloseButton);
  } else {
    hide(m_ApplyButton);
    hide(m_RestoreButton);
    show_and_draw(m_CloseButton);
  }
  if (m_HelpButton.m_hWnd) m_HelpButton.DrawButton(pDC);
}

void CQWATabPage::DrawPage(CDC* pDC) {
  m_InkDisplay.DrawTanks(pDC);
}

BOOL CQWATabPage::OnEraseBkgnd(CDC* pDC) {
  if (!pDC) return FALSE;
  CRect client;
  GetClientRect(client);
  CMemDC memory(pDC, client);
  m_Frame.SelectPalette(&memory);
  memory.FillRect(client, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))));
  DrawPage(&memory);
  DrawNavigationButtons(&memory);
  return FALSE;
}

void CQWATabPage::InitControls() {
  if (!m_hWnd) return;
  CDC* dc = GetDC();
  if (!dc) return;
  CRect client;
  GetClientRect(client);
  {
    CPageBitmap picture;
    picture.Create(dc, client.Width(), client.Height());
    CMemDC memory(dc, client);
    CBitmap* previous = picture.m_hObject ? picture.SelectInto(&memory) : nullptr;
    m_Frame.SelectPalette(&memory);
    CRect area;
    GetWindowRect(area);
    ScreenToClient(area);
    memory.FillSolidRect(area, RGB(255, 255, 255));
    InitPageControls();
    InitNavigationButtons();
    DrawPage(&memory);
    DrawNavigationButtons(&memory);
    if (previous) memory.SelectObject(previous);
  }
  ReleaseDC(dc);
  // The page and its controls paint themselves over the one drawing at their next repaint.
  Invalidate(TRUE);
  m_bControlsInitialized = true;
}

HBRUSH CQWATabPage::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
  // The places of the pictures, tanks, buttons and links are the background pass's to draw.
  CWnd* control = pWnd && pWnd->m_hWnd ? CWnd::FromHandlePermanent(pWnd->m_hWnd) : nullptr;
  if (dynamic_cast<CTransStaticBmp*>(control) || dynamic_cast<CGUIButton*>(control))
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
}

BOOL CQWATabPage::OnHelpInfo(HELPINFO* pHelpInfo) {
  if (CQWATabDlg* window = Window()) window->ShowTabHelp();
  return CPropertyPage::OnHelpInfo(pHelpInfo);
}

void CQWATabPage::OnSysColorChange() {
  CDC* dc = GetDC();
  if (!dc) return;
  if (m_Frame.Palette().GetPalette()->m_hObject) {
    dc->SelectPalette(m_Frame.Palette().GetPalette(), FALSE);
    dc->RealizePalette();
  }
  ReleaseDC(dc);
}

void CQWATabPage::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (!lpDrawItemStruct || nIDCtl == 0) return;
  CGUIButton* buttons[] = {&m_CloseButton, &m_HelpButton, &m_ApplyButton, &m_RestoreButton};
  for (CGUIButton* button : buttons)
    if (button->m_hWnd && button->GetDlgCtrlID() == nIDCtl) button->DrawItem(lpDrawItemStruct);
}

BOOL CQWATabPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (code == BN_CLICKED && id != 0 && DrawsNavigation()) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CQWATabDlg* window = Window();
    if (window &&
        (id == m_Nav.close || id == m_Nav.help || id == m_Nav.apply || id == m_Nav.restore)) {
      const bool seller = SellerLayout();
      if (id == m_Nav.close) {
        window->CloseAssistant();
      } else if (id == m_Nav.help) {
        if (seller)
          m_InkDisplay.LaunchReorderInkApp();
        else
          window->ShowTabHelp();
      } else if (id == m_Nav.apply) {
        if (seller)
          window->CloseAssistant();
        else
          window->ApplyCommSettingsAndClose();
      } else if (seller) {
        window->ShowTabHelp();
      } else {
        window->RestoreCommSettingsAndClose();
      }
      return TRUE;
    }
  }
  return CQWAPage::OnCommand(wParam, lParam);
}
