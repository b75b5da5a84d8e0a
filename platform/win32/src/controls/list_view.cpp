// "SysListView32" in report view: columns, items with sub-item texts, states (selected,
// focused) with LVN_ITEMCHANGING and LVN_ITEMCHANGED, clicks (NM_CLICK, NM_DBLCLK), custom
// draw (NM_CUSTOMDRAW at the paint, item and sub-item stages the parent asks for), and rows that
// the parent draws (LVS_OWNERDRAWFIXED in report view, WM_DRAWITEM).
#include <algorithm>

#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

// The defaults stand when LVM_INSERTCOLUMNA leaves LVCF_WIDTH or LVCF_FMT out of its mask. fmt
// holds just the two alignment bits, since both column messages mask it with 3 before storing.
struct Column {
  std::string text;
  int width = 60;
  int fmt = LVCFMT_LEFT;
};
// texts can be shorter than the column list: a column appended at the end adds no cell to existing
// rows. Code that reads a cell therefore compares the sub-item index with texts.size() and takes a
// missing cell as an empty string.
struct Row {
  std::vector<std::string> texts;  // one per column
  UINT state = 0;
  int image = -1;
  LPARAM param = 0;
  int indent = 0;
};

struct ListViewState {
  std::vector<Column> columns;
  std::vector<Row> rows;
  HFONT font = nullptr;
  DWORD ex_style = 0;
  HIMAGELIST images[3] = {};
  COLORREF back = CLR_NONE, text = CLR_DEFAULT, text_back = CLR_NONE;
  // Index of the first row drawn below the header. RowRect and HitTest both offset by it, so
  // painting and clicking agree after a scroll.
  int top = 0;
  // The row last clicked, or whatever LVM_SETSELECTIONMARK stored; -1 until one of them sets it.
  int mark = -1;
};

// The cast to int turns a WPARAM of -1 into a negative number, so the "all items" index is
// rejected here and callers that accept it must test for it first.
bool Valid(const ListViewState& s, WPARAM i) {
  return static_cast<int>(i) >= 0 && static_cast<int>(i) < static_cast<int>(s.rows.size());
}

int RowHeight(HWND hwnd, const ListViewState& s) {
  return LineHeight(hwnd, s.font) + 3;
}
// Zero under LVS_NOCOLUMNHEADER, which moves the first row to the top of the client area and makes
// Paint leave out the header cells.
int HeaderHeight(HWND hwnd, const ListViewState& s) {
  return (StyleOf(hwnd) & LVS_NOCOLUMNHEADER) ? 0 : LineHeight(hwnd, s.font) + 6;
}

// Client coordinates, relative to the scroll position. With a line height of 16 the header takes
// 22 and a row 19, so row 5 with top 2 starts at 22 + 3 * 19 = 79. A row above top gets a y
// smaller than the header height, and the width is the sum of the columns, not that of the client
// area.
RECT RowRect(HWND hwnd, const ListViewState& s, int index) {
  int width = 0;
  for (const Column& c : s.columns) width += c.width;
  int y = HeaderHeight(hwnd, s) + (index - s.top) * RowHeight(hwnd, s);
  return RECT{0, y, width, y + RowHeight(hwnd, s)};
}

// Narrows the row's rectangle to one column. With widths 60, 100 and 40, column 1 spans x 60 to
// 160. A column past the last one gives an empty rectangle at the right edge of the row.
RECT CellRect(HWND hwnd, const ListViewState& s, int index, int column) {
  RECT r = RowRect(hwnd, s, index);
  int x = 0;
  for (int c = 0; c < column && c < static_cast<int>(s.columns.size()); ++c)
    x += s.columns[c].width;
  r.left = x;
  r.right = x + (column < static_cast<int>(s.columns.size()) ? s.columns[column].width : 0);
  return r;
}

// Changes an item's state, asking the parent first, as the list view does.
bool ChangeState(HWND hwnd, ListViewState& s, int index, UINT state, UINT mask) {
  UINT old = s.rows[index].state;
  // Bits outside mask keep their old value. A focused row (1) given state LVIS_SELECTED (2) with
  // mask 2 becomes 3, while state 0 with mask 2 clears the selection and leaves the focus.
  UINT next = (old & ~mask) | (state & mask);
  // An unchanged state counts as success and sends nothing, so callers can sweep over all rows
  // without flooding the parent with notifications.
  if (next == old) return true;
  NMLISTVIEW nm{};
  nm.iItem = index;
  nm.uNewState = next;
  nm.uOldState = old;
  nm.uChanged = LVIF_STATE;
  nm.lParam = s.rows[index].param;
  // A nonzero answer from the parent vetoes the change, and the row keeps its old state.
  if (NotifyParent(hwnd, LVN_ITEMCHANGING, &nm.hdr)) return false;
  // The parent's handler may have deleted rows, so the index is checked again before it is used to
  // write.
  if (!Valid(s, static_cast<WPARAM>(index))) return false;
  s.rows[index].state = next;
  NotifyParent(hwnd, LVN_ITEMCHANGED, &nm.hdr);
  InvalidateRect(hwnd, nullptr, TRUE);
  return true;
}

// Applies a state change under the list's rules on focus and selection, with index -1 meaning
// every row. Each row goes through ChangeState, so the parent can veto rows one by one.
void SetState(HWND hwnd, ListViewState& s, int index, UINT state, UINT mask) {
  bool single = (StyleOf(hwnd) & LVS_SINGLESEL) != 0;
  if (index == -1) {
    // The size is read again on each pass because a notification handler may add or remove rows
    // during the loop.
    for (size_t i = 0; i < s.rows.size(); ++i)
      ChangeState(hwnd, s, static_cast<int>(i), state, mask);
    return;
  }
  if (!Valid(s, static_cast<WPARAM>(index))) return;
  // One focused item, and one selected in a single-selection list.
  if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
    for (size_t i = 0; i < s.rows.size(); ++i)
      if (static_cast<int>(i) != index) ChangeState(hwnd, s, static_cast<int>(i), 0, LVIS_FOCUSED);
  // Other rows lose their selection before the new one gains it, so the parent hears of the
  // deselections first. Without LVS_SINGLESEL the other rows stay as they are, and callers that
  // want a lone selection clear the rest themselves.
  if (single && (mask & LVIS_SELECTED) && (state & LVIS_SELECTED))
    for (size_t i = 0; i < s.rows.size(); ++i)
      if (static_cast<int>(i) != index) ChangeState(hwnd, s, static_cast<int>(i), 0, LVIS_SELECTED);
  ChangeState(hwnd, s, index, state, mask);
}

// room counts the terminating zero, so "Column" copied with room 4 arrives as "Col". A null buffer
// or a room of zero or less writes nothing.
void CopyText(const std::string& text, LPSTR out, int room) {
  if (!out || room <= 0) return;
  size_t n = std::min<size_t>(text.size(), static_cast<size_t>(room) - 1);
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

// Sends one NM_CUSTOMDRAW stage and returns the parent's CDRF_ flags. The parent may edit the
// structure while handling it, so out receives the copy as it stands after the call, with any new
// colours or item state.
LRESULT CustomDraw(HWND hwnd, HDC dc, DWORD stage, const RECT& r, int item, int sub, UINT state,
                   LPARAM param, NMLVCUSTOMDRAW* out = nullptr) {
  NMLVCUSTOMDRAW cd{};
  cd.nmcd.dwDrawStage = stage;
  cd.nmcd.hdc = dc;
  cd.nmcd.rc = r;
  cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(item);
  cd.nmcd.uItemState =
      ((state & LVIS_SELECTED) ? CDIS_SELECTED : 0) | ((state & LVIS_FOCUSED) ? CDIS_FOCUS : 0);
  cd.nmcd.lItemlParam = param;
  // The system colours are filled in before the call so that a parent which leaves them alone gets
  // the normal look back through out.
  cd.clrText = GetSysColor(COLOR_WINDOWTEXT);
  cd.clrTextBk = GetSysColor(COLOR_WINDOW);
  cd.iSubItem = sub;
  LRESULT r2 = NotifyParent(hwnd, NM_CUSTOMDRAW, &cd.nmcd.hdr);
  if (out) *out = cd;
  return r2;
}

// Draws the background, the header and the rows from top downwards, asking the parent at each
// custom draw stage it has requested. Each call to the parent can run code that destroys the
// window or deletes rows, which is why checks follow those calls.
void Paint(HWND hwnd, ListViewState& s, HDC dc) {
  RECT client = ClientRect(hwnd);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  FontScope font(dc, s.font);
  SetBkMode(dc, TRANSPARENT);
  LRESULT paint = CustomDraw(hwnd, dc, CDDS_PREPAINT, client, 0, 0, 0, 0);
  if (!IsWindow(hwnd)) return;
  // CDRF_SKIPDEFAULT drops the header and all rows, but a post-paint notification requested in the
  // same answer is still sent at the end.
  if (!(paint & CDRF_SKIPDEFAULT)) {
    int header = HeaderHeight(hwnd, s);
    int x = 0;
    for (const Column& c : s.columns) {
      RECT h{x, 0, x + c.width, header};
      if (header) {
        DrawFrameControl(dc, &h, DFC_BUTTON, DFCS_BUTTONPUSH);
        RECT t = h;
        InflateRect(&t, -4, 0);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextA(dc, c.text.c_str(), -1, &t,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
      }
      x += c.width;
    }
    // Without the focus the selection is hidden, unless LVS_SHOWSELALWAYS keeps it visible.
    bool focused = GetFocus() == hwnd || (StyleOf(hwnd) & LVS_SHOWSELALWAYS);
    for (int i = s.top; i < static_cast<int>(s.rows.size()); ++i) {
      RECT row = RowRect(hwnd, s, i);
      // Tests the top edge, so a row cut off by the bottom of the client area is still drawn.
      if (row.top >= client.bottom) break;
      const Row& item = s.rows[i];
      LRESULT item_stage = 0;
      NMLVCUSTOMDRAW cd{};
      if (paint & CDRF_NOTIFYITEMDRAW) {
        item_stage =
            CustomDraw(hwnd, dc, CDDS_ITEMPREPAINT, row, i, 0, item.state, item.param, &cd);
        if (!IsWindow(hwnd) || !Valid(s, static_cast<WPARAM>(i))) return;
        // The parent has painted this row itself; the grid line and the item post-paint stage are
        // skipped along with the cells.
        if (item_stage & CDRF_SKIPDEFAULT) continue;
      }
      // A parent that took CDIS_SELECTED out of the item pre-paint draws the selection itself.
      const bool asked = (paint & CDRF_NOTIFYITEMDRAW) != 0;
      // cd is filled in only when the item stage was sent. Otherwise its uItemState is zero and
      // would hide every selection, hence the test of asked first.
      bool selected = (item.state & LVIS_SELECTED) && focused &&
                      (!asked || (cd.nmcd.uItemState & CDIS_SELECTED));
      if ((StyleOf(hwnd) & LVS_OWNERDRAWFIXED) && (StyleOf(hwnd) & LVS_TYPEMASK) == LVS_REPORT) {
        // An owner-drawn report list: the parent paints each row.
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_LISTVIEW;
        dis.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
        dis.itemID = static_cast<UINT>(i);
        dis.itemAction = ODA_DRAWENTIRE;
        // ODS_FOCUS needs the real keyboard focus, while ODS_SELECTED follows the selection worked
        // out above and can therefore also appear under LVS_SHOWSELALWAYS.
        dis.itemState = (selected ? ODS_SELECTED : 0) |
                        ((item.state & LVIS_FOCUSED) && GetFocus() == hwnd ? ODS_FOCUS : 0);
        dis.hwndItem = hwnd;
        dis.hDC = dc;
        dis.rcItem = row;
        dis.itemData = static_cast<ULONG_PTR>(item.param);
        platform::dialogs::SendDrawItem(hwnd, &dis);
        if (!IsWindow(hwnd) || !Valid(s, static_cast<WPARAM>(i))) return;
        // The parent's drawing stands for the whole row, so no cells, grid line or item post-paint
        // follow.
        continue;
      }
      for (size_t c = 0; c < s.columns.size(); ++c) {
        RECT cell = CellRect(hwnd, s, i, static_cast<int>(c));
        // If the parent asked for item stages, cd.clrText holds its choice or the system colour
        // that CustomDraw put there. If it did not, cd is zeroed and its colour would be black, so
        // the system colour is read directly.
        COLORREF color = (item_stage & CDRF_NOTIFYITEMDRAW) || (paint & CDRF_NOTIFYITEMDRAW)
                             ? cd.clrText
                             : GetSysColor(COLOR_WINDOWTEXT);
        if (item_stage & CDRF_NOTIFYSUBITEMDRAW) {
          NMLVCUSTOMDRAW sub{};
          LRESULT sub_stage = CustomDraw(hwnd, dc, CDDS_ITEMPREPAINT | CDDS_SUBITEM, cell, i,
                                         static_cast<int>(c), item.state, item.param, &sub);
          if (!IsWindow(hwnd) || !Valid(s, static_cast<WPARAM>(i))) return;
          // Skips this cell alone; the remaining columns are still offered to the parent and
          // drawn.
          if (sub_stage & CDRF_SKIPDEFAULT) continue;
          color = sub.clrText;
        }
        // Column 0 carries the highlight by itself unless LVS_EX_FULLROWSELECT extends it across
        // the row.
        bool highlight = selected && (c == 0 || (s.ex_style & LVS_EX_FULLROWSELECT));
        if (highlight) {
          FillRect(dc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
        } else if (asked && cd.clrTextBk != CLR_DEFAULT && cd.clrTextBk != CLR_NONE) {
          // The brush is made for this cell and must be deleted after the fill, or each repaint
          // would leak a GDI object.
          HBRUSH back = CreateSolidBrush(cd.clrTextBk);
          FillRect(dc, &cell, back);
          DeleteObject(back);
        }
        SetTextColor(dc, highlight ? GetSysColor(COLOR_HIGHLIGHTTEXT) : color);
        RECT t = cell;
        InflateRect(&t, -4, 0);
        // The conditional yields a temporary string in either case, and binding it to a const
        // reference keeps it alive until the end of the loop body.
        const std::string& text = c < item.texts.size() ? item.texts[c] : std::string();
        UINT align = s.columns[c].fmt == LVCFMT_RIGHT    ? DT_RIGHT
                     : s.columns[c].fmt == LVCFMT_CENTER ? DT_CENTER
                                                         : DT_LEFT;
        DrawTextA(dc, text.c_str(), -1, &t,
                  align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
      }
      if (s.ex_style & LVS_EX_GRIDLINES) {
        RECT line{row.left, row.bottom - 1, row.right, row.bottom};
        FillRect(dc, &line, GetSysColorBrush(COLOR_3DFACE));
      }
      if (item_stage & CDRF_NOTIFYPOSTPAINT)
        CustomDraw(hwnd, dc, CDDS_ITEMPOSTPAINT, row, i, 0, item.state, item.param);
      if (!IsWindow(hwnd)) return;
    }
  }
  if (paint & CDRF_NOTIFYPOSTPAINT) CustomDraw(hwnd, dc, CDDS_POSTPAINT, client, 0, 0, 0, 0);
}

// Turns a client point into a row and column by reversing the arithmetic of RowRect. With a header
// of 22, rows of 19 and top 2, y = 79 gives 2 + 57 / 19 = 5. Points on the header, below the last
// row or right of the last column return -1 with LVHT_NOWHERE; sub may be null.
int HitTest(HWND hwnd, ListViewState& s, POINT pt, int* sub, UINT* flags) {
  *flags = LVHT_NOWHERE;
  if (sub) *sub = -1;
  if (pt.y < HeaderHeight(hwnd, s)) return -1;
  int index = s.top + (pt.y - HeaderHeight(hwnd, s)) / RowHeight(hwnd, s);
  if (!Valid(s, static_cast<WPARAM>(index))) return -1;
  int x = 0;
  for (size_t c = 0; c < s.columns.size(); ++c) {
    if (pt.x >= x && pt.x < x + s.columns[c].width) {
      if (sub) *sub = static_cast<int>(c);
      *flags = LVHT_ONITEMLABEL;
      return index;
    }
    x += s.columns[c].width;
  }
  return -1;
}

// Updates the selection for a single left or right press, then reports the click. A double click
// leaves the selection alone, because the first press of the pair has already set it.
void Click(HWND hwnd, ListViewState& s, LPARAM lparam, UINT code) {
  POINT pt{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  int sub = -1;
  UINT flags = 0;
  int index = HitTest(hwnd, s, pt, &sub, &flags);
  if (code == NM_CLICK || code == NM_RCLICK) {
    if (index >= 0) {
      // Without Ctrl the other rows are deselected, so the clicked row ends up as the sole
      // selection unless the parent vetoes a change. With Ctrl held the clicked row is added to
      // the selection.
      if (!(GetKeyState(VK_CONTROL) < 0))
        for (size_t i = 0; i < s.rows.size(); ++i)
          if (static_cast<int>(i) != index)
            ChangeState(hwnd, s, static_cast<int>(i), 0, LVIS_SELECTED);
      SetState(hwnd, s, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      s.mark = index;
    } else if (!(GetKeyState(VK_CONTROL) < 0)) {
      // A press on empty space clears the selection but leaves the focused row, since the mask
      // names just LVIS_SELECTED.
      SetState(hwnd, s, -1, 0, LVIS_SELECTED);
    }
  }
  // Sent after the state changes so that a handler asking for the selected item sees the new one.
  // iItem is -1 for a click outside the rows.
  NMITEMACTIVATE nm{};
  nm.iItem = index;
  nm.iSubItem = sub;
  nm.ptAction = pt;
  NotifyParent(hwnd, code, &nm.hdr);
}

LRESULT Handle(HWND hwnd, ListViewState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_GETDLGCODE:
      // Tells a dialog's keyboard handling to pass arrow keys and characters to the list instead
      // of using them for navigation.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_LBUTTONDOWN:
      if (GetFocus() != hwnd) SetFocus(hwnd);
      Click(hwnd, s, lparam, NM_CLICK);
      return 0;
    case WM_LBUTTONDBLCLK:
      Click(hwnd, s, lparam, NM_DBLCLK);
      return 0;
    case WM_RBUTTONDOWN:
      Click(hwnd, s, lparam, NM_RCLICK);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      NotifyParent(hwnd, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
      // The selection highlight and ODS_FOCUS depend on the focus, so gaining or losing it needs a
      // repaint.
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_KEYDOWN: {
      // Stays -1 when no row has the focus. Down then goes to row 0, and so does Up through the
      // max with 0. In an empty list End yields -1, which equals focus, and the other keys fail
      // the Valid test.
      int focus = -1;
      for (size_t i = 0; i < s.rows.size(); ++i)
        if (s.rows[i].state & LVIS_FOCUSED) focus = static_cast<int>(i);
      int next = focus;
      if (wparam == VK_DOWN) next = focus + 1;
      if (wparam == VK_UP) next = std::max(0, focus - 1);
      if (wparam == VK_HOME) next = 0;
      if (wparam == VK_END) next = static_cast<int>(s.rows.size()) - 1;
      if (next != focus && Valid(s, static_cast<WPARAM>(next))) {
        // The old selection is cleared for all rows first, because SetState does that by itself
        // only in single-selection lists.
        SetState(hwnd, s, -1, 0, LVIS_SELECTED);
        SetState(hwnd, s, next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      }
      if (wparam == VK_RETURN) NotifyParent(hwnd, NM_RETURN);
      return 0;
    }
    case LVM_INSERTCOLUMNA: {
      auto* col = reinterpret_cast<const LVCOLUMNA*>(lparam);
      if (!col) return -1;
      // An index past the end appends, and the position actually used is returned to the caller.
      int at = std::clamp(static_cast<int>(wparam), 0, static_cast<int>(s.columns.size()));
      Column c;
      if ((col->mask & LVCF_TEXT) && col->pszText) c.text = col->pszText;
      if (col->mask & LVCF_WIDTH) c.width = col->cx;
      // Keeps the justification bits and drops flags such as those for images, because Paint
      // compares fmt for equality with LVCFMT_RIGHT and LVCFMT_CENTER.
      if (col->mask & LVCF_FMT) c.fmt = col->fmt & 3;
      s.columns.insert(s.columns.begin() + at, c);
      // Cells shift with their columns: a row holding "a", "b" becomes "a", "", "b" when a column
      // is inserted at 1. Rows that end before the new column need no change, as missing cells
      // read as empty.
      for (Row& r : s.rows)
        if (r.texts.size() > static_cast<size_t>(at)) r.texts.insert(r.texts.begin() + at, "");
      InvalidateRect(hwnd, nullptr, TRUE);
      return at;
    }
    case LVM_DELETECOLUMN:
      if (wparam >= s.columns.size()) return FALSE;
      s.columns.erase(s.columns.begin() + static_cast<long>(wparam));
      // Removes the matching cell so that later texts stay under their own columns.
      for (Row& r : s.rows)
        if (r.texts.size() > wparam) r.texts.erase(r.texts.begin() + static_cast<long>(wparam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case LVM_GETCOLUMNA:
    case LVM_SETCOLUMNA: {
      auto* col = reinterpret_cast<LVCOLUMNA*>(lparam);
      if (!col || wparam >= s.columns.size()) return FALSE;
      Column& c = s.columns[wparam];
      if (msg == LVM_GETCOLUMNA) {
        if (col->mask & LVCF_TEXT) CopyText(c.text, col->pszText, col->cchTextMax);
        if (col->mask & LVCF_WIDTH) col->cx = c.width;
        if (col->mask & LVCF_FMT) col->fmt = c.fmt;
        if (col->mask & LVCF_SUBITEM) col->iSubItem = static_cast<int>(wparam);
      } else {
        if ((col->mask & LVCF_TEXT) && col->pszText) c.text = col->pszText;
        if (col->mask & LVCF_WIDTH) c.width = col->cx;
        if (col->mask & LVCF_FMT) c.fmt = col->fmt & 3;
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
      return wparam < s.columns.size() ? s.columns[wparam].width : 0;
    case LVM_SETCOLUMNWIDTH: {
      if (wparam >= s.columns.size()) return FALSE;
      // The width is the signed low word, which lets LVSCW_AUTOSIZE (-1) and
      // LVSCW_AUTOSIZE_USEHEADER (-2) arrive as negative numbers.
      int width = static_cast<short>(LOWORD(lparam));
      if (width < 0) {
        // As wide as the widest text (and the header's with LVSCW_AUTOSIZE_USEHEADER).
        HDC dc = GetDC(hwnd);
        FontScope font(dc, s.font);
        // The 12 covers the inset of 4 that Paint applies on each side, plus 4 to spare. A header
        // text 50 wide gives 62, and a cell text 80 wide then raises the result to 92. Without the
        // header the start is 0, so a list with no rows gets a column of width 0.
        width = width == LVSCW_AUTOSIZE_USEHEADER ? TextWidth(dc, s.columns[wparam].text) + 12 : 0;
        for (const Row& r : s.rows)
          if (wparam < r.texts.size()) width = std::max(width, TextWidth(dc, r.texts[wparam]) + 12);
        ReleaseDC(hwnd, dc);
      }
      s.columns[wparam].width = width;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETITEMCOUNT:
      return static_cast<LRESULT>(s.rows.size());
    case LVM_INSERTITEMA: {
      auto* item = reinterpret_cast<const LVITEMA*>(lparam);
      // Rows are created through sub-item 0; the other cells are filled in later with LVM_SETITEMA
      // or LVM_SETITEMTEXTA.
      if (!item || item->iSubItem != 0 || item->iItem < 0) return -1;
      int at = std::min<int>(item->iItem, static_cast<int>(s.rows.size()));
      Row r;
      // At least one cell exists even before any column does, so the item text has a place at
      // index 0.
      r.texts.resize(std::max<size_t>(1, s.columns.size()));
      // LPSTR_TEXTCALLBACKA is a marker value and not a real pointer, so reading text through it
      // would crash; the cell stays empty instead.
      if ((item->mask & LVIF_TEXT) && item->pszText && item->pszText != LPSTR_TEXTCALLBACKA)
        r.texts[0] = item->pszText;
      if (item->mask & LVIF_IMAGE) r.image = item->iImage;
      if (item->mask & LVIF_PARAM) r.param = item->lParam;
      if (item->mask & LVIF_INDENT) r.indent = item->iIndent;
      s.rows.insert(s.rows.begin() + at, r);
      if (item->mask & LVIF_STATE) s.rows[at].state = item->state & item->stateMask;
      NMLISTVIEW nm{};
      nm.iItem = at;
      // Sent once the row is in place, so the parent can already query it by the index at.
      NotifyParent(hwnd, LVN_INSERTITEM, &nm.hdr);
      InvalidateRect(hwnd, nullptr, TRUE);
      return at;
    }
    case LVM_SETITEMA:
    case LVM_GETITEMA: {
      auto* item = reinterpret_cast<LVITEMA*>(lparam);
      if (!item || !Valid(s, static_cast<WPARAM>(item->iItem)) || item->iSubItem < 0) return FALSE;
      Row& r = s.rows[item->iItem];
      size_t sub = static_cast<size_t>(item->iSubItem);
      if (msg == LVM_GETITEMA) {
        // Fields are returned as the mask asks. Text comes from the requested sub-item, whereas
        // image, param, state and indent belong to the row and are the same for any sub-item.
        if (item->mask & LVIF_TEXT)
          CopyText(sub < r.texts.size() ? r.texts[sub] : "", item->pszText, item->cchTextMax);
        if (item->mask & LVIF_IMAGE) item->iImage = r.image;
        if (item->mask & LVIF_PARAM) item->lParam = r.param;
        if (item->mask & LVIF_STATE) item->state = r.state & item->stateMask;
        if (item->mask & LVIF_INDENT) item->iIndent = r.indent;
        return TRUE;
      }
      // Sub-item 0 is accepted even when there are no columns; any other must have its column.
      if (sub > 0 && sub >= std::max<size_t>(1, s.columns.size())) return FALSE;
      if ((item->mask & LVIF_TEXT) && item->pszText && item->pszText != LPSTR_TEXTCALLBACKA) {
        if (r.texts.size() <= sub) r.texts.resize(sub + 1);
        r.texts[sub] = item->pszText;
      }
      if (sub == 0) {
        if (item->mask & LVIF_IMAGE) r.image = item->iImage;
        if (item->mask & LVIF_PARAM) r.param = item->lParam;
        if (item->mask & LVIF_INDENT) r.indent = item->iIndent;
        // Must stay the last use of the row: SetState notifies the parent, whose handler may
        // change the rows and leave the reference r dangling.
        if (item->mask & LVIF_STATE) SetState(hwnd, s, item->iItem, item->state, item->stateMask);
      }
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case LVM_SETITEMTEXTA:
    case LVM_GETITEMTEXTA: {
      auto* item = reinterpret_cast<LVITEMA*>(lparam);
      if (!item || !Valid(s, wparam) || item->iSubItem < 0)
        return msg == LVM_GETITEMTEXTA ? 0 : FALSE;
      Row& r = s.rows[wparam];
      size_t sub = static_cast<size_t>(item->iSubItem);
      if (msg == LVM_GETITEMTEXTA) {
        std::string text = sub < r.texts.size() ? r.texts[sub] : "";
        CopyText(text, item->pszText, item->cchTextMax);
        // Returns the number of characters copied without the terminator: a text of 10 with
        // cchTextMax 5 gives 4, and a cchTextMax of 0 gives 0.
        return static_cast<LRESULT>(
            std::min<size_t>(text.size(), item->cchTextMax > 0 ? item->cchTextMax - 1 : 0));
      }
      if (sub > 0 && sub >= std::max<size_t>(1, s.columns.size())) return FALSE;
      if (r.texts.size() <= sub) r.texts.resize(sub + 1);
      // A null pointer or the callback marker empties the cell, unlike LVM_SETITEMA, which leaves
      // the old text in those cases.
      r.texts[sub] = item->pszText && item->pszText != LPSTR_TEXTCALLBACKA ? item->pszText : "";
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case LVM_SETITEMSTATE: {
      auto* item = reinterpret_cast<const LVITEMA*>(lparam);
      if (!item) return FALSE;
      // An index of -1 is let through because SetState applies it to every row.
      if (static_cast<int>(wparam) != -1 && !Valid(s, wparam)) return FALSE;
      SetState(hwnd, s, static_cast<int>(wparam), item->state, item->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE:
      return Valid(s, wparam) ? static_cast<LRESULT>(s.rows[wparam].state & lparam) : 0;
    case LVM_GETNEXTITEM: {
      // The search begins after the given row, so -1 starts at row 0 and passing each result back
      // in walks through all matches. Asking for both flags needs a row that has both, and asking
      // for neither returns simply the next row.
      int start = static_cast<int>(wparam);
      UINT want = LOWORD(lparam) & (LVNI_SELECTED | LVNI_FOCUSED);
      for (int i = start + 1; i < static_cast<int>(s.rows.size()); ++i)
        if ((s.rows[i].state & want) == want) return i;
      return -1;
    }
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(s.rows.begin(), s.rows.end(),
                           [](const Row& r) { return (r.state & LVIS_SELECTED) != 0; });
    case LVM_DELETEITEM: {
      if (!Valid(s, wparam)) return FALSE;
      NMLISTVIEW nm{};
      nm.iItem = static_cast<int>(wparam);
      nm.lParam = s.rows[wparam].param;
      // The parent is told before the row is erased, so it can still read the item and release
      // what lParam refers to.
      NotifyParent(hwnd, LVN_DELETEITEM, &nm.hdr);
      // The handler may itself have removed rows, so the index is checked again before the erase.
      if (!Valid(s, wparam)) return FALSE;
      s.rows.erase(s.rows.begin() + static_cast<long>(wparam));
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case LVM_DELETEALLITEMS: {
      NMLISTVIEW nm{};
      // One notification with index -1 stands for the whole list; no LVN_DELETEITEM follows for
      // the single rows.
      nm.iItem = -1;
      NotifyParent(hwnd, LVN_DELETEALLITEMS, &nm.hdr);
      s.rows.clear();
      s.top = 0;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case LVM_FINDITEMA: {
      auto* find = reinterpret_cast<const LVFINDINFOA*>(lparam);
      if (!find) return -1;
      // As in LVM_GETNEXTITEM the start row is excluded, and -1 searches from the beginning. If
      // both a param and a string are given, a match on either is enough.
      for (int i = static_cast<int>(wparam) + 1; i < static_cast<int>(s.rows.size()); ++i) {
        if ((find->flags & LVFI_PARAM) && s.rows[i].param == find->lParam) return i;
        if ((find->flags & (LVFI_STRING | LVFI_PARTIAL)) && find->psz &&
            MatchesText(s.rows[i].texts[0], find->psz, !(find->flags & LVFI_PARTIAL)))
          return i;
      }
      return -1;
    }
    case LVM_GETITEMRECT: {
      // The rectangle is input as well as output: left holds the LVIR_ code on entry and is read
      // before the result overwrites it. LVIR_LABEL gives the first column's cell and other codes
      // the whole row.
      auto* r = reinterpret_cast<RECT*>(lparam);
      if (!r || !Valid(s, wparam)) return FALSE;
      *r = r->left == LVIR_LABEL ? CellRect(hwnd, s, static_cast<int>(wparam), 0)
                                 : RowRect(hwnd, s, static_cast<int>(wparam));
      return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lparam);
      // On entry top holds the column index. Column 0 yields its own cell, not the whole row, and
      // is accepted with no columns too, giving an empty rectangle.
      if (!r || !Valid(s, wparam) || r->top < 0 ||
          r->top >= std::max<int>(1, static_cast<int>(s.columns.size())))
        return FALSE;
      *r = CellRect(hwnd, s, static_cast<int>(wparam), r->top);
      return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      auto* info = reinterpret_cast<LVHITTESTINFO*>(lparam);
      if (!info) return -1;
      int sub = -1;
      info->iItem = HitTest(hwnd, s, info->pt, &sub, &info->flags);
      if (msg == LVM_SUBITEMHITTEST) info->iSubItem = sub;
      return info->iItem;
    }
    case LVM_ENSUREVISIBLE: {
      if (!Valid(s, wparam)) return FALSE;
      RECT client = ClientRect(hwnd);
      // At least 1, even in a window too low for a full row. With 0 the second test below would
      // set top to i + 1 and scroll the row out of view.
      int per_page = std::max(
          1, static_cast<int>((client.bottom - HeaderHeight(hwnd, s)) / RowHeight(hwnd, s)));
      int i = static_cast<int>(wparam);
      if (i < s.top) s.top = i;
      // Scrolls just far enough to make the row the last full one. With a client height of 200, a
      // header of 22 and rows of 19, a page holds 9, so row 12 moves top from 0 to 4.
      if (i >= s.top + per_page) s.top = i - per_page + 1;
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETTOPINDEX:
      return s.top;
    case LVM_GETCOUNTPERPAGE: {
      RECT client = ClientRect(hwnd);
      // Counts full rows and may be 0, unlike the page size in LVM_ENSUREVISIBLE.
      return std::max(
          0, static_cast<int>((client.bottom - HeaderHeight(hwnd, s)) / RowHeight(hwnd, s)));
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD old = s.ex_style;
      // A mask of 0 means that all styles are replaced. Otherwise bits outside it survive: with
      // LVS_EX_GRIDLINES set, mask and value LVS_EX_FULLROWSELECT leave both on.
      DWORD mask = wparam ? static_cast<DWORD>(wparam) : 0xFFFFFFFFu;
      s.ex_style = (s.ex_style & ~mask) | (static_cast<DWORD>(lparam) & mask);
      InvalidateRect(hwnd, nullptr, TRUE);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return s.ex_style;
    case LVM_SETIMAGELIST: {
      // The LVSIL_ codes 0 to 2 index the images array directly, so anything larger must be
      // refused.
      if (wparam > LVSIL_STATE) return 0;
      HIMAGELIST old = s.images[wparam];
      s.images[wparam] = reinterpret_cast<HIMAGELIST>(lparam);
      // The previous list goes back to the caller and is not destroyed here.
      return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETIMAGELIST:
      return wparam <= LVSIL_STATE ? reinterpret_cast<LRESULT>(s.images[wparam]) : 0;
    case LVM_SETBKCOLOR:
      s.back = static_cast<COLORREF>(lparam);
      return TRUE;
    case LVM_GETBKCOLOR:
      return s.back;
    case LVM_SETTEXTCOLOR:
      s.text = static_cast<COLORREF>(lparam);
      return TRUE;
    case LVM_GETTEXTCOLOR:
      return s.text;
    case LVM_SETTEXTBKCOLOR:
      s.text_back = static_cast<COLORREF>(lparam);
      return TRUE;
    case LVM_GETTEXTBKCOLOR:
      return s.text_back;
    case LVM_SETITEMCOUNT:
      // Sets aside memory for rows to come; LVM_GETITEMCOUNT does not change.
      s.rows.reserve(wparam);
      return TRUE;
    case LVM_GETSELECTIONMARK:
      return s.mark;
    case LVM_SETSELECTIONMARK: {
      int old = s.mark;
      s.mark = static_cast<int>(lparam);
      return old;
    }
    case LVM_REDRAWITEMS:
    case LVM_UPDATE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case LVM_GETHEADER:
      // There is no header window to return, as Paint draws the header into the list's own client
      // area.
      return 0;
    case WM_ERASEBKGND:
      // Reports the background as erased, because Paint fills the whole client area itself and a
      // separate erase would flicker.
      return TRUE;
    case WM_PAINT:
    case WM_PRINTCLIENT:
      return PaintMessage(hwnd, msg, wparam, [&](HDC dc) { Paint(hwnd, s, dc); });
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

// CS_DBLCLKS is required for the window to receive WM_LBUTTONDBLCLK, from which NM_DBLCLK is sent.
// Handle gets its messages through StatefulProc, with a ListViewState as the state.
void RegisterListView() {
  platform::dialogs::RegisterSystemClass(WC_LISTVIEWA, StatefulProc<ListViewState, Handle>,
                                         CS_DBLCLKS, kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
