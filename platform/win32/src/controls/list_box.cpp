// "ListBox": lists of strings or owner-drawn items, with one or several selected, sorting,
// searching, item data, item heights, the horizontal extent and the keyboard, telling the
// parent of selection changes and double clicks (LBS_NOTIFY). "ComboLBox" is the same list
// serving as a combo box's drop-down.
#include <algorithm>

#include "combo_list.h"
#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

// Runs list windows by message: StatefulProc passes each one with the window's ListState to
// Handle, which changes items or selection and invalidates the window, and Paint draws the result
// later. Selecting by mouse or keyboard goes through TrackTo, which applies the rules of the style
// and reports through Notify; LB_ messages bypass it and send no LBN_SELCHANGE. A list with a
// combo attached sends owner-draw messages in the combo's name and reports events by direct calls.
// RegisterListBox must run before CreateComboList, which uses a class registered there.
struct Item {
  std::string text;
  ULONG_PTR data = 0;
  bool selected = false;
  int height = 0;  // LBS_OWNERDRAWVARIABLE
};

// The state of one list window. Positions are item indexes, not pixels; caret, anchor and top are
// 0 even when there are no items, so an index has to be checked before it is used on items.
struct ListState {
  std::vector<Item> items;
  int cur = -1;  // the selection of a single-selection list
  // The item the keyboard acts from in a multiple-selection list, and the one that shows the
  // focus.
  int caret = 0;
  // The fixed end of a range in an LBS_EXTENDEDSEL list; the other end follows the mouse or the
  // keys.
  int anchor = 0;
  // The first item shown. Scrolling moves by whole items, so this item's top edge is at y 0.
  int top = 0;
  // The height of a row, also used for an LBS_OWNERDRAWVARIABLE item whose own height is 0.
  int item_height = 0;
  int extent = 0;  // LB_SETHORIZONTALEXTENT
  int column_width = 0;
  HFONT font = nullptr;
  // Null for an ordinary list box. When set, it decides who gets owner-draw messages, how events
  // are reported and how clicks are handled.
  HWND combo = nullptr;
  DWORD combo_style = 0;
  // True from a press on an item until the button is released or the capture is lost; mouse moves
  // are ignored otherwise.
  bool tracking = false;
  bool focused = false;
};

DWORD Style(HWND hwnd) {
  return StyleOf(hwnd);
}
bool OwnerDraw(DWORD style) {
  return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
// A list that is not owner-drawn holds strings whatever its style says. An owner-drawn one does so
// only with LBS_HASSTRINGS; without it, the value passed when adding an item is kept as its data.
bool HasStrings(DWORD style) {
  return !OwnerDraw(style) || (style & LBS_HASSTRINGS);
}
bool MultiSel(DWORD style) {
  return (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}
int Count(const ListState& s) {
  return static_cast<int>(s.items.size());
}
// The narrowing to int turns an index of -1 sent as a WPARAM back into -1, so it is refused like
// other negative values.
bool Valid(const ListState& s, WPARAM index) {
  return static_cast<int>(index) >= 0 && static_cast<int>(index) < Count(s);
}

// Owner-draw items of a combo box's list are the combo box's, for its parent.
HWND OwnerControl(HWND hwnd, const ListState& s) {
  return s.combo ? s.combo : hwnd;
}
UINT OwnerType(const ListState& s) {
  return s.combo ? ODT_COMBOBOX : ODT_LISTBOX;
}

// Asks the parent for an item's height. The structure starts with the current row height, so a
// parent that leaves it alone keeps that height, and an answer of 0 falls back to it too.
int Measure(HWND hwnd, ListState& s, int index, ULONG_PTR data) {
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = OwnerType(s);
  mis.CtlID = static_cast<UINT>(GetDlgCtrlID(OwnerControl(hwnd, s)));
  mis.itemID = static_cast<UINT>(index);
  mis.itemHeight = static_cast<UINT>(s.item_height);
  mis.itemData = data;
  platform::dialogs::SendMeasureItem(OwnerControl(hwnd, s), &mis);
  return mis.itemHeight ? static_cast<int>(mis.itemHeight) : s.item_height;
}

int HeightOf(const ListState& s, DWORD style, int index) {
  if ((style & LBS_OWNERDRAWVARIABLE) && index >= 0 && index < Count(s) &&
      s.items[index].height > 0)
    return s.items[index].height;
  return s.item_height;
}

// Adds up heights from the top item, so items scrolled off above get negative positions. With rows
// of 16 and top 3, item 5 spans 32 to 48 and item 1 spans -32 to -16. An extent wider than the
// window widens the rectangle.
RECT ItemRect(HWND hwnd, const ListState& s, int index) {
  RECT client = ClientRect(hwnd);
  DWORD style = Style(hwnd);
  int y = 0;
  if (index >= s.top)
    for (int i = s.top; i < index; ++i) y += HeightOf(s, style, i);
  else
    for (int i = index; i < s.top; ++i) y -= HeightOf(s, style, i);
  return RECT{client.left, y, std::max<LONG>(client.right, s.extent),
              y + HeightOf(s, style, index)};
}

// Counts whole rows of the common height. It is at least 1, which the paging and scrolling sums
// rely on, and the divisor is kept above 0.
int VisibleRows(HWND hwnd, const ListState& s) {
  RECT client = ClientRect(hwnd);
  return std::max(1, static_cast<int>((client.bottom - client.top) / std::max(1, s.item_height)));
}

// Scrolls no further than needed. With top 0 and 5 rows, going to item 7 sets top to 7 - 5 + 1 =
// 3, which puts the item on the last row. A negative index, meaning no selection, leaves the list
// where it is.
void EnsureVisible(HWND hwnd, ListState& s, int index) {
  if (index < 0) return;
  int rows = VisibleRows(hwnd, s);
  if (index < s.top) s.top = index;
  if (index >= s.top + rows) s.top = index - rows + 1;
}

// A drop-down tells its combo of selection changes by a direct call, whatever its style, and drops
// the other codes. An ordinary list sends codes to its parent only with LBS_NOTIFY.
void Notify(HWND hwnd, ListState& s, WORD code) {
  if (s.combo) {
    if (code == LBN_SELCHANGE) ComboListSelChanged(s.combo);
    return;
  }
  if (Style(hwnd) & LBS_NOTIFY) NotifyCommand(hwnd, code);
}

void Redraw(HWND hwnd) {
  if (!(Style(hwnd) & LBS_NOREDRAW)) InvalidateRect(hwnd, nullptr, TRUE);
}

// A negative index means the sorted place, or the end if the list is unsorted or has no strings.
// An index equal to the count appends; a larger one fails with LB_ERR.
int Insert(HWND hwnd, ListState& s, int index, LPARAM lparam) {
  DWORD style = Style(hwnd);
  Item item;
  if (HasStrings(style)) {
    item.text = lparam ? reinterpret_cast<const char*>(lparam) : "";
  } else {
    item.data = static_cast<ULONG_PTR>(lparam);
  }
  if (index < 0) {
    index = Count(s);
    if ((style & LBS_SORT) && HasStrings(style)) {
      // Sorted lists compare without case, as the shell's lists do.
      index = 0;
      // The test passes over equal strings, so a duplicate lands after those already there. Adding
      // "berry" to apple, Berry, cherry passes the first two and returns 2.
      while (index < Count(s) && lstrcmpiA(s.items[index].text.c_str(), item.text.c_str()) <= 0)
        ++index;
    }
  } else if (index > Count(s)) {
    return LB_ERR;
  }
  if (style & LBS_OWNERDRAWVARIABLE) item.height = Measure(hwnd, s, index, item.data);
  s.items.insert(s.items.begin() + index, std::move(item));
  // Keeps the selection on the same item when one is put in at or before it; -1 stays -1, as index
  // is not negative by now.
  if (s.cur >= index) ++s.cur;
  Redraw(hwnd);
  return index;
}

// Starts after the given item and wraps round, so that item itself is tried last. With 4 items and
// start 2 the order is 3, 0, 1, 2. A start of -1 or out of range begins at item 0. Without
// strings, items match on equal data instead of text.
int Find(const ListState& s, DWORD style, WPARAM start, LPARAM lparam, bool exact) {
  int count = Count(s);
  if (count == 0) return LB_ERR;
  int first = static_cast<int>(start);
  if (first < -1 || first >= count) first = -1;
  for (int n = 1; n <= count; ++n) {
    int i = (first + n) % count;
    if (HasStrings(style)) {
      if (lparam && MatchesText(s.items[i].text, reinterpret_cast<const char*>(lparam), exact))
        return i;
    } else if (s.items[i].data == static_cast<ULONG_PTR>(lparam)) {
      return i;
    }
  }
  return LB_ERR;
}

// An index of -1 clears the selection but leaves caret and anchor where they were. No notification
// is sent; callers acting for the user do that themselves.
void SelectOnly(HWND hwnd, ListState& s, int index) {
  if (MultiSel(Style(hwnd))) {
    for (int i = 0; i < Count(s); ++i) s.items[i].selected = i == index;
  }
  s.cur = index;
  if (index >= 0) {
    s.caret = index;
    s.anchor = index;
  }
  EnsureVisible(hwnd, s, index);
  Redraw(hwnd);
}

void Paint(HWND hwnd, ListState& s, HDC dc) {
  RECT client = ClientRect(hwnd);
  DWORD style = Style(hwnd);
  // This comes before the text colour is read below, because a parent answering WM_CTLCOLORLISTBOX
  // may set colours on this DC.
  HBRUSH brush = platform::dialogs::ControlColor(OwnerControl(hwnd, s), dc, WM_CTLCOLORLISTBOX);
  if (!brush) brush = GetSysColorBrush(COLOR_WINDOW);
  FillRect(dc, &client, brush);
  FontScope font(dc, s.font);
  SetBkMode(dc, TRANSPARENT);
  COLORREF text_color = IsWindowEnabled(hwnd) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  bool multi = MultiSel(style);
  for (int i = s.top; i < Count(s); ++i) {
    RECT r = ItemRect(hwnd, s, i);
    // Later items lie lower still, so the first one that starts below the window ends the loop.
    if (r.top >= client.bottom) break;
    // Multiple-selection lists go by the flag on each item, single-selection ones by cur alone.
    bool selected = multi ? s.items[i].selected : i == s.cur;
    bool focus = s.focused && i == s.caret;
    if (OwnerDraw(style)) {
      DRAWITEMSTRUCT dis{};
      dis.CtlType = OwnerType(s);
      dis.CtlID = static_cast<UINT>(GetDlgCtrlID(OwnerControl(hwnd, s)));
      dis.itemID = static_cast<UINT>(i);
      dis.itemAction = ODA_DRAWENTIRE;
      dis.itemState = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) |
                      (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
      // The window is the list itself, even when the control type and ID above are those of its
      // combo.
      dis.hwndItem = hwnd;
      dis.hDC = dc;
      dis.rcItem = r;
      dis.itemData = s.items[i].data;
      platform::dialogs::SendDrawItem(OwnerControl(hwnd, s), &dis);
      continue;
    }
    if (selected) {
      FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
      SetTextColor(dc, text_color);
    }
    RECT text = r;
    text.left += 2 - s.extent * 0;
    DrawTextA(dc, s.items[i].text.c_str(), -1, &text,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX |
                  ((style & LBS_USETABSTOPS) ? DT_EXPANDTABS : 0));
    if (focus && !s.combo) DrawFocusRect(dc, &r);
  }
  SetTextColor(dc, text_color);
}

// Finds the item at a height in the window; x is not looked at. With three rows of 16 in a window
// 100 high, y 40 gives item 2, while y 60 gives the last item, also 2, but with outside set. An
// empty list gives -1.
int ItemFromPoint(HWND hwnd, const ListState& s, int y, bool* outside) {
  RECT client = ClientRect(hwnd);
  *outside = y < client.top || y >= client.bottom;
  if (Count(s) == 0) return -1;
  DWORD style = Style(hwnd);
  if (y < 0) return std::max(0, s.top - 1);
  int top = 0;
  for (int i = s.top; i < Count(s); ++i) {
    int h = HeightOf(s, style, i);
    if (y < top + h) return i;
    top += h;
  }
  *outside = true;
  return Count(s) - 1;
}

// A click or a drag over the items.
void TrackTo(HWND hwnd, ListState& s, int index, WPARAM keys, bool press) {
  DWORD style = Style(hwnd);
  if (index < 0 || (style & LBS_NOSEL)) return;
  // Each press toggles one item and leaves the others alone. Drags are ignored, or an item would
  // flip again with each mouse move.
  if (style & LBS_MULTIPLESEL) {
    if (!press) return;
    s.items[index].selected = !s.items[index].selected;
    s.caret = index;
    Redraw(hwnd);
    Notify(hwnd, s, LBN_SELCHANGE);
    return;
  }
  if (style & LBS_EXTENDEDSEL) {
    bool shift = (keys & MK_SHIFT) != 0, control = (keys & MK_CONTROL) != 0;
    // Control with a press toggles one item and makes it the new anchor, keeping the rest of the
    // selection.
    if (press && control && !shift) {
      s.items[index].selected = !s.items[index].selected;
      s.anchor = index;
    } else {
      // A plain press moves the anchor to the item, so the range below is that item alone. With
      // Shift or during a drag the anchor stays: from anchor 2, reaching item 5 selects 2 to 5,
      // and coming back to 3 leaves 2 to 3.
      if (press && !shift) s.anchor = index;
      int lo = std::min(s.anchor, index), hi = std::max(s.anchor, index);
      for (int i = 0; i < Count(s); ++i) s.items[i].selected = i >= lo && i <= hi;
    }
    s.caret = index;
    s.cur = index;
    Redraw(hwnd);
    Notify(hwnd, s, LBN_SELCHANGE);
    return;
  }
  // Staying on the selected item does nothing, so a drag within one row does not repeat the
  // notification.
  if (s.cur == index) return;
  SelectOnly(hwnd, s, index);
  Notify(hwnd, s, LBN_SELCHANGE);
}

// Moves to an item as if it had been pressed, stopping at either end of the list. The check for an
// empty list comes first because clamp needs a range that is not reversed.
void KeyMove(HWND hwnd, ListState& s, int to) {
  if (Count(s) == 0) return;
  to = std::clamp(to, 0, Count(s) - 1);
  DWORD style = Style(hwnd);
  // In these lists the keys move just the caret; the space bar then toggles the item under it.
  if (style & LBS_MULTIPLESEL) {
    s.caret = to;
    EnsureVisible(hwnd, s, to);
    Redraw(hwnd);
    return;
  }
  WPARAM keys = GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0;
  // Needed here because TrackTo does not scroll in an LBS_EXTENDEDSEL list.
  EnsureVisible(hwnd, s, to);
  TrackTo(hwnd, s, to, keys, true);
}

LRESULT KeyDown(HWND hwnd, ListState& s, WPARAM vk) {
  int rows = VisibleRows(hwnd, s);
  int from = MultiSel(Style(hwnd)) ? s.caret : s.cur;
  switch (vk) {
    case VK_UP:
    case VK_LEFT:
      KeyMove(hwnd, s, from < 0 ? 0 : from - 1);
      return 0;
    case VK_DOWN:
    case VK_RIGHT:
      KeyMove(hwnd, s, from < 0 ? 0 : from + 1);
      return 0;
    case VK_PRIOR:
      // Paging keeps one row in common: with 10 rows, Page Up from item 20 goes to 11 and Page
      // Down goes to 29.
      KeyMove(hwnd, s, from - rows + 1);
      return 0;
    case VK_NEXT:
      KeyMove(hwnd, s, from + rows - 1);
      return 0;
    case VK_HOME:
      KeyMove(hwnd, s, 0);
      return 0;
    case VK_END:
      KeyMove(hwnd, s, Count(s) - 1);
      return 0;
    case VK_SPACE:
      if ((Style(hwnd) & LBS_MULTIPLESEL) && Valid(s, s.caret)) TrackTo(hwnd, s, s.caret, 0, true);
      return 0;
    case VK_RETURN:
      // The flag is true for Enter and for a button released over the list, and false for Escape
      // and for a press outside it.
      if (s.combo) ComboListEnded(s.combo, true);
      return 0;
    case VK_ESCAPE:
      if (s.combo) ComboListEnded(s.combo, false);
      return 0;
    default:
      return 0;
  }
}

// An index of -1 sets or clears all items and leaves the caret; any other must be valid and takes
// the caret with it. Single-selection lists get LB_ERR.
LRESULT SetSel(HWND hwnd, ListState& s, bool select, int index) {
  if (!MultiSel(Style(hwnd))) return LB_ERR;
  if (index == -1) {
    for (Item& item : s.items) item.selected = select;
  } else {
    if (!Valid(s, static_cast<WPARAM>(index))) return LB_ERR;
    s.items[index].selected = select;
    s.caret = index;
  }
  Redraw(hwnd);
  return 0;
}

LRESULT Handle(HWND hwnd, ListState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  DWORD style = Style(hwnd);
  switch (msg) {
    case WM_CREATE: {
      // The font's height is set first because Measure offers it to the parent as the default.
      // LBS_OWNERDRAWFIXED asks once, here; LBS_OWNERDRAWVARIABLE asks for each item as it is
      // inserted.
      s.item_height = LineHeight(hwnd, s.font);
      if (style & LBS_OWNERDRAWFIXED) s.item_height = Measure(hwnd, s, 0, 0);
      return 0;
    }
    case WM_GETDLGCODE:
      // Claims the arrow keys and characters, which a dialog would otherwise use to move between
      // its controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      // Owner-drawn lists keep the heights the parent gave them.
      if (!OwnerDraw(style)) s.item_height = LineHeight(hwnd, s.font);
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_SETFOCUS:
      s.focused = true;
      Redraw(hwnd);
      Notify(hwnd, s, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      Redraw(hwnd);
      Notify(hwnd, s, LBN_KILLFOCUS);
      return 0;
    case WM_MOUSEACTIVATE:
      // Clicking the drop-down must not take the activation away from the combo's window.
      if (s.combo) return MA_NOACTIVATE;
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    case WM_LBUTTONDOWN: {
      bool outside = false;
      int y = GET_Y_LPARAM(lparam), x = GET_X_LPARAM(lparam);
      RECT client = ClientRect(hwnd);
      if (s.combo) {
        // While the mouse is captured, a press can arrive with a point outside the window; it
        // closes the drop-down.
        if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) {
          ComboListEnded(s.combo, false);
          return 0;
        }
        int index = ItemFromPoint(hwnd, s, y, &outside);
        s.tracking = true;
        TrackTo(hwnd, s, index, 0, true);
        return 0;
      }
      if (GetFocus() != hwnd) SetFocus(hwnd);
      int index = ItemFromPoint(hwnd, s, y, &outside);
      if (index < 0 || outside) return 0;
      s.tracking = true;
      // With the capture, moves and the button release reach this window even when the mouse has
      // left it.
      SetCapture(hwnd);
      TrackTo(hwnd, s, index, wparam, true);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s.tracking && !(style & LBS_MULTIPLESEL)) {
        bool outside = false;
        int index = ItemFromPoint(hwnd, s, GET_Y_LPARAM(lparam), &outside);
        // MK_SHIFT is added so that a drag extends the range from the anchor set by the press.
        if (!outside) TrackTo(hwnd, s, index, wparam | MK_SHIFT, false);
      }
      return 0;
    case WM_LBUTTONUP:
      if (s.tracking) {
        s.tracking = false;
        if (s.combo) {
          RECT client = ClientRect(hwnd);
          POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
          // Letting go outside the drop-down ends the drag but leaves the list open.
          if (PtInRect(&client, pt)) ComboListEnded(s.combo, true);
          return 0;
        }
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK: {
      // The class has CS_DBLCLKS, so the second of two quick clicks arrives as this message; a
      // drop-down handles it as an ordinary press.
      if (s.combo) return Handle(hwnd, s, WM_LBUTTONDOWN, wparam, lparam);
      bool outside = false;
      int index = ItemFromPoint(hwnd, s, GET_Y_LPARAM(lparam), &outside);
      if (index >= 0 && !outside) Notify(hwnd, s, LBN_DBLCLK);
      return 0;
    }
    case WM_CAPTURECHANGED:
      s.tracking = false;
      return 0;
    case WM_KEYDOWN:
      return KeyDown(hwnd, s, wparam);
    case WM_CHAR: {
      // Enter, Escape, Tab and Backspace also arrive as characters below 0x20 and must not start a
      // search.
      if (!HasStrings(style) || wparam < 0x20) return 0;
      // A typed letter selects the next item that starts with it.
      char text[2] = {static_cast<char>(wparam), 0};
      int from = MultiSel(style) ? s.caret : s.cur;
      int found = Find(s, style, static_cast<WPARAM>(from), reinterpret_cast<LPARAM>(text), false);
      if (found >= 0) KeyMove(hwnd, s, found);
      return 0;
    }
    case WM_VSCROLL: {
      int rows = VisibleRows(hwnd, s);
      int top = s.top;
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          --top;
          break;
        case SB_LINEDOWN:
          ++top;
          break;
        case SB_PAGEUP:
          top -= rows;
          break;
        case SB_PAGEDOWN:
          top += rows;
          break;
        case SB_TOP:
          top = 0;
          break;
        case SB_BOTTOM:
          top = Count(s);
          break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
          top = static_cast<short>(HIWORD(wparam));
          break;
        default:
          break;
      }
      // The last page stays full: with 20 items and 8 rows, top goes no higher than 12, which is
      // also where SB_BOTTOM ends up. The inner max keeps the upper limit from falling below 0 in
      // a short list.
      s.top = std::clamp(top, 0, std::max(0, Count(s) - rows));
      Redraw(hwnd);
      return 0;
    }
    case WM_MOUSEWHEEL:
      // Scrolls three lines for each wheel message, whatever the size of the turn; only its sign
      // is used.
      for (int n = 0; n < 3; ++n)
        Handle(hwnd, s, WM_VSCROLL,
               static_cast<short>(HIWORD(wparam)) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
      return 0;
    case LB_ADDSTRING:
      return Insert(hwnd, s, -1, lparam);
    case LB_INSERTSTRING: {
      int index = static_cast<int>(wparam);
      if (index < -1) return LB_ERR;
      // An explicit place is kept even in a sorted list, as on Windows.
      if (index == -1) index = Count(s);
      return Insert(hwnd, s, index, lparam);
    }
    case LB_DELETESTRING: {
      if (!Valid(s, wparam)) return LB_ERR;
      int index = static_cast<int>(wparam);
      if (OwnerDraw(style)) {
        DELETEITEMSTRUCT del{};
        del.CtlType = OwnerType(s);
        del.CtlID = static_cast<UINT>(GetDlgCtrlID(OwnerControl(hwnd, s)));
        del.itemID = static_cast<UINT>(index);
        del.hwndItem = hwnd;
        del.itemData = s.items[index].data;
        HWND parent = GetParent(OwnerControl(hwnd, s));
        if (parent) SendMessageA(parent, WM_DELETEITEM, del.CtlID, reinterpret_cast<LPARAM>(&del));
      }
      // Checked again because the parent has just handled WM_DELETEITEM and may have changed the
      // list meanwhile.
      if (!Valid(s, wparam)) return LB_ERR;
      s.items.erase(s.items.begin() + index);
      // Deleting the selected item leaves nothing selected; deleting one before it moves cur down,
      // so 4 becomes 3 when item 2 goes.
      if (s.cur == index)
        s.cur = -1;
      else if (s.cur > index)
        --s.cur;
      s.caret = std::clamp(s.caret, 0, std::max(0, Count(s) - 1));
      s.top = std::clamp(s.top, 0, std::max(0, Count(s) - 1));
      Redraw(hwnd);
      return Count(s);
    }
    case LB_RESETCONTENT:
      s.items.clear();
      s.cur = -1;
      s.caret = s.anchor = s.top = 0;
      Redraw(hwnd);
      return 0;
    case LB_GETCOUNT:
      return Count(s);
    case LB_GETCURSEL:
      // For a multiple-selection list the answer is the caret, which need not be a selected item.
      if (MultiSel(style)) return (style & LBS_EXTENDEDSEL) || Count(s) ? s.caret : LB_ERR;
      return s.cur >= 0 ? s.cur : LB_ERR;
    case LB_SETCURSEL: {
      if (MultiSel(style)) return LB_ERR;
      int index = static_cast<int>(wparam);
      // An index of -1, or another that is not valid, clears the selection and still answers
      // LB_ERR.
      if (!Valid(s, wparam)) {
        SelectOnly(hwnd, s, -1);
        return LB_ERR;
      }
      SelectOnly(hwnd, s, index);
      return index;
    }
    case LB_GETSEL:
      if (!Valid(s, wparam)) return LB_ERR;
      return MultiSel(style) ? (s.items[wparam].selected ? 1 : 0)
                             : (static_cast<int>(wparam) == s.cur ? 1 : 0);
    case LB_SETSEL:
      return SetSel(hwnd, s, wparam != 0, static_cast<int>(lparam));
    case LB_GETSELCOUNT: {
      if (!MultiSel(style)) return LB_ERR;
      return std::count_if(s.items.begin(), s.items.end(),
                           [](const Item& item) { return item.selected; });
    }
    case LB_GETSELITEMS: {
      if (!MultiSel(style)) return LB_ERR;
      auto* out = reinterpret_cast<int*>(lparam);
      int n = 0;
      // Writes selected indexes in ascending order and stops at the caller's capacity in wparam.
      for (int i = 0; i < Count(s) && n < static_cast<int>(wparam); ++i)
        if (s.items[i].selected) {
          if (out) out[n] = i;
          ++n;
        }
      return n;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
      if (!MultiSel(style)) return LB_ERR;
      int first = msg == LB_SELITEMRANGE ? LOWORD(lparam) : static_cast<int>(wparam);
      int last = msg == LB_SELITEMRANGE ? HIWORD(lparam) : static_cast<int>(lparam);
      // Has to be worked out before the swap, since LB_SELITEMRANGEEX tells by the order whether
      // to select: 3 to 7 selects these items, 7 to 3 clears the same ones.
      bool select = msg == LB_SELITEMRANGE ? wparam != 0 : first <= last;
      if (first > last) std::swap(first, last);
      for (int i = std::max(0, first); i <= last && i < Count(s); ++i) s.items[i].selected = select;
      Redraw(hwnd);
      return 0;
    }
    case LB_GETTEXT: {
      if (!Valid(s, wparam)) return LB_ERR;
      const Item& item = s.items[wparam];
      if (!HasStrings(style)) {
        if (lparam) std::memcpy(reinterpret_cast<void*>(lparam), &item.data, sizeof(item.data));
        return sizeof(item.data);
      }
      // The terminating null is copied too, so the buffer must hold one byte more than the length
      // returned here and by LB_GETTEXTLEN.
      if (lparam)
        std::memcpy(reinterpret_cast<char*>(lparam), item.text.c_str(), item.text.size() + 1);
      return static_cast<LRESULT>(item.text.size());
    }
    case LB_GETTEXTLEN:
      if (!Valid(s, wparam)) return LB_ERR;
      return HasStrings(style) ? static_cast<LRESULT>(s.items[wparam].text.size())
                               : static_cast<LRESULT>(sizeof(ULONG_PTR));
    case LB_GETITEMDATA:
      if (!Valid(s, wparam)) return LB_ERR;
      return static_cast<LRESULT>(s.items[wparam].data);
    case LB_SETITEMDATA:
      if (!Valid(s, wparam)) return LB_ERR;
      s.items[wparam].data = static_cast<ULONG_PTR>(lparam);
      return TRUE;
    case LB_FINDSTRING:
      return Find(s, style, wparam, lparam, false);
    case LB_FINDSTRINGEXACT:
      return Find(s, style, wparam, lparam, true);
    case LB_SELECTSTRING: {
      int found = Find(s, style, wparam, lparam, false);
      if (found < 0) return LB_ERR;
      if (MultiSel(style)) {
        s.caret = found;
        Redraw(hwnd);
      } else {
        SelectOnly(hwnd, s, found);
      }
      return found;
    }
    case LB_GETTOPINDEX:
      return s.top;
    case LB_SETTOPINDEX:
      // Index 0 is accepted for an empty list, where no index is valid. Unlike scrolling, this
      // does not keep the last page full, so the last item can become the top one.
      if (!Valid(s, wparam) && !(wparam == 0 && Count(s) == 0)) return LB_ERR;
      s.top = static_cast<int>(wparam);
      Redraw(hwnd);
      return 0;
    case LB_GETITEMRECT: {
      if (!Valid(s, wparam) && !(wparam == 0 && Count(s) == 0)) return LB_ERR;
      if (lparam) *reinterpret_cast<RECT*>(lparam) = ItemRect(hwnd, s, static_cast<int>(wparam));
      return 1;
    }
    case LB_GETITEMHEIGHT:
      if ((style & LBS_OWNERDRAWVARIABLE) && !Valid(s, wparam) && Count(s)) return LB_ERR;
      return HeightOf(s, style, static_cast<int>(wparam));
    case LB_SETITEMHEIGHT: {
      int height = LOWORD(lparam);
      // Heights run from 1 to 255. With LBS_OWNERDRAWVARIABLE the height belongs to one item,
      // otherwise to all rows, and wparam is not looked at.
      if (height <= 0 || height > 255) return LB_ERR;
      if (style & LBS_OWNERDRAWVARIABLE) {
        if (!Valid(s, wparam)) return LB_ERR;
        s.items[wparam].height = height;
      } else {
        s.item_height = height;
      }
      Redraw(hwnd);
      return 0;
    }
    case LB_SETHORIZONTALEXTENT:
      s.extent = static_cast<int>(wparam);
      Redraw(hwnd);
      return 0;
    case LB_GETHORIZONTALEXTENT:
      return s.extent;
    case LB_SETCOLUMNWIDTH:
      s.column_width = static_cast<int>(wparam);
      return 0;
    case LB_SETTABSTOPS:
      return (style & LBS_USETABSTOPS) ? TRUE : FALSE;
    case LB_GETCARETINDEX:
      return s.caret;
    case LB_SETCARETINDEX:
      if (!Valid(s, wparam)) return LB_ERR;
      s.caret = static_cast<int>(wparam);
      EnsureVisible(hwnd, s, s.caret);
      Redraw(hwnd);
      return 0;
    case LB_GETANCHORINDEX:
      return s.anchor;
    case LB_SETANCHORINDEX:
      if (!Valid(s, wparam)) return LB_ERR;
      s.anchor = static_cast<int>(wparam);
      return 0;
    case LB_ITEMFROMPOINT: {
      bool outside = false;
      int index = ItemFromPoint(hwnd, s, GET_Y_LPARAM(lparam), &outside);
      // The low word is the index and the high word is 1 for a point outside the items; an empty
      // list gives index 0 with that mark.
      if (index < 0) return MAKELONG(0, 1);
      return MAKELONG(index, outside ? 1 : 0);
    }
    case LB_INITSTORAGE:
      s.items.reserve(s.items.size() + wparam);
      return static_cast<LRESULT>(s.items.size() + wparam);
    case LB_SETCOUNT:
    case LB_DIR:
    case LB_ADDFILE:
      return LB_ERR;
    case LB_GETLOCALE:
      return 0x0409;
    case LB_SETLOCALE:
      return 0x0409;
    case WM_ENABLE:
      Redraw(hwnd);
      return 0;
    case WM_ERASEBKGND:
      // Nothing needs erasing, since Paint fills the whole client area first.
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

LRESULT CALLBACK ListProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  return StatefulProc<ListState, Handle>(hwnd, msg, wparam, lparam);
}

// The combo whose list this thread is making, for the list's WM_NCCREATE: a window is created
// on its own thread, which gets its creation messages before CreateWindowEx returns.
thread_local HWND t_pending_combo = nullptr;

// Sets the combo at WM_NCCREATE, before WM_CREATE arrives, because measuring the rows there
// already needs it to address the right parent.
LRESULT HandleComboList(HWND hwnd, ListState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_NCCREATE) s.combo = t_pending_combo;
  return Handle(hwnd, s, msg, wparam, lparam);
}

}  // namespace

// Makes the drop-down as a popup owned by the combo, carrying over the owner-draw, string and sort
// styles. It starts hidden, at a placeholder size of 100 by 100.
HWND CreateComboList(HWND combo, DWORD combo_style) {
  DWORD style = WS_POPUP | WS_BORDER | LBS_NOTIFY;
  if (combo_style & CBS_OWNERDRAWFIXED) style |= LBS_OWNERDRAWFIXED;
  if (combo_style & CBS_OWNERDRAWVARIABLE) style |= LBS_OWNERDRAWVARIABLE;
  if (combo_style & CBS_HASSTRINGS) style |= LBS_HASSTRINGS;
  if (combo_style & CBS_SORT) style |= LBS_SORT;
  // The earlier value is put back afterwards rather than null, so that creating one combo list
  // while another is being made leaves the outer one's value intact.
  HWND previous = t_pending_combo;
  t_pending_combo = combo;
  HWND list = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "ComboLBox", "", style, 0, 0, 100,
                              100, combo, nullptr, nullptr, nullptr);
  t_pending_combo = previous;
  return list;
}

void RegisterListBox() {
  // CS_DBLCLKS is what makes double clicks arrive as WM_LBUTTONDBLCLK, so LBN_DBLCLK depends on
  // it.
  platform::dialogs::RegisterSystemClass("ListBox", ListProc, CS_DBLCLKS | CS_PARENTDC, kStateExtra,
                                         nullptr, nullptr);
  platform::dialogs::RegisterSystemClass("ComboLBox", StatefulProc<ListState, HandleComboList>,
                                         CS_DBLCLKS | CS_SAVEBITS, kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
