// "ComboBox": the drop-down list (CBS_DROPDOWNLIST) and the drop-down with an edit field
// (CBS_DROPDOWN). Its items live in its list, a "ComboLBox" pop-up that it drops below itself;
// the CB_ messages are the list's LB_ ones. The parent hears CBN_DROPDOWN, CBN_SELCHANGE,
// CBN_SELENDOK or CBN_SELENDCANCEL and CBN_CLOSEUP, and the edit's changes as CBN_EDITUPDATE
// and CBN_EDITCHANGE.
#include <algorithm>

#include "combo_list.h"
#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

// Turns one window into a combo box by pairing it with a separate list window that holds the items
// and the selection. Messages enter through ComboProc and reach Handle with the window's
// ComboState; item messages go on to the list through ToList, and ShowSelection copies the result
// back into the field. Drop and CloseUp bracket the time the list is open, and the list reports
// back through ComboListSelChanged and ComboListEnded. Keys typed in the edit field come in by
// ComboEditProc. WM_CREATE has to make the list first, as ToList answers CB_ERR without it.
constexpr int kEditId = 1001;

// A null `edit` marks the kind without an edit field, and many branches test it for that. The list
// is destroyed in WM_DESTROY, the edit goes with its parent as a child window, and the font stays
// the property of whoever sent WM_SETFONT.
struct ComboState {
  HWND list = nullptr;
  HWND edit = nullptr;
  HFONT font = nullptr;
  bool dropped = false;
  // With an edit field this follows EN_SETFOCUS and EN_KILLFOCUS, because the edit holds the real
  // focus.
  bool focused = false;
  bool extended_ui = false;
  // An upper limit: Drop makes the list shorter when its items need less.
  int drop_height = 100;  // the list's height when dropped
  int dropped_width = 0;  // 0: the combo box's own width
  // Height of the closed control, which is the item height of the selection field plus 6.
  int field_height = 0;
  // Selection when the list opened, -1 for none; CloseUp goes back to it on a cancel.
  int sel_at_drop = -1;
};

// Declared early for ComboEditProc; the body compares against ComboProc and so has to follow it.
ComboState* StateOf(HWND hwnd);

// The low two style bits hold the kind as a number, not as flags: 1 is CBS_SIMPLE, 2 CBS_DROPDOWN
// and 3 CBS_DROPDOWNLIST. Testing a single bit would confuse them.
DWORD Kind(HWND hwnd) {
  return StyleOf(hwnd) & 3;
}

// CB_ERR and LB_ERR are both -1, so callers can test for a negative result whether the list is
// gone or has refused the message.
LRESULT ToList(ComboState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  return s.list ? SendMessageA(s.list, msg, wparam, lparam) : CB_ERR;
}

int Cur(ComboState& s) {
  return static_cast<int>(ToList(s, LB_GETCURSEL, 0, 0));
}

// LB_GETTEXT writes a terminator, so the buffer is one byte longer than the text and is trimmed
// afterwards: "Red" gives length 3, a buffer of 4 and a string of 3. A bad index, such as -1,
// gives an empty string.
std::string ItemText(ComboState& s, int index) {
  LRESULT length = ToList(s, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return "";
  std::string text(static_cast<size_t>(length) + 1, '\0');
  ToList(s, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

// Owner-drawn items without CBS_HASSTRINGS are values of the program, not text, so they must not
// be read or searched as strings.
bool HasStrings(HWND hwnd) {
  DWORD style = StyleOf(hwnd);
  return !(style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) || (style & CBS_HASSTRINGS);
}

// The edit field (or the window text of a drop-down list) follows the selection.
void ShowSelection(HWND hwnd, ComboState& s) {
  int cur = Cur(s);
  std::string text = cur >= 0 && HasStrings(hwnd) ? ItemText(s, cur) : "";
  if (s.edit) {
    SetWindowTextA(s.edit, text.c_str());
    if (s.focused) SendMessageA(s.edit, EM_SETSEL, 0, -1);
  } else {
    // Goes straight to the default procedure, because a WM_SETTEXT sent to this window would land
    // in Handle, which searches the list for the text and calls ShowSelection again.
    DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Two pixels inside the client area on the right. With a client area of 100 by 24 and a scroll bar
// width of 17 the button spans 81 to 98 across and 2 to 22 down.
RECT ButtonRect(HWND hwnd) {
  RECT r = ClientRect(hwnd);
  int width = GetSystemMetrics(SM_CXVSCROLL);
  return RECT{r.right - 2 - width, r.top + 2, r.right - 2, r.bottom - 2};
}

void Drop(HWND hwnd, ComboState& s) {
  if (s.dropped || !s.list) return;
  NotifyCommand(hwnd, CBN_DROPDOWN);
  // The parent may destroy the combo box while it handles CBN_DROPDOWN. It may also fill the list
  // there, which is why the items are counted only after this point.
  if (!IsWindow(hwnd)) return;
  RECT r;
  GetWindowRect(hwnd, &r);
  int width = std::max<int>(s.dropped_width, r.right - r.left);
  int count = static_cast<int>(ToList(s, LB_GETCOUNT, 0, 0));
  int item = static_cast<int>(ToList(s, LB_GETITEMHEIGHT, 0, 0));
  // Room for all the items plus 2 for the border, up to drop_height. With items 16 high and a
  // limit of 100, three items give 50, while ten would need 162 and get 100. An empty list still
  // gets one row.
  int height = std::min(s.drop_height, std::max(1, count) * std::max(1, item) + 2);
  s.dropped = true;
  s.sel_at_drop = Cur(s);
  // SWP_NOACTIVATE leaves the focus with the combo box; losing it would run the WM_KILLFOCUS path
  // and close the list at once.
  SetWindowPos(s.list, HWND_TOPMOST, r.left, r.bottom, width, std::max(height, item + 2),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // With the capture the list gets the mouse input even when the pointer is outside it.
  SetCapture(s.list);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void CloseUp(HWND hwnd, ComboState& s, bool chosen) {
  if (!s.dropped) return;
  // Cleared before anything else, so a nested call caused by the steps below returns at the first
  // test and the parent is not told twice.
  s.dropped = false;
  if (GetCapture() == s.list) ReleaseCapture();
  ShowWindow(s.list, SW_HIDE);
  // The selection already moved while the list was open, so a cancel has to undo it: opened at 2
  // and moved to 5, it returns to 2. A saved -1 clears the selection again. This step sends no
  // CBN_SELCHANGE.
  if (!chosen && Cur(s) != s.sel_at_drop) {
    ToList(s, LB_SETCURSEL, static_cast<WPARAM>(s.sel_at_drop), 0);
    ShowSelection(hwnd, s);
  }
  NotifyCommand(hwnd, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
  // Each notification may end with the parent destroying the window, so it is tested again before
  // each further use.
  if (IsWindow(hwnd)) NotifyCommand(hwnd, CBN_CLOSEUP);
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
}

// The path for selections made by keys, unlike CB_SETCURSEL, which does not notify. The list and
// the field change before CBN_SELCHANGE goes out, so a parent that reads them sees the new item.
void Select(HWND hwnd, ComboState& s, int index) {
  int count = static_cast<int>(ToList(s, LB_GETCOUNT, 0, 0));
  // An empty list would make the upper bound of the clamp -1, below the lower one, which
  // std::clamp does not allow.
  if (count == 0) return;
  // Lets callers pass steps beyond the ends: with 10 items, index 11 becomes 9 and -5 becomes 0.
  // If that is the current item, nothing is sent.
  index = std::clamp(index, 0, count - 1);
  if (index == Cur(s)) return;
  ToList(s, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowSelection(hwnd, s);
  NotifyCommand(hwnd, CBN_SELCHANGE);
}

void Paint(HWND hwnd, ComboState& s, HDC dc) {
  RECT r = ClientRect(hwnd);
  DWORD style = StyleOf(hwnd);
  bool enabled = IsWindowEnabled(hwnd) != FALSE;
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  RECT frame = r;
  DrawSunkenBorder(dc, &frame);
  RECT button = ButtonRect(hwnd);
  DrawArrowButton(dc, button, Arrow::kDown, s.dropped, !enabled);
  // The edit is a child window that paints its own area, so only the frame and button are drawn
  // here.
  if (s.edit) return;
  RECT field{frame.left, frame.top, button.left, frame.bottom};
  HBRUSH brush = platform::dialogs::ControlColor(hwnd, dc, WM_CTLCOLOREDIT);
  FillRect(dc, &field, brush ? brush : GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  int cur = Cur(s);
  RECT item = field;
  InflateRect(&item, -1, -1);
  // While the list is open the field loses its highlight.
  bool highlight = s.focused && !s.dropped;
  if (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    // With no selection this is -1 as an unsigned value, and itemData below is 0, so the owner can
    // tell an empty field.
    dis.itemID = static_cast<UINT>(cur);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = ODS_COMBOBOXEDIT | (highlight ? ODS_SELECTED | ODS_FOCUS : 0) |
                    (enabled ? 0 : ODS_DISABLED);
    dis.hwndItem = hwnd;
    dis.hDC = dc;
    dis.rcItem = item;
    dis.itemData = cur >= 0 ? static_cast<ULONG_PTR>(ToList(s, LB_GETITEMDATA, cur, 0)) : 0;
    platform::dialogs::SendDrawItem(hwnd, &dis);
    return;
  }
  FontScope font(dc, s.font);
  SetBkMode(dc, TRANSPARENT);
  if (highlight) {
    FillRect(dc, &item, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else if (!enabled) {
    // An enabled field without the highlight sets no colour here and keeps the one the device
    // context already has.
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  }
  RECT text = item;
  text.left += 2;
  std::string shown = cur >= 0 ? ItemText(s, cur) : "";
  DrawTextA(dc, shown.c_str(), -1, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (highlight) DrawFocusRect(dc, &item);
}

// Serves both kinds, as ComboEditProc forwards its keys here too. Opening and closing keys come
// first, then the ones that move the selection, which work whether or not the list is open.
LRESULT KeyDown(HWND hwnd, ComboState& s, WPARAM vk) {
  bool alt = GetKeyState(VK_MENU) < 0;
  if (vk == VK_F4 || (alt && (vk == VK_DOWN || vk == VK_UP))) {
    // The same key opens and closes. Closing this way counts as a choice and keeps the selection,
    // unlike Escape.
    if (s.dropped)
      CloseUp(hwnd, s, true);
    else
      Drop(hwnd, s);
    return 0;
  }
  if (s.dropped) {
    if (vk == VK_RETURN || vk == VK_ESCAPE) {
      CloseUp(hwnd, s, vk == VK_RETURN);
      return 0;
    }
  }
  // In the extended interface Down opens a closed list instead of moving to the next item.
  if (s.extended_ui && !s.dropped && vk == VK_DOWN) {
    Drop(hwnd, s);
    return 0;
  }
  int cur = Cur(s);
  int count = static_cast<int>(ToList(s, LB_GETCOUNT, 0, 0));
  switch (vk) {
    case VK_UP:
    case VK_LEFT:
      // Beside an edit field, Left and Right belong to the text cursor.
      if (vk == VK_LEFT && s.edit) return 0;
      // With nothing selected both directions start at the first item. From item 0, Up asks for
      // -1, which Select clamps back to 0 without a notification.
      Select(hwnd, s, cur < 0 ? 0 : cur - 1);
      return 0;
    case VK_DOWN:
    case VK_RIGHT:
      if (vk == VK_RIGHT && s.edit) return 0;
      Select(hwnd, s, cur < 0 ? 0 : cur + 1);
      return 0;
    case VK_HOME:
      if (!s.edit) Select(hwnd, s, 0);
      return 0;
    case VK_END:
      if (!s.edit) Select(hwnd, s, count - 1);
      return 0;
    case VK_PRIOR:
      // A page is 8 items whatever the list's height: from item 3, Page Up asks for -5 and lands
      // on 0.
      Select(hwnd, s, cur - 8);
      return 0;
    case VK_NEXT:
      Select(hwnd, s, cur + 8);
      return 0;
    default:
      return 0;
  }
}

// The edit of a drop-down combo passes the keys that move the selection to its combo box.
WNDPROC g_edit_proc = nullptr;
// Enter and Escape are taken from the edit only while the list is open; otherwise they go to the
// edit's own procedure like any other message.
LRESULT CALLBACK ComboEditProc(HWND edit, UINT msg, WPARAM wparam, LPARAM lparam) {
  HWND combo = GetParent(edit);
  ComboState* s = combo ? StateOf(combo) : nullptr;
  if (s && msg == WM_KEYDOWN &&
      (wparam == VK_UP || wparam == VK_DOWN || wparam == VK_F4 || wparam == VK_PRIOR ||
       wparam == VK_NEXT || (s->dropped && (wparam == VK_RETURN || wparam == VK_ESCAPE)))) {
    return SendMessageA(combo, msg, wparam, lparam);
  }
  if (s && msg == WM_GETDLGCODE) {
    LRESULT code = CallWindowProcA(g_edit_proc, edit, msg, wparam, lparam);
    // Keeps the dialog manager from using Enter or Escape for its default and cancel buttons while
    // the list is open.
    return code | (s->dropped ? DLGC_WANTALLKEYS : 0);
  }
  return CallWindowProcA(g_edit_proc, edit, msg, wparam, lparam);
}

LRESULT Handle(HWND hwnd, ComboState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lparam);
      DWORD style = StyleOf(hwnd);
      s.list = CreateComboList(hwnd, style);
      s.field_height = LineHeight(hwnd, s.font) + 8;
      if (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        MEASUREITEMSTRUCT mis{};
        mis.CtlType = ODT_COMBOBOX;
        mis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
        mis.itemID = static_cast<UINT>(-1);  // the selection field
        // The parent is offered the current item height and may change it: offered 18, an answer
        // of 30 makes the field 36.
        mis.itemHeight = static_cast<UINT>(s.field_height - 6);
        platform::dialogs::SendMeasureItem(hwnd, &mis);
        s.field_height = static_cast<int>(mis.itemHeight) + 6;
      }
      // The height given at creation covers the field and the dropped list together: 120 with a
      // field of 24 leaves 96 for the list. The limit never falls below one field height.
      if (cs) s.drop_height = std::max(cs->cy - s.field_height, s.field_height);
      if (Kind(hwnd) == CBS_DROPDOWN || Kind(hwnd) == CBS_SIMPLE) {
        RECT r = ClientRect(hwnd);
        DWORD edit_style = WS_CHILD | WS_VISIBLE | ES_LEFT |
                           ((style & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0) |
                           ((style & CBS_UPPERCASE) ? ES_UPPERCASE : 0) |
                           ((style & CBS_LOWERCASE) ? ES_LOWERCASE : 0);
        s.edit = CreateWindowExA(0, "Edit", "", edit_style, 3, 3,
                                 std::max<int>(1, r.right - 6 - GetSystemMetrics(SM_CXVSCROLL)),
                                 std::max(1, s.field_height - 6), hwnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditId)), nullptr,
                                 nullptr);
        if (s.edit) {
          WNDPROC old = reinterpret_cast<WNDPROC>(
              SetWindowLongPtrA(s.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboEditProc)));
          // The edits made here share one window class, so the procedure saved from the first
          // serves the later ones.
          if (!g_edit_proc) g_edit_proc = old;
        }
      }
      // Shrinks the window to the closed field, since the height it was created with included the
      // list.
      if (cs)
        SetWindowPos(hwnd, nullptr, 0, 0, cs->cx, s.field_height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SIZE:
      if (s.edit)
        MoveWindow(s.edit, 3, 3,
                   std::max<int>(1, LOWORD(lparam) - 6 - GetSystemMetrics(SM_CXVSCROLL)),
                   std::max(1, HIWORD(lparam) - 6), TRUE);
      return 0;
    case WM_DESTROY:
      // The list is a pop-up and not a child, so the system does not destroy it along with this
      // window as it does the edit. Clearing the handle makes later list messages return CB_ERR.
      if (s.list) DestroyWindow(s.list);
      s.list = nullptr;
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS | (s.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      if (s.edit) SendMessageA(s.edit, WM_SETFONT, wparam, lparam);
      if (s.list) SendMessageA(s.list, WM_SETFONT, wparam, lparam);
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_SETFOCUS:
      if (s.edit) {
        // Passing the focus on gives this window a WM_KILLFOCUS at once. That case sends no
        // CBN_KILLFOCUS when there is an edit, and the parent hears of the focus from the edit's
        // own notifications.
        SetFocus(s.edit);
        SendMessageA(s.edit, EM_SETSEL, 0, -1);
        return 0;
      }
      s.focused = true;
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyCommand(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (s.dropped) CloseUp(hwnd, s, false);
      s.focused = false;
      InvalidateRect(hwnd, nullptr, TRUE);
      if (!s.edit) NotifyCommand(hwnd, CBN_KILLFOCUS);
      return 0;
    case WM_COMMAND:
      if (s.edit && reinterpret_cast<HWND>(lparam) == s.edit) {
        switch (HIWORD(wparam)) {
          case EN_UPDATE:
            NotifyCommand(hwnd, CBN_EDITUPDATE);
            break;
          case EN_CHANGE:
            NotifyCommand(hwnd, CBN_EDITCHANGE);
            break;
          case EN_SETFOCUS:
            s.focused = true;
            NotifyCommand(hwnd, CBN_SETFOCUS);
            break;
          case EN_KILLFOCUS:
            if (s.dropped) CloseUp(hwnd, s, false);
            s.focused = false;
            NotifyCommand(hwnd, CBN_KILLFOCUS);
            break;
          default:
            break;
        }
      }
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      HWND focus = GetFocus();
      // The focus moves before the list opens, because a focus change afterwards would close it
      // again. Focus already in the edit is left there.
      if (focus != hwnd && focus != s.edit) SetFocus(hwnd);
      if (s.edit) {
        RECT button = ButtonRect(hwnd);
        POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        // With an edit field only the button opens the list; without one, a click anywhere in the
        // field does.
        if (!PtInRect(&button, pt)) return 0;
      }
      if (s.dropped)
        CloseUp(hwnd, s, true);
      else
        Drop(hwnd, s);
      return 0;
    }
    case WM_KEYDOWN:
      return KeyDown(hwnd, s, wparam);
    case WM_SYSKEYDOWN:
      // Alt with an arrow arrives as a system key and is passed on as F4 to open or close the
      // list. A real Alt+F4 goes to the default procedure and still closes the window.
      if (wparam == VK_DOWN || wparam == VK_UP) return KeyDown(hwnd, s, VK_F4);
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_CHAR: {
      if (s.edit || wparam < 0x20 || !HasStrings(hwnd)) return 0;
      char text[2] = {static_cast<char>(wparam), 0};
      LRESULT found =
          ToList(s, LB_FINDSTRING, static_cast<WPARAM>(Cur(s)), reinterpret_cast<LPARAM>(text));
      if (found >= 0) Select(hwnd, s, static_cast<int>(found));
      return 0;
    }
    case WM_SETTEXT:
      if (s.edit) return SendMessageA(s.edit, WM_SETTEXT, wparam, lparam);
      if (lparam && HasStrings(hwnd)) {
        // Without an edit, setting the text means selecting the item with exactly that text; if
        // there is none, the selection stays as it was.
        LRESULT found = ToList(s, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), lparam);
        if (found < 0) return CB_ERR;
        ToList(s, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
        ShowSelection(hwnd, s);
      }
      return TRUE;
    case WM_GETTEXT:
      if (s.edit) return SendMessageA(s.edit, WM_GETTEXT, wparam, lparam);
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_GETTEXTLENGTH:
      if (s.edit) return SendMessageA(s.edit, WM_GETTEXTLENGTH, wparam, lparam);
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_ENABLE:
      if (s.edit) EnableWindow(s.edit, wparam ? TRUE : FALSE);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case CB_ADDSTRING:
      return ToList(s, LB_ADDSTRING, wparam, lparam);
    case CB_INSERTSTRING:
      return ToList(s, LB_INSERTSTRING, wparam, lparam);
    case CB_DELETESTRING: {
      // Read before the deletion, because afterwards the list can no longer tell whether the
      // removed item was the selected one.
      int cur = Cur(s);
      LRESULT r = ToList(s, LB_DELETESTRING, wparam, lparam);
      if (r >= 0 && static_cast<int>(wparam) == cur) ShowSelection(hwnd, s);
      return r;
    }
    case CB_RESETCONTENT:
      ToList(s, LB_RESETCONTENT, 0, 0);
      ShowSelection(hwnd, s);
      return CB_OKAY;
    case CB_GETCOUNT:
      return ToList(s, LB_GETCOUNT, 0, 0);
    case CB_GETCURSEL:
      return ToList(s, LB_GETCURSEL, 0, 0);
    case CB_SETCURSEL: {
      LRESULT r = ToList(s, LB_SETCURSEL, wparam, 0);
      ShowSelection(hwnd, s);
      return r;
    }
    case CB_GETLBTEXT:
      return ToList(s, LB_GETTEXT, wparam, lparam);
    case CB_GETLBTEXTLEN:
      return ToList(s, LB_GETTEXTLEN, wparam, lparam);
    case CB_GETITEMDATA:
      return ToList(s, LB_GETITEMDATA, wparam, lparam);
    case CB_SETITEMDATA:
      return ToList(s, LB_SETITEMDATA, wparam, lparam);
    case CB_FINDSTRING:
      return ToList(s, LB_FINDSTRING, wparam, lparam);
    case CB_FINDSTRINGEXACT:
      return ToList(s, LB_FINDSTRINGEXACT, wparam, lparam);
    case CB_SELECTSTRING: {
      LRESULT found = ToList(s, LB_FINDSTRING, wparam, lparam);
      if (found < 0) return CB_ERR;
      ToList(s, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
      ShowSelection(hwnd, s);
      return found;
    }
    case CB_SHOWDROPDOWN:
      if (wparam)
        Drop(hwnd, s);
      else
        CloseUp(hwnd, s, false);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return s.dropped ? TRUE : FALSE;
    case CB_GETDROPPEDCONTROLRECT: {
      if (!lparam) return CB_ERR;
      RECT r;
      GetWindowRect(hwnd, &r);
      r.right = r.left + std::max<int>(s.dropped_width, r.right - r.left);
      // Reports the full drop_height, even if Drop would open a shorter list for a few items.
      r.bottom = r.top + s.field_height + s.drop_height;
      *reinterpret_cast<RECT*>(lparam) = r;
      return TRUE;
    }
    case CB_GETDROPPEDWIDTH: {
      RECT r;
      GetWindowRect(hwnd, &r);
      return std::max<int>(s.dropped_width, r.right - r.left);
    }
    case CB_SETDROPPEDWIDTH: {
      RECT r;
      GetWindowRect(hwnd, &r);
      s.dropped_width = static_cast<int>(wparam);
      return std::max<int>(s.dropped_width, r.right - r.left);
    }
    case CB_GETITEMHEIGHT:
      // Index -1 stands for the selection field, and other values for the list's items.
      if (static_cast<int>(wparam) == -1) return s.field_height - 6;
      return ToList(s, LB_GETITEMHEIGHT, wparam, 0);
    case CB_SETITEMHEIGHT:
      if (static_cast<int>(wparam) == -1) {
        if (LOWORD(lparam) == 0 || LOWORD(lparam) > 255) return CB_ERR;
        s.field_height = LOWORD(lparam) + 6;
        RECT r = ClientRect(hwnd);
        // The closed control takes its new height at once: an item height of 20 makes it 26.
        SetWindowPos(hwnd, nullptr, 0, 0, r.right, s.field_height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      return ToList(s, LB_SETITEMHEIGHT, wparam, lparam);
    case CB_LIMITTEXT:
      if (!s.edit) return CB_ERR;
      SendMessageA(s.edit, EM_LIMITTEXT, wparam, 0);
      return TRUE;
    case CB_GETEDITSEL:
      if (!s.edit) return CB_ERR;
      return SendMessageA(s.edit, EM_GETSEL, wparam, lparam);
    case CB_SETEDITSEL:
      if (!s.edit) return CB_ERR;
      // Both ends arrive as 16-bit halves of one value. The sign extension turns 0xFFFF into -1,
      // which EM_SETSEL reads as the end of the text.
      SendMessageA(s.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lparam))),
                   static_cast<LPARAM>(static_cast<short>(HIWORD(lparam))));
      return TRUE;
    case CB_SETEXTENDEDUI:
      s.extended_ui = wparam != 0;
      return CB_OKAY;
    case CB_GETEXTENDEDUI:
      return s.extended_ui ? TRUE : FALSE;
    case CB_GETTOPINDEX:
      return ToList(s, LB_GETTOPINDEX, 0, 0);
    case CB_SETTOPINDEX:
      return ToList(s, LB_SETTOPINDEX, wparam, 0);
    case CB_GETHORIZONTALEXTENT:
      return ToList(s, LB_GETHORIZONTALEXTENT, 0, 0);
    case CB_SETHORIZONTALEXTENT:
      ToList(s, LB_SETHORIZONTALEXTENT, wparam, 0);
      return 0;
    case CB_INITSTORAGE:
      return ToList(s, LB_INITSTORAGE, wparam, lparam);
    case CB_GETLOCALE:
    case CB_SETLOCALE:
      // Setting the locale stores nothing, and both messages answer with the same fixed value.
      return 0x0409;
    case CB_DIR:
      return CB_ERR;
    case WM_ERASEBKGND:
      // Paint fills the whole client area, so erasing first would only flicker.
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

LRESULT CALLBACK ComboProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  return StatefulProc<ComboState, Handle>(hwnd, msg, wparam, lparam);
}

ComboState* StateOf(HWND hwnd) {
  // Only windows of this class keep a ComboState holder at offset 0; reading another class's
  // window bytes as a pointer would crash. A null holder means the window has no state at the
  // moment.
  if (reinterpret_cast<WNDPROC>(GetClassLongPtrA(hwnd, GCLP_WNDPROC)) != &ComboProc) return nullptr;
  auto* holder = reinterpret_cast<std::shared_ptr<ComboState>*>(GetWindowLongPtrA(hwnd, 0));
  return holder ? holder->get() : nullptr;
}

}  // namespace

// Called by the list after its selection moved. The field is updated first, so the parent finds
// the new text when CBN_SELCHANGE arrives.
void ComboListSelChanged(HWND combo) {
  ComboState* s = StateOf(combo);
  if (!s) return;
  ShowSelection(combo, *s);
  NotifyCommand(combo, CBN_SELCHANGE);
}

// Has no effect when the list is already closed, because CloseUp tests `dropped` first.
void ComboListEnded(HWND combo, bool chosen) {
  ComboState* s = StateOf(combo);
  if (!s) return;
  CloseUp(combo, *s, chosen);
}

void RegisterComboBox() {
  // kStateExtra reserves the window bytes from which StateOf reads its holder.
  platform::dialogs::RegisterSystemClass("ComboBox", ComboProc, CS_DBLCLKS | CS_PARENTDC,
                                         kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
