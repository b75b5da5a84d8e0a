// MessageBox as a real dialog (so that pictures show it and timers keep running under it),
// answered by a test: the next queued answer, or the default button, once its loop is idle.
#include <mutex>

#include "platform/internal/dialogs.h"
#include "platform/text.h"
#include "platform/testing/ui_testing.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// Matches none of the button ids, so a WM_COMMAND from the text can't be taken for an answer.
constexpr int kTextId = 0xFFFF;

struct Boxes {
  std::deque<int> answers;
  std::vector<ui::MessageBoxRecord> log;
};

Boxes& B() {
  static auto* b = new Boxes;
  return *b;
}

// State of one open box. It lives on MessageBoxExA's stack and the window keeps a pointer to it as
// a property, which holds because the modal loop runs inside that call.
struct BoxInfo {
  std::vector<int> buttons;
  int default_button = IDOK;
  int cancel = 0;  // what Esc and the close box give; 0 when the box can't be cancelled
  // Index of this box's entry in the log, where its result is filled in after the box closes.
  size_t record = 0;
};

// The order counts: it is the order on screen, and the MB_DEFBUTTON flags index into it. MB_OK and
// unknown types get a single OK button.
std::vector<int> ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    case MB_CANCELTRYCONTINUE:
      return {IDCANCEL, IDTRYAGAIN, IDCONTINUE};
    default:
      return {IDOK};
  }
}

const char* Label(int id) {
  switch (id) {
    case IDOK:
      return "OK";
    case IDCANCEL:
      return "Cancel";
    case IDABORT:
      return "&Abort";
    case IDRETRY:
      return "&Retry";
    case IDIGNORE:
      return "&Ignore";
    case IDYES:
      return "&Yes";
    case IDNO:
      return "&No";
    case IDTRYAGAIN:
      return "&Try Again";
    case IDCONTINUE:
      return "&Continue";
    case IDHELP:
      return "Help";
    default:
      return "";
  }
}

// Writes a DLGTEMPLATE in memory.
class TemplateWriter {
 public:
  void Word(WORD w) { Raw(&w, sizeof(w)); }
  void Dword(DWORD d) { Raw(&d, sizeof(d)); }
  // Writes a zero-terminated UTF-16 string, as dialog templates require. "OK" takes three words,
  // and an empty string is one zero word.
  void Text(const std::string& ansi) {
    std::u16string w = Utf8ToUtf16(AnsiToUtf8(ansi));
    for (char16_t c : w) Word(static_cast<WORD>(c));
    Word(0);
  }
  void Align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD class_ordinal,
            const std::string& text) {
    // A dialog item has to start on a four-byte boundary, and the text before it can end off one;
    // 30 bytes so far are padded to 32.
    Align();
    Dword(style);
    Dword(0);
    Word(static_cast<WORD>(x));
    Word(static_cast<WORD>(y));
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(id);
    // This word says that a class ordinal follows instead of a class name.
    Word(0xFFFF);
    Word(class_ordinal);
    Text(text);
    // The item has no creation data, so its size is zero.
    Word(0);
  }
  std::vector<BYTE>& bytes() { return bytes_; }

 private:
  void Raw(const void* p, size_t n) {
    auto* b = static_cast<const BYTE*>(p);
    bytes_.insert(bytes_.end(), b, b + n);
  }
  std::vector<BYTE> bytes_;
};

// Dialog procedure of the box. It turns clicks, Esc and the close box into one of the offered
// buttons and ends the dialog with that id.
INT_PTR CALLBACK BoxProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_INITDIALOG: {
      SetPropA(hwnd, "QvxMessageBox", reinterpret_cast<HANDLE>(lparam));
      auto* info = reinterpret_cast<BoxInfo*>(lparam);
      if (HWND def = GetDlgItem(hwnd, info->default_button)) {
        SendMessageA(hwnd, DM_SETDEFID, static_cast<WPARAM>(info->default_button), 0);
        SetFocus(def);
      }
      // GetSystemMenu creates the menu if there is none yet. Graying the command in it is what
      // CloseAllowed later reports for this box.
      if (!info->cancel) EnableMenuItem(GetSystemMenu(hwnd, FALSE), SC_CLOSE, MF_GRAYED);
      // FALSE keeps the focus set above; TRUE would let the dialog manager choose the focus
      // itself.
      return FALSE;
    }
    case WM_COMMAND: {
      auto* info = reinterpret_cast<BoxInfo*>(GetPropA(hwnd, "QvxMessageBox"));
      if (!info) return FALSE;
      int id = LOWORD(wparam);
      if (id == IDCANCEL && !info->cancel) return TRUE;  // Yes/No boxes can't be cancelled
      // In a plain OK box cancel is IDOK, so Esc there returns IDOK and not IDCANCEL.
      if (id == IDCANCEL) id = info->cancel;
      // Help informs the owner and leaves the box open, so it never becomes the result.
      if (id == IDHELP) {
        HELPINFO hi{};
        hi.cbSize = sizeof(hi);
        hi.iContextType = HELPINFO_WINDOW;
        hi.hItemHandle = hwnd;
        if (HWND owner = GetWindow(hwnd, GW_OWNER))
          SendMessageA(owner, WM_HELP, 0, reinterpret_cast<LPARAM>(&hi));
        return TRUE;
      }
      if (std::find(info->buttons.begin(), info->buttons.end(), id) == info->buttons.end())
        return TRUE;
      EndDialog(hwnd, id);
      return TRUE;
    }
    case WM_NCDESTROY:
      // The property points into the stack frame of the call that showed the box, so it must not
      // outlive the window.
      RemovePropA(hwnd, "QvxMessageBox");
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

// Called by a blocking Fetch once nothing else is waiting. Only the newest live box of the thread
// is answered, so nested boxes close from the inside out. True makes Fetch look again, so that the
// modal loop can notice the end.
bool AnswerIdleMessageBox(const QueuePtr& q) {
  HWND box = nullptr;
  {
    Guard lock(Lock());
    while (!q->boxes.empty() && !Find(q->boxes.back())) q->boxes.pop_back();
    if (q->boxes.empty()) return false;
    box = q->boxes.back();
    WindowPtr w = Find(box);
    // A box that has already ended but is not yet gone must not use up a second answer.
    if (!w || !w->dialog || w->dialog->ended) return false;
  }
  auto* info = reinterpret_cast<BoxInfo*>(GetPropA(box, "QvxMessageBox"));
  if (!info) return false;
  int answer = info->default_button;
  {
    Guard lock(Lock());
    // On a desktop a person answers the box: it waits for a click or a key.
    if (B().answers.empty() && DesktopPresenting()) return false;
    if (!B().answers.empty()) {
      answer = B().answers.front();
      B().answers.pop_front();
    }
  }
  // The answer goes straight to EndDialog, without BoxProc's check against the buttons, and is
  // called with the lock released.
  EndDialog(box, answer);
  return true;
}

}  // namespace platform::window

using namespace platform::window;

namespace platform::ui {

void AnswerMessageBox(int result) {
  Guard lock(Lock());
  B().answers.push_back(result);
}

std::vector<MessageBoxRecord> MessageBoxes() {
  Guard lock(Lock());
  return B().log;
}

void ClearMessageBoxes() {
  Guard lock(Lock());
  B().log.clear();
  B().answers.clear();
}

// Looks at the calling thread's boxes only, newest first, and passes over windows that are already
// destroyed.
HWND OpenMessageBox() {
  QueuePtr q = CurrentQueue();
  Guard lock(Lock());
  for (auto it = q->boxes.rbegin(); it != q->boxes.rend(); ++it)
    if (Find(*it)) return *it;
  return nullptr;
}

}  // namespace platform::ui

extern "C" {

int WINAPI MessageBoxExA(HWND owner, LPCSTR text, LPCSTR caption, UINT type, WORD) {
  if (owner && !Find(owner)) owner = nullptr;
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";
  BoxInfo info;
  info.buttons = ButtonsOf(type);
  size_t def = (type & MB_DEFMASK) >> 8;
  // MB_YESNO with MB_DEFBUTTON2 gives index 1, so No. MB_DEFBUTTON3 gives index 2, which is past
  // the two buttons, and falls back to Yes.
  info.default_button = info.buttons[def < info.buttons.size() ? def : 0];
  for (int b : info.buttons)
    if (b == IDCANCEL) info.cancel = IDCANCEL;
  if ((type & MB_TYPEMASK) == MB_OK) info.cancel = IDOK;
  // Help is shown but kept out of info.buttons, so BoxProc does not accept it as an answer and it
  // can't become the default.
  std::vector<int> shown = info.buttons;
  if (type & MB_HELP) shown.push_back(IDHELP);

  // Lays the box out in dialog units: the text above a row of buttons.
  int lines = 1, longest = 0, current = 0;
  for (char c : body) {
    if (c == '\n') {
      ++lines;
      longest = std::max(longest, current);
      current = 0;
    } else {
      ++current;
    }
  }
  // The last line has no newline after it, so it is counted here.
  longest = std::max(longest, current);
  // Allows four units a character: 13 characters give 52, raised to 60, and 100 give 400, cut to
  // 320.
  short text_cx = static_cast<short>(std::clamp(longest * 4, 60, 320));
  // Eight units a line, plus an allowance for wrapping based on the longest line. One line of 100
  // characters adds 400 / 320 = 1 line, making 16.
  short text_cy =
      static_cast<short>(std::max(8, lines * 8 + (longest * 4 > 320 ? longest * 4 / 320 * 8 : 0)));
  // Buttons are 50 wide with gaps of 6, and the last has no gap after it: two take 2 * 56 - 6 =
  // 106.
  short buttons_cx = static_cast<short>(shown.size() * 56 - 6);
  short cx = static_cast<short>(std::max<int>(text_cx, buttons_cx) + 14);
  // The text starts at 7, the buttons 7 below it with a height of 14, and 7 stay free at the
  // bottom.
  short cy = static_cast<short>(text_cy + 14 + 14 + 7);
  TemplateWriter t;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER |
                DS_3DLOOK | WS_VISIBLE;
  t.Dword(style);
  t.Dword((type & MB_TOPMOST) ? WS_EX_TOPMOST : 0);
  // Has to match the number of Item calls below: the text and one for each shown button.
  t.Word(static_cast<WORD>(1 + shown.size()));
  t.Word(0);
  t.Word(0);
  t.Word(static_cast<WORD>(cx));
  t.Word(static_cast<WORD>(cy));
  t.Word(0);
  t.Word(0);
  t.Text(title);
  // Font size and face name belong in the template only because the style has DS_SETFONT.
  t.Word(8);
  t.Text("MS Shell Dlg");
  t.Item(WS_CHILD | WS_VISIBLE | ((type & MB_RIGHT) ? 0x2 /*SS_RIGHT*/ : 0) | 0x80 /*SS_NOPREFIX*/,
         7, 7, text_cx, text_cy, kTextId, 0x0082, body);
  short x = static_cast<short>((cx - buttons_cx) / 2);
  for (int id : shown) {
    DWORD bs = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
               (id == info.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // One group starting at the first button lets the arrow keys move along the whole row.
    if (id == shown.front()) bs |= WS_GROUP;
    t.Item(bs, x, static_cast<short>(text_cy + 14), 50, 14, static_cast<WORD>(id), 0x0080,
           Label(id));
    x = static_cast<short>(x + 56);
  }
  {
    // Logged before the box exists, so a test can see it while it is open; if creation fails, the
    // entry stays without a result.
    Guard lock(Lock());
    platform::ui::MessageBoxRecord r;
    r.owner = owner;
    r.text = body;
    r.caption = title;
    r.type = type;
    B().log.push_back(r);
    info.record = B().log.size() - 1;
  }
  QueuePtr q = CurrentQueue();
  HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  HWND box = platform::dialogs::CreateFromTemplate(nullptr, t.bytes().data(), t.bytes().size(),
                                                   root, BoxProc, reinterpret_cast<LPARAM>(&info));
  if (!box) return 0;
  {
    Guard lock(Lock());
    if (WindowPtr w = Find(box)) {
      w->dialog->message_box = true;
      w->dialog->modal = true;
    }
    // Has to happen before the modal loop starts, since the loop finds the box to answer through
    // this list.
    q->boxes.push_back(box);
  }
  INT_PTR result = platform::dialogs::RunModalLoop(box, root);
  {
    Guard lock(Lock());
    auto& boxes = q->boxes;
    boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
    // The log may have been cleared while the box was open, and the index may then be past its
    // end.
    if (info.record < B().log.size()) B().log[info.record].result = static_cast<int>(result);
  }
  return static_cast<int>(result);
}

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  return MessageBoxExA(owner, text, caption, type, 0);
}

}  // extern "C"
