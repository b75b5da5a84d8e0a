// What the cartridge statement pages share: the window's ink record, the settings they read,
// the trace, their texts and the two looks of their Next button.
#pragma once

#include <cstdlib>

#include "afxwin.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/gui_button.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

namespace cart_statement {

// The ink level that marks the inks of a cartridge just installed.
inline constexpr LONG kNewCartridgeInk = 376608;
inline constexpr int kNoCartridge = 0x20;
inline constexpr int kInvalidCartridge = 0x10;
inline constexpr int kUnknownCartridge = 999;

// The window's ink record: the one its status copy points at, else its own.
inline INKINFO* WindowInk() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return nullptr;
  return window->m_InfoStruct.lpInk ? window->m_InfoStruct.lpInk : &window->m_InkInfo;
}

inline bool Setting(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

inline void Trace(const char* text) {
  g_QWASpy.OutputData(CString(text));
}

inline void TraceNumber(int value) {
  g_QWASpy.OutputData(value);
}

inline CString Text(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

// Whether a cartridge name of the product's offer stands for a type it offers.
inline bool Offered(const CString& name) {
  return !name.IsEmpty() && name != "~";
}

inline void Callback(int nCode, void* pData) {
  if (CQWAServices* window = g_pQWATabDlg) window->DoCallback(nCode, pData, 0, 0);
}

inline void RefreshStatus() {
  if (CQWAServices* window = g_pQWATabDlg)
    window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
}

// The lowest of three levels, as the pages' gauges show a cartridge of three inks.
inline int Lowest(LONG a, LONG b, LONG c) {
  LONG low = a < b ? a : b;
  return static_cast<int>(low < c ? low : c);
}

// The heading: bold, ten times the size in string 8006; the tank wording for ink style 3.
inline void InitHeading(transbkstatic& title) {
  title.SetWindowText(
      Text(Setting("IDO_INKSTYLE", 3) ? IDS_VERIFY_HEADING_TANKS : IDS_VERIFY_HEADING));
  title.SetBold();
  title.SetSize(10 * std::atoi(Text(IDS_CART_INFO_TITLE_SIZE)));
}

// The Next button that can be pressed, and the grey one that cannot.
inline void EnabledLook(CGUIButton& next) {
  next.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, RGB(0, 255, 0), 0);
  next.SetOverlap(1);
  next.SetTextOffset(2, 2);
  if (next.m_hWnd) next.ModifyStyle(WS_DISABLED, 0);
}

inline void DisabledLook(CGUIButton& next) {
  next.Initialize(IDB_VERIFY_NEXT_DISABLED, IDB_VERIFY_NEXT_DISABLED, RGB(0, 255, 0),
                  ::GetSysColor(COLOR_GRAYTEXT));
  next.SetOverlap(1);
  next.SetTextOffset(0, 0);
  if (next.m_hWnd) next.ModifyStyle(0, WS_DISABLED);
}

// Asks the window to repaint a control's place, erasing it.
inline void RepaintPlace(CWnd& window, CWnd& control) {
  if (!window.m_hWnd || !control.m_hWnd) return;
  CRect place;
  control.GetWindowRect(place);
  window.ScreenToClient(place);
  window.InvalidateRect(place, TRUE);
}

// White for the controls; none for the places the background pass draws pictures and buttons
// into, which would otherwise be painted over.
inline HBRUSH ControlBrush(CWnd* pControl) {
  const bool drawn = pControl && (pControl->IsKindOf(RUNTIME_CLASS(CTransStaticBmp)) ||
                                  pControl->IsKindOf(RUNTIME_CLASS(CGUIButton)));
  return static_cast<HBRUSH>(::GetStockObject(drawn ? NULL_BRUSH : WHITE_BRUSH));
}

// Sets a control's text only when it changes, so that painting does not paint again.
inline void SetTextOnce(CWnd& control, const CString& text) {
  if (!control.m_hWnd) return;
  CString now;
  control.GetWindowText(now);
  if (now != text) control.SetWindowText(text);
}

inline void ShowOnce(CWnd& control, bool bShow) {
  if (!control.m_hWnd) return;
  const bool visible = (control.GetStyle() & WS_VISIBLE) != 0;
  if (visible != bShow) control.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// The label and list of a slot whose gauge is active read normally; else greyed and disabled.
inline void SetSlotActive(transbkstatic& label, CWnd& list, bool bActive) {
  if (label.m_hWnd) {
    const bool disabled = (label.GetStyle() & WS_DISABLED) != 0;
    label.SetTextColor(::GetSysColor(bActive ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    if (disabled == bActive) {
      label.ModifyStyle(bActive ? WS_DISABLED : 0, bActive ? 0 : WS_DISABLED);
      label.Invalidate();
    }
  }
  if (list.m_hWnd && (list.IsWindowEnabled() != FALSE) != bActive) list.EnableWindow(bActive);
}

}  // namespace cart_statement
