// "SysTabControl32": a row (or rows, TCS_MULTILINE) of tabs above a display area; a click
// asks the parent (TCN_SELCHANGING) and then tells it (TCN_SELCHANGE); the parent draws the
// tabs' faces of TCS_OWNERDRAWFIXED (WM_DRAWITEM).
#include <algorithm>

#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

// Keeps the labels, selection and row layout of a tab strip in a TabState and answers the window's
// messages from it. Tab rectangles are not kept up to date as things change: painting, hit testing
// and the rectangle and row queries call Layout first, which works them out from the client width,
// font and styles. Clicks, arrow keys and TCM_SETCURFOCUS change the selection through Choose,
// which asks and then tells the parent. TCM_SETCURSEL, insertion and deletion alter it without
// those notifications.
constexpr int kPadding = 6;

struct Tab {
  std::string text;
  int image = -1;
  LPARAM param = 0;
  DWORD state = 0;
};

struct TabState {
  std::vector<Tab> tabs;
  // Index into tabs, or -1 when no tab is selected; inserting or deleting a tab before it shifts
  // it.
  int cur = -1;
  int focus = -1;
  HFONT font = nullptr;
  // Zero means automatic: the width then comes from the text and the height from the font.
  int fixed_width = 0, fixed_height = 0;  // TCM_SETITEMSIZE
  HANDLE image_list = nullptr;
  // One rectangle for each tab, in the same order and in client coordinates; it can be trusted
  // only right after Layout.
  std::vector<RECT> rects;  // laid out by Layout
  int rows = 1;
};

int TabHeight(HWND hwnd, const TabState& s) {
  return s.fixed_height ? s.fixed_height : LineHeight(hwnd, s.font) + kPadding;
}

// Places each tab: left to right, wrapping into more rows when TCS_MULTILINE.
void Layout(HWND hwnd, TabState& s) {
  s.rects.clear();
  RECT client = ClientRect(hwnd);
  int height = TabHeight(hwnd, s);
  bool multi = (StyleOf(hwnd) & TCS_MULTILINE) != 0;
  HDC dc = GetDC(hwnd);
  std::vector<int> widths;
  {
    // The inner braces end FontScope before ReleaseDC, so that it does not outlive the DC it works
    // on.
    FontScope font(dc, s.font);
    for (const Tab& t : s.tabs)
      widths.push_back(s.fixed_width ? s.fixed_width : TextWidth(dc, t.text) + 2 * kPadding);
  }
  ReleaseDC(hwnd, dc);
  // The 2-pixel margin leaves room for the selected tab, which Paint grows by 2 on each side.
  int x = 2, row = 0;
  for (int w : widths) {
    // The test x > 2 lets a tab wider than the control stay alone on its row instead of wrapping
    // for ever. With client.right 100 and three tabs of 40, the lefts are 2 and 42; the third
    // would end at 122, past 98, so it starts row 1 at 2.
    if (multi && x > 2 && x + w > client.right - 2) {
      x = 2;
      ++row;
    }
    s.rects.push_back(RECT{x, 2 + row * height, x + w, 2 + (row + 1) * height});
    x += w;
  }
  s.rows = row + 1;
}

// The cast to int turns a WPARAM of -1 into a negative number, which is refused; with no tabs
// every index is refused.
bool Valid(const TabState& s, WPARAM index) {
  return static_cast<int>(index) >= 0 && static_cast<int>(index) < static_cast<int>(s.tabs.size());
}

void Paint(HWND hwnd, TabState& s, HDC dc) {
  Layout(hwnd, s);
  RECT client = ClientRect(hwnd);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT display = client;
  // The display area starts under the last row: two rows of height 19 put its top at 40.
  display.top = 2 + s.rows * TabHeight(hwnd, s);
  DrawEdge(dc, &display, EDGE_RAISED, BF_RECT | BF_SOFT);
  FontScope font(dc, s.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  for (size_t i = 0; i < s.tabs.size(); ++i) {
    RECT r = s.rects[i];
    bool selected = static_cast<int>(i) == s.cur;
    if (selected) InflateRect(&r, 2, 2);
    // The selected tab reaches one pixel into the display area and covers its edge, drawn earlier,
    // so the two look joined.
    r.bottom = selected ? display.top + 1 : display.top;
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
    if (StyleOf(hwnd) & TCS_OWNERDRAWFIXED) {
      // The parent draws the tab's face inside its frame.
      DRAWITEMSTRUCT dis{};
      dis.CtlType = ODT_TAB;
      dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
      dis.itemID = static_cast<UINT>(i);
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = selected ? ODS_SELECTED : 0;
      dis.hwndItem = hwnd;
      dis.hDC = dc;
      dis.rcItem = r;
      dis.itemData = static_cast<ULONG_PTR>(s.tabs[i].param);
      platform::dialogs::SendDrawItem(hwnd, &dis);
      // The parent runs its own code while drawing and may destroy the window or remove tabs, so
      // both are checked before the loop goes on.
      if (!IsWindow(hwnd) || !Valid(s, i)) return;
      continue;
    }
    DrawTextA(dc, s.tabs[i].text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (selected && GetFocus() == hwnd) {
      RECT f = r;
      InflateRect(&f, -3, -3);
      DrawFocusRect(dc, &f);
    }
  }
}

// The parent may refuse the change; otherwise it is told of it.
void Choose(HWND hwnd, TabState& s, int index) {
  // The arrow keys pass cur - 1 or cur + 1 unchecked and rely on this test: at tab 0, VK_LEFT
  // gives -1 and nothing is sent.
  if (index == s.cur || !Valid(s, static_cast<WPARAM>(index))) return;
  if (NotifyParent(hwnd, TCN_SELCHANGING)) return;
  if (!IsWindow(hwnd)) return;
  // The new index is stored before TCN_SELCHANGE, so a parent that asks TCM_GETCURSEL in its
  // handler gets the new tab.
  s.cur = s.focus = index;
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyParent(hwnd, TCN_SELCHANGE);
}

int HitTest(HWND hwnd, TabState& s, POINT pt) {
  Layout(hwnd, s);
  for (size_t i = 0; i < s.rects.size(); ++i)
    if (PtInRect(&s.rects[i], pt)) return static_cast<int>(i);
  return -1;
}

void CopyOut(const Tab& t, TCITEMA* item) {
  if (item->mask & TCIF_TEXT && item->pszText && item->cchTextMax > 0) {
    // cchTextMax counts the terminator: a buffer of 5 receives "Gene" from "General".
    size_t n = std::min<size_t>(t.text.size(), static_cast<size_t>(item->cchTextMax) - 1);
    std::memcpy(item->pszText, t.text.data(), n);
    item->pszText[n] = 0;
  }
  if (item->mask & TCIF_IMAGE) item->iImage = t.image;
  if (item->mask & TCIF_PARAM) item->lParam = t.param;
  if (item->mask & TCIF_STATE) item->dwState = t.state & item->dwStateMask;
}

void CopyIn(const TCITEMA& item, Tab* t) {
  // LPSTR_TEXTCALLBACKA is a marker and not the address of a string, so it must not be read; the
  // old text stays.
  if ((item.mask & TCIF_TEXT) && item.pszText && item.pszText != LPSTR_TEXTCALLBACKA)
    t->text = item.pszText;
  if (item.mask & TCIF_IMAGE) t->image = item.iImage;
  if (item.mask & TCIF_PARAM) t->param = item.lParam;
  // Bits outside the mask keep their value: state 5 with mask 3 and new bits 2 becomes 4 | 2 = 6.
  if (item.mask & TCIF_STATE)
    t->state = (t->state & ~item.dwStateMask) | (item.dwState & item.dwStateMask);
}

LRESULT Handle(HWND hwnd, TabState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_GETDLGCODE:
      // Tells a dialog to leave the arrow keys to this control; otherwise they would move the
      // focus instead of reaching WM_KEYDOWN.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_LBUTTONDOWN: {
      int index = HitTest(hwnd, s, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      if (index < 0) return 0;
      if (!(StyleOf(hwnd) & TCS_FOCUSNEVER) && (StyleOf(hwnd) & TCS_FOCUSONBUTTONDOWN))
        SetFocus(hwnd);
      Choose(hwnd, s, index);
      return 0;
    }
    case WM_KEYDOWN:
      if (wparam == VK_LEFT) Choose(hwnd, s, s.cur - 1);
      if (wparam == VK_RIGHT) Choose(hwnd, s, s.cur + 1);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case TCM_GETITEMCOUNT:
      return static_cast<LRESULT>(s.tabs.size());
    case TCM_INSERTITEMA: {
      auto* item = reinterpret_cast<const TCITEMA*>(lparam);
      int index = static_cast<int>(wparam);
      if (!item || index < 0) return -1;
      // An index past the end appends, and the reply is the index really used: 99 with three tabs
      // gives 3.
      index = std::min<int>(index, static_cast<int>(s.tabs.size()));
      Tab t;
      CopyIn(*item, &t);
      s.tabs.insert(s.tabs.begin() + index, std::move(t));
      // The first tab becomes the selected one; later ones leave the selection where it is.
      if (s.cur < 0 && s.tabs.size() == 1)
        s.cur = s.focus = 0;
      else if (s.cur >= index)
        ++s.cur;
      InvalidateRect(hwnd, nullptr, TRUE);
      return index;
    }
    case TCM_SETITEMA: {
      auto* item = reinterpret_cast<const TCITEMA*>(lparam);
      if (!item || !Valid(s, wparam)) return FALSE;
      CopyIn(*item, &s.tabs[wparam]);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TCM_GETITEMA: {
      auto* item = reinterpret_cast<TCITEMA*>(lparam);
      if (!item || !Valid(s, wparam)) return FALSE;
      CopyOut(s.tabs[wparam], item);
      return TRUE;
    }
    case TCM_DELETEITEM: {
      if (!Valid(s, wparam)) return FALSE;
      int index = static_cast<int>(wparam);
      // Removing the selected tab leaves no selection; removing an earlier one moves cur down, so
      // that deleting tab 1 while 3 is selected gives 2.
      s.tabs.erase(s.tabs.begin() + index);
      if (s.cur == index)
        s.cur = -1;
      else if (s.cur > index)
        --s.cur;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case TCM_DELETEALLITEMS:
      s.tabs.clear();
      s.cur = s.focus = -1;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case TCM_GETCURSEL:
      return s.cur;
    case TCM_SETCURSEL: {
      // The reply is the previous index and not a success flag, so -1 can also mean that nothing
      // was selected before.
      int old = s.cur;
      if (!Valid(s, wparam)) return -1;
      s.cur = s.focus = static_cast<int>(wparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case TCM_GETCURFOCUS:
      return s.focus;
    case TCM_SETCURFOCUS:
      if (Valid(s, wparam)) Choose(hwnd, s, static_cast<int>(wparam));
      return 0;
    case TCM_GETITEMRECT: {
      if (!Valid(s, wparam) || !lparam) return FALSE;
      Layout(hwnd, s);
      *reinterpret_cast<RECT*>(lparam) = s.rects[wparam];
      return TRUE;
    }
    case TCM_HITTEST: {
      auto* info = reinterpret_cast<TCHITTESTINFO*>(lparam);
      if (!info) return -1;
      int index = HitTest(hwnd, s, info->pt);
      info->flags = index < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
      return index;
    }
    case TCM_ADJUSTRECT: {
      auto* r = reinterpret_cast<RECT*>(lparam);
      if (!r) return 0;
      Layout(hwnd, s);
      int tabs = 2 + s.rows * TabHeight(hwnd, s);
      // FALSE: from the window's rectangle to its display area; TRUE: the other way.
      int sign = wparam ? -1 : 1;
      // With one row of height 19, tabs is 21: {0, 0, 200, 100} becomes {4, 23, 196, 96}, and TRUE
      // turns that back into the first rectangle.
      r->left += sign * 4;
      r->right -= sign * 4;
      r->top += sign * (tabs + 2);
      r->bottom -= sign * 4;
      return 0;
    }
    case TCM_SETITEMSIZE: {
      LRESULT old = MAKELONG(s.fixed_width, s.fixed_height);
      // Without TCS_FIXEDWIDTH the given width is dropped and tabs are measured by their text.
      s.fixed_width = (StyleOf(hwnd) & TCS_FIXEDWIDTH) ? LOWORD(lparam) : 0;
      s.fixed_height = HIWORD(lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case TCM_GETROWCOUNT:
      Layout(hwnd, s);
      return s.rows;
    case TCM_SETIMAGELIST: {
      HANDLE old = s.image_list;
      s.image_list = reinterpret_cast<HANDLE>(lparam);
      return reinterpret_cast<LRESULT>(old);
    }
    case TCM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(s.image_list);
    case TCM_SETITEMEXTRA:
      return TRUE;
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so erasing first would only add flicker.
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

void RegisterTabControl() {
  // The redraw styles matter because Layout wraps by the client width and the display area follows
  // the window's size, so a resize must repaint everything.
  platform::dialogs::RegisterSystemClass(WC_TABCONTROLA, StatefulProc<TabState, Handle>,
                                         CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, kStateExtra, nullptr,
                                         nullptr);
}

}  // namespace platform::controls
