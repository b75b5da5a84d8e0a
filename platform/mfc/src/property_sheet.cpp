// Property pages and sheets over PropertySheetA: pages join through their PROPSHEETPAGE's
// lParam, the sheet runs modeless inside the class library's own modal loop, and a child
// sheet gets its template restyled before creation.
#include "afxdlgs.h"
#include "platform/internal/class_library_support.h"
#include "wnd_internal.h"

// Runs property sheets and connects their windows to page and sheet objects. BuildHeader turns the
// page list into records, PropertySheetA creates the window from them, and AttachAtCreation and
// AttachSheet bind that window to the sheet object. A page is bound in its dialog procedure when
// WM_INITDIALOG arrives, and from then on OnNotify turns the sheet's notifications into virtual
// calls. Create returns once the window is there, while DoModal disables the parent, runs a loop
// until ContinueModal says no, and destroys the window.
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// The page's dialog procedure: WM_INITDIALOG carries the page's record, whose lParam is the
// page object.
INT_PTR CALLBACK AfxPropPageDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A window that already has a permanent object is left alone, so a page is bound only once.
  if (message != WM_INITDIALOG || CWnd::FromHandlePermanent(hWnd)) return FALSE;
  auto* psp = reinterpret_cast<PROPSHEETPAGEA*>(lParam);
  auto* page = psp ? reinterpret_cast<CPropertyPage*>(psp->lParam) : nullptr;
  if (!page) return FALSE;
  afx::AttachAndSubclass(page, hWnd);
  page->PreSubclassWindow();
  // WM_INITDIALOG was already on its way when the window was subclassed, so it is passed to the
  // page by hand; later messages arrive through the subclass.
  return AfxCallWndProc(page, hWnd, message, wParam, lParam);
}

// The style a sheet being created wants for its own template.
thread_local DWORD t_sheetStyle = 0;
// The creation callback is given no sheet object, so Create leaves the styles in these variables
// just before PropertySheetA. Being per thread, they do not disturb a sheet created on another
// thread.
thread_local DWORD t_sheetExStyle = 0;

int CALLBACK AfxPropSheetCallback(HWND, UINT message, LPARAM lParam) {
  // A style of 0 means the template stays as it is, which is how DoModal gets an ordinary sheet.
  if (message != PSCB_PRECREATE || !lParam || !t_sheetStyle) return 0;
  auto* words = reinterpret_cast<WORD*>(lParam);
  DWORD* style;
  DWORD* ex_style;
  // In the extended template the extended style lies at byte 8 and the style at byte 12; in the
  // plain one the style comes first, at byte 0, and the extended style at byte 4.
  if (words[1] == 0xFFFF) {  // DLGTEMPLATEEX: version, signature, help id, ex style, style
    ex_style = reinterpret_cast<DWORD*>(words + 4);
    style = reinterpret_cast<DWORD*>(words + 6);
  } else {
    style = reinterpret_cast<DWORD*>(words);
    ex_style = reinterpret_cast<DWORD*>(words + 2);
  }
  // DS_SETFONT must survive because it tells whether font data follows in the template; dropping
  // it would make the rest be read wrongly. Frame bits such as the caption come only from the
  // wanted style.
  DWORD keep = *style & (DS_SETFONT | DS_3DLOOK | WS_CLIPCHILDREN | DS_CONTEXTHELP);
  // A child sheet has no caption to hold a help button. It gets DS_CONTROL and WS_EX_CONTROLPARENT
  // below, so that the Tab key can move into its controls from the dialog around it.
  if (t_sheetStyle & WS_CHILD) keep &= ~DS_CONTEXTHELP;
  *style = keep | t_sheetStyle | ((t_sheetStyle & WS_CHILD) ? DS_CONTROL : 0);
  *ex_style |= t_sheetExStyle | ((t_sheetStyle & WS_CHILD) ? WS_EX_CONTROLPARENT : 0);
  return 0;
}

void FillPageRecord(CPropertyPage* page, PROPSHEETPAGEA* psp) {
  *psp = page->m_psp;
  psp->dwSize = sizeof(PROPSHEETPAGEA);
  // The template may live in an extension module, so the module is searched for by the template's
  // name.
  psp->hInstance = AfxFindResourceHandle(psp->pszTemplate, RT_DIALOG);
  psp->pfnDlgProc = &AfxPropPageDlgProc;
  // This is how AfxPropPageDlgProc gets from a new window to its page object, which must therefore
  // live as long as the window can be created.
  psp->lParam = reinterpret_cast<LPARAM>(page);
  if (!page->m_strCaption.IsEmpty()) {
    psp->dwFlags |= PSP_USETITLE;
    // Points into the page's own string, so the caption must not change between this and the
    // record's use.
    psp->pszTitle = page->m_strCaption;
  }
}

}  // namespace

// ---- Pages
// -----------------------------------------------------------------------------------------

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(MAKEINTRESOURCEA(nIDTemplate), nIDCaption) {
  m_nIDHelp = nIDTemplate;
}

CPropertyPage::CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption) {
  m_lpszTemplateName = lpszTemplateName;
  m_psp.dwSize = sizeof(m_psp);
  m_psp.dwFlags = PSP_DEFAULT;
  m_psp.pszTemplate = lpszTemplateName;
  // Without a caption id the string stays empty, and FillPageRecord then leaves the title to the
  // template.
  if (nIDCaption) m_strCaption.LoadString(nIDCaption);
}

BOOL CPropertyPage::OnSetActive() {
  // The first activation after creation skips the refresh, and BuildHeader sets the flag again for
  // every run. Later activations copy the members into the controls, showing what other pages may
  // have changed.
  if (m_bFirstSetActive)
    m_bFirstSetActive = FALSE;
  else
    UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
  // A failed validation returns FALSE, which OnNotify turns into the nonzero answer that keeps the
  // page active.
  return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() {
  OnCancel();
}

void CPropertyPage::SetModified(BOOL bChanged) {
  HWND sheet = ::GetParent(m_hWnd);
  ::SendMessageA(sheet, bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd),
                 0);
}

CPropertySheet* CPropertyPage::GetSheet() const {
  return DYNAMIC_DOWNCAST(CPropertySheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  LRESULT result = 0;
  // The handlers' answers have different senses. TRUE from OnKillActive, OnQueryCancel or
  // OnWizardFinish means go on and becomes 0, while FALSE from OnSetActive becomes -1, which
  // refuses the activation.
  switch (header->code) {
    case PSN_SETACTIVE:
      result = OnSetActive() ? 0 : -1;
      break;
    case PSN_KILLACTIVE:
      result = !OnKillActive();
      break;
    case PSN_APPLY:
      result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
      break;
    case PSN_RESET:
      OnReset();
      break;
    case PSN_QUERYCANCEL:
      result = !OnQueryCancel();
      break;
    case PSN_WIZNEXT:
      // Passed on unchanged: 0 moves to the next page, -1 stays, and another value names the page
      // to go to.
      result = OnWizardNext();
      break;
    case PSN_WIZBACK:
      result = OnWizardBack();
      break;
    case PSN_WIZFINISH:
      result = !OnWizardFinish();
      break;
    default:
      return CDialog::OnNotify(wParam, lParam, pResult);
  }
  // The sheet reads a page's answer where a dialog procedure leaves it.
  ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
  if (pResult) *pResult = result;
  return TRUE;
}

// ---- Sheets
// ----------------------------------------------------------------------------------------

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage) {
  CommonConstruct(pParentWnd, iSelectPage);
  m_strCaption.LoadString(nIDCaption);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) {
  CommonConstruct(pParentWnd, iSelectPage);
  m_strCaption = pszCaption;
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage) {
  m_psh.dwSize = sizeof(m_psh);
  m_psh.dwFlags = PSH_PROPSHEETPAGE;
  m_psh.nStartPage = iSelectPage;
  m_pParentWnd = pParentWnd;
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  m_pages.push_back(pPage);
  // Before creation the list is enough, since BuildHeader reads it later. With a window open the
  // page must also be handed to the control; the record can be a local because
  // CreatePropertySheetPage copies it.
  if (m_hWnd) {
    PROPSHEETPAGEA psp;
    FillPageRecord(pPage, &psp);
    HPROPSHEETPAGE handle = ::CreatePropertySheetPageA(&psp);
    SendMessage(PSM_ADDPAGE, 0, reinterpret_cast<LPARAM>(handle));
  }
}

void CPropertySheet::RemovePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return;
  // The control is told while the index still matches in both lists. An unknown page arrives here
  // as -1 from GetPageIndex and was rejected above.
  if (m_hWnd) SendMessage(PSM_REMOVEPAGE, static_cast<WPARAM>(nPage), 0);
  m_pages.erase(m_pages.begin() + nPage);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
  RemovePage(GetPageIndex(pPage));
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
  for (size_t i = 0; i < m_pages.size(); ++i)
    if (m_pages[i] == pPage) return static_cast<int>(i);
  return -1;
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage] : nullptr;
}

int CPropertySheet::GetActiveIndex() const {
  if (!m_hWnd) return static_cast<int>(m_psh.nStartPage);
  HWND page = reinterpret_cast<HWND>(SendMessage(PSM_GETCURRENTPAGEHWND));
  // With no current page the answer is -1, which GetPage turns into null for GetActivePage.
  if (!page) return -1;
  return static_cast<int>(SendMessage(PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page)));
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  return GetPage(GetActiveIndex());
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
  if (!m_hWnd) {
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0));
}

void CPropertySheet::SetTitle(LPCSTR lpszText, UINT nStyle) {
  m_strCaption = lpszText;
  if (m_hWnd) {
    SendMessage(PSM_SETTITLEA, nStyle, reinterpret_cast<LPARAM>(lpszText));
  } else {
    // Before creation only the flag has to be remembered; BuildHeader takes the text from
    // m_strCaption.
    m_psh.dwFlags = (m_psh.dwFlags & ~PSH_PROPTITLE) | (nStyle & PSH_PROPTITLE);
  }
}

CTabCtrl* CPropertySheet::GetTabControl() const {
  HWND tab = reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL));
  if (!tab) return nullptr;
  if (CWnd* permanent = CWnd::FromHandlePermanent(tab))
    return DYNAMIC_DOWNCAST(CTabCtrl, permanent);
  // A temporary object of the control's own class, so that its members apply.
  auto& map = afx::WindowState().windows;
  CWnd* temp = map.LookupTemporary(tab);
  if (temp && temp->IsKindOf(RUNTIME_CLASS(CTabCtrl))) return static_cast<CTabCtrl*>(temp);
  if (temp) {
    // A plain temporary made earlier for this tab window is replaced. Its handle is cleared before
    // the delete so that the tab window itself is not affected, but pointers to the old object
    // become invalid.
    map.RemoveTemporary(tab);
    temp->m_hWnd = nullptr;
    delete temp;
  }
  auto* control = new CTabCtrl;
  control->m_hWnd = tab;
  control->m_bTemporary = TRUE;
  map.SetTemporary(tab, control);
  return control;
}

void CPropertySheet::BuildHeader(BOOL bModeless) {
  // Sized once before the records are filled: the header points straight into this array, so it
  // must not be resized before PropertySheetA has read it.
  m_pageRecords.resize(m_pages.size());
  for (size_t i = 0; i < m_pages.size(); ++i) {
    m_pages[i]->m_bFirstSetActive = TRUE;
    FillPageRecord(m_pages[i], &m_pageRecords[i]);
  }
  // Modal sheets too are made modeless: the class library runs their loop itself.
  (void)bModeless;
  // PSH_MODELESS makes PropertySheetA return the window handle at once instead of running its own
  // loop.
  m_psh.dwFlags |= PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_USECALLBACK;
  m_psh.ppsp = m_pageRecords.empty() ? nullptr : m_pageRecords.data();
  m_psh.nPages = static_cast<UINT>(m_pageRecords.size());
  m_psh.pszCaption = m_strCaption;
  m_psh.hInstance = AfxGetResourceHandle();
  m_psh.pfnCallback = &AfxPropSheetCallback;
}

void CPropertySheet::AttachAtCreation() {
  platform::class_library::SetSheetAttach(
      [](HWND sheet, void* context) {
        auto* self = static_cast<CPropertySheet*>(context);
        // Once this object has its window, a further sheet offered to it is declined.
        if (self->m_hWnd) return false;
        afx::AttachAndSubclass(self, sheet);
        return true;
      },
      this);
}

BOOL CPropertySheet::OnInitDialog() {
  return static_cast<BOOL>(Default());
}

BOOL CPropertySheet::AttachSheet(HWND hwnd) {
  // Whatever the creation did not hand over is forgotten, so no later sheet joins this object.
  platform::class_library::SetSheetAttach(nullptr, nullptr);
  if (!hwnd || hwnd == reinterpret_cast<HWND>(-1)) return FALSE;
  // Covers a window that was not attached during its creation; one that was is not subclassed
  // twice.
  if (m_hWnd != hwnd) afx::AttachAndSubclass(this, hwnd);
  // Unless stacked tabs are wanted, the tabs are put in a single row that scrolls.
  if (!m_bStacked) {
    if (HWND tab = reinterpret_cast<HWND>(SendMessage(PSM_GETTABCONTROL)))
      ModifyStyle(tab, TCS_MULTILINE, TCS_SINGLELINE, 0);
  }
  return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
  HWND parent = m_pParentWnd ? AfxHwndOf(m_pParentWnd) : nullptr;
  if (!parent) {
    CWnd* main = AfxGetMainWnd();
    parent = main && main->m_hWnd ? main->m_hWnd : ::GetActiveWindow();
  }
  // The owner has to be a top-level window, since disabling a child would leave the rest of its
  // window open to input.
  if (parent) parent = ::GetAncestor(parent, GA_ROOT);
  BuildHeader(FALSE);
  m_psh.hwndParent = parent;
  m_bModeless = FALSE;
  t_sheetStyle = 0;
  bool enable_parent = false;
  // A parent that was already disabled, perhaps by an outer modal window, is not enabled again at
  // the end.
  if (parent && ::IsWindowEnabled(parent)) {
    ::EnableWindow(parent, FALSE);
    enable_parent = true;
  }
  AttachAtCreation();
  // This stays the result when the sheet cannot be created.
  m_nModalResult = -1;
  // As a dialog's, a run that EndDialog ended during the sheet's initialisation has no loop.
  m_nFlags |= afx::kContinueModal;
  HWND hwnd = reinterpret_cast<HWND>(::PropertySheetA(&m_psh));
  if (AttachSheet(hwnd) && (m_nFlags & afx::kContinueModal)) {
    RunModalLoop();
    // -1 means the sheet itself has no result yet, as after EndDialog, whose id in m_nModalResult
    // is then kept.
    LRESULT result = SendMessage(PSM_GETRESULT);
    // The platform's sheet answers 0 for a cancel and a positive value for OK.
    if (result != -1) m_nModalResult = result == 0 ? IDCANCEL : IDOK;
  }
  m_nFlags &= ~(afx::kContinueModal | afx::kModalLoop);
  // The parent is enabled before the sheet is destroyed; a disabled one could not be activated,
  // and the system would bring some other window to the front.
  if (enable_parent) ::EnableWindow(parent, TRUE);
  if (parent && m_hWnd && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(parent);
  DestroyWindow();
  return m_nModalResult;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
  if (pParentWnd) m_pParentWnd = pParentWnd;
  BuildHeader(TRUE);
  m_psh.hwndParent = AfxHwndOf(m_pParentWnd);
  m_bModeless = TRUE;
  // A style of -1 asks for the default and becomes 0, so the callback changes nothing.
  t_sheetStyle = dwStyle == static_cast<DWORD>(-1) ? 0 : dwStyle;
  t_sheetExStyle = dwExStyle;
  AttachAtCreation();
  HWND hwnd = reinterpret_cast<HWND>(::PropertySheetA(&m_psh));
  // Cleared at once, or the next sheet created on this thread would be restyled too.
  t_sheetStyle = t_sheetExStyle = 0;
  return AttachSheet(hwnd);
}

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
AFX_MSG_ENTRY(WM_INITDIALOG, 0, 0, 0, AFX_RESULT(afx_this->OnInitDialog()); return TRUE;)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

LRESULT CPropertySheet::OnKickIdle(WPARAM wParam, LPARAM lParam) {
  // Only the active page gets the idle message, and only if its window has been created.
  CPropertyPage* page = GetActivePage();
  return page && page->m_hWnd ? page->SendMessage(WM_KICKIDLE, wParam, lParam) : 0;
}

BOOL CPropertySheet::ContinueModal() {
  if (!CWnd::ContinueModal()) return FALSE;
  // PSM_GETRESULT answers -1 as long as the user has not closed the sheet; any other answer, or a
  // lost window, ends the loop.
  return m_hWnd && SendMessage(PSM_GETRESULT) == -1;
}

void CPropertySheet::EndDialog(int nEndID) {
  m_nModalResult = nEndID;
  if (m_bModeless) {
    DestroyWindow();
  } else {
    // A modal sheet is only hidden here. DoModal still has to ask the window for its result,
    // enable the parent and then destroy it.
    EndModalLoop(nEndID);
    ::ShowWindow(m_hWnd, SW_HIDE);
  }
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
  if (!m_hWnd || !pMsg->hwnd) return FALSE;
  bool input = (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) ||
               (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST);
  // Only keyboard and mouse messages for the sheet or a window inside it go to the sheet's dialog
  // handling, which moves the focus with Tab and handles Enter and Escape. Other messages return
  // FALSE and take the normal way.
  if (!input || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))) return FALSE;
  return static_cast<BOOL>(SendMessage(PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg)));
}
