// The wizard sheet: page moves by index, and the initialisation that removes the tab strip and
// the standard buttons in one of two layouts (a given page rectangle, or the system's size cut
// to the page's display area).
#include "utilities/wizard_sheet.h"

#include <utility>

#include "utilities/product.h"

IMPLEMENT_DYNAMIC(CWizardSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CWizardSheet, CPropertySheet)
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

namespace {
constexpr int kTabControlId = 0x3020;
constexpr int kApplyId = 0x3021;
}  // namespace

CWizardSheet::CWizardSheet(CWnd*) {}

CWizardSheet::CWizardSheet(CRect& rectPage, CWnd*) : m_rectPage(rectPage) {}

CWizardSheet::~CWizardSheet() = default;

int CWizardSheet::GetCurrentPage() {
  return GetActiveIndex();
}

int CWizardSheet::GetTotalPages() {
  return GetPageCount();
}

BOOL CWizardSheet::IsLastPage() {
  return GetActiveIndex() + 1 == GetPageCount();
}

int CWizardSheet::MoveForwardPage() {
  if (IsLastPage()) return kNoSuchPage;
  SetActivePage(GetActiveIndex() + 1);
  return kPageChanged;
}

int CWizardSheet::MoveBackPage() {
  if (GetActiveIndex() <= 0) return kNoSuchPage;
  SetActivePage(GetActiveIndex() - 1);
  return kPageChanged;
}

int CWizardSheet::ShowPageNumber(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return kNoSuchPage;
  SetActivePage(nPage);
  return kPageChanged;
}

void CWizardSheet::ExitWizard(int nResult) {
  EndDialog(nResult);
}

void CWizardSheet::SetWizardTitle(const char* pszTitle) {
  SetTitle(pszTitle, 0);
}

void CWizardSheet::SetWizardTitle(UINT nId) {
  m_strCaption.LoadString(nId);
}

HBRUSH CWizardSheet::CtlColor(CDC*, UINT) {
  CWnd* parent = GetParent();
  HWND owner = parent ? parent->m_hWnd : nullptr;
  HDC dc = ::GetDC(owner);
  const COLORREF colour = ::GetBkColor(dc);
  ::ReleaseDC(owner, dc);
  m_brBackground.DeleteObject();
  m_brBackground.CreateSolidBrush(colour);
  return static_cast<HBRUSH>(m_brBackground.m_hObject);
}

void CWizardSheet::RemoveButtons() {
  for (int id : {IDOK, IDCANCEL, kApplyId, IDHELP}) {
    if (HWND button = ::GetDlgItem(m_hWnd, id)) {
      ::ShowWindow(button, SW_HIDE);
      ::EnableWindow(button, FALSE);
    }
  }
}

void CWizardSheet::HideTabs(CWnd* tab) {
  if (!m_bNoTabs || !tab) return;
  tab->ShowWindow(SW_HIDE);
  tab->EnableWindow(FALSE);
}

void CWizardSheet::UnstackTabs() {
  if (m_bStacked) return;
  if (HWND tab = reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL)))
    CWnd::ModifyStyle(tab, TCS_MULTILINE, 0, 0);
}

BOOL CWizardSheet::OnInitDialog() {
  QvxProduct product;
  if (product.IsDriverLanguageRTL()) {
    ModifyStyleEx(0, WS_EX_RTLREADING);
    ModifyStyleEx(0, WS_EX_RIGHT);
  }
  if (m_bSysMenu)
    ModifyStyle(0, WS_SYSMENU);
  else
    ModifyStyle(WS_SYSMENU, 0);

  CWnd* tab = GetDlgItem(kTabControlId);
  CRect tab_rect(0, 0, 0, 0);
  if (tab) tab->GetWindowRect(&tab_rect);
  ScreenToClient(&tab_rect);
  if (GetExStyle() & WS_EX_LAYOUTRTL) std::swap(tab_rect.left, tab_rect.right);

  if (m_rectPage.right != 0) {
    const int limit = m_rectPage.right - m_rectPage.left - 4;
    if (tab_rect.right > limit) tab_rect.right = limit;
    if (tab) tab->MoveWindow(0, m_nDistanceFromTop, tab_rect.right - tab_rect.left, 32, TRUE);
    const BOOL result = CPropertySheet::OnInitDialog();
    HideTabs(tab);
    UnstackTabs();
    RemoveButtons();
    MoveWindow(m_rectPage.left - 4, m_rectPage.top - 22, m_rectPage.right - 32, m_rectPage.bottom,
               TRUE);
    return result;
  }

  HideTabs(tab);
  UnstackTabs();
  CRect window;
  GetWindowRect(&window);
  CRect ok(0, 0, 0, 0);
  if (HWND button = ::GetDlgItem(m_hWnd, IDOK)) ::GetWindowRect(button, &ok);
  SetWindowPos(nullptr, 0, 0, window.Width(), ok.top - window.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RemoveButtons();
  CRect display = tab_rect;
  CRect item(0, 0, 0, 0);
  if (tab) {
    tab->SendMessage(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    tab->SendMessage(TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
  }
  display.top += item.bottom - item.top;
  if (tab)
    tab->MoveWindow(tab_rect.left - display.left, tab_rect.top - display.top, tab_rect.Width(),
                    tab_rect.Height(), TRUE);
  CalcWindowRect(&display, 0);  // with the border (adjustBorder)
  SetWindowPos(nullptr, 0, 0, display.Width(), display.Height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return CPropertySheet::OnInitDialog();
}
