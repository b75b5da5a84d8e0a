// A new status for the open window: the cartridges and ink levels redrawn when they changed,
// the home page's status and paper lines, and the texts of the status tables.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_tab_dlg.h"
#include "assistant/qwa_tab_sheet.h"
#include "assistant/resource_ids.h"
#include "topic_steps.h"

namespace {

constexpr int kHomePage = 0;
constexpr int kTroubleshootingPage = 2;
// OnUpdate writes this into a logical id when a cartridge is refused for its slot. UpdateCaption
// knows the value, so a refusal gets the invalid caption without the error report.
constexpr int kInvalidCartridge = 0x10;
constexpr int kMissingCartridge = 0x20;

bool Number(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

CString Text(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

// Compares the first count levels in field order; count must stay within 0 to 7, the size of the
// arrays. With 4, a change in InkPercent5 goes unnoticed.
bool SamePercentages(const INKINFO& a, const INKINFO& b, int count) {
  const int pa[7] = {a.InkPercent1, a.InkPercent2, a.InkPercent3, a.InkPercent4,
                     a.InkPercent5, a.InkPercent6, a.InkPercent7};
  const int pb[7] = {b.InkPercent1, b.InkPercent2, b.InkPercent3, b.InkPercent4,
                     b.InkPercent5, b.InkPercent6, b.InkPercent7};
  return std::equal(pa, pa + count, pb);
}

// The caption of a logical id in the status update, 0 for an id that is reported.
UINT UpdateCaption(int id) {
  // Tested before the lookup, because another id whose caption comes back as IDS_CART_INVALID is
  // turned into 0, which makes RedrawCartridge report it.
  if (id == kInvalidCartridge) return IDS_CART_INVALID;
  const UINT caption = CQWAHomePage::CaptionOfCartridge(id);
  return caption == IDS_CART_INVALID ? 0 : caption;
}

bool HasLiveWindow(const CWnd* window) {
  return window->m_hWnd && ::IsWindow(window->m_hWnd);
}

void WarnInvalidInkStyle() {
  const CString stars('*', 34);
  g_QWASpy.OutputData(stars);
  g_QWASpy.OutputData(CString("----Warning! Invalid InkStyle!----"));
  g_QWASpy.OutputData(stars);
}

// The alert codes of the detail text, each two bytes and a zero.
const BYTE k8003[3] = {0x80, 0x03, 0};
const BYTE k8002[3] = {0x80, 0x02, 0};
const BYTE k8001[3] = {0x80, 0x01, 0};
const BYTE k8004[3] = {0x80, 0x04, 0};
const BYTE k2002[3] = {0x20, 0x02, 0};
const BYTE k2051[3] = {0x20, 0x51, 0};

}  // namespace

// Statuses 3 and 5 share a text. A value outside 1 to 10 gets IDS_STATUS_OTHER, so a new status
// shows that until it has its own case.
UINT CQWATabDlg::StatusLineText(int status) {
  switch (status) {
    case 1:
      return IDS_STATUS_1;
    case 2:
      return IDS_STATUS_2;
    case 3:
    case 5:
      return IDS_STATUS_3_5;
    case 4:
      return IDS_STATUS_4;
    case 6:
      return IDS_STATUS_6;
    case 7:
      return IDS_STATUS_7;
    case 8:
      return IDS_STATUS_8;
    case 9:
      return IDS_STATUS_9;
    case 10:
      return IDS_STATUS_10;
    default:
      return IDS_STATUS_OTHER;
  }
}

// The value of line picks the column and must be 0, 1 or 2. A media code without a row, such as 6,
// gives 0 instead of a text id.
UINT CQWATabDlg::MediaText(int media, PaperLine line) {
  static const struct {
    int media;
    UINT texts[3];
  } rows[] = {
      {0, {IDS_MEDIA1_0, IDS_MEDIA2_0, IDS_MEDIA_0}},
      {1, {IDS_MEDIA1_1, IDS_MEDIA2_1, IDS_MEDIA_1}},
      {2, {IDS_MEDIA1_2, IDS_MEDIA2_2, IDS_MEDIA_2}},
      {3, {IDS_MEDIA1_3, IDS_MEDIA2_3, IDS_MEDIA_3}},
      {4, {IDS_MEDIA1_4, IDS_MEDIA2_4, IDS_MEDIA_4}},
      {5, {IDS_MEDIA1_5, IDS_MEDIA2_5, IDS_MEDIA_5}},
      {7, {IDS_MEDIA1_7, IDS_MEDIA2_7, IDS_MEDIA_7}},
      {255, {IDS_MEDIA1_255, IDS_MEDIA2_255, IDS_MEDIA_255}},
  };
  for (const auto& row : rows)
    if (row.media == media) return row.texts[line];
  return 0;
}

// The code supplies its first two bytes and zeros after them; bytes supplies its stored values and
// zeros beyond. For code 80 03 at count 3, the bytes 80 03 00 match and 80 03 01 fail at the
// third. A null bytes pointer gives 0.
int CQWATabDlg::MatchAlertBytes(const BYTE* code, const BYTE* bytes, int count, int stored) {
  if (!bytes) return 0;
  for (int i = 0; i < count; ++i) {
    const int c = i < 2 ? code[i] : 0;
    const int b = i < stored ? bytes[i] : 0;
    if (c != b) return 0;
  }
  return 1;
}

CString CQWATabDlg::GetStatusDetailText(const STATUSERROR* pStatusError) {
  if (!pStatusError) return CString();
  const BYTE* bytes = pStatusError->lpAlertStatusBytes;
  const int n = std::max(0, pStatusError->iAlertStatusByteCount);
  // The 80 codes are compared over all n bytes, but 20 02 and 20 51 over n - 1, which leaves the
  // last byte free: at n = 3, the bytes 20 02 07 still match 20 02.
  auto match = [&](const BYTE* code, int count) { return MatchAlertBytes(code, bytes, count, n); };
  // Remains the answer when no code matches, which includes a null byte pointer.
  UINT id = IDS_ALERT_OTHER;
  if (match(k8003, n))
    id = IDS_ALERT_6364;
  else if (match(k8002, n))
    id = IDS_ALERT_6365;
  else if (match(k8001, n))
    id = QWANumberSetting("IDO_NUMBER_BINS") >= 2 ? UINT{IDS_ALERT_BINS} : UINT{IDS_ALERT_6366};
  else if (match(k8004, n))
    id = IDS_ALERT_7023;
  else if (match(k2002, n - 1) || match(k2051, n - 1))
    id = IDS_ALERT_6369;
  return Text(id);
}

void CQWATabDlg::UpdateAllInkLevels(INKINFO& applied) {
  CQWATabSheet* sheet = TabSheet();
  if (!sheet) return;
  for (int page = 0; page < sheet->GetPageCount(); ++page)
    if (CQWATabPage* tab = sheet->TabPage(page)) tab->m_InkDisplay.UpdateInkLevels(&applied);
}

// Brings one slot up to date from its logical id. Without a home page the report, the ink levels
// of the other pages and the repaint still happen. An nCartridge other than 1 is handled as slot
// 2.
void CQWATabDlg::RedrawCartridge(int nCartridge, INKINFO& applied) {
  CQWAHomePage* home = HomePage();
  const int id = nCartridge == 1 ? applied.iLogCartID1 : applied.iLogCartID2;
  UINT caption = UpdateCaption(id);
  if (home) {
    CTransStaticBmp& picture = nCartridge == 1 ? home->m_Cart1Picture : home->m_Cart2Picture;
    UINT bitmap = GetCartridgeBitmapID(static_cast<UINT>(id));
    // The picture for this id depends on the slot, so it replaces the one looked up from the id
    // alone.
    if (id == kMissingCartridge) bitmap = nCartridge == 1 ? IDB_CART1_MISSING : IDB_CART2_MISSING;
    if (picture.m_hWnd) picture.Initialize(bitmap, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  }
  // Zero marks an id that UpdateCaption could not name. It must become a real caption here, before
  // the text is loaded further down.
  if (caption == 0) {
    caption = IDS_CART_INVALID;
    char report[128];
    std::snprintf(report, sizeof report,
                  "The Cartridge ID handed to the QWA is invalid for LogCartID%d:  %x", nCartridge,
                  static_cast<unsigned>(id));
    // The box needs IDO_DEBUGMSG at 1 and holds up the update until it is closed; the trace lines
    // after it are written either way.
    if (Number("IDO_DEBUGMSG", 1)) MessageBox(report, "ERROR", MB_OK);
    const CString bar('!', 55);
    g_QWASpy.OutputData(bar);
    g_QWASpy.OutputData(CString(report));
    g_QWASpy.OutputData(bar);
  }
  UpdateAllInkLevels(applied);
  if (home) {
    transbkstatic& text = nCartridge == 1 ? home->m_Cart1Caption : home->m_Cart2Caption;
    if (text.m_hWnd) {
      text.SetWindowText(Text(caption));
      text.SetBold();
      if (nCartridge == 1) text.SetTextAlignmentFlags(DT_CENTER);
    }
  }
  // The window paints over its pages' places: they repaint with it.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Works in a fixed order: ink, status and paper lines, the requested topic, then the record of
// what was shown. The result is the topic's own when the topic settles the update, otherwise 1.
int CQWATabDlg::OnUpdate(int nTopic, STATUSINFO* status) {
  g_QWASpy.OutputData(CString("CQWATabDlg::OnUpdate"));
  g_QWASpy.OutputData(nTopic);
  // The window's own record is filled in place by the status request: copying it onto itself
  // would read what it writes.
  if (status != &m_InfoStruct) CopyStatus(status);
  // The reclassified ids go into the window's own copy, which every page shows.
  INKINFO& applied = m_InkInfo;
  CGUIInkDisplay checks;
  checks.SetInkInfo(&applied, nullptr);
  bool status_shown = false;
  bool paper_shown = false;
  // Remembered before anything is drawn, since raising windows and hiding controls further down
  // can move the focus; it is given back at the end if that window still exists.
  HWND focus = ::GetFocus();

  if (::IsWindow(m_hWnd) && theCQWATabDlg == this) {
    // Cartridges and ink levels.
    switch (m_InkInfo.InkStyle) {
      case 1:
        // This style compares four levels. The redraw is skipped only when they equal both the
        // previous and the last shown record.
        if (!(SamePercentages(applied, m_PrevInkInfo, 4) &&
              SamePercentages(applied, m_ShownInkInfo, 4)))
          UpdateAllInkLevels(applied);
        break;
      case 3:
        // With the change bit set, the logical id starts afresh from the physical one before the
        // slot rule is applied, so an earlier refusal does not stick to a new cartridge.
        if (checks.IsChangeBitSet(CGUIInkDisplay::CART_POSITION1)) {
          applied.iLogCartID1 = applied.iPhysCartID1;
          if (Number("IDO_CMY_ONLY", 1) &&
              (checks.IsItBlack(applied.iLogCartID1) || checks.IsItKCM(applied.iLogCartID1)))
            applied.iLogCartID1 = kInvalidCartridge;
        }
        if (!(applied.iLogCartID1 == m_PrevInkInfo.iLogCartID1 &&
              applied.iLogCartID1 == m_ShownInkInfo.iLogCartID1 &&
              SamePercentages(applied, m_PrevInkInfo, 7) &&
              SamePercentages(applied, m_ShownInkInfo, 7)))
          RedrawCartridge(1, applied);
        break;
      case 2:
      case 4: {
        if (checks.IsChangeBitSet(CGUIInkDisplay::CART_POSITION1)) {
          applied.iLogCartID1 = applied.iPhysCartID1;
          // Format 1 refuses black and KCM in slot 1, while slot 2 refuses CMY under format 1 or
          // 2. A CMY cartridge in slot 2 under format 2 thus gets id 0x10 and the invalid caption.
          if (Number("IDO_PRINTHEADFORMAT", 1) &&
              (checks.IsItBlack(applied.iLogCartID1) || checks.IsItKCM(applied.iLogCartID1)))
            applied.iLogCartID1 = kInvalidCartridge;
        }
        if (checks.IsChangeBitSet(CGUIInkDisplay::CART_POSITION2)) {
          applied.iLogCartID2 = applied.iPhysCartID2;
          if ((Number("IDO_PRINTHEADFORMAT", 1) || Number("IDO_PRINTHEADFORMAT", 2)) &&
              checks.IsItCMY(applied.iLogCartID2))
            applied.iLogCartID2 = kInvalidCartridge;
        }
        // Shared by both slots: a single level going from 40 to 35 redraws both cartridges, even
        // if neither id changed.
        const bool same_levels = SamePercentages(applied, m_PrevInkInfo, 7) &&
                                 SamePercentages(applied, m_ShownInkInfo, 7);
        if (!(applied.iLogCartID1 == m_PrevInkInfo.iLogCartID1 && same_levels)) {
          // Must come before RedrawCartridge, which reads the id for the picture and the caption.
          if (checks.IsItWrongPosition(CGUIInkDisplay::CART_LOGICAL,
                                       CGUIInkDisplay::CART_POSITION1))
            applied.iLogCartID1 = kInvalidCartridge;
          RedrawCartridge(1, applied);
        }
        if (!(applied.iLogCartID2 == m_PrevInkInfo.iLogCartID2 && same_levels)) {
          if (checks.IsItWrongPosition(CGUIInkDisplay::CART_LOGICAL,
                                       CGUIInkDisplay::CART_POSITION2))
            applied.iLogCartID2 = kInvalidCartridge;
          RedrawCartridge(2, applied);
        }
        break;
      }
      default:
        WarnInvalidInkStyle();
        break;
    }

    // The status line, and the paper lines when the paper changed.
    CQWAHomePage* home = HomePage();
    CQWATroubleshootingPage* troubleshooting = TroubleshootingPage();
    // A control that is not created yet, or an id of 0, leaves the line as it is.
    auto set = [](transbkstatic& line, UINT id) {
      if (line.m_hWnd && id) line.SetWindowText(Text(id));
    };
    if (m_PortInfo.iPortType == 9) {
      // Port type 9 is drawn once, on the change to it. Later updates with the same type leave
      // both flags false, so the lines are not flashed again.
      if (m_PrevPortInfo.iPortType != 9) {
        if (troubleshooting) troubleshooting->UpdateStatusDisplay();
        if (home) set(home->m_StatusLine, IDS_STATUS_PORT9);
        WriteTrayTexts();
        status_shown = paper_shown = true;
      }
    } else {
      if (troubleshooting) troubleshooting->UpdateStatusDisplay();
      status_shown = true;
      const int line_status = m_InfoStruct.iStatus;
      if (home) {
        set(home->m_StatusLine, StatusLineText(line_status));
        // Statuses 4 and 9 have a detail text made from the current alert bytes; another status
        // switches the detail off but leaves its old text in the control.
        if (line_status == 4 || line_status == 9) {
          if (home->m_StatusDetail.m_hWnd)
            home->m_StatusDetail.SetWindowText(GetStatusDetailText(CurrentStatusError()));
          home->m_bShowStatusDetail = 1;
        } else {
          home->m_bShowStatusDetail = 0;
        }
      }
      // A change in either code rewrites both media texts: iMedia going from 1 to 2 is enough,
      // with iMedia2 unchanged.
      if (Number("IDO_AUTOMEDIASENSE_AUTOQUALITY", 1) &&
          (m_InfoStruct.iMedia != m_PrevInfoStruct.iMedia ||
           m_InfoStruct.iMedia2 != m_PrevInfoStruct.iMedia2)) {
        paper_shown = true;
        m_Registry.SetFriendlyName(m_PrinterName);
        WriteMediaTexts(m_InfoStruct.iMedia, m_InfoStruct.iMedia2);
      }
    }

    // The caller's request to come forward, then the topic; a tick for the page shown passes.
    if (m_bBringToFront && theCQWATabDlg && HasLiveWindow(theCQWATabDlg)) {
      // The popup gets the foreground after the main window, so an open dialog ends up in front of
      // the window that owns it. Without a popup this call returns the main window itself.
      HWND popup = ::GetLastActivePopup(theCQWATabDlg->m_hWnd);
      theCQWATabDlg->ShowWindow(SW_RESTORE);
      ::SetForegroundWindow(theCQWATabDlg->m_hWnd);
      if (popup) ::SetForegroundWindow(popup);
    }
    m_bFirstInstall = 0;
    CQWATabSheet* shown_sheet = TabSheet();
    const int shown_page = shown_sheet && shown_sheet->m_hWnd ? shown_sheet->GetActiveIndex() : -1;
    // With page 2 shown, topic 102 is skipped and 103 runs. Topic 100 runs even when page 0 is
    // shown. Without a sheet window shown_page is -1.
    if (nTopic != 100 + shown_page || nTopic == 100) {
      const int result = RunOpenWindowTopic(*this, nTopic);
      // The topic may have ended the assistant: nothing of the window is touched after it.
      if (result != kTopicFallsThrough) return result;
      // A topic can fall through and still have closed the window. Leaving here also skips
      // SaveShownStatus.
      if (!::IsWindow(m_hWnd)) return 1;
    }

    CQWATabSheet* sheet = TabSheet();
    const int page = sheet && sheet->m_hWnd ? sheet->GetCurrentPage() : -1;
    if (page == kHomePage && (status_shown || paper_shown) && home) {
      // Hiding the control first makes the parent repaint the area behind it, so the new text is
      // not drawn over the old one.
      auto flash = [](CWnd& control) {
        if (!control.m_hWnd) return;
        control.ShowWindow(SW_HIDE);
        control.ShowWindow(SW_SHOW);
      };
      flash(home->m_StatusLine);
      if (Number("IDO_AUTOMEDIASENSE_AUTOQUALITY", 1)) {
        flash(home->m_PaperLine1);
        if (Number("IDO_AUTOMEDIASENSEDUALTRAY", 1)) flash(home->m_PaperLine2);
      }
    }
    if (page == kTroubleshootingPage && status_shown && troubleshooting)
      troubleshooting->UpdateStatusDisplay();
    if (focus && ::IsWindow(focus)) ::SetFocus(focus);
  }
  // Also reached when the window check at the top failed and nothing was drawn.
  SaveShownStatus();
  return 1;
}
