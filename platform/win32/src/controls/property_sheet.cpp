// PropertySheetA and its pages: a dialog holding a tab control (0x3020) over the current
// page, and OK, Cancel, Apply (0x3021) and Help (IDHELP) below; modal, modeless (PSH_MODELESS)
// or a child of another window (a PSCB_PRECREATE callback that makes the template WS_CHILD).
// Pages are made from their templates when first shown. Changing pages asks the current one
// (PSN_KILLACTIVE, whose TRUE keeps it) and then tells the new one (PSN_SETACTIVE).
#include <algorithm>
#include <memory>

#include "../window/dialog_template.h"
#include "control_support.h"
#include "platform/internal/dialog_builder.h"
#include "controls_internal.h"
#include "platform/internal/class_library_support.h"
#include "platform/internal/dialogs.h"
#include "winresource.h"

namespace {

constexpr DWORD kPageMagic = 0x50535047;  // "PSPG"
constexpr int kTabId = 0x3020;
constexpr int kApplyId = 0x3021;
constexpr const char* kSheetProp = "QvxPropertySheet";

}  // namespace

// What an HPROPSHEETPAGE points to: the caller's PROPSHEETPAGEA as given (its dwSize bytes, so
// that a class library's larger record comes through whole).
struct QvxPropSheetPage {
  // Checked by PageOf to tell a page record from another pointer, and cleared just before the
  // record is deleted.
  DWORD magic = kPageMagic;
  // At least sizeof(PROPSHEETPAGEA) long once CreatePropertySheetPageA has filled it, so each
  // field can be read through psp(). Pointers from psp() last only while this vector is not
  // resized.
  std::vector<BYTE> bytes;
  PROPSHEETPAGEA* psp() { return reinterpret_cast<PROPSHEETPAGEA*>(bytes.data()); }
};

namespace platform::controls {

// The class library's joining of the next sheet (SetSheetAttach).
thread_local platform::class_library::SheetAttach t_attach = nullptr;
// Set and cleared together with t_attach, and handed to it unchanged.
thread_local void* t_attach_context = nullptr;

namespace {

// Turns a caller's handle into its record, or null for a null handle or a wrong magic. Callers
// treat null as a bad parameter.
QvxPropSheetPage* PageOf(HPROPSHEETPAGE handle) {
  auto* page = reinterpret_cast<QvxPropSheetPage*>(handle);
  if (!page || page->magic != kPageMagic) return nullptr;
  return page;
}

// One page's place in a sheet. The order in Sheet::pages is also the order of the tabs, so the two
// must be changed together.
struct SheetPage {
  QvxPropSheetPage* page = nullptr;
  // Null until CreatePage makes the window, that is, until the page is first activated.
  HWND hwnd = nullptr;
  bool owned = false;  // made from the header's PROPSHEETPAGE array
  std::string title;
  // Stays 0 for a page whose template is named by a string or given in memory.
  WORD template_id = 0;
  short cx = 0, cy = 0;  // dialog units
};

// The state of one sheet. For a modal sheet PropertySheetA holds it until the loop returns; for a
// modeless one the window does, and WM_DESTROY deletes it.
struct Sheet {
  DWORD flags = 0;
  HWND hwnd = nullptr;
  HWND owner = nullptr;
  HWND tab = nullptr;
  // Where the tab control was made: a position given to it since then is kept.
  RECT tab_made{};
  std::vector<SheetPage> pages;
  // Index into pages, or -1 when there is no current page: before the first activation, after the
  // last page is removed, and after Finish.
  int current = -1;
  std::string caption;
  bool ended = false;
  INT_PTR result = 0;
  // When not zero, this replaces the result that Finish is given.
  int restart = 0;  // ID_PSRESTARTWINDOWS / ID_PSREBOOTSYSTEM
  bool changed = false;
  DWORD wizard_buttons = 0;
  PFNPROPSHEETCALLBACK callback = nullptr;
  ~Sheet() {
    for (SheetPage& p : pages)
      if (p.owned) DestroyPropertySheetPage(reinterpret_cast<HPROPSHEETPAGE>(p.page));
  }
};

// Null before InitSheet has set the property and after WM_DESTROY has removed it; SheetProc leaves
// messages in those times unhandled.
Sheet* SheetOf(HWND hwnd) {
  return hwnd ? static_cast<Sheet*>(GetPropA(hwnd, kSheetProp)) : nullptr;
}

// A dialog procedure's return value only says whether the message was handled. The sender's answer
// is read from DWLP_MSGRESULT, so both are needed.
INT_PTR Reply(HWND dlg, LRESULT value) {
  SetWindowLongPtrA(dlg, DWLP_MSGRESULT, value);
  return TRUE;
}

// Sends a PSN_ notification to a page and returns its answer.
LRESULT NotifyPage(Sheet& s, HWND page, UINT code, LPARAM lparam = 0) {
  // A page that was never shown has no window and counts as answering 0, which the callers read as
  // consent.
  if (!page || !IsWindow(page)) return 0;
  PSHNOTIFY nm{};
  nm.hdr.hwndFrom = s.hwnd;
  nm.hdr.idFrom = 0;
  nm.hdr.code = code;
  nm.lParam = lparam;
  return SendMessageA(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
}

// Finds the template in memory or among the module's resources. A template in memory comes without
// a length, so SIZE_MAX stands for no known bound.
bool FindPageTemplate(const PROPSHEETPAGEA* psp, const void** data, size_t* size) {
  if (psp->dwFlags & PSP_DLGINDIRECT) {
    *data = psp->pResource;
    *size = SIZE_MAX;
    return psp->pResource != nullptr;
  }
  return platform::dialogs::FindTemplate(psp->hInstance, psp->pszTemplate, data, size);
}

// A text given as a string or as the id of a string resource of `module`.
std::string TextOf(HINSTANCE module, LPCSTR text) {
  if (!text) return "";
  if (!IS_INTRESOURCE(text)) return text;
  // The buffer starts zeroed, so a string that is not found gives an empty text; a longer one is
  // cut to 255 characters.
  char buffer[256] = {};
  LoadStringA(module, static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)), buffer, sizeof(buffer));
  return buffer;
}

// The page's title and size from its template.
void Describe(SheetPage& p) {
  PROPSHEETPAGEA* psp = p.page->psp();
  if (!(psp->dwFlags & PSP_DLGINDIRECT) && IS_INTRESOURCE(psp->pszTemplate))
    p.template_id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(psp->pszTemplate));
  const void* data = nullptr;
  size_t size = 0;
  platform::window::DialogTemplate parsed;
  if (FindPageTemplate(psp, &data, &size) &&
      platform::window::ParseDialogTemplate(data, size, &parsed)) {
    // These remain 0 when no template can be read, and then the page has no influence on the size
    // Layout works out.
    p.cx = parsed.cx;
    p.cy = parsed.cy;
    p.title = parsed.title;
  }
  // Comes after the template is read, so that the page's own title wins over the template's
  // caption.
  if ((psp->dwFlags & PSP_USETITLE) && psp->pszTitle)
    p.title = TextOf(psp->hInstance, psp->pszTitle);
}

// Makes the page's window, a child of the sheet, the first time it is shown.
HWND CreatePage(Sheet& s, SheetPage& p) {
  if (p.hwnd && IsWindow(p.hwnd)) return p.hwnd;
  PROPSHEETPAGEA* psp = p.page->psp();
  const void* data = nullptr;
  size_t size = 0;
  if (!FindPageTemplate(psp, &data, &size)) return nullptr;
  // The page's callback can refuse by returning 0; no window is made then, and Activate fails with
  // the former page still current. The dwSize test leaves out records too short to hold a
  // callback.
  if ((psp->dwFlags & PSP_USECALLBACK) && psp->pfnCallback &&
      psp->dwSize > offsetof(PROPSHEETPAGEA, pfnCallback) &&
      !psp->pfnCallback(nullptr, PSPCB_CREATE, psp))
    return nullptr;
  HWND page = platform::dialogs::CreateFromTemplate(psp->hInstance, data, size, s.hwnd,
                                                    psp->pfnDlgProc, reinterpret_cast<LPARAM>(psp));
  if (!page) return nullptr;
  // A page is a plain child of the sheet, whatever frame its template asked for.
  DWORD style = StyleOf(page);
  // Taking WS_VISIBLE away keeps the page hidden until Activate has placed it, and taking
  // WS_DISABLED away lets it accept input.
  DWORD child = (style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_DISABLED |
                           DS_MODALFRAME | WS_VISIBLE)) |
                WS_CHILD | DS_CONTROL;
  if (child != style) {
    SetWindowLongA(page, GWL_STYLE, static_cast<LONG>(child));
    // A template with WS_POPUP gives a window that is owned by the sheet but is not its child, and
    // changing the style bits does not alter that.
    if (GetParent(page) != s.hwnd) SetParent(page, s.hwnd);
    // SWP_FRAMECHANGED makes the window work out its frame again; without it the removed caption
    // and border would still take up room.
    SetWindowPos(page, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  // WS_EX_CONTROLPARENT lets Tab and the dialog keys move from the sheet's buttons into the
  // controls on the page.
  SetWindowLongA(page, GWL_EXSTYLE,
                 GetWindowLongA(page, GWL_EXSTYLE) | static_cast<LONG>(WS_EX_CONTROLPARENT));
  p.hwnd = page;
  return page;
}

// The page's place: the tab control's display area, in the sheet's client coordinates.
RECT PageRect(Sheet& s) {
  RECT r{};
  if (!s.tab) return r;
  GetWindowRect(s.tab, &r);
  // The RECT is passed as two points, so both of its corners are converted from screen to client
  // coordinates.
  MapWindowPoints(nullptr, s.hwnd, reinterpret_cast<POINT*>(&r), 2);
  SendMessageA(s.tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return r;
}

// Shows a page without asking the one before it; callers that need consent go through MayLeave
// first. The window is made before any state changes, so a failure leaves the current page as it
// was.
bool Activate(Sheet& s, int index) {
  if (index < 0 || index >= static_cast<int>(s.pages.size())) return false;
  HWND page = CreatePage(s, s.pages[index]);
  if (!page) return false;
  RECT r = PageRect(s);
  SetWindowPos(page, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE);
  int previous = s.current;
  // Set before PSN_SETACTIVE, so that a page asking for the current page inside its handler finds
  // itself.
  s.current = index;
  NotifyPage(s, page, PSN_SETACTIVE);
  if (!IsWindow(s.hwnd)) return true;
  if (previous >= 0 && previous != index && s.pages[previous].hwnd)
    ShowWindow(s.pages[previous].hwnd, SW_HIDE);
  ShowWindow(page, SW_SHOW);
  // Brings the tab into step when the change came from a message or from Apply and not from a
  // click on the tab.
  if (s.tab) SendMessageA(s.tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
  HWND help = GetDlgItem(s.hwnd, IDHELP);
  // Help follows the page shown: it is enabled only if that page has PSP_HASHELP.
  if (help) EnableWindow(help, (s.pages[index].page->psp()->dwFlags & PSP_HASHELP) ? TRUE : FALSE);
  return true;
}

HWND CurrentPage(const Sheet& s) {
  if (s.current < 0 || s.current >= static_cast<int>(s.pages.size())) return nullptr;
  return s.pages[s.current].hwnd;
}

// Leaving the current page: its TRUE answer to PSN_KILLACTIVE keeps it.
bool MayLeave(Sheet& s) {
  HWND page = CurrentPage(s);
  return !page || !NotifyPage(s, page, PSN_KILLACTIVE);
}

// Changes pages on request, with the same question a click on a tab leads to. Choosing the page
// already current succeeds without any notification.
bool SetCurSel(Sheet& s, int index) {
  if (index < 0 || index >= static_cast<int>(s.pages.size())) return false;
  if (index == s.current) return true;
  if (!MayLeave(s)) return false;
  return Activate(s, index);
}

// Gives -1 for an unknown handle. SetCurSel and RemovePage check the range themselves, so they can
// be passed that result directly.
int IndexOfHandle(const Sheet& s, HPROPSHEETPAGE handle) {
  for (size_t i = 0; i < s.pages.size(); ++i)
    if (reinterpret_cast<HPROPSHEETPAGE>(s.pages[i].page) == handle) return static_cast<int>(i);
  return -1;
}

// Records the result and closes a modal sheet. The result is stored before EndDialog because
// PropertySheetA reads it from the sheet after the loop.
void Finish(Sheet& s, INT_PTR result) {
  s.ended = true;
  s.result = s.restart ? s.restart : result;
  // A modeless sheet stays until its owner destroys it; it tells that it is done by having no
  // current page.
  if (HWND page = CurrentPage(s)) ShowWindow(page, SW_HIDE);
  s.current = -1;
  if (s.flags & PSH_MODELESS) return;
  EndDialog(s.hwnd, s.result);
}

// Asks the current page for consent, then sends PSN_APPLY to the pages in order. The first refusal
// ends it, and pages before that one have already applied their changes.
bool Apply(Sheet& s, bool closing) {
  if (!MayLeave(s)) return false;
  for (size_t i = 0; i < s.pages.size(); ++i) {
    // A page that was never shown has no window and so has nothing edited to apply.
    if (!s.pages[i].hwnd) continue;
    // lParam is TRUE for OK and FALSE for Apply, so a page can tell whether the sheet is about to
    // close.
    LRESULT r = NotifyPage(s, s.pages[i].hwnd, PSN_APPLY, closing ? TRUE : FALSE);
    if (r == PSNRET_INVALID || r == PSNRET_INVALID_NOCHANGEPAGE) {
      // PSNRET_INVALID brings the refusing page to the front; PSNRET_INVALID_NOCHANGEPAGE leaves
      // the present page showing.
      if (r == PSNRET_INVALID) Activate(s, static_cast<int>(i));
      return false;
    }
  }
  s.changed = false;
  if (HWND apply = GetDlgItem(s.hwnd, kApplyId)) EnableWindow(apply, FALSE);
  return true;
}

// Inserts a page in the list and in the tab control at the same index. An index out of range is
// clamped, so a negative one means the front and a large one the end.
void AddPage(Sheet& s, QvxPropSheetPage* page, int at, bool owned) {
  SheetPage p;
  p.page = page;
  p.owned = owned;
  Describe(p);
  at = std::clamp(at, 0, static_cast<int>(s.pages.size()));
  s.pages.insert(s.pages.begin() + at, p);
  // Keeps current on the same page: with current 1, an insertion at 0 or 1 makes it 2, while one
  // at 2 leaves it alone.
  if (s.current >= at && s.current >= 0 && s.pages.size() > 1) ++s.current;
  if (s.tab) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(s.pages[at].title.c_str());
    SendMessageA(s.tab, TCM_INSERTITEMA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&item));
  }
}

// Takes a page out of the list and the tab control, then destroys its window before its record,
// which the page may still use while closing.
void RemovePage(Sheet& s, int index) {
  if (index < 0 || index >= static_cast<int>(s.pages.size())) return;
  bool was_current = index == s.current;
  // A copy, because the entry is erased before its window and record are dealt with.
  SheetPage p = s.pages[index];
  s.pages.erase(s.pages.begin() + index);
  if (s.tab) SendMessageA(s.tab, TCM_DELETEITEM, static_cast<WPARAM>(index), 0);
  // With current 2, removing page 0 makes it 1, so that it still means the same page.
  if (s.current > index) --s.current;
  if (p.hwnd && IsWindow(p.hwnd)) DestroyWindow(p.hwnd);
  if (p.owned) DestroyPropertySheetPage(reinterpret_cast<HPROPSHEETPAGE>(p.page));
  if (was_current) {
    // Cleared first so that Activate does not take the page that moved into this index for the
    // previous one.
    s.current = -1;
    // The page that followed takes over, or the new last one: removing index 2 of three pages
    // activates index 1.
    if (!s.pages.empty()) Activate(s, std::min(index, static_cast<int>(s.pages.size()) - 1));
  }
}

// PSH_PROPTITLE adds a word after the text, so the caption "Disk" is shown as "Disk Properties".
void SetTitle(Sheet& s, DWORD flags, LPCSTR text) {
  std::string title = text && !IS_INTRESOURCE(text) ? text : "";
  if (flags & PSH_PROPTITLE) title += " Properties";
  SetWindowTextA(s.hwnd, title.c_str());
}

// Sizes the sheet round its largest page and places the tab control and the buttons.
// A child's rectangle in its parent's client area.
RECT PlaceOf(HWND child, HWND parent) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Works from the inside out: the largest page gives the tab control's size, that gives the client
// area, and that the window. Needs the controls from MakeControls and the page sizes from
// Describe.
void Layout(Sheet& s) {
  short cx = 212, cy = 114;  // a page's size when there is none
  if (!s.pages.empty()) {
    cx = cy = 0;
    for (const SheetPage& p : s.pages) {
      cx = std::max(cx, p.cx);
      cy = std::max(cy, p.cy);
    }
  }
  RECT page{0, 0, cx, cy};
  // Page sizes are in dialog units; MapDialogRect turns them into pixels using the sheet's font,
  // so they grow with it.
  MapDialogRect(s.hwnd, &page);
  RECT margin{0, 0, 7, 7};
  MapDialogRect(s.hwnd, &margin);
  RECT button{0, 0, 50, 14};
  MapDialogRect(s.hwnd, &button);
  RECT gap{0, 0, 4, 4};
  MapDialogRect(s.hwnd, &gap);
  RECT tab = page;
  // With TRUE the tab control goes from display area to whole control, the reverse of the call in
  // PageRect.
  SendMessageA(s.tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&tab));
  int tab_w = tab.right - tab.left, tab_h = tab.bottom - tab.top;
  int width =
      std::max<int>(tab_w + 2 * margin.right, 4 * button.right + 3 * gap.right + 2 * margin.right);
  // A place given to the tab control before is kept; the buttons go below it.
  POINT at{margin.right, margin.bottom};
  const RECT now = PlaceOf(s.tab, s.hwnd);
  if (!EqualRect(&now, &s.tab_made)) at = POINT{now.left, now.top};
  MoveWindow(s.tab, at.x, at.y, width - 2 * margin.right, tab_h, FALSE);
  int height = at.y + tab_h + margin.bottom + button.bottom + margin.bottom;
  // The buttons from the right: Help, Apply, Cancel, OK, skipping the hidden ones.
  int x = width - margin.right;
  int y = at.y + tab_h + margin.bottom;
  for (int id : {IDHELP, kApplyId, IDCANCEL, IDOK}) {
    HWND b = GetDlgItem(s.hwnd, id);
    if (!b) continue;
    if (!(StyleOf(b) & WS_VISIBLE)) continue;
    // With width 400, margin 10, button 75 and gap 6, the first visible button starts at 315 and
    // the next at 234. A hidden one uses no room, so no hole is left.
    x -= button.right;
    MoveWindow(b, x, y, button.right, button.bottom, FALSE);
    x -= gap.right;
  }
  RECT frame{0, 0, width, height};
  // Width and height so far are the client area; this adds the caption and borders of the style
  // the sheet really has.
  AdjustWindowRectEx(&frame, StyleOf(s.hwnd), FALSE,
                     static_cast<DWORD>(GetWindowLongA(s.hwnd, GWL_EXSTYLE)));
  int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
  // A child sheet keeps the position its parent gave it, and only its size is changed.
  if (StyleOf(s.hwnd) & WS_CHILD) {
    SetWindowPos(s.hwnd, nullptr, 0, 0, fw, fh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  // A pop-up sheet is centred over its owner, or on the screen.
  RECT over{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (s.owner && IsWindow(s.owner)) GetWindowRect(s.owner, &over);
  // An owner from 100 to 900 and a sheet 400 wide give a left edge of 100 + (800 - 400) / 2 = 300.
  SetWindowPos(s.hwnd, nullptr, over.left + ((over.right - over.left) - fw) / 2,
               over.top + ((over.bottom - over.top) - fh) / 2, fw, fh,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The 10 by 10 size is only a start; Layout gives each visible button its real place.
HWND MakeButton(HWND sheet, const char* text, int id, DWORD style, HFONT font) {
  HWND b =
      CreateWindowExA(0, "Button", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 10, 10,
                      sheet, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  if (b && font) SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return b;
}

// Carries what SheetProc needs through the lParam of WM_INITDIALOG. It lives on PropertySheetA's
// stack, so no pointer to it may be kept after the sheet is made.
struct Pending {
  Sheet* sheet;
  const PROPSHEETHEADERA* header;
  int start;
  bool controls_made = false;
};

// The tab control and the four buttons, which a sheet has before its WM_INITDIALOG (on Windows
// its template holds them).
void MakeControls(HWND dlg, Pending& pending) {
  Sheet& s = *pending.sheet;
  // Set first, so that WM_INITDIALOG coming a second time through an attached class library does
  // not make the controls again.
  pending.controls_made = true;
  s.hwnd = dlg;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0));
  s.tab = CreateWindowExA(
      0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | TCS_MULTILINE,
      0, 0, 100, 100, dlg, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTabId)), nullptr, nullptr);
  if (s.tab && font) SendMessageA(s.tab, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // Layout compares against this to see whether someone has moved the tab control in the meantime.
  if (s.tab) s.tab_made = PlaceOf(s.tab, dlg);
  MakeButton(dlg, "OK", IDOK, BS_DEFPUSHBUTTON, font);
  MakeButton(dlg, "Cancel", IDCANCEL, BS_PUSHBUTTON, font);
  HWND apply = MakeButton(dlg, "&Apply", kApplyId, BS_PUSHBUTTON, font);
  if (apply) {
    // Apply is disabled until a page reports a change with PSM_CHANGED.
    EnableWindow(apply, FALSE);
    if (s.flags & PSH_NOAPPLYNOW) ShowWindow(apply, SW_HIDE);
  }
  HWND help = MakeButton(dlg, "Help", IDHELP, BS_PUSHBUTTON, font);
  if (help && !(s.flags & PSH_HASHELP)) ShowWindow(help, SW_HIDE);
}

// Fills the sheet in a fixed order: adding pages needs the tab control, Layout needs the pages'
// sizes, and Activate needs the tab control in its final place.
void InitSheet(HWND dlg, Pending& pending) {
  Sheet& s = *pending.sheet;
  if (!pending.controls_made) MakeControls(dlg, pending);
  // From here on SheetOf finds the sheet, and SheetProc starts to handle its other messages.
  SetPropA(dlg, kSheetProp, &s);
  // The tab control lists the pages; each page is made when it is first shown.
  std::vector<SheetPage> pages = std::move(s.pages);
  s.pages.clear();
  for (SheetPage& p : pages) AddPage(s, p.page, static_cast<int>(s.pages.size()), p.owned);
  for (SheetPage& p : pages) p.owned = false;  // now s.pages owns them
  SetTitle(s, s.flags, s.caption.c_str());
  Layout(s);
  if (!s.pages.empty())
    Activate(s, std::clamp(pending.start, 0, static_cast<int>(s.pages.size()) - 1));
}

INT_PTR CALLBACK SheetProc(HWND dlg, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_INITDIALOG) {
    Pending& pending = *reinterpret_cast<Pending*>(lparam);
    if (!pending.controls_made) {
      MakeControls(dlg, pending);
      auto attach = t_attach;
      void* context = t_attach_context;
      // Cleared before the call, so the joining is used for one sheet only and a sheet opened from
      // within it does not take it too.
      t_attach = nullptr;
      t_attach_context = nullptr;
      // The class library's object takes the message first, and passes it on to here.
      if (attach && attach(dlg, context)) {
        // Read again after attaching, because the class library may have replaced the window
        // procedure. The message then comes back here with controls_made set and goes on to
        // InitSheet.
        auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(dlg, GWLP_WNDPROC));
        return CallWindowProcA(proc, dlg, msg, wparam, lparam);
      }
    }
    InitSheet(dlg, pending);
    return FALSE;
  }
  Sheet* sp = SheetOf(dlg);
  if (!sp) return FALSE;
  Sheet& s = *sp;
  switch (msg) {
    case WM_NOTIFY: {
      auto* nm = reinterpret_cast<NMHDR*>(lparam);
      if (nm->hwndFrom != s.tab) return FALSE;
      // TRUE from TCN_SELCHANGING stops the tab control from changing, so consent has to be turned
      // round.
      if (nm->code == TCN_SELCHANGING) return Reply(dlg, MayLeave(s) ? FALSE : TRUE);
      if (nm->code == TCN_SELCHANGE)
        Activate(s, static_cast<int>(SendMessageA(s.tab, TCM_GETCURSEL, 0, 0)));
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK:
          if (Apply(s, true)) Finish(s, IDOK);
          return TRUE;
        case IDCANCEL: {
          HWND page = CurrentPage(s);
          // A nonzero answer from the current page keeps the sheet open. Only after that are the
          // pages with windows told to drop their changes.
          if (page && NotifyPage(s, page, PSN_QUERYCANCEL)) return TRUE;
          for (SheetPage& p : s.pages)
            if (p.hwnd) NotifyPage(s, p.hwnd, PSN_RESET);
          Finish(s, 0);
          return TRUE;
        }
        case kApplyId:
          Apply(s, false);
          return TRUE;
        case IDHELP:
          NotifyPage(s, CurrentPage(s), PSN_HELP);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      // The pages go first, while the records they were made from still exist.
      for (SheetPage& p : s.pages)
        if (p.hwnd && IsWindow(p.hwnd)) DestroyWindow(p.hwnd);
      for (SheetPage& p : s.pages)
        if (p.page && p.page->psp()->dwFlags & PSP_USECALLBACK && p.page->psp()->pfnCallback)
          p.page->psp()->pfnCallback(nullptr, PSPCB_RELEASE, p.page->psp());
      // The property goes before the sheet is deleted, so a late message finds no sheet instead of
      // a freed one. Nothing may use s after the delete.
      RemovePropA(dlg, kSheetProp);
      if (s.flags & PSH_MODELESS) delete sp;
      return FALSE;
    case PSM_SETCURSEL: {
      // A page handle in lParam takes precedence; the index in wParam counts only when there is
      // none.
      int index = lparam ? IndexOfHandle(s, reinterpret_cast<HPROPSHEETPAGE>(lparam))
                         : static_cast<int>(wparam);
      return Reply(dlg, SetCurSel(s, index) ? TRUE : FALSE);
    }
    case PSM_SETCURSELID: {
      for (size_t i = 0; i < s.pages.size(); ++i)
        if (s.pages[i].template_id == lparam)
          return Reply(dlg, SetCurSel(s, static_cast<int>(i)) ? TRUE : FALSE);
      return Reply(dlg, FALSE);
    }
    case PSM_GETCURRENTPAGEHWND:
      return Reply(dlg, reinterpret_cast<LRESULT>(CurrentPage(s)));
    case PSM_GETTABCONTROL:
      return Reply(dlg, reinterpret_cast<LRESULT>(s.tab));
    case PSM_ADDPAGE:
    case PSM_INSERTPAGE: {
      QvxPropSheetPage* page = PageOf(reinterpret_cast<HPROPSHEETPAGE>(lparam));
      if (!page) return Reply(dlg, FALSE);
      int at = static_cast<int>(s.pages.size());
      if (msg == PSM_INSERTPAGE) {
        // A small wParam is an index, a larger one the page to insert after. An unknown handle
        // gives -1 + 1 = 0, so the page goes to the front.
        if (IS_INTRESOURCE(wparam))
          at = static_cast<int>(wparam);
        else
          at = IndexOfHandle(s, reinterpret_cast<HPROPSHEETPAGE>(wparam)) + 1;
      }
      AddPage(s, page, at, false);
      // The first page added to an empty sheet is shown at once. A finished sheet is left out,
      // because its lack of a current page is the sign that it is done.
      if (s.current < 0 && !s.ended) Activate(s, 0);
      return Reply(dlg, TRUE);
    }
    case PSM_REMOVEPAGE: {
      int index = lparam ? IndexOfHandle(s, reinterpret_cast<HPROPSHEETPAGE>(lparam))
                         : static_cast<int>(wparam);
      RemovePage(s, index);
      return Reply(dlg, 0);
    }
    case PSM_CHANGED:
      s.changed = true;
      if (HWND apply = GetDlgItem(dlg, kApplyId)) EnableWindow(apply, TRUE);
      return Reply(dlg, 0);
    case PSM_UNCHANGED:
      if (HWND apply = GetDlgItem(dlg, kApplyId)) EnableWindow(apply, FALSE);
      return Reply(dlg, 0);
    case PSM_APPLY:
      return Reply(dlg, Apply(s, false) ? TRUE : FALSE);
    case PSM_CANCELTOCLOSE:
      if (HWND cancel = GetDlgItem(dlg, IDCANCEL)) EnableWindow(cancel, FALSE);
      SetDlgItemTextA(dlg, IDOK, "Close");
      return Reply(dlg, 0);
    case PSM_RESTARTWINDOWS:
      s.restart |= ID_PSRESTARTWINDOWS;
      return Reply(dlg, 0);
    case PSM_REBOOTSYSTEM:
      // The reboot value contains the restart bit, so with both requests made in either order the
      // reboot is what is returned.
      s.restart |= ID_PSREBOOTSYSTEM;
      return Reply(dlg, 0);
    case PSM_QUERYSIBLINGS:
      for (SheetPage& p : s.pages)
        if (p.hwnd)
          if (LRESULT r = SendMessageA(p.hwnd, PSM_QUERYSIBLINGS, wparam, lparam))
            return Reply(dlg, r);
      return Reply(dlg, 0);
    case PSM_SETTITLEA:
      SetTitle(s, static_cast<DWORD>(wparam), reinterpret_cast<LPCSTR>(lparam));
      return Reply(dlg, 0);
    case PSM_SETWIZBUTTONS:
      s.wizard_buttons = static_cast<DWORD>(lparam);
      return Reply(dlg, 0);
    case PSM_SETFINISHTEXTA:
      return Reply(dlg, 0);
    case PSM_PRESSBUTTON: {
      int id = wparam == PSBTN_OK         ? IDOK
               : wparam == PSBTN_CANCEL   ? IDCANCEL
               : wparam == PSBTN_APPLYNOW ? kApplyId
               : wparam == PSBTN_HELP     ? IDHELP
                                          : 0;
      if (id)
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
      return Reply(dlg, id ? TRUE : FALSE);
    }
    case PSM_ISDIALOGMESSAGE: {
      auto* m = reinterpret_cast<MSG*>(lparam);
      return Reply(dlg, m && IsDialogMessageA(dlg, m) ? TRUE : FALSE);
    }
    case PSM_HWNDTOINDEX:
      for (size_t i = 0; i < s.pages.size(); ++i)
        if (s.pages[i].hwnd == reinterpret_cast<HWND>(wparam))
          return Reply(dlg, static_cast<LRESULT>(i));
      return Reply(dlg, -1);
    case PSM_INDEXTOHWND:
      // Null also for a page that exists but has not been shown yet. wparam is unsigned, so a
      // negative index fails the range test as well.
      return Reply(dlg,
                   wparam < s.pages.size() ? reinterpret_cast<LRESULT>(s.pages[wparam].hwnd) : 0);
    case PSM_PAGETOINDEX:
      return Reply(dlg, IndexOfHandle(s, reinterpret_cast<HPROPSHEETPAGE>(lparam)));
    case PSM_INDEXTOPAGE:
      return Reply(dlg,
                   wparam < s.pages.size() ? reinterpret_cast<LRESULT>(s.pages[wparam].page) : 0);
    case PSM_IDTOINDEX:
      for (size_t i = 0; i < s.pages.size(); ++i)
        if (s.pages[i].template_id == lparam) return Reply(dlg, static_cast<LRESULT>(i));
      return Reply(dlg, -1);
    case PSM_INDEXTOID:
      return Reply(dlg, wparam < s.pages.size() ? s.pages[wparam].template_id : 0);
    case PSM_GETRESULT:
      // -1 means the sheet is still open, which differs from 0, the result of Cancel.
      return Reply(dlg, s.ended ? s.result : -1);
    default:
      return FALSE;
  }
}

}  // namespace
}  // namespace platform::controls

namespace platform::class_library {

// Must be called on the thread that will make the sheet, and before it does so, since both values
// are thread-local. The next sheet to get WM_INITDIALOG there uses them up.
void SetSheetAttach(SheetAttach attach, void* context) {
  controls::t_attach = attach;
  controls::t_attach_context = context;
}

}  // namespace platform::class_library

using namespace platform::controls;

extern "C" {

// Copies the caller's record, so the caller may discard it afterwards; strings and other data it
// points to are not copied. Sizes below the first version's or above 4096 are refused.
HPROPSHEETPAGE WINAPI CreatePropertySheetPageA(LPCPROPSHEETPAGEA psp) {
  if (!psp || psp->dwSize < PROPSHEETPAGEA_V1_SIZE || psp->dwSize > 4096) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* page = new QvxPropSheetPage;
  page->bytes.assign(reinterpret_cast<const BYTE*>(psp),
                     reinterpret_cast<const BYTE*>(psp) + psp->dwSize);
  // A shorter, older record is filled up with zeros, so its newer fields read as not given.
  if (page->bytes.size() < sizeof(PROPSHEETPAGEA)) page->bytes.resize(sizeof(PROPSHEETPAGEA), 0);
  PROPSHEETPAGEA* copy = page->psp();
  // Counts the page in the caller's counter; DestroyPropertySheetPage takes it off again, so each
  // page made needs one destroy.
  if ((copy->dwFlags & PSP_USEREFPARENT) && copy->pcRefParent) ++*copy->pcRefParent;
  return reinterpret_cast<HPROPSHEETPAGE>(page);
}

// Frees the record and lowers the caller's counter, but never below 0. The counter therefore has
// to outlive the page.
BOOL WINAPI DestroyPropertySheetPage(HPROPSHEETPAGE handle) {
  QvxPropSheetPage* page = PageOf(handle);
  if (!page) return FALSE;
  PROPSHEETPAGEA* psp = page->psp();
  if ((psp->dwFlags & PSP_USEREFPARENT) && psp->pcRefParent && *psp->pcRefParent)
    --*psp->pcRefParent;
  page->magic = 0;
  delete page;
  return TRUE;
}

// Collects the pages, makes the sheet window and, unless it is modeless, runs it until it ends.
// Returns -1 on failure, the window for a modeless sheet, and otherwise the result.
INT_PTR WINAPI PropertySheetA(LPCPROPSHEETHEADERA header) {
  if (!header || header->dwSize < PROPSHEETHEADERA_V1_SIZE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  auto sheet = std::make_unique<Sheet>();
  sheet->flags = header->dwFlags;
  sheet->owner = header->hwndParent;
  sheet->caption = TextOf(header->hInstance, header->pszCaption);
  for (UINT i = 0; i < header->nPages; ++i) {
    QvxPropSheetPage* page = nullptr;
    bool owned = false;
    if (header->dwFlags & PSH_PROPSHEETPAGE) {
      // An array of records each as long as its own dwSize.
      const BYTE* at = reinterpret_cast<const BYTE*>(header->ppsp);
      // Walks from the start for each page because the records may differ in length: record 2 lies
      // after the dwSize of record 0 plus that of record 1.
      for (UINT k = 0; k < i && at; ++k) at += reinterpret_cast<const PROPSHEETPAGEA*>(at)->dwSize;
      page = at ? PageOf(CreatePropertySheetPageA(reinterpret_cast<const PROPSHEETPAGEA*>(at)))
                : nullptr;
      owned = true;
    } else if (header->phpage) {
      page = PageOf(header->phpage[i]);
    }
    if (!page) {
      SetLastError(ERROR_INVALID_PARAMETER);
      // The sheet is still held by the unique_ptr here, so its destructor frees the pages made
      // from the array so far.
      return -1;
    }
    SheetPage p;
    p.page = page;
    p.owned = owned;
    sheet->pages.push_back(p);
  }
  int start = 0;
  if (header->dwFlags & PSH_USEPSTARTPAGE) {
    for (size_t i = 0; i < sheet->pages.size(); ++i) {
      // A copy is described just to read its title, as the real entries are described later by
      // AddPage. The comparison ignores case, and with equal titles the last one wins.
      SheetPage probe = sheet->pages[i];
      Describe(probe);
      if (header->pStartPage && !IS_INTRESOURCE(header->pStartPage) &&
          lstrcmpiA(probe.title.c_str(), header->pStartPage) == 0)
        start = static_cast<int>(i);
    }
  } else {
    // Not checked here; InitSheet clamps it, so a start page of 9 in a sheet of three opens the
    // last.
    start = static_cast<int>(header->nStartPage);
  }
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | WS_CLIPCHILDREN;
  if (!(header->dwFlags & PSH_NOCONTEXTHELP)) style |= DS_CONTEXTHELP;
  // The sheet's own template: a dialog with no items, in the shell's dialog font.
  DialogBuilder tmpl(style, 0, 0, "", WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
  PFNPROPSHEETCALLBACK callback =
      (header->dwFlags & PSH_USECALLBACK) ? header->pfnCallback : nullptr;
  // Has to come before the window is made, since the callback may change the template that is
  // about to be used.
  if (callback) callback(nullptr, PSCB_PRECREATE, reinterpret_cast<LPARAM>(tmpl.data()));
  Pending pending{sheet.get(), header, start};
  HWND owner = header->hwndParent;
  Sheet* raw = sheet.get();
  bool modeless = (header->dwFlags & PSH_MODELESS) != 0;
  if (modeless) sheet.release();  // the sheet window owns it now
  HWND dlg =
      platform::dialogs::CreateFromTemplate(header->hInstance, tmpl.get(), tmpl.size(), owner,
                                            SheetProc, reinterpret_cast<LPARAM>(&pending));
  if (!dlg) {
    if (modeless) delete raw;
    return -1;
  }
  // The pages are in place and the first one has been activated by now, because WM_INITDIALOG was
  // handled during creation.
  if (callback) callback(dlg, PSCB_INITIALIZED, 0);
  if (modeless) {
    ShowWindow(dlg, SW_SHOW);
    return reinterpret_cast<INT_PTR>(dlg);
  }
  INT_PTR result = platform::dialogs::RunModalLoop(dlg, owner);
  // For a modal sheet the unique_ptr still holds the sheet here, so the result stored by Finish
  // can be read although the window is gone. The loop's own value serves when the sheet closed
  // without Finish.
  return raw->ended ? raw->result : result;
}

}  // extern "C"
