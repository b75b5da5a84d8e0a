// The dialog manager: controls by id, their text, numbers and check marks, the tab and group
// order, and IsDialogMessage with Tab, arrows, Enter, Esc and mnemonics.
#include "platform/internal/dialogs.h"
#include "window_internal.h"
#include "winresource.h"

namespace platform::window {
namespace {

// Returns a copy taken under the lock, so callers can send messages while looping even if those
// create or destroy children. A handle in the copy may therefore be dead by the time it is used.
// An unknown dialog gives an empty list.
std::vector<HWND> Controls(HWND dlg) {
  Guard lock(Lock());
  WindowPtr d = Find(dlg);
  return d ? d->children : std::vector<HWND>{};
}

DWORD StyleOf(HWND h);
// Declared ahead because Flatten needs it.
bool Usable(HWND h);

// The controls in tab order: children in z-order, and the controls inside a child that is
// itself a control parent (a property page in its sheet) in place of that child.
void Flatten(HWND parent, std::vector<HWND>* out) {
  // With children A, page and D, where the page is a control parent holding B and C, the result is
  // A, B, C, D. A hidden or disabled page is not entered but stays in the list as one entry, which
  // the callers' Usable tests then pass over.
  for (HWND c : Controls(parent)) {
    DWORD ex = static_cast<DWORD>(GetWindowLongA(c, GWL_EXSTYLE));
    if ((ex & WS_EX_CONTROLPARENT) && Usable(c))
      Flatten(c, out);
    else
      out->push_back(c);
  }
}

std::vector<HWND> TabOrder(HWND dlg) {
  std::vector<HWND> out;
  Flatten(dlg, &out);
  return out;
}

// Looks at the window's own style bits, not at those of its parents.
bool Usable(HWND h) {
  WindowPtr w = Find(h);
  if (!w) return false;
  Guard lock(Lock());
  return (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

DWORD StyleOf(HWND h) {
  return static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
}

// The control of `order` that `ctl` is or lies in (a child of a control stands for it).
HWND InOrder(const std::vector<HWND>& order, HWND ctl) {
  // Climbs from the control through its parents until one is in the list, so focus in the edit
  // inside a combo box counts as the combo box. A window outside the list gives null.
  for (WindowPtr w = Find(ctl); w; w = Find(w->parent))
    if (std::find(order.begin(), order.end(), w->hwnd) != order.end()) return w->hwnd;
  return nullptr;
}

// Finds the character after the first single ampersand, with a to z raised to upper case. A double
// ampersand is a literal one and both are skipped: "R&&D &Quit" gives Q. A trailing ampersand has
// nothing after it and is ignored; 0 means no mnemonic.
char Mnemonic(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    char c = text[i + 1];
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return 0;
}

// Null is accepted because GetNextDlgTabItem returns it for a dialog without tab stops.
void FocusControl(HWND dlg, HWND ctl) {
  if (!ctl) return;
  SetFocus(ctl);
  // An edit control selects its text when tabbed to.
  if (Send(ctl, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) Send(ctl, 0x00B1 /*EM_SETSEL*/, 0, -1);
  (void)dlg;
}

// The key counts as handled in every case. A disabled button swallows it, while an id without a
// control still sends WM_COMMAND with a null handle, so Escape reaches a dialog that has no Cancel
// button.
bool PressButton(HWND dlg, int id) {
  HWND ctl = GetDlgItem(dlg, id);
  if (ctl && !IsWindowEnabled(ctl)) return true;
  Send(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(ctl));
  return true;
}

// A true result means the key is used up. The first child in z-order whose text carries the
// mnemonic decides, even if it turns out to be unusable; later children with the same letter are
// not tried.
bool HandleMnemonic(HWND dlg, char key) {
  if (!key) return false;
  char want = static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
  std::vector<HWND> controls = Controls(dlg);
  for (size_t i = 0; i < controls.size(); ++i) {
    HWND c = controls[i];
    // Sending to an earlier control may have destroyed this one since the list was copied.
    if (!Find(c)) continue;
    char buffer[512];
    GetWindowTextA(c, buffer, sizeof(buffer));
    if (Mnemonic(buffer) != want) continue;
    LRESULT code = Send(c, WM_GETDLGCODE, 0, 0);
    if (code & DLGC_STATIC) {
      // A label's mnemonic moves to the control after it.
      for (size_t j = i + 1; j < controls.size(); ++j)
        if (Usable(controls[j]) && (StyleOf(controls[j]) & WS_TABSTOP)) {
          FocusControl(dlg, controls[j]);
          return true;
        }
      return true;
    }
    if (!Usable(c)) return true;
    // Buttons are focused and clicked at once; other controls just take the focus.
    if (code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
      SetFocus(c);
      Send(c, BM_CLICK, 0, 0);
    } else {
      FocusControl(dlg, c);
    }
    return true;
  }
  return false;
}

// Allocated once and not deleted, so it stays usable while static objects are being destroyed at
// exit.
dialogs::TemplateFinder& Finder() {
  static auto* finder = new dialogs::TemplateFinder;
  return *finder;
}

}  // namespace
}  // namespace platform::window

using namespace platform::window;

namespace platform::dialogs {

// Setting an empty finder brings FindTemplate back to the module's own resources.
void SetTemplateFinder(TemplateFinder finder) {
  Finder() = std::move(finder);
}

// An installed finder has the final word: if it fails, the module's resources are not searched. On
// the resource path the outputs are written only on success, and the data belongs to the module,
// so the caller frees nothing.
bool FindTemplate(HINSTANCE module, LPCSTR name, const void** data, size_t* size) {
  if (TemplateFinder& f = Finder()) return f(module, name, data, size);
  HRSRC found = FindResourceA(module, name, RT_DIALOG);
  if (!found) return false;
  *data = LockResource(LoadResource(module, found));
  *size = SizeofResource(module, found);
  return true;
}

// The parent chooses the colours first. Zero from it, or no parent at all, falls back to
// DefWindowProcA, which sets the DC's colours and supplies a brush.
HBRUSH ControlColor(HWND control, HDC dc, UINT msg) {
  HWND parent = GetParent(control);
  LRESULT r = 0;
  if (parent)
    r = Send(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  if (!r)
    r = DefWindowProcA(control, msg, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(control));
  return reinterpret_cast<HBRUSH>(r);
}

BOOL SendDrawItem(HWND control, DRAWITEMSTRUCT* dis) {
  HWND parent = GetParent(control);
  if (!parent || !dis) return FALSE;
  return Send(parent, WM_DRAWITEM, static_cast<WPARAM>(GetDlgCtrlID(control)),
              reinterpret_cast<LPARAM>(dis)) != 0;
}

BOOL SendMeasureItem(HWND control, MEASUREITEMSTRUCT* mis) {
  HWND parent = GetParent(control);
  if (!parent || !mis) return FALSE;
  return Send(parent, WM_MEASUREITEM, static_cast<WPARAM>(GetDlgCtrlID(control)),
              reinterpret_cast<LPARAM>(mis)) != 0;
}

}  // namespace platform::dialogs

extern "C" {

// Searches direct children only and returns the first in z-order, so among labels that share the
// id -1 the topmost is found.
HWND WINAPI GetDlgItem(HWND dlg, int id) {
  WindowPtr d = FindOrFail(dlg);
  if (!d) return nullptr;
  for (HWND c : Controls(dlg))
    if (WindowPtr w = Find(c); w && static_cast<int>(w->id) == id) return c;
  SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
  return nullptr;
}

BOOL WINAPI SetDlgItemTextA(HWND dlg, int id, LPCSTR text) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SetWindowTextA(c, text) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND dlg, int id, LPSTR buffer, int size) {
  // Cleared first, so a missing control leaves an empty string instead of old buffer contents.
  if (buffer && size > 0) buffer[0] = '\0';
  HWND c = GetDlgItem(dlg, id);
  if (!c) return 0;
  return static_cast<UINT>(GetWindowTextA(c, buffer, size));
}

BOOL WINAPI SetDlgItemInt(HWND dlg, int id, UINT value, BOOL is_signed) {
  // The same bits read two ways: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not.
  std::string text = is_signed ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(dlg, id, text.c_str());
}

// The whole text must be one number, with blanks allowed around it; "12 px" fails. Failure returns
// 0, so only `translated` tells it from a real zero.
UINT WINAPI GetDlgItemInt(HWND dlg, int id, BOOL* translated, BOOL is_signed) {
  if (translated) *translated = FALSE;
  char buffer[64];
  HWND c = GetDlgItem(dlg, id);
  if (!c) return 0;
  GetWindowTextA(c, buffer, sizeof(buffer));
  const char* p = buffer;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (is_signed && *p == '-') {
    negative = true;
    ++p;
  }
  if (*p < '0' || *p > '9') return 0;
  unsigned long long v = 0;
  while (*p >= '0' && *p <= '9') {
    v = v * 10 + static_cast<unsigned>(*p - '0');
    // Checked after each digit, so v stays far below the 64-bit limit however long the digits run.
    if (v > 0xFFFFFFFFull) return 0;
    ++p;
  }
  while (*p == ' ' || *p == '\t') ++p;
  if (*p) return 0;
  // The negative range reaches one further: 2147483648 passes only with a minus sign. The negation
  // below is done in 64 bits, where that value does not overflow.
  if (is_signed && (negative ? v > 0x80000000ull : v > 0x7FFFFFFFull)) return 0;
  if (translated) *translated = TRUE;
  return negative ? static_cast<UINT>(-static_cast<long long>(v)) : static_cast<UINT>(v);
}

BOOL WINAPI CheckDlgButton(HWND dlg, int id, UINT check) {
  HWND c = GetDlgItem(dlg, id);
  if (!c) return FALSE;
  Send(c, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dlg, int id) {
  HWND c = GetDlgItem(dlg, id);
  if (!c) return 0;
  return static_cast<UINT>(Send(c, BM_GETCHECK, 0, 0));
}

BOOL WINAPI CheckRadioButton(HWND dlg, int first, int last, int check) {
  if (!FindOrFail(dlg)) return FALSE;
  bool any = false;
  // Every control in the id range gets a message, so the old choice is cleared along with setting
  // the new one. If `check` lies outside the range, all of them end up unchecked.
  for (HWND c : Controls(dlg)) {
    int id = GetDlgCtrlID(c);
    if (id < first || id > last) continue;
    any = true;
    Send(c, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return any ? TRUE : FALSE;
}

LRESULT WINAPI SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wparam, LPARAM lparam) {
  HWND c = GetDlgItem(dlg, id);
  return c ? SendMessageA(c, msg, wparam, lparam) : 0;
}

// Works on the flattened order, so Tab runs into and out of nested pages. A null control, or one
// outside the dialog, starts at the first stop, or at the last when going back.
HWND WINAPI GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous) {
  if (!FindOrFail(dlg)) return nullptr;
  std::vector<HWND> controls = TabOrder(dlg);
  std::vector<HWND> stops;
  for (HWND c : controls)
    if (Usable(c) && (StyleOf(c) & WS_TABSTOP)) stops.push_back(c);
  if (stops.empty()) return nullptr;
  HWND from = ctl ? InOrder(controls, ctl) : nullptr;
  if (!from) return previous ? stops.back() : stops.front();
  // Walk the controls in order from `from`, wrapping around, to the next tab stop.
  auto pos = std::find(controls.begin(), controls.end(), from);
  if (pos == controls.end()) return previous ? stops.back() : stops.front();
  size_t n = controls.size(), start = static_cast<size_t>(pos - controls.begin());
  for (size_t step = 1; step <= n; ++step) {
    // Adding n before subtracting keeps the unsigned value from wrapping: with n = 5 and start =
    // 0, one step back is (0 + 5 - 1) % 5 = 4. The last step, n, returns to the start itself, so a
    // sole tab stop finds itself.
    size_t i = previous ? (start + n - step) % n : (start + step) % n;
    HWND c = controls[i];
    if (Usable(c) && (StyleOf(c) & WS_TABSTOP)) return c;
  }
  return from;
}

HWND WINAPI GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous) {
  if (!FindOrFail(dlg)) return nullptr;
  std::vector<HWND> controls = TabOrder(dlg);
  if (controls.empty()) return nullptr;
  HWND from = ctl ? InOrder(controls, ctl) : nullptr;
  auto pos = std::find(controls.begin(), controls.end(), from);
  if (pos == controls.end()) return controls.front();
  size_t index = static_cast<size_t>(pos - controls.begin());
  // The group runs from the last WS_GROUP control at or before `from` to the next WS_GROUP.
  size_t begin = index;
  while (begin > 0 && !(StyleOf(controls[begin]) & WS_GROUP)) --begin;
  // Starts one past `from`, so a WS_GROUP on `from` opens its group and does not end it.
  size_t end = index + 1;
  while (end < controls.size() && !(StyleOf(controls[end]) & WS_GROUP)) ++end;
  size_t n = end - begin;
  for (size_t step = 1; step <= n; ++step) {
    // The wrap stays inside the group: with begin = 2, n = 3 and index = 2, one step back gives 2
    // + (0 + 3 - 1) % 3 = 4, the group's last control.
    size_t i =
        previous ? begin + (index - begin + n - step) % n : begin + (index - begin + step) % n;
    if (Usable(controls[i])) return controls[i];
  }
  return from;
}

// TRUE means the message is finished, and the caller must not dispatch it again: whatever is not
// used as a dialog key is translated and dispatched at the end. FALSE is for messages that belong
// to another window.
BOOL WINAPI IsDialogMessageA(HWND dlg, LPMSG msg) {
  if (!msg || !Find(dlg)) return FALSE;
  if (msg->hwnd != dlg && !IsChild(dlg, msg->hwnd)) return FALSE;
  HWND focus = GetFocus();
  switch (msg->message) {
    case WM_KEYDOWN: {
      // The control that receives the key is asked first, with the message itself, so it can claim
      // all keys, or just Tab or the arrows further down.
      LRESULT code = Send(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
      if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) break;
      switch (msg->wParam) {
        case VK_TAB: {
          if (code & DLGC_WANTTAB) break;
          bool back = GetKeyState(VK_SHIFT) < 0;
          FocusControl(dlg, GetNextDlgTabItem(dlg, focus, back ? TRUE : FALSE));
          return TRUE;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
          if (code & DLGC_WANTARROWS) break;
          bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
          HWND next = GetNextDlgGroupItem(dlg, focus, back ? TRUE : FALSE);
          if (next && next != focus) {
            SetFocus(next);
            LRESULT next_code = Send(next, WM_GETDLGCODE, 0, 0);
            // Moving onto an automatic radio button also selects it through the click; other
            // controls in the group only get the focus.
            if ((next_code & DLGC_RADIOBUTTON) &&
                (StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
              Send(next, BM_CLICK, 0, 0);
          }
          return TRUE;
        }
        case VK_RETURN: {
          int id = IDOK;
          // A focused push button wins over the dialog's default. Otherwise DM_GETDEFID names the
          // button, and IDOK remains if the dialog reports none.
          LRESULT focus_code = focus ? Send(focus, WM_GETDLGCODE, 0, 0) : 0;
          if (focus && IsChild(dlg, focus) &&
              (focus_code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
            id = GetDlgCtrlID(focus);
          } else {
            LRESULT def = Send(dlg, DM_GETDEFID, 0, 0);
            if (HIWORD(def) == DC_HASDEFID) id = LOWORD(def);
          }
          return PressButton(dlg, id);
        }
        case VK_ESCAPE:
          return PressButton(dlg, IDCANCEL);
        default:
          break;
      }
      break;
    }
    case WM_CHAR: {
      LRESULT code = Send(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
      if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) break;
      // Tab, Enter and Escape act as key presses above; their characters are dropped so they do
      // not arrive as text.
      if (msg->wParam == '\t' || msg->wParam == '\r' || msg->wParam == 0x1B) return TRUE;
      if (HandleMnemonic(dlg, static_cast<char>(msg->wParam))) return TRUE;
      break;
    }
    case WM_SYSCHAR:
      // Alt with a letter skips the dialog-code question, so mnemonics work even from an edit
      // control, which claims plain characters in WM_CHAR.
      if (HandleMnemonic(dlg, static_cast<char>(msg->wParam))) return TRUE;
      break;
    default:
      break;
  }
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return TRUE;
}

}  // extern "C"
