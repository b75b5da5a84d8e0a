// "Edit": single-line fields with caret, selection and keyboard editing (ES_NUMBER,
// ES_AUTOHSCROLL, ES_PASSWORD, case conversion, the text limit, one level of undo) and
// multi-line fields whose long texts wrap and scroll. The parent hears of changes through
// EN_UPDATE and EN_CHANGE, of focus through EN_SETFOCUS and EN_KILLFOCUS.
#include <algorithm>
#include <cctype>
#include <vector>

#include "control_support.h"
#include "controls_internal.h"

namespace platform::controls {
namespace {

// Implements the edit control on a plain byte string, with the selection held as two offsets into
// it. Handle takes the window messages and passes keys to KeyDown and Char, which move the caret
// through SetSelection or alter the text through Replace. Line layout is not stored: Lines
// computes it afresh from the text, font and width whenever painting, hit testing or caret
// movement needs it. Text changes end in Changed, which updates the window's own text, the scroll
// position and the caret before the parent is told.
constexpr int kMargin = 1;
constexpr size_t kDefaultLimit = 30000;

// Offsets count bytes and must stay within `text`, since substr throws when its start lies past
// the end. SetSelection clamps them for that reason, and code that assigns them directly has to
// keep the rule itself.
struct EditState {
  std::string text;
  size_t anchor = 0, caret = 0;  // the selection runs between them
  // Checked only in Replace; text given at creation or by WM_SETTEXT may be longer.
  size_t limit = kDefaultLimit;
  HFONT font = nullptr;
  bool modified = false;
  char password = 0;
  int scroll_x = 0;    // single-line: pixels scrolled left
  int first_line = 0;  // multi-line: the top visible line
  bool selecting = false;
  // The text and caret before the last replacement; meaningful only while can_undo is set.
  std::string undo_text;
  size_t undo_caret = 0;
  bool can_undo = false;
  bool focused = false;
  int left_margin = kMargin, right_margin = kMargin;
};

bool Multi(HWND hwnd) {
  return (StyleOf(hwnd) & ES_MULTILINE) != 0;
}
size_t SelStart(const EditState& s) {
  return std::min(s.anchor, s.caret);
}
size_t SelEnd(const EditState& s) {
  return std::max(s.anchor, s.caret);
}

// What is shown: the password character in place of each letter.
std::string Shown(HWND hwnd, const EditState& s) {
  // The masked string has exactly one character for each byte of the text, so offsets into one are
  // valid in the other.
  if ((StyleOf(hwnd) & ES_PASSWORD) && !Multi(hwnd))
    return std::string(s.text.size(), s.password ? s.password : '*');
  return s.text;
}

// Line breaks belong to no line, so "ab\r\ncd" gives {0, 2} and {4, 2}.
struct Line {
  size_t start;   // offset in the text
  size_t length;  // without the line break
};

// The lines of a multi-line edit: its breaks, and word wrap at the width unless it scrolls
// sideways.
std::vector<Line> Lines(HWND hwnd, const EditState& s, HDC dc) {
  // The result always holds at least one line, even for empty text, and callers index it without
  // checking. A final line break adds an empty last line: "ab\r\n" gives {0, 2} and {4, 0}.
  std::vector<Line> lines;
  const std::string& t = s.text;
  RECT r = ClientRect(hwnd);
  int width = r.right - r.left - s.left_margin - s.right_margin;
  bool wrap = !(StyleOf(hwnd) & (ES_AUTOHSCROLL | WS_HSCROLL)) && dc && width > 0;
  size_t pos = 0;
  while (true) {
    size_t end = t.find('\n', pos);
    size_t stop = end == std::string::npos ? t.size() : end;
    size_t content_end = (stop > pos && t[stop - 1] == '\r') ? stop - 1 : stop;
    size_t start = pos;
    // With characters 10 wide and a width of 50, "one two three" becomes "one ", "two " and
    // "three". In the first pass `fit` reaches 5, the blank at 3 is found, and the break falls at
    // 4. Since `fit` starts one past `start`, each pass takes at least one character, and the loop
    // ends even when a single character is too wide.
    while (wrap && content_end > start &&
           TextWidth(dc, t.substr(start, content_end - start)) > width) {
      // Break after the last blank that fits, or inside the word when none does.
      size_t fit = start + 1;
      while (fit < content_end && TextWidth(dc, t.substr(start, fit + 1 - start)) <= width) ++fit;
      size_t blank = t.rfind(' ', fit);
      size_t brk = (blank != std::string::npos && blank > start && blank < fit) ? blank + 1 : fit;
      lines.push_back({start, brk - start});
      start = brk;
    }
    lines.push_back({start, content_end - start});
    if (end == std::string::npos) break;
    pos = end + 1;
  }
  return lines;
}

std::vector<Line> LinesNow(HWND hwnd, const EditState& s) {
  // A single-line field is one line over the whole text, so neither a DC nor measuring is needed.
  if (!Multi(hwnd)) return {{0, s.text.size()}};
  HDC dc = GetDC(hwnd);
  std::vector<Line> lines;
  {
    FontScope font(dc, s.font);
    lines = Lines(hwnd, s, dc);
  }
  ReleaseDC(hwnd, dc);
  return lines;
}

// Searches from the end for the last line starting at or before `pos`. An offset at a wrap point
// therefore belongs to the later line, and one inside a "\r\n" to the line before the break.
int LineOf(const std::vector<Line>& lines, size_t pos) {
  for (size_t i = lines.size(); i-- > 0;)
    if (lines[i].start <= pos) return static_cast<int>(i);
  return 0;
}

// Counts whole rows only, but never less than 1, so that paging always moves: 50 pixels at a
// height of 16 give 3.
int VisibleLines(HWND hwnd, const EditState& s) {
  RECT r = ClientRect(hwnd);
  return std::max(1, static_cast<int>((r.bottom - r.top) / LineHeight(hwnd, s.font)));
}

// Keeps the caret in view and puts the system caret where it is.
void ShowCaretAt(HWND hwnd, EditState& s) {
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  POINT at{};
  {
    FontScope font(dc, s.font);
    int height = LineHeight(hwnd, s.font);
    RECT r = ClientRect(hwnd);
    int width = r.right - r.left - s.left_margin - s.right_margin;
    if (Multi(hwnd)) {
      std::vector<Line> lines = Lines(hwnd, s, dc);
      int line = LineOf(lines, s.caret);
      int visible = std::max(1, static_cast<int>((r.bottom - r.top) / height));
      if (line < s.first_line) s.first_line = line;
      if (line >= s.first_line + visible) s.first_line = line - visible + 1;
      at.x = s.left_margin +
             TextWidth(dc, s.text.substr(lines[line].start, s.caret - lines[line].start));
      at.y = (line - s.first_line) * height;
    } else {
      int x = TextWidth(dc, Shown(hwnd, s).substr(0, s.caret));
      // Past the right edge the text moves only as far as needed: x 250 in a width of 200 scrolls
      // by 50. Past the left edge it moves a third of the width further, so that some text before
      // the caret shows too.
      if (x - s.scroll_x > width) s.scroll_x = x - width;
      if (x < s.scroll_x) s.scroll_x = std::max(0, x - width / 3);
      at.x = s.left_margin + x - s.scroll_x;
      at.y = std::max<int>(0, (r.bottom - r.top - height) / 2);
    }
  }
  ReleaseDC(hwnd, dc);
  // The system caret is created on gaining focus and destroyed on losing it, so it is moved only
  // in between. The scroll position above is updated either way.
  if (s.focused) SetCaretPos(at.x, at.y);
}

// Call this once text, caret and anchor agree, because ShowCaretAt cuts the text at the caret and
// the parent may query the control from its handler. WM_SETTEXT goes straight to DefWindowProcA;
// sent to the window it would come back to Handle and reset the selection and undo.
void Changed(HWND hwnd, EditState& s) {
  // The window's own text follows the edit's, for GetWindowText and the window list.
  DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.text.c_str()));
  ShowCaretAt(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyCommand(hwnd, EN_UPDATE);
  // The parent may have destroyed the window while handling EN_UPDATE.
  if (IsWindow(hwnd)) NotifyCommand(hwnd, EN_CHANGE);
}

// Clamps both ends to the text but keeps their order: the anchor may lie after the caret, as when
// selecting to the left.
void SetSelection(HWND hwnd, EditState& s, size_t anchor, size_t caret) {
  s.anchor = std::min(anchor, s.text.size());
  s.caret = std::min(caret, s.text.size());
  ShowCaretAt(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Puts `insert` in place of the selection as a person's typing does: refused characters and the
// limit apply. Returns false when nothing could be inserted.
bool Replace(HWND hwnd, EditState& s, std::string insert, bool typed) {
  // An empty `insert` over a selection is how deletions are done. `typed` turns on case conversion
  // and the width check; the text limit applies either way.
  DWORD style = StyleOf(hwnd);
  if (typed) {
    if (style & ES_UPPERCASE)
      for (char& c : insert) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (style & ES_LOWERCASE)
      for (char& c : insert) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  size_t start = SelStart(s), end = SelEnd(s);
  // The selected text is about to go, so it does not count against the limit. With limit 5 and 2
  // of the 5 letters in "hello" selected, the room is 2 and "xyz" is cut to "xy". The comparison
  // keeps the unsigned subtraction from wrapping when the text is already over the limit.
  size_t room =
      s.limit > s.text.size() - (end - start) ? s.limit - (s.text.size() - (end - start)) : 0;
  bool truncated = insert.size() > room;
  if (truncated) insert.resize(room);
  if (insert.empty() && start == end) {
    if (truncated) NotifyCommand(hwnd, EN_MAXTEXT);
    return false;
  }
  std::string next = s.text.substr(0, start) + insert + s.text.substr(end);
  if (typed && !Multi(hwnd) && !(style & ES_AUTOHSCROLL)) {
    // Without ES_AUTOHSCROLL a field takes only what fits its width.
    HDC dc = GetDC(hwnd);
    int width = 0;
    {
      FontScope font(dc, s.font);
      width = TextWidth(dc, (style & ES_PASSWORD) ? std::string(next.size(), '*') : next);
    }
    ReleaseDC(hwnd, dc);
    RECT r = ClientRect(hwnd);
    // Refused input leaves text, selection and undo untouched. A deletion passes even if the
    // remaining text is still too wide.
    if (width > r.right - r.left - s.left_margin - s.right_margin && !insert.empty()) {
      NotifyCommand(hwnd, EN_MAXTEXT);
      return false;
    }
  }
  // The undo copy has to be taken before `next` is moved into the text.
  s.undo_text = s.text;
  s.undo_caret = s.caret;
  s.can_undo = true;
  s.text = std::move(next);
  s.anchor = s.caret = start + insert.size();
  s.modified = true;
  if (truncated) NotifyCommand(hwnd, EN_MAXTEXT);
  Changed(hwnd, s);
  return true;
}

// Skips blanks to the left, then the word before them: in "one two" offset 7 goes to 4, and offset
// 4 goes to 0. A line feed stops the second loop.
size_t WordStart(const std::string& t, size_t pos) {
  while (pos > 0 && t[pos - 1] == ' ') --pos;
  while (pos > 0 && t[pos - 1] != ' ' && t[pos - 1] != '\n') --pos;
  return pos;
}
// Skips the rest of the word and the blanks after it, so in "one two" offset 0 goes to 4. It does
// not move past a line break.
size_t WordEnd(const std::string& t, size_t pos) {
  while (pos < t.size() && t[pos] != ' ' && t[pos] != '\r' && t[pos] != '\n') ++pos;
  while (pos < t.size() && t[pos] == ' ') ++pos;
  return pos;
}

// The text offset under a client point.
size_t PositionAt(HWND hwnd, EditState& s, int x, int y) {
  HDC dc = GetDC(hwnd);
  size_t result = 0;
  {
    FontScope font(dc, s.font);
    size_t start = 0, length = s.text.size();
    std::string shown = Shown(hwnd, s);
    int origin = s.left_margin - s.scroll_x;
    if (Multi(hwnd)) {
      std::vector<Line> lines = Lines(hwnd, s, dc);
      // A point above the field counts as the top visible line, and one below the text as the last
      // line. Drags outside the window, which arrive because of the mouse capture, thus still give
      // a valid index.
      int line = s.first_line + std::max(0, y) / LineHeight(hwnd, s.font);
      line = std::min<int>(line, static_cast<int>(lines.size()) - 1);
      start = lines[line].start;
      length = lines[line].length;
      origin = s.left_margin;
    }
    result = start + length;
    for (size_t i = 0; i < length; ++i) {
      int left = TextWidth(dc, shown.substr(start, i));
      int right = TextWidth(dc, shown.substr(start, i + 1));
      // The nearer edge of a character wins: if it spans 0 to 10, x 4 lands before it and x 5
      // after it. A point beyond the last character keeps the line's end set above.
      if (x - origin < (left + right) / 2) {
        result = start + i;
        break;
      }
    }
  }
  ReleaseDC(hwnd, dc);
  return result;
}

void Paint(HWND hwnd, EditState& s, HDC dc) {
  RECT r = ClientRect(hwnd);
  DWORD style = StyleOf(hwnd);
  bool enabled = IsWindowEnabled(hwnd) != FALSE;
  // Disabled and read-only fields ask for their colours as static text does.
  UINT ctl = (!enabled || (style & ES_READONLY)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  HBRUSH brush = platform::dialogs::ControlColor(hwnd, dc, ctl);
  if (!brush) brush = GetSysColorBrush(ctl == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE);
  FillRect(dc, &r, brush);
  if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  // Read after the colour request and the grey override, so that each highlighted run puts back
  // the colour really in use.
  COLORREF text_color = GetTextColor(dc);
  SetBkMode(dc, TRANSPARENT);
  FontScope font(dc, s.font);
  int height = LineHeight(hwnd, s.font);
  bool show_selection = s.focused || (style & ES_NOHIDESEL);
  size_t sel_start = SelStart(s), sel_end = SelEnd(s);
  std::string shown = Shown(hwnd, s);
  // Draws the whole run normally and then paints its selected part over it, so unselected text
  // needs no separate pieces.
  auto draw_run = [&](int x, int y, size_t from, size_t to) {
    // One line's text, with the selected part highlighted.
    std::string before = shown.substr(from, std::max(from, std::min(to, sel_start)) - from);
    TextOutA(dc, x, y, shown.c_str() + from, static_cast<int>(to - from));
    if (!show_selection || sel_start == sel_end) return;
    // Limits the selection to this run: with 2 to 9 selected, a line from 4 to 8 is highlighted
    // from 4 to 8. A line outside the selection ends up with an empty range and returns.
    size_t a = std::clamp(sel_start, from, to), b = std::clamp(sel_end, from, to);
    if (a >= b) return;
    int left = x + TextWidth(dc, shown.substr(from, a - from));
    int right = left + TextWidth(dc, shown.substr(a, b - a));
    RECT hi{left, y, right, y + height};
    FillRect(dc, &hi, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    TextOutA(dc, left, y, shown.c_str() + a, static_cast<int>(b - a));
    SetTextColor(dc, text_color);
  };
  if (Multi(hwnd)) {
    std::vector<Line> lines = Lines(hwnd, s, dc);
    // One row more than fits completely, so that a partly visible last row is drawn as well.
    int visible = VisibleLines(hwnd, s) + 1;
    for (int i = s.first_line; i < static_cast<int>(lines.size()) && i < s.first_line + visible;
         ++i)
      draw_run(s.left_margin, (i - s.first_line) * height, lines[i].start,
               lines[i].start + lines[i].length);
  } else {
    int y = std::max<int>(0, (r.bottom - r.top - height) / 2);
    int x = s.left_margin - s.scroll_x;
    if ((style & ES_CENTER) || (style & ES_RIGHT)) {
      int w = TextWidth(dc, shown);
      int room = r.right - r.left - s.left_margin - s.right_margin;
      // Alignment applies only while the text fits; longer text is placed by scroll_x.
      if (w < room) x = s.left_margin + ((style & ES_RIGHT) ? room - w : (room - w) / 2);
    }
    draw_run(x, y, 0, shown.size());
  }
}

// With `extend` the anchor stays and the selection grows or shrinks; otherwise both ends meet at
// the new place.
void MoveCaret(HWND hwnd, EditState& s, size_t to, bool extend) {
  to = std::min(to, s.text.size());
  SetSelection(hwnd, s, extend ? s.anchor : to, to);
}

// `lines` is relative, and the top is clamped so that the last line can be scrolled up to the
// first row but no further. When nothing moves there is no repaint and no EN_VSCROLL.
void Scroll(HWND hwnd, EditState& s, int lines) {
  int count = static_cast<int>(LinesNow(hwnd, s).size());
  int top = std::clamp(s.first_line + lines, 0, std::max(0, count - 1));
  if (top == s.first_line) return;
  s.first_line = top;
  InvalidateRect(hwnd, nullptr, TRUE);
  NotifyCommand(hwnd, EN_VSCROLL);
}

LRESULT KeyDown(HWND hwnd, EditState& s, WPARAM vk) {
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool control = GetKeyState(VK_CONTROL) < 0;
  bool readonly = (StyleOf(hwnd) & ES_READONLY) != 0;
  switch (vk) {
    case VK_LEFT:
      // Without Shift, an arrow key first collapses a selection to its near end instead of moving
      // on from the caret.
      if (!shift && s.anchor != s.caret)
        MoveCaret(hwnd, s, SelStart(s), false);
      else
        MoveCaret(hwnd, s, control ? WordStart(s.text, s.caret) : (s.caret ? s.caret - 1 : 0),
                  shift);
      // Step over a line break as one.
      if (s.caret && s.text[s.caret - 1] == '\r' && s.caret < s.text.size() &&
          s.text[s.caret] == '\n')
        MoveCaret(hwnd, s, s.caret - 1, shift);
      return 0;
    case VK_RIGHT:
      if (!shift && s.anchor != s.caret) {
        MoveCaret(hwnd, s, SelEnd(s), false);
      } else {
        size_t next = control ? WordEnd(s.text, s.caret) : s.caret + 1;
        // A line break counts as one step: in "ab\r\ncd" the caret goes from 2 to 4. MoveCaret
        // clamps a result past the end.
        if (s.caret < s.text.size() && s.text[s.caret] == '\r') next = s.caret + 2;
        MoveCaret(hwnd, s, next, shift);
      }
      return 0;
    case VK_HOME:
    case VK_END: {
      if (!Multi(hwnd) || control) {
        MoveCaret(hwnd, s, vk == VK_HOME ? 0 : s.text.size(), shift);
        return 0;
      }
      std::vector<Line> lines = LinesNow(hwnd, s);
      const Line& line = lines[LineOf(lines, s.caret)];
      MoveCaret(hwnd, s, vk == VK_HOME ? line.start : line.start + line.length, shift);
      return 0;
    }
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: {
      if (!Multi(hwnd)) {
        // In a single-line field Up and Down act as Left and Right.
        if (vk == VK_UP) return KeyDown(hwnd, s, VK_LEFT);
        if (vk == VK_DOWN) return KeyDown(hwnd, s, VK_RIGHT);
        return 0;
      }
      std::vector<Line> lines = LinesNow(hwnd, s);
      int line = LineOf(lines, s.caret);
      size_t column = s.caret - lines[line].start;
      int step = (vk == VK_UP || vk == VK_DOWN) ? 1 : VisibleLines(hwnd, s);
      int target = std::clamp(line + ((vk == VK_UP || vk == VK_PRIOR) ? -step : step), 0,
                              static_cast<int>(lines.size()) - 1);
      // The column is cut to the target line's length: column 7 moving to a line of 3 lands at its
      // end.
      MoveCaret(hwnd, s, lines[target].start + std::min(column, lines[target].length), shift);
      return 0;
    }
    case VK_DELETE:
      if (readonly) return 0;
      if (s.anchor == s.caret) {
        if (s.caret >= s.text.size()) return 0;
        size_t width = (s.text[s.caret] == '\r' && s.caret + 1 < s.text.size()) ? 2 : 1;
        // With nothing selected, the character after the caret is selected first, both bytes for a
        // "\r\n", and Replace then removes it.
        s.anchor = s.caret + width;
      }
      Replace(hwnd, s, "", false);
      return 0;
    default:
      return 0;
  }
}

LRESULT Char(HWND hwnd, EditState& s, WPARAM ch) {
  DWORD style = StyleOf(hwnd);
  bool control = GetKeyState(VK_CONTROL) < 0;
  if (style & ES_READONLY) return 0;
  // Backspace, Enter and Tab are handled before the test below that drops control characters, as
  // their codes are under 0x20 too.
  if (ch == '\b') {
    if (s.anchor == s.caret) {
      if (s.caret == 0) return 0;
      size_t width =
          (s.caret >= 2 && s.text[s.caret - 1] == '\n' && s.text[s.caret - 2] == '\r') ? 2 : 1;
      // Backspace selects what lies before the caret, taking a "\r\n" whole so that no half of a
      // break is left behind.
      s.anchor = s.caret - width;
    }
    Replace(hwnd, s, "", false);
    return 0;
  }
  if (ch == '\r' || ch == '\n') {
    if (Multi(hwnd)) Replace(hwnd, s, "\r\n", true);
    return 0;
  }
  if (ch == '\t') {
    if (Multi(hwnd)) Replace(hwnd, s, "\t", true);
    return 0;
  }
  if (control || ch < 0x20) return 0;
  // The digit rule guards typed characters only; WM_SETTEXT and EM_REPLACESEL do not pass through
  // here.
  if ((style & ES_NUMBER) && !(ch >= '0' && ch <= '9')) {
    MessageBeep(0xFFFFFFFF);
    return 0;
  }
  Replace(hwnd, s, std::string(1, static_cast<char>(ch)), true);
  return 0;
}

LRESULT Handle(HWND hwnd, EditState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lparam);
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) s.text = cs->lpszName;
      if (!Multi(hwnd)) {
        // A single-line field keeps only the text before the first break: "ab\r\ncd" becomes "ab".
        size_t line_break = s.text.find_first_of("\r\n");
        if (line_break != std::string::npos) s.text.resize(line_break);
      }
      s.password = (StyleOf(hwnd) & ES_PASSWORD) ? '*' : 0;
      return 0;
    }
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      auto* m = reinterpret_cast<MSG*>(lparam);
      // Enter is claimed from the dialog only with ES_WANTRETURN; otherwise it remains available
      // for the default button.
      if (Multi(hwnd) && m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN &&
          (StyleOf(hwnd) & ES_WANTRETURN))
        code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT: {
      s.text = lparam ? reinterpret_cast<const char*>(lparam) : "";
      if (!Multi(hwnd)) {
        size_t line_break = s.text.find_first_of("\r\n");
        if (line_break != std::string::npos) s.text.resize(line_break);
      }
      // These resets must come before Changed, since the old caret could lie beyond the end of a
      // shorter new text.
      s.anchor = s.caret = 0;
      s.scroll_x = 0;
      s.first_line = 0;
      s.modified = false;
      s.can_undo = false;
      Changed(hwnd, s);
      return TRUE;
    }
    case WM_GETTEXT: {
      if (wparam == 0) return 0;
      // wparam counts the terminator: a buffer of 4 receives "hel" from "hello", and 3 is
      // returned.
      size_t n = std::min(s.text.size(), static_cast<size_t>(wparam) - 1);
      std::memcpy(reinterpret_cast<char*>(lparam), s.text.data(), n);
      reinterpret_cast<char*>(lparam)[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(s.text.size());
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      if (lparam) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case WM_SETFOCUS:
      s.focused = true;
      // The caret must exist, and `focused` must be set, before ShowCaretAt can position it.
      CreateCaret(hwnd, nullptr, 1, LineHeight(hwnd, s.font));
      ShowCaretAt(hwnd, s);
      ShowCaret(hwnd);
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyCommand(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      s.focused = false;
      s.selecting = false;
      DestroyCaret();
      InvalidateRect(hwnd, nullptr, TRUE);
      NotifyCommand(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_KEYDOWN:
      return KeyDown(hwnd, s, wparam);
    case WM_CHAR:
      return Char(hwnd, s, wparam);
    case WM_LBUTTONDOWN: {
      if (GetFocus() != hwnd) SetFocus(hwnd);
      size_t at = PositionAt(hwnd, s, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      MoveCaret(hwnd, s, at, (wparam & MK_SHIFT) != 0);
      s.selecting = true;
      SetCapture(hwnd);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (s.selecting && GetCapture() == hwnd)
        MoveCaret(hwnd, s, PositionAt(hwnd, s, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)), true);
      return 0;
    case WM_LBUTTONUP:
      if (s.selecting) {
        // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED back to this
        // procedure.
        s.selecting = false;
        if (GetCapture() == hwnd) ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK: {
      size_t at = PositionAt(hwnd, s, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      SetSelection(hwnd, s, WordStart(s.text, at), WordEnd(s.text, at));
      return 0;
    }
    case WM_CAPTURECHANGED:
      s.selecting = false;
      return 0;
    case WM_VSCROLL:
      switch (LOWORD(wparam)) {
        case SB_LINEUP:
          Scroll(hwnd, s, -1);
          break;
        case SB_LINEDOWN:
          Scroll(hwnd, s, 1);
          break;
        case SB_PAGEUP:
          Scroll(hwnd, s, -VisibleLines(hwnd, s));
          break;
        case SB_PAGEDOWN:
          Scroll(hwnd, s, VisibleLines(hwnd, s));
          break;
        case SB_TOP:
          Scroll(hwnd, s, -s.first_line);
          break;
        case SB_BOTTOM:
          Scroll(hwnd, s, static_cast<int>(LinesNow(hwnd, s).size()));
          break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
          Scroll(hwnd, s, static_cast<short>(HIWORD(wparam)) - s.first_line);
          break;
        default:
          break;
      }
      return 0;
    case WM_MOUSEWHEEL:
      // One wheel notch of 120 moves three lines, and turning it forward scrolls towards the top.
      if (Multi(hwnd)) Scroll(hwnd, s, -3 * static_cast<short>(HIWORD(wparam)) / 120);
      return 0;
    case EM_GETSEL: {
      DWORD start = static_cast<DWORD>(SelStart(s)), end = static_cast<DWORD>(SelEnd(s));
      if (wparam) *reinterpret_cast<DWORD*>(wparam) = start;
      if (lparam) *reinterpret_cast<DWORD*>(lparam) = end;
      // The packed result has 16 bits for each end and is capped at 65535; the full values go
      // through the pointers.
      return MAKELONG(std::min<DWORD>(start, 0xFFFF), std::min<DWORD>(end, 0xFFFF));
    }
    case EM_SETSEL: {
      auto start = static_cast<long long>(static_cast<int>(wparam));
      auto end = static_cast<long long>(static_cast<int>(lparam));
      long long size = static_cast<long long>(s.text.size());
      // A start of -1 only drops the selection, so it is tested before other negative values are
      // mapped to the end of the text. The pair 0 and -1 selects everything: in a text of 5 it
      // becomes 0 to 5.
      if (start == -1) {
        SetSelection(hwnd, s, s.caret, s.caret);
        return 0;
      }
      if (end < 0 || end > size) end = size;
      if (start < 0 || start > size) start = size;
      SetSelection(hwnd, s, static_cast<size_t>(start), static_cast<size_t>(end));
      return 0;
    }
    case EM_REPLACESEL: {
      const char* text = lparam ? reinterpret_cast<const char*>(lparam) : "";
      std::string insert = text;
      if (!Multi(hwnd)) {
        size_t line_break = insert.find_first_of("\r\n");
        if (line_break != std::string::npos) insert.resize(line_break);
      }
      bool undo = s.can_undo;
      std::string undo_text = s.undo_text;
      if (!Replace(hwnd, s, insert, false)) return 0;
      if (!wparam) {
        s.can_undo = undo;
        s.undo_text = undo_text;
      }
      return 0;
    }
    case EM_LIMITTEXT: {
      size_t limit = static_cast<size_t>(wparam);
      // Zero asks for the largest limit. Text already in the field is not shortened.
      s.limit = limit ? limit : (Multi(hwnd) ? 0xFFFFFFFFu : 0x7FFFFFFEu);
      return 0;
    }
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(s.limit);
    case EM_GETMODIFY:
      return s.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      s.modified = wparam != 0;
      return 0;
    case EM_CANUNDO:
      return s.can_undo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO: {
      if (!s.can_undo) return FALSE;
      // Swapping makes a second undo restore what the first took back: "abc" goes to "ab" and then
      // to "abc" again.
      std::swap(s.text, s.undo_text);
      std::swap(s.caret, s.undo_caret);
      s.caret = std::min(s.caret, s.text.size());
      s.anchor = s.caret;
      Changed(hwnd, s);
      return TRUE;
    }
    case WM_CLEAR:
    case WM_CUT:
      if (!(StyleOf(hwnd) & ES_READONLY) && s.anchor != s.caret) Replace(hwnd, s, "", false);
      return 0;
    case EM_SETREADONLY: {
      DWORD style = StyleOf(hwnd);
      // The style bit is the only record of the read-only state; key handling and painting read it
      // afresh each time.
      SetWindowLongA(hwnd, GWL_STYLE,
                     static_cast<LONG>(wparam ? (style | ES_READONLY) : (style & ~ES_READONLY)));
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    }
    case EM_SETPASSWORDCHAR: {
      s.password = static_cast<char>(wparam);
      DWORD style = StyleOf(hwnd);
      // Masking depends on the style bit, the character only on what is drawn, so both change
      // together.
      SetWindowLongA(hwnd, GWL_STYLE,
                     static_cast<LONG>(wparam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD)));
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case EM_GETPASSWORDCHAR:
      return static_cast<unsigned char>(s.password);
    case EM_SETMARGINS:
      if (wparam & 1 /*EC_LEFTMARGIN*/) s.left_margin = LOWORD(lparam);
      if (wparam & 2 /*EC_RIGHTMARGIN*/) s.right_margin = HIWORD(lparam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(LinesNow(hwnd, s).size());
    case EM_GETFIRSTVISIBLELINE:
      return Multi(hwnd) ? s.first_line : 0;
    case EM_LINEINDEX: {
      std::vector<Line> lines = LinesNow(hwnd, s);
      // -1 asks for the line with the caret; a line that does not exist gives -1 back.
      int line = static_cast<int>(wparam) == -1 ? LineOf(lines, s.caret) : static_cast<int>(wparam);
      if (line < 0 || line >= static_cast<int>(lines.size())) return -1;
      return static_cast<LRESULT>(lines[line].start);
    }
    case EM_LINEFROMCHAR: {
      std::vector<Line> lines = LinesNow(hwnd, s);
      size_t pos =
          static_cast<int>(wparam) == -1 ? s.caret : std::min<size_t>(wparam, s.text.size());
      return LineOf(lines, pos);
    }
    case EM_LINELENGTH: {
      std::vector<Line> lines = LinesNow(hwnd, s);
      size_t pos = static_cast<int>(wparam) == -1 ? s.caret : static_cast<size_t>(wparam);
      if (pos > s.text.size()) return 0;
      return static_cast<LRESULT>(lines[LineOf(lines, pos)].length);
    }
    case EM_GETLINE: {
      std::vector<Line> lines = LinesNow(hwnd, s);
      auto* buffer = reinterpret_cast<char*>(lparam);
      if (!buffer || wparam >= lines.size()) return 0;
      WORD room;
      // On entry the buffer's first WORD holds its capacity, so it has to be read before the text
      // overwrites it.
      std::memcpy(&room, buffer, sizeof(room));
      size_t n = std::min<size_t>(room, lines[wparam].length);
      std::memcpy(buffer, s.text.data() + lines[wparam].start, n);  // not terminated
      return static_cast<LRESULT>(n);
    }
    case EM_LINESCROLL:
      if (Multi(hwnd)) Scroll(hwnd, s, static_cast<int>(lparam));
      return TRUE;
    case EM_SCROLL: {
      if (!Multi(hwnd)) return 0;
      int before = s.first_line;
      // Runs the normal scroll handling, then reports how many lines the top really moved, which
      // is fewer near either end.
      Handle(hwnd, s, WM_VSCROLL, wparam, 0);
      return MAKELONG(s.first_line - before, TRUE);
    }
    case EM_SCROLLCARET:
      ShowCaretAt(hwnd, s);
      InvalidateRect(hwnd, nullptr, TRUE);
      return TRUE;
    case EM_GETRECT: {
      RECT r = ClientRect(hwnd);
      r.left += s.left_margin;
      r.right -= s.right_margin;
      if (lparam) *reinterpret_cast<RECT*>(lparam) = r;
      return 0;
    }
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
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

void RegisterEdit() {
  // CS_DBLCLKS is needed for WM_LBUTTONDBLCLK to arrive, and the extra bytes hold the state
  // pointer that StatefulProc keeps at offset 0.
  platform::dialogs::RegisterSystemClass("Edit", StatefulProc<EditState, Handle>,
                                         CS_DBLCLKS | CS_PARENTDC, kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
