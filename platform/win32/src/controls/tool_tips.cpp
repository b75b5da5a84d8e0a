// "tooltips_class32": a pop-up that holds tools (a window, or a rectangle in one, with a text)
// and shows a tool's text when the mouse messages relayed to it (TTM_RELAYEVENT) rest over the
// tool for the initial delay. Under a right-to-left user interface language the tip is laid out
// right to left.
#include <algorithm>

#include "control_support.h"
#include "controls_internal.h"
#include "winnls.h"

namespace platform::controls {
namespace {

// Runs a tip window from the mouse messages its owner relays. Relay finds the tool under the
// pointer, makes it pending and starts kShowTimer; when that fires, Show fetches the text, places
// the window and starts kPopTimer; that timer, a mouse button or a move off the tool leads to Pop.
// Both shown and pending are indexes into tools, with -1 for none. The text comes from TextOf,
// which uses the tool's own copy or asks the owner, and WM_PAINT draws the copy kept in
// shown_text.
constexpr UINT_PTR kShowTimer = 1, kPopTimer = 2;

struct Tool {
  TTTOOLINFOA info{};
  // A private copy, so the caller's string need not outlive the message. The pointer left in
  // info.lpszText serves here to tell callbacks, resource ids and plain strings apart and is not
  // read through.
  std::string text;  // when not a callback or a resource
};

struct TipState {
  std::vector<Tool> tools;
  bool active = true;
  int shown = -1;    // the tool whose text is up
  int pending = -1;  // the tool waiting for the initial delay
  int max_width = -1;
  // Milliseconds. reshow replaces initial when the pointer leaves a tool whose tip is up for
  // another tool.
  UINT initial = 500, autopop = 5000, reshow = 100;
  COLORREF back = 0, text_color = 0;
  HFONT font = nullptr;
  // Kept so that painting does not have to ask the owner for a callback text again.
  std::string shown_text;
};

bool RightToLeftLanguage() {
  // Arabic, Hebrew, Urdu, Farsi.
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case 0x01:
    case 0x0D:
    case 0x20:
    case 0x29:
      return true;
    default:
      return false;
  }
}

// The window and id together identify a tool; its rectangle, flags and text do not count.
bool SameTool(const TTTOOLINFOA& a, const TTTOOLINFOA* b) {
  return a.hwnd == b->hwnd && a.uId == b->uId;
}

// With duplicates the tool added first is found; a null description finds none.
int FindTool(const TipState& s, const TTTOOLINFOA* info) {
  if (!info) return -1;
  for (size_t i = 0; i < s.tools.size(); ++i)
    if (SameTool(s.tools[i].info, info)) return static_cast<int>(i);
  return -1;
}

bool ValidSize(const TTTOOLINFOA* info) {
  // Accepts the shorter first layout of the structure as well as a somewhat longer one; the copies
  // are cut to the size both sides have.
  return info && info->cbSize >= TTTOOLINFOA_V1_SIZE && info->cbSize <= sizeof(TTTOOLINFOA) + 8;
}

void SetText(Tool& tool, LPSTR text, HINSTANCE instance) {
  tool.info.lpszText = text;
  tool.info.hinst = instance;
  // Null, the callback marker and a resource id are not readable strings; for them the old copy is
  // cleared so that it cannot show up later.
  if (text && text != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(text))
    tool.text = text;
  else
    tool.text.clear();
}

// Hands a tool's description to a caller's structure of its own size; a caller's buffer gets a
// copy of the text (80 characters, as Windows assumes).
void CopyToolInfo(const Tool& tool, TTTOOLINFOA* info) {
  // The caller's size and buffer pointer are saved first because the copy below overwrites both
  // fields.
  const UINT size = info->cbSize;
  LPSTR buffer = info->lpszText;
  std::memcpy(info, &tool.info, std::min<size_t>(size, sizeof(TTTOOLINFOA)));
  info->cbSize = size;
  if (buffer && buffer != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(buffer) &&
      tool.info.lpszText != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(tool.info.lpszText)) {
    // The count includes the terminator, so at most 79 characters arrive.
    lstrcpynA(buffer, tool.text.c_str(), 80);
    info->lpszText = buffer;
  }
}

// The text to show: the tool's own, or the owner's answer to TTN_GETDISPINFO.
std::string TextOf(HWND hwnd, Tool& tool) {
  // A null or resource text gives an empty string here, and Show then puts up no tip.
  if (tool.info.lpszText != LPSTR_TEXTCALLBACKA) return tool.text;
  NMTTDISPINFOA info{};
  info.hdr.hwndFrom = hwnd;
  info.hdr.idFrom = tool.info.uId;
  info.hdr.code = TTN_GETDISPINFOA;
  info.uFlags = tool.info.uFlags;
  info.lParam = tool.info.lParam;
  // The owner may point lpszText at its string or fill szText. The structure starts zeroed, so an
  // owner that does not answer yields an empty text.
  SendMessageA(tool.info.hwnd, WM_NOTIFY, tool.info.uId, reinterpret_cast<LPARAM>(&info));
  if (info.lpszText && !IS_INTRESOURCE(info.lpszText)) return info.lpszText;
  return info.szText;
}

void Pop(HWND hwnd, TipState& s) {
  KillTimer(hwnd, kShowTimer);
  KillTimer(hwnd, kPopTimer);
  // Done before the early return, so that a wait in progress is cancelled even when no tip is up.
  s.pending = -1;
  if (s.shown < 0) return;
  // The tool is copied and shown reset before TTN_POP goes out: the owner's handler may change the
  // tools, and a nested Pop then finds nothing to hide.
  Tool tool = s.tools[s.shown];
  s.shown = -1;
  ShowWindow(hwnd, SW_HIDE);
  NMHDR header{hwnd, tool.info.uId, TTN_POP};
  SendMessageA(tool.info.hwnd, WM_NOTIFY, tool.info.uId, reinterpret_cast<LPARAM>(&header));
}

void Show(HWND hwnd, TipState& s, int index) {
  if (index < 0 || index >= static_cast<int>(s.tools.size())) return;
  Tool& tool = s.tools[index];
  s.shown_text = TextOf(hwnd, tool);
  if (s.shown_text.empty()) return;
  // Set before TTN_SHOW, so that the owner can ask for the current tool in its handler.
  s.shown = index;
  SetWindowTextA(hwnd, s.shown_text.c_str());
  HDC dc = GetDC(hwnd);
  SIZE size{};
  {
    FontScope font(dc, s.font);
    GetTextExtentPoint32A(dc, s.shown_text.data(), static_cast<int>(s.shown_text.size()), &size);
  }
  ReleaseDC(hwnd, dc);
  POINT at;
  GetCursorPos(&at);
  NMHDR header{hwnd, tool.info.uId, TTN_SHOW};
  // A zero answer gives the tip its default place, 20 pixels below the pointer, without taking the
  // activation. A text of 60 by 13 gets a window of 68 by 17, which leaves room for the frame and
  // the inset used in WM_PAINT.
  if (!SendMessageA(tool.info.hwnd, WM_NOTIFY, tool.info.uId, reinterpret_cast<LPARAM>(&header)))
    SetWindowPos(hwnd, HWND_TOPMOST, at.x, at.y + 20, size.cx + 8, size.cy + 4,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetTimer(hwnd, kPopTimer, s.autopop, nullptr);
}

// Which tool a relayed mouse message is over.
int ToolUnder(const TipState& s, const MSG& m) {
  POINT pt{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
  for (size_t i = 0; i < s.tools.size(); ++i) {
    const TTTOOLINFOA& t = s.tools[i].info;
    if (t.uFlags & TTF_IDISHWND) {
      if (reinterpret_cast<HWND>(t.uId) == m.hwnd) return static_cast<int>(i);
    } else if (t.hwnd == m.hwnd && PtInRect(&t.rect, pt)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void Relay(HWND hwnd, TipState& s, const MSG* m) {
  if (!m || !s.active) return;
  switch (m->message) {
    case WM_MOUSEMOVE: {
      int tool = ToolUnder(s, *m);
      // Moving about within the tool whose tip is up neither hides it nor restarts its time.
      if (tool == s.shown && tool >= 0) return;
      // Further moves over the pending tool change nothing, so the delay runs from entering the
      // tool and not from the last move. Going from pending tool 2 to tool 3 starts the wait again
      // for 3.
      if (tool != s.pending || s.shown >= 0) {
        // Read before Pop, which resets shown; pending is likewise set after Pop, which clears it.
        bool was_shown = s.shown >= 0;
        Pop(hwnd, s);
        s.pending = tool;
        if (tool >= 0) SetTimer(hwnd, kShowTimer, was_shown ? s.reshow : s.initial, nullptr);
      }
      return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      Pop(hwnd, s);
      return;
    default:
      return;
  }
}

LRESULT Handle(HWND hwnd, TipState& s, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_NCCREATE: {
      DWORD ex = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_EXSTYLE)) | WS_EX_TOOLWINDOW;
      if (RightToLeftLanguage()) ex |= WS_EX_LAYOUTRTL;
      SetWindowLongA(hwnd, GWL_EXSTYLE, static_cast<LONG>(ex));
      DWORD style = StyleOf(hwnd);
      // A tip must be able to lie outside its owner, so it becomes a pop-up even when created as a
      // child.
      SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>((style & ~WS_CHILD) | WS_POPUP));
      s.back = GetSysColor(COLOR_INFOBK);
      s.text_color = GetSysColor(COLOR_INFOTEXT);
      return DefWindowProcA(hwnd, msg, wparam, lparam);
    }
    case WM_NCHITTEST:
      // Lets the mouse through to the window below, so a tip under the pointer does not cut off
      // the moves it depends on.
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_TIMER:
      if (wparam == kShowTimer) {
        // Windows timers repeat until killed, and the tip should come up once.
        KillTimer(hwnd, kShowTimer);
        int tool = s.pending;
        s.pending = -1;
        Show(hwnd, s, tool);
      } else if (wparam == kPopTimer) {
        Pop(hwnd, s);
      }
      return 0;
    case WM_SETFONT:
      s.font = reinterpret_cast<HFONT>(wparam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s.font);
    case TTM_ACTIVATE:
      s.active = wparam != 0;
      if (!s.active) Pop(hwnd, s);
      return 0;
    case TTM_ADDTOOLA: {
      auto* info = reinterpret_cast<const TTTOOLINFOA*>(lparam);
      if (!ValidSize(info)) return FALSE;
      Tool tool;
      // Fields beyond a shorter structure stay zero from the initializer, and cbSize then states
      // the full stored size.
      std::memcpy(&tool.info, info, std::min<size_t>(info->cbSize, sizeof(TTTOOLINFOA)));
      tool.info.cbSize = sizeof(TTTOOLINFOA);
      SetText(tool, info->lpszText, info->hinst);
      // A window and id that a tool has already make a second tool, as on Windows: the calls
      // by id find the first, the pointer finds the one whose rectangle holds it.
      s.tools.push_back(std::move(tool));
      return TRUE;
    }
    case TTM_DELTOOLA: {
      int index = FindTool(s, reinterpret_cast<const TTTOOLINFOA*>(lparam));
      if (index < 0) return 0;
      // Pop reads the tool by its index, so it has to run before the erase. If an earlier tool
      // goes, shown moves down with its tool: shown 3 with tool 1 deleted becomes 2.
      if (s.shown == index) Pop(hwnd, s);
      if (s.shown > index) --s.shown;
      s.tools.erase(s.tools.begin() + index);
      return 0;
    }
    case TTM_GETTOOLCOUNT:
      return static_cast<LRESULT>(s.tools.size());
    case TTM_ENUMTOOLSA:
    case TTM_GETTOOLINFOA:
    case TTM_GETCURRENTTOOLA: {
      auto* info = reinterpret_cast<TTTOOLINFOA*>(lparam);
      // The three messages differ just in where the index comes from; the range test below also
      // catches -1 for no match or no tip.
      int index = msg == TTM_ENUMTOOLSA     ? static_cast<int>(wparam)
                  : msg == TTM_GETTOOLINFOA ? FindTool(s, info)
                                            : s.shown;
      if (index < 0 || index >= static_cast<int>(s.tools.size())) return FALSE;
      if (!info) return TRUE;  // TTM_GETCURRENTTOOL without a structure: is there one
      if (!ValidSize(info)) return FALSE;
      CopyToolInfo(s.tools[index], info);
      return TRUE;
    }
    case TTM_HITTESTA: {
      auto* hit = reinterpret_cast<TTHITTESTINFOA*>(lparam);
      if (!hit) return FALSE;
      // A made-up mouse move lets the query use the same matching rule as relayed messages.
      MSG m{hit->hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(hit->pt.x, hit->pt.y), 0, {}};
      int index = ToolUnder(s, m);
      if (index < 0) return FALSE;
      // The caller asks for the description by setting cbSize; without it the answer is simply
      // whether a tool was hit.
      if (hit->ti.cbSize >= TTTOOLINFOA_V1_SIZE) CopyToolInfo(s.tools[index], &hit->ti);
      return TRUE;
    }
    case TTM_SETTOOLINFOA: {
      auto* info = reinterpret_cast<const TTTOOLINFOA*>(lparam);
      int index = FindTool(s, info);
      if (index < 0 || !ValidSize(info)) return 0;
      Tool& tool = s.tools[index];
      std::memcpy(&tool.info, info, std::min<size_t>(info->cbSize, sizeof(TTTOOLINFOA)));
      tool.info.cbSize = sizeof(TTTOOLINFOA);
      SetText(tool, info->lpszText, info->hinst);
      return 0;
    }
    case TTM_NEWTOOLRECTA: {
      auto* info = reinterpret_cast<const TTTOOLINFOA*>(lparam);
      int index = FindTool(s, info);
      if (index >= 0) s.tools[index].info.rect = info->rect;
      return 0;
    }
    case TTM_UPDATETIPTEXTA: {
      auto* info = reinterpret_cast<const TTTOOLINFOA*>(lparam);
      int index = FindTool(s, info);
      if (index < 0) return 0;
      SetText(s.tools[index], info->lpszText, info->hinst);
      // A tip already on screen takes the new text at once.
      if (s.shown == index) {
        s.shown_text = TextOf(hwnd, s.tools[index]);
        SetWindowTextA(hwnd, s.shown_text.c_str());
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    }
    case TTM_GETTEXTA: {
      auto* info = reinterpret_cast<TTTOOLINFOA*>(lparam);
      int index = FindTool(s, info);
      if (index < 0 || !info->lpszText) return 0;
      std::string text = TextOf(hwnd, s.tools[index]);
      // wparam is the buffer size with the terminator, and zero stands for 80, which leaves 79
      // characters.
      size_t room = wparam ? static_cast<size_t>(wparam) : 80;
      size_t n = std::min(text.size(), room - 1);
      std::memcpy(info->lpszText, text.data(), n);
      info->lpszText[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case TTM_RELAYEVENT:
      Relay(hwnd, s, reinterpret_cast<const MSG*>(lparam));
      return 0;
    case TTM_POP:
      Pop(hwnd, s);
      return 0;
    case TTM_UPDATE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case TTM_WINDOWFROMPOINT: {
      auto* pt = reinterpret_cast<const POINT*>(lparam);
      return pt ? reinterpret_cast<LRESULT>(WindowFromPoint(*pt)) : 0;
    }
    case TTM_SETDELAYTIME: {
      int ms = static_cast<short>(LOWORD(lparam));
      // A negative time becomes 500. Under TTDT_AUTOMATIC that gives 500, 5000 and 100, the
      // starting values in TipState, while 200 gives 200, 2000 and 40.
      UINT value = ms < 0 ? 500u : static_cast<UINT>(ms);
      switch (wparam) {
        case TTDT_AUTOMATIC:
          s.initial = value;
          s.autopop = value * 10;
          s.reshow = value / 5;
          break;
        case TTDT_INITIAL:
          s.initial = value;
          break;
        case TTDT_AUTOPOP:
          s.autopop = value;
          break;
        case TTDT_RESHOW:
          s.reshow = value;
          break;
        default:
          break;
      }
      return 0;
    }
    case TTM_GETDELAYTIME:
      return wparam == TTDT_AUTOPOP ? s.autopop : wparam == TTDT_RESHOW ? s.reshow : s.initial;
    case TTM_SETMAXTIPWIDTH: {
      int old = s.max_width;
      s.max_width = static_cast<int>(lparam);
      return old;
    }
    case TTM_GETMAXTIPWIDTH:
      return s.max_width;
    case TTM_SETTIPBKCOLOR:
      s.back = static_cast<COLORREF>(wparam);
      return 0;
    case TTM_GETTIPBKCOLOR:
      return s.back;
    case TTM_SETTIPTEXTCOLOR:
      s.text_color = static_cast<COLORREF>(wparam);
      return 0;
    case TTM_GETTIPTEXTCOLOR:
      return s.text_color;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc) {
        RECT r = ClientRect(hwnd);
        HBRUSH brush = CreateSolidBrush(s.back);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        // Declared inside this block, so that its scope ends before EndPaint gives the DC back.
        FontScope font(dc, s.font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, s.text_color);
        InflateRect(&r, -3, -1);
        DrawTextA(dc, s.shown_text.c_str(), -1, &r,
                  DT_LEFT | DT_SINGLELINE | DT_VCENTER |
                      ((StyleOf(hwnd) & TTS_NOPREFIX) ? DT_NOPREFIX : 0));
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

void RegisterToolTips() {
  // CS_SAVEBITS lets the system keep the screen contents under the tip, which spares the windows
  // below a repaint when it hides.
  platform::dialogs::RegisterSystemClass(TOOLTIPS_CLASSA, StatefulProc<TipState, Handle>,
                                         CS_DBLCLKS | CS_SAVEBITS, kStateExtra, nullptr, nullptr);
}

}  // namespace platform::controls
