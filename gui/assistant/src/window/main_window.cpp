// Opening the assistant window: creating and shaping it, preparing its pages, writing the
// home page's status and paper lines, its tab buttons and the page the topic asks for.
#include <algorithm>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/resource_ids.h"

namespace {

// Creates the assistant window, cuts its shape from the skin and brings up the page that the topic
// asks for. OpenMainWindow runs the steps in a fixed order: window, sheet, region, set-up of the
// pages, home page texts, tab buttons, topic page and at last the timers. The helpers reach the
// pages through TabSheet and HomePage, which may give null, and they skip controls that have no
// window yet. The status and paper lines are written from the m_InfoStruct and m_PortInfo members.
constexpr UINT_PTR kDeferredTimer = 1;
constexpr UINT kDropDownDelay = 750;
constexpr UINT kInstallDelay = 5000;
constexpr COLORREF kTabText = RGB(255, 255, 255);

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

void SetText(transbkstatic& control, UINT id) {
  if (control.m_hWnd) control.SetWindowText(Text(id));
}

void HideAndInvalidate(CWnd& control) {
  if (!control.m_hWnd) return;
  control.ShowWindow(SW_HIDE);
  control.Invalidate(TRUE);
}

bool DualTray() {
  return g_QWAProduct.CompareSetting("IDO_AUTOMEDIASENSEDUALTRAY", DWORD{1}) != 0;
}

}  // namespace

// Null while there is no sheet or the pointer holds another kind of window, so callers test the
// result.
CQWATabSheet* CQWATabDlg::TabSheet() const {
  return dynamic_cast<CQWATabSheet*>(m_pTabSheet);
}

CQWAHomePage* CQWATabDlg::HomePage() const {
  CQWATabSheet* sheet = TabSheet();
  return sheet ? sheet->m_pHomePage : nullptr;
}

CQWATroubleshootingPage* CQWATabDlg::TroubleshootingPage() const {
  CQWATabSheet* sheet = TabSheet();
  return sheet ? sheet->m_pTroubleshootingPage : nullptr;
}

// A product with two trays uses both paper lines; with one tray the text goes into the second line
// and the first is hidden.
void CQWATabDlg::WriteTrayTexts() {
  CQWAHomePage* home = HomePage();
  if (!home) return;
  if (DualTray()) {
    SetText(home->m_PaperLine1, IDS_PAPER_NA1_DUAL);
    SetText(home->m_PaperLine2, IDS_PAPER_NA2_DUAL);
  } else {
    SetText(home->m_PaperLine2, IDS_PAPER_NA);
    HideAndInvalidate(home->m_PaperLine1);
  }
}

// Without bidirectional communication the media codes are ignored and the general tray texts are
// written instead.
void CQWATabDlg::WriteMediaTexts(int media, int media2) {
  CQWAHomePage* home = HomePage();
  if (!home) return;
  if (!m_bBidiEnabled) {
    WriteTrayTexts();
    return;
  }
  auto write = [](transbkstatic& line, UINT id) {
    // An id of 0 leaves the line's present text as it is.
    if (id) SetText(line, id);
  };
  if (DualTray()) {
    write(home->m_PaperLine1, MediaText(media, kDualLine1));
    write(home->m_PaperLine2, MediaText(media2, kDualLine2));
  } else {
    write(home->m_PaperLine2, MediaText(media, kSingleLine));
    HideAndInvalidate(home->m_PaperLine1);
  }
}

void CQWATabDlg::WriteHomeStatusTexts(const char* printer_name) {
  CQWAHomePage* home = HomePage();
  if (!home) return;
  const DWORD port = m_PortInfo.iPortType;
  // These ports get the tray texts first but do not stop here: the media texts below may still
  // write over them. Port type 9 ends early with its own status line.
  if (port == 5 || port == 6 || port == 7) WriteTrayTexts();
  if (port == 9) {
    SetText(home->m_StatusLine, IDS_STATUS_PORT9);
    WriteTrayTexts();
    return;
  }
  const int status = m_InfoStruct.iStatus;
  SetText(home->m_StatusLine, StatusLineText(status));
  // Just these two status codes show the detail text; for the others the flag is cleared, so an
  // earlier detail does not stay switched on.
  if (status == 4 || status == 9) {
    if (home->m_StatusDetail.m_hWnd)
      home->m_StatusDetail.SetWindowText(GetStatusDetailText(CurrentStatusError()));
    home->m_bShowStatusDetail = 1;
  } else {
    home->m_bShowStatusDetail = 0;
  }
  if (g_QWAProduct.CompareSetting("IDO_AUTOMEDIASENSE_AUTOQUALITY", DWORD{1})) {
    m_Registry.SetFriendlyName(printer_name ? printer_name : "");
    m_PrinterName = printer_name ? printer_name : "";
    WriteMediaTexts(m_InfoStruct.iMedia, m_InfoStruct.iMedia2);
  }
}

void CQWATabDlg::PrepareTabButtons() {
  // Ink style 1 changes nothing but the ink button's tool tip, from cartridges to tanks.
  const bool tanks = m_InkInfo.InkStyle == 1;
  const struct {
    CQWAButton& button;
    UINT normal, hover, down, tip;
    int x, y;
  } rows[] = {
      {m_HomeButton, IDB_TAB_HOME, IDB_TAB_HOME_HOVER, IDB_TAB_HOME_DOWN, IDS_TIP_HOME, 120, 5},
      {m_FeaturesButton, IDB_TAB_FEATURES, IDB_TAB_FEATURES_HOVER, IDB_TAB_FEATURES_DOWN,
       IDS_TIP_FEATURES, 95, 10},
      {m_TroubleshootingButton, IDB_TAB_TROUBLESHOOTING, IDB_TAB_TROUBLESHOOTING_HOVER,
       IDB_TAB_TROUBLESHOOTING_DOWN, IDS_TIP_TROUBLESHOOTING, 70, 10},
      {m_InkButton, IDB_TAB_INK, IDB_TAB_INK_HOVER, IDB_TAB_INK_DOWN,
       tanks ? UINT{IDS_TIP_INK_TANKS} : UINT{IDS_TIP_INK_CARTRIDGES}, 60, 10},
      {m_ContactButton, IDB_TAB_CONTACT, IDB_TAB_CONTACT_HOVER, IDB_TAB_CONTACT_DOWN,
       IDS_TIP_CONTACT, 55, 10},
      {m_AdvancedButton, IDB_TAB_ADVANCED, IDB_TAB_ADVANCED_HOVER, IDB_TAB_ADVANCED_DOWN,
       IDS_TIP_ADVANCED, 55, 10},
  };
  for (const auto& row : rows) {
    if (!row.button.m_hWnd) continue;
    row.button.Initialize(row.normal, row.hover, row.down, qwa_frame::kKeyColour, kTabText);
    row.button.SetToolTip(this, Text(row.tip), ::GetSysColor(COLOR_INFOTEXT),
                          ::GetSysColor(COLOR_INFOBK), 0);
    row.button.SetToolTipLocation(row.x, row.y);
  }
}

// Takes a page number from 0 to 5, used as an index into TabButtons without a check. With
// bLowerFirst the chosen button and page are shown before the other buttons are raised; otherwise
// the others are raised first and the page comes last.
void CQWATabDlg::SelectPage(int nPage, int nTips, bool bLowerFirst) {
  CQWATabSheet* sheet = TabSheet();
  CQWAButton* chosen = TabButtons[nPage];
  auto lower = [&] {
    if (chosen->m_hWnd) {
      chosen->LowerButton(0);
      chosen->Invalidate(TRUE);
    }
    if (sheet) sheet->ShowPageNumber(nPage);
  };
  if (bLowerFirst) lower();
  SetTabToolTipsDown(nTips);
  if (!bLowerFirst && chosen->m_hWnd) chosen->LowerButton(0);
  for (CQWAButton* button : TabButtons)
    if (button != chosen && button->m_hWnd) button->RaiseButton(nTips);
  if (!bLowerFirst) {
    if (chosen->m_hWnd) chosen->Invalidate(TRUE);
    if (sheet) sheet->ShowPageNumber(nPage);
  }
  DisplayVSKWindow();
}

void CQWATabDlg::SelectPageByTopic(int nTopic) {
  CQWATabSheet* sheet = TabSheet();
  switch (nTopic) {
    case 100:
      SelectPage(0, 1, true);
      return;
    case 302:
      SelectPage(0, 1, false);
      return;
    case 101:
      SelectPage(1, 0, false);
      return;
    case 102:
    case 224:
    case 301:
      SelectPage(2, 0, false);
      return;
    case 103:
      SelectPage(3, 0, false);
      return;
    case 104:
      SelectPage(4, 0, false);
      return;
    case 105:
    case 223:
      SelectPage(5, 0, false);
      return;
    case 106:
    case 107:
    case 108:
      // Topics 106 to 108 open the features page with one of its drop-downs: 106 asks for number 1
      // and 108 for number 3. The request is only stored here; OpenMainWindow starts the timer for
      // it afterwards.
      if (m_FeaturesButton.m_hWnd) {
        m_FeaturesButton.LowerButton(0);
        for (CQWAButton* button : TabButtons)
          if (button != &m_FeaturesButton && button->m_hWnd) button->RaiseButton(0);
        m_FeaturesButton.Invalidate(TRUE);
      }
      if (sheet) {
        sheet->ShowPageNumber(1);
        sheet->SetDropDownRequest(1, nTopic - 105);
      }
      return;
    default:
      if (m_HomeButton.m_hWnd) {
        m_HomeButton.LowerButton(0);
        m_HomeButton.Invalidate(TRUE);
      }
      if (sheet) sheet->ShowPageNumber(0);
      SetTabToolTipsDown(1);
      return;
  }
}

// The result is 1 on every path, so m_bWindowCreated is what tells whether the window exists.
int CQWATabDlg::OpenMainWindow(int nTemplateId, CWnd* pParent, const char* printer_name, int nTopic,
                               STATUSINFO* status) {
  m_bWindowCreated = Create(static_cast<UINT>(nTemplateId), pParent) ? 1 : 0;
  if (!m_bWindowCreated) return 1;
  // Making the window topmost and at once not topmost lifts it over the other windows without
  // keeping it there. The flag is cleared, so this happens once for each request.
  if (m_bBringToFront) {
    m_bBringToFront = 0;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  SaveForegroundLockTimeout();
  m_Palette.CreatePalette256(IDB_PALETTE);
  ModifyStyleEx(0, WS_EX_APPWINDOW);
  if (HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_QWA)))
    SetIcon(icon, TRUE);
  SetWindowText(Text(IDS_PRODUCT_TITLE) + " - " + (printer_name ? printer_name : ""));
  if (m_BackgroundBmp.m_hWnd)
    m_BackgroundBmp.Initialize(IDB_SKIN, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);

  CRect window;
  GetWindowRect(window);
  const int w = window.Width();
  const int h = window.Height();
  CRect placement(0, 0, w + 32, h + 32);
  auto* sheet = new CQWATabSheet(placement, printer_name, 1, status, this);
  // Stored before Create, so TabSheet finds the sheet from here on.
  m_pTabSheet = sheet;
  sheet->NoTabs();
  if (!sheet->Create(this, WS_CHILD | WS_VISIBLE, 0)) return 1;
  sheet->ModifyStyleEx(0, WS_EX_CONTROLPARENT);

  // The sheet shows through the skin's shape less its own place.
  if (m_hWindowRgn) ::DeleteObject(m_hWindowRgn);
  // Without a skin region this plain rectangle of the window's size stays the shape.
  m_hWindowRgn = ::CreateRectRgn(0, 0, w, h);
  CRect place;
  sheet->GetWindowRect(place);
  ScreenToClient(place);
  if (m_hSheetRgn) ::DeleteObject(m_hSheetRgn);
  m_hSheetRgn = ::CreateRectRgn(place.left, place.top, place.right + 4, place.bottom + 25);
  if (HRGN skin = m_BackgroundBmp.GetRegion())
    ::CombineRgn(m_hWindowRgn, skin, m_hSheetRgn, RGN_XOR);
  ::OffsetRgn(m_hWindowRgn, 4, 22);
  // Once SetWindowRgn succeeds the system owns the region, so the handle is dropped and must not
  // be deleted. After a failure it is still ours, and the next opening deletes it.
  if (sheet->SetWindowRgn(m_hWindowRgn, TRUE)) m_hWindowRgn = nullptr;

  CenterWindow();

  // Showing pages 1 to 5 in turn lets each one set up its controls. The loop ends on page 5, which
  // is why the topic's page must be selected after it.
  for (int page = 1; page <= 5; ++page) {
    sheet->ShowPageNumber(page);
    if (CQWATabPage* tab = sheet->TabPage(page)) tab->InitControls();
  }
  WriteHomeStatusTexts(printer_name);
  PrepareTabButtons();
  SelectPageByTopic(nTopic);
  // The page the topic chose paints whole when the window first shows, over the set-up's
  // drawings of the pages before it.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);

  // These timers share one id on one window, and a later SetTimer replaces the earlier one. With a
  // drop-down and an installation both waiting, a single timer is left, at 5000 milliseconds and
  // not 750.
  if (sheet->IsDropDownRequested()) ::SetTimer(m_hWnd, kDeferredTimer, kDropDownDelay, nullptr);
  if (m_bInstallApp1Pending == 1) ::SetTimer(m_hWnd, kDeferredTimer, kInstallDelay, nullptr);
  if (m_bInstallAppPending == 1) ::SetTimer(m_hWnd, kDeferredTimer, kInstallDelay, nullptr);
  if (m_bInstallProgressPending == 1) ::SetTimer(m_hWnd, kDeferredTimer, kInstallDelay, nullptr);
  return 1;
}
