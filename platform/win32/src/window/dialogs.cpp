// Dialogs from templates: the dialog window and its controls in dialog units of the template's
// font, WM_INITDIALOG, DefDlgProc, modal loops that nest, EndDialog and MapDialogRect.
#include "dialog_template.h"
#include "platform/internal/dialogs.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// Builds dialog windows from parsed templates and runs them. CreateDialogFromTemplate picks the
// font and base units, creates the hidden frame, then the controls, sends WM_INITDIALOG and shows
// the window if the template asks for it; for modal dialogs RunModal then pumps messages until
// EndDialog marks the shared DialogState as ended or the window is gone. Messages arrive in
// DefDlgProcA, which calls the dialog procedure kept in the window's extra bytes and leaves what
// that does not handle to DefDialogDefault. Handlers may destroy the dialog, so the creation code
// looks its handle up again after sending.
const char kDialogClass[] = "#32770";

int MulDiv(int value, int numerator, int denominator) {
  // The product is formed in 64 bits, so it cannot overflow an int. 7 units at 6 pixels per 4 give
  // (42 + 2) / 4 = 11 for 10.5, and -7 units give -11.
  long long v = static_cast<long long>(value) * numerator;
  // Rounded half away from zero, as Windows' MulDiv rounds.
  return static_cast<int>(v >= 0 ? (v + denominator / 2) / denominator
                                 : (v - denominator / 2) / denominator);
}

// The average character cell in pixels: x pixels make 4 horizontal dialog units, y pixels make 8
// vertical ones. The defaults serve when nothing can be measured.
struct BaseUnits {
  int x = 8, y = 16;
};

BaseUnits UnitsOf(HFONT font) {
  BaseUnits u;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return u;
  // A null font measures the system font.
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA tm{};
  SIZE size{};
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (GetTextMetricsA(dc, &tm) && GetTextExtentPoint32A(dc, kAlphabet, 52, &size)) {
    // 52 letters over 26 is twice the average width, so adding 1 before halving rounds it: an
    // extent of 390 gives 15, then 16 / 2 = 8.
    u.x = static_cast<int>((size.cx / 26 + 1) / 2);
    u.y = static_cast<int>(tm.tmHeight);
  }
  // The old font goes back in before the DC is deleted, because the caller goes on using, and
  // later deletes, the measured one.
  SelectObject(dc, old);
  DeleteDC(dc);
  // A zero unit would collapse every mapped coordinate to 0.
  if (u.x <= 0) u.x = 8;
  if (u.y <= 0) u.y = 16;
  return u;
}

// Measured on the first call and kept for the life of the process.
BaseUnits SystemUnits() {
  static BaseUnits units = UnitsOf(nullptr);
  return units;
}

// Null when the template names no font; otherwise a new font that the caller must delete or hand
// on.
HFONT TemplateFont(const DialogTemplate& t) {
  if (!t.has_font) return nullptr;
  LOGFONTA lf{};
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  if (dpi <= 0) dpi = 96;
  // Points to pixels, rounded; the minus sign asks for character height instead of cell height. 8
  // points at 96 dpi: (768 + 36) / 72 = 11, so -11.
  lf.lfHeight = -static_cast<LONG>((t.point_size * dpi + 36) / 72);
  // Plain templates carry no weight, italic or character set, so those get the defaults.
  lf.lfWeight = t.extended ? t.weight : FW_NORMAL;
  lf.lfItalic = t.extended ? t.italic : 0;
  lf.lfCharSet = t.extended ? t.charset : DEFAULT_CHARSET;
  // Cut so that the name and its terminator, copied by size() + 1, fit into lfFaceName.
  std::string face = t.face.substr(0, LF_FACESIZE - 1);
  std::memcpy(lf.lfFaceName, face.c_str(), face.size() + 1);
  return CreateFontIndirectA(&lf);
}

// Maps the edges, not the size. With units of 8 by 16 each dialog unit is 2 pixels: {5, 5, 55, 19}
// becomes {10, 10, 110, 38}.
RECT Map(const RECT& r, const BaseUnits& u) {
  return RECT{MulDiv(r.left, u.x, 4), MulDiv(r.top, u.y, 8), MulDiv(r.right, u.x, 4),
              MulDiv(r.bottom, u.y, 8)};
}

DialogState* StateOf(const WindowPtr& w) {
  return w ? w->dialog.get() : nullptr;
}

}  // namespace

// A window counts as a dialog by its attached state, not by its class, so dialogs of a template's
// own class count too.
bool IsDialogWindow(const WindowPtr& w) {
  return w && w->dialog != nullptr;
}

// Gives the dialog's handle, or null when the template, the owner or a window fails, or when a
// handler destroys the dialog on the way. The font belongs to this function until it is stored in
// the DialogState, so an earlier failure has to delete it.
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* data, size_t size, HWND owner,
                              DLGPROC proc, LPARAM param, bool modal) {
  CurrentQueue();
  DialogTemplate t;
  if (!ParseDialogTemplate(data, size, &t)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (owner && !FindOrFail(owner)) return nullptr;
  HFONT font = TemplateFont(t);
  BaseUnits units = font ? UnitsOf(font) : SystemUnits();

  // Visibility is held back until the controls exist and WM_INITDIALOG has run; the last
  // ShowWindow supplies it.
  DWORD style = t.style & ~WS_VISIBLE;
  DWORD ex = t.ex_style;
  if (t.style & DS_MODALFRAME) ex |= WS_EX_DLGMODALFRAME;
  // A DS_CONTROL dialog sits inside another one: it loses its caption, and WS_EX_CONTROLPARENT
  // lets tabbing reach its controls.
  if (t.style & DS_CONTROL) {
    style &= ~(WS_CAPTION | WS_SYSMENU);
    ex |= WS_EX_CONTROLPARENT;
  }
  if (t.style & DS_CONTEXTHELP) ex |= WS_EX_CONTEXTHELP;
  RECT r = Map(RECT{t.x, t.y, t.x + t.cx, t.y + t.cy}, units);
  // The template's size is that of the client area, so the frame, caption and menu are added
  // around it.
  AdjustWindowRectEx(&r, style, t.has_menu, ex);
  int width = r.right - r.left, height = r.bottom - r.top;
  int x = MulDiv(t.x, units.x, 4), y = MulDiv(t.y, units.y, 8);
  if (!(style & WS_CHILD)) {
    // Popups are placed from the owner's client area unless DS_ABSALIGN puts them on the screen.
    if (owner && !(t.style & DS_ABSALIGN)) {
      POINT o{0, 0};
      ClientToScreen(owner, &o);
      x += o.x;
      y += o.y;
    }
    // Centring replaces the position worked out so far, owner offset included.
    if (t.style & (DS_CENTER | DS_CENTERMOUSE)) {
      RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
      if (owner && (t.style & DS_CENTER)) GetWindowRect(owner, &area);
      if (t.style & DS_CENTERMOUSE) {
        POINT c;
        GetCursorPos(&c);
        // An area twice the dialog's size around the cursor lets the shared formula below centre
        // on it: with width 200 and c.x 500, the area is 300 to 700 and x = 300 + (400 - 200) / 2
        // = 400.
        area = RECT{c.x - width, c.y - height, c.x + width, c.y + height};
      }
      x = area.left + (area.right - area.left - width) / 2;
      y = area.top + (area.bottom - area.top - height) / 2;
    }
  } else {
    // A child takes the adjusted corner, so its client area, not its frame, starts at the
    // template's position.
    x = r.left;
    y = r.top;
  }
  const char* cls = t.has_class ? t.class_name.c_str() : kDialogClass;
  // "#n" stands for a class atom and is passed as one; a bare "#" is left as a name.
  if (t.has_class && t.class_name.size() > 1 && t.class_name[0] == '#')
    cls = MAKEINTATOM(std::atoi(t.class_name.c_str() + 1));
  HWND dlg = CreateWindowExA(ex, cls, t.title.c_str(), style, x, y, width, height, owner, nullptr,
                             instance, reinterpret_cast<LPVOID>(param));
  if (!dlg) {
    if (font) DeleteObject(font);
    return nullptr;
  }
  WindowPtr w = Find(dlg);
  {
    Guard lock(Lock());
    // EndDialog attaches a state of its own when it comes early, and replacing that here would
    // lose its ended mark.
    if (!w->dialog) w->dialog = std::make_unique<DialogState>();
    // A template's own class may have registered fewer extra bytes than the dialog slots need.
    if (w->extra.size() < DLGWINDOWEXTRA) w->extra.resize(32, 0);
    LONG_PTR p = reinterpret_cast<LONG_PTR>(proc);
    // The procedure is stored only after CreateWindowExA has returned, so it does not see the
    // messages of the creation itself.
    std::memcpy(w->extra.data() + DWLP_DLGPROC, &p, sizeof(p));
    w->dialog->font = font;
    w->dialog->owns_font = font != nullptr;
    w->dialog->base_x = units.x;
    w->dialog->base_y = units.y;
    w->dialog->modal = modal;
  }
  if (font) Send(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const DialogItem& item : t.items) {
    // Creating the previous control or sending it the font may have run code that destroyed the
    // dialog.
    if (!Find(dlg)) return nullptr;
    RECT ir = Map(RECT{item.x, item.y, item.x + item.cx, item.y + item.cy}, units);
    std::string text = item.text;
    if (item.text_is_ordinal) {
      // A resource number as the text, the way the dialog manager passes it on.
      text = std::string(1, '\xFF') + static_cast<char>(item.text_ordinal & 0xff) +
             static_cast<char>(item.text_ordinal >> 8);
    }
    const char* item_class = item.class_name.c_str();
    if (item.class_name.size() > 1 && item.class_name[0] == '#')
      item_class = MAKEINTATOM(std::atoi(item.class_name.c_str() + 1));
    // WS_CHILD is forced whatever the item says, and the menu argument carries the control's id,
    // as it does for child windows.
    HWND ctl = CreateWindowExA(item.ex_style | WS_EX_NOPARENTNOTIFY, item_class, text.c_str(),
                               item.style | WS_CHILD, ir.left, ir.top, ir.right - ir.left,
                               ir.bottom - ir.top, dlg,
                               reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(item.id)), instance,
                               item.data.empty() ? nullptr : const_cast<BYTE*>(item.data.data()));
    if (!ctl) {
      if (t.style & DS_NOFAILCREATE) continue;
      // Read before DestroyWindow, which may overwrite the last error.
      DWORD error = GetLastError();
      DestroyWindow(dlg);
      SetLastError(error ? error : ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    if (font) Send(ctl, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    Guard lock(Lock());
    // The first button with the default style supplies the default id; later ones do not replace
    // it, nor an id already set through DM_SETDEFID.
    if (WindowPtr c = Find(ctl); c && UpperAscii(c->cls->name) == "BUTTON" &&
                                 (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
                                 !w->dialog->has_def_id) {
      w->dialog->def_id = static_cast<WORD>(item.id);
      w->dialog->has_def_id = true;
    }
  }
  if (!Find(dlg)) return nullptr;
  HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
  LRESULT set_focus = Send(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!Find(dlg)) return nullptr;
  // A nonzero answer leaves the focus to the dialog; zero means that the procedure has placed it.
  if (set_focus) {
    // Asked again because WM_INITDIALOG may have enabled, disabled or added controls since the
    // first lookup.
    HWND focus = GetNextDlgTabItem(dlg, nullptr, FALSE);
    if (focus) {
      Guard lock(Lock());
      w->dialog->saved_focus = focus;
    }
    if (focus) SetFocus(focus);
  }
  // A dialog that was ended during WM_INITDIALOG stays hidden.
  if ((t.style & WS_VISIBLE) && Find(dlg) && !StateOf(w)->ended) ShowWindow(dlg, SW_SHOWNORMAL);
  return Find(dlg) ? dlg : nullptr;
}

// Returns the value given to EndDialog, or -1 when the dialog went away, or WM_QUIT came, without
// one. It destroys the dialog on its way out.
INT_PTR RunModal(HWND dlg, HWND owner) {
  WindowPtr w = Find(dlg);
  if (!w) return -1;
  HWND disabled_owner = nullptr;
  // Only an owner that was enabled is disabled and remembered, so that the end of this function
  // does not enable one it never touched.
  if (owner && IsWindowEnabled(owner)) {
    EnableWindow(owner, FALSE);
    disabled_owner = owner;
  }
  if (!StateOf(w)->ended) ShowWindow(dlg, SW_SHOWNORMAL);
  MSG m;
  while (Find(dlg) && !StateOf(w)->ended) {
    if (!GetMessageA(&m, nullptr, 0, 0)) {
      // WM_QUIT ends the dialog and goes on to the loop outside.
      PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (!IsDialogMessageA(dlg, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  // The state is read through w because the handle may no longer resolve here.
  INT_PTR result = StateOf(w)->ended ? StateOf(w)->result : -1;
  // Enabled before the dialog is destroyed, since a disabled owner is passed over when activation
  // moves on.
  if (disabled_owner && IsWindow(disabled_owner)) EnableWindow(disabled_owner, TRUE);
  // Has to be asked before DestroyWindow, after which the dialog can no longer be the active
  // window.
  bool was_active = GetActiveWindow() == dlg;
  if (Find(dlg)) DestroyWindow(dlg);
  if (was_active && disabled_owner && IsWindow(disabled_owner)) SetActiveWindow(disabled_owner);
  return result;
}

LRESULT DefDialogDefault(const WindowPtr& w, UINT msg, WPARAM wparam, LPARAM lparam) {
  HWND hwnd = w->hwnd;
  DialogState* d = StateOf(w);
  switch (msg) {
    case WM_ERASEBKGND: {
      HDC dc = reinterpret_cast<HDC>(wparam);
      // The message goes to the dialog itself, so its procedure can choose the background brush.
      auto brush = reinterpret_cast<HBRUSH>(
          Send(hwnd, WM_CTLCOLORDLG, wparam, reinterpret_cast<LPARAM>(hwnd)));
      if (!brush) brush = GetSysColorBrush(COLOR_BTNFACE);
      RECT r;
      GetClipBox(dc, &r);
      FillRect(dc, &r, brush);
      return TRUE;
    }
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(hwnd, IDCANCEL);
      // A disabled Cancel button blocks closing. Without any Cancel button the command is still
      // posted, with a null control handle.
      if (cancel && !IsWindowEnabled(cancel)) return 0;
      PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case DM_GETDEFID: {
      if (d && d->has_def_id) return MAKELONG(d->def_id, DC_HASDEFID);
      std::vector<HWND> children;
      {
        // The list is copied so that the lock is not held, nor the list walked, while controls
        // answer messages.
        Guard lock(Lock());
        children = w->children;
      }
      for (HWND c : children)
        if (Send(c, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
          return MAKELONG(GetDlgCtrlID(c), DC_HASDEFID);
      return 0;
    }
    case DM_SETDEFID: {
      if (!d) return FALSE;
      // The old default button loses its heavy border before the new one gets it, and only if it
      // still reports itself as the default.
      if (d->has_def_id)
        if (HWND old = GetDlgItem(hwnd, d->def_id))
          if (Send(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            Send(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
      d->def_id = static_cast<WORD>(wparam);
      d->has_def_id = true;
      if (HWND now = GetDlgItem(hwnd, d->def_id))
        if (Send(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON)
          Send(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      return TRUE;
    }
    case WM_NEXTDLGCTL: {
      // With a nonzero low word wparam is the control itself; otherwise it is a direction, nonzero
      // meaning the previous one.
      HWND target = LOWORD(lparam) ? reinterpret_cast<HWND>(wparam)
                                   : GetNextDlgTabItem(hwnd, GetFocus(), wparam != 0);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_SETFOCUS: {
      // The remembered control may have been destroyed or moved elsewhere, so both are checked
      // before falling back to the first tab stop.
      HWND target = d && Find(d->saved_focus) && IsChild(hwnd, d->saved_focus)
                        ? d->saved_focus
                        : GetNextDlgTabItem(hwnd, nullptr, FALSE);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_ACTIVATE:
      // Leaving stores the focused control and coming back restores it, so the user returns to the
      // same place.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (d && focus && IsChild(hwnd, focus)) d->saved_focus = focus;
      } else {
        HWND target = d && Find(d->saved_focus) && IsChild(hwnd, d->saved_focus)
                          ? d->saved_focus
                          : GetNextDlgTabItem(hwnd, nullptr, FALSE);
        if (target)
          SetFocus(target);
        else
          SetFocus(hwnd);
      }
      return 0;
    case WM_GETFONT:
      return d ? reinterpret_cast<LRESULT>(d->font) : 0;
    case WM_SETFONT:
      if (d) {
        if (d->owns_font && d->font && d->font != reinterpret_cast<HFONT>(wparam)) {
          // The font the template made stays with the dialog until it goes.
        } else {
          d->font = reinterpret_cast<HFONT>(wparam);
        }
      }
      return 0;
    case WM_INITDIALOG:
    case WM_COMMAND:
    case WM_NOTIFY:
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

// The dialog class "#32770"; the controls are the controls layer's classes.
void RegisterSystemClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    platform::dialogs::RegisterSystemClass("#32770", DefDlgProcA, CS_DBLCLKS | CS_SAVEBITS, 32,
                                           nullptr, nullptr);
  });
}

}  // namespace platform::window

using namespace platform::window;

namespace platform::dialogs {

HWND CreateFromTemplate(HINSTANCE instance, const void* data, size_t size, HWND owner, DLGPROC proc,
                        LPARAM param) {
  return CreateDialogFromTemplate(instance, data, size, owner, proc, param, false);
}

INT_PTR RunFromTemplate(HINSTANCE instance, const void* data, size_t size, HWND owner, DLGPROC proc,
                        LPARAM param) {
  if (owner && !FindOrFail(owner)) return -1;
  // Disabling has to block the whole owner window, so a child passed as owner is replaced by its
  // top-level ancestor.
  HWND root = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
  HWND dlg = CreateDialogFromTemplate(instance, data, size, root, proc, param, true);
  if (!dlg) return -1;
  return RunModal(dlg, root);
}

INT_PTR RunModalLoop(HWND dialog, HWND owner) {
  return RunModal(dialog, owner);
}

// A window without dialog state gets the system font's units.
BaseUnitsPair DialogBaseUnits(HWND dialog) {
  WindowPtr w = Find(dialog);
  if (w && w->dialog) return {w->dialog->base_x, w->dialog->base_y};
  BaseUnits u = SystemUnits();
  return {u.x, u.y};
}

}  // namespace platform::dialogs

extern "C" {

HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA tmpl, HWND owner,
                                       DLGPROC proc, LPARAM param) {
  // The caller hands over a bare pointer, so the size is unknown and SIZE_MAX takes its place.
  return platform::dialogs::CreateFromTemplate(instance, tmpl, SIZE_MAX, owner, proc, param);
}

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA tmpl, HWND owner,
                                       DLGPROC proc, LPARAM param) {
  return platform::dialogs::RunFromTemplate(instance, tmpl, SIZE_MAX, owner, proc, param);
}

HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc,
                               LPARAM param) {
  const void* data = nullptr;
  size_t size = 0;
  if (!platform::dialogs::FindTemplate(instance, name, &data, &size)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return platform::dialogs::CreateFromTemplate(instance, data, size, owner, proc, param);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc,
                               LPARAM param) {
  const void* data = nullptr;
  size_t size = 0;
  if (!platform::dialogs::FindTemplate(instance, name, &data, &size)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return -1;
  }
  return platform::dialogs::RunFromTemplate(instance, data, size, owner, proc, param);
}

// Marks and hides the dialog but does not destroy it, so the procedure may call this while
// handling a message. RunModal destroys a modal dialog once its loop sees the mark; a modeless one
// stays until its creator destroys it.
BOOL WINAPI EndDialog(HWND hwnd, INT_PTR result) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  {
    Guard lock(Lock());
    if (!w->dialog) w->dialog = std::make_unique<DialogState>();
    w->dialog->ended = true;
    w->dialog->result = result;
  }
  HWND owner = w->owner;
  // Done before hiding, because SetWindowPos hands activation to the owner only if that is
  // enabled.
  if (w->dialog->modal && owner && IsWindow(owner)) EnableWindow(owner, TRUE);
  ShowWindow(hwnd, SW_HIDE);
  // Wakes the modal loop, which may be waiting in another thread's GetMessage.
  PostMessageA(hwnd, WM_NULL, 0, 0);
  return TRUE;
}

LRESULT WINAPI DefDlgProcA(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return 0;
  DLGPROC proc = nullptr;
  {
    Guard lock(Lock());
    if (w->extra.size() >= DWLP_USER) {
      LONG_PTR p;
      std::memcpy(&p, w->extra.data() + DWLP_DLGPROC, sizeof(p));
      proc = reinterpret_cast<DLGPROC>(p);
      LONG_PTR zero = 0;
      // Cleared for each message, so a procedure that handles one without setting a result answers
      // 0.
      std::memcpy(w->extra.data() + DWLP_MSGRESULT, &zero, sizeof(zero));
    }
  }
  // Called without the lock, since the procedure may send messages that other threads have to
  // answer.
  INT_PTR handled = proc ? proc(hwnd, msg, wparam, lparam) : 0;
  {
    Guard lock(Lock());
    if (w->destroyed) return handled;  // the procedure destroyed its own dialog
  }
  if (handled) {
    switch (msg) {
      // For these messages the procedure's return value is itself the answer, such as a brush. For
      // the others it only says "handled", and the answer is read from DWLP_MSGRESULT.
      case WM_CTLCOLORMSGBOX:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORLISTBOX:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLORDLG:
      case WM_CTLCOLORSCROLLBAR:
      case WM_CTLCOLORSTATIC:
      case WM_COMPAREITEM:
      case WM_VKEYTOITEM:
      case WM_CHARTOITEM:
      case WM_QUERYDRAGICON:
      case WM_INITDIALOG:
        return handled;
      default: {
        Guard lock(Lock());
        LONG_PTR r = 0;
        if (w->extra.size() >= DWLP_DLGPROC)
          std::memcpy(&r, w->extra.data() + DWLP_MSGRESULT, sizeof(r));
        return r;
      }
    }
  }
  return DefDialogDefault(w, msg, wparam, lparam);
}

BOOL WINAPI MapDialogRect(HWND hwnd, LPRECT rect) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !rect) return FALSE;
  if (!w->dialog) {
    SetLastError(ERROR_WINDOW_NOT_DIALOG);
    return FALSE;
  }
  // The units saved at creation are used, so the result matches the way the dialog's own controls
  // were placed.
  BaseUnits u{w->dialog->base_x, w->dialog->base_y};
  *rect = Map(*rect, u);
  return TRUE;
}

LONG WINAPI GetDialogBaseUnits() {
  BaseUnits u = SystemUnits();
  return MAKELONG(u.x, u.y);
}

}  // extern "C"
