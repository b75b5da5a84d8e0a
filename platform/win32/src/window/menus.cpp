// Menus as data (items with ids, texts, states and submenus), the system menu, and
// TrackPopupMenu answered by a test.
#include <unordered_map>

#include "platform/testing/ui_testing.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// One entry of a menu. An item that opens a submenu carries MF_POPUP in its type, the menu's
// handle in submenu and, when FromFlags built it, -1 as its id; Locate relies on that bit to keep
// such items out of searches by command. Type and state bits are stored apart so that a call can
// replace one group without disturbing the other.
struct MenuItem {
  UINT type = MF_STRING;  // MF_STRING, MF_SEPARATOR, MF_BITMAP, MF_OWNERDRAW, MF_POPUP bits
  UINT state = 0;         // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_HILITE, MF_DEFAULT
  UINT_PTR id = 0;
  HMENU submenu = nullptr;
  std::string text;
  ULONG_PTR data = 0;
};

// Handles map to this through a shared_ptr, so a call that got it from Get can go on using it even
// if the handle is destroyed meanwhile.
struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
};

struct Menus {
  std::unordered_map<HMENU, std::shared_ptr<Menu>> all;
  // Make adds 4 before it uses the value, so the first handle is 0x30004 and the next 0x30008. The
  // counter only grows, so a destroyed handle's value is not handed out again.
  std::uintptr_t next = 0x30000;
  // Commands queued by a test; TrackPopupMenuEx takes one from the front for each popup it tracks.
  std::deque<UINT> answers;
  std::vector<ui::PopupMenuRecord> log;
};

// Allocated on first use and not deleted, so menu calls made during process shutdown still find
// it. Callers hold Lock() while they touch it.
Menus& M() {
  static auto* m = new Menus;
  return *m;
}

// Lock() is recursive, so code that already holds it can call this, as Locate and GetMenuState do.
// It is released again on return, so the callers below take it anew before they read or change the
// items.
std::shared_ptr<Menu> Get(HMENU h) {
  Guard lock(Lock());
  auto it = M().all.find(h);
  if (it == M().all.end()) {
    SetLastError(ERROR_INVALID_MENU_HANDLE);
    return nullptr;
  }
  return it->second;
}

HMENU Make(bool popup) {
  Guard lock(Lock());
  auto m = std::make_shared<Menu>();
  m->popup = popup;
  auto h = reinterpret_cast<HMENU>(M().next += 4);
  M().all[h] = m;
  return h;
}

// MF_POPUP is left out because it follows the item's submenu and is handled separately wherever
// types are copied.
constexpr UINT kTypeBits =
    MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW | MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY;
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;

// Finds an item by position or by command (searching submenus for a command).
MenuItem* Locate(const std::shared_ptr<Menu>& m, UINT item, bool by_position,
                 Menu** owner = nullptr, size_t* index = nullptr) {
  // Callers hold Lock() for as long as they use the result: it points into the items vector, and
  // an insert or erase there invalidates it. A null menu arises in the recursion when a submenu's
  // handle has already been destroyed, and that branch is then skipped.
  if (!m) return nullptr;
  if (by_position) {
    if (item >= m->items.size()) return nullptr;
    if (owner) *owner = m.get();
    if (index) *index = item;
    return &m->items[item];
  }
  // The search goes depth first in item order. With items 10, a submenu holding 20, and another
  // 20, command 20 finds the one in the submenu, with that submenu's Menu as owner and index 0.
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuItem& it = m->items[i];
    if (!(it.type & MF_POPUP) && it.id == item) {
      if (owner) *owner = m.get();
      if (index) *index = i;
      return &it;
    }
    if (it.submenu)
      if (MenuItem* found = Locate(Get(it.submenu), item, false, owner, index)) return found;
  }
  return nullptr;
}

// Builds an item from the packed arguments of the classic menu calls, where the meaning of id and
// text depends on the flags.
MenuItem FromFlags(UINT flags, UINT_PTR id, LPCSTR text) {
  MenuItem it;
  it.type = flags & (kTypeBits | MF_POPUP);
  // A new or modified item starts without a highlight, whatever the flags say; HiliteMenuItem or
  // SetMenuItemInfoA can set it later.
  it.state = flags & kStateBits & ~MF_HILITE;
  // With MF_POPUP the id argument is really the submenu's handle, so the item itself gets no
  // command id.
  if (flags & MF_POPUP) {
    it.submenu = reinterpret_cast<HMENU>(id);
    it.id = static_cast<UINT_PTR>(-1);
  } else {
    it.id = id;
  }
  if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text) it.text = text;
  // For an owner-drawn item the text argument is the program's own value and need not point to a
  // string, so it is kept as data and not read as characters.
  if (flags & MF_OWNERDRAW) it.data = reinterpret_cast<ULONG_PTR>(text);
  return it;
}

// Destroys a menu and the submenus below it. An unknown handle is passed over without setting the
// last error, which is why DestroyMenu checks the handle first.
void DestroyTree(HMENU h) {
  std::shared_ptr<Menu> m;
  {
    Guard lock(Lock());
    auto it = M().all.find(h);
    if (it == M().all.end()) return;
    m = it->second;
    // The entry leaves the table before the submenus are visited, so a menu reached a second time
    // is no longer found and the recursion ends there.
    M().all.erase(it);
  }
  for (MenuItem& item : m->items)
    if (item.submenu) DestroyTree(item.submenu);
}

// Builds the standard system menu. Commands the window's style does not support stay in the menu
// but are grayed: without WS_THICKFRAME, for example, Size is there and can't be chosen.
HMENU DefaultSystemMenu(DWORD style) {
  HMENU m = Make(true);
  AppendMenuA(m, MF_STRING, SC_RESTORE, "&Restore");
  AppendMenuA(m, MF_STRING, SC_MOVE, "&Move");
  AppendMenuA(m, MF_STRING | ((style & WS_THICKFRAME) ? 0 : MF_GRAYED), SC_SIZE, "&Size");
  AppendMenuA(m, MF_STRING | ((style & WS_MINIMIZEBOX) ? 0 : MF_GRAYED), SC_MINIMIZE, "Mi&nimize");
  AppendMenuA(m, MF_STRING | ((style & WS_MAXIMIZEBOX) ? 0 : MF_GRAYED), SC_MAXIMIZE, "Ma&ximize");
  AppendMenuA(m, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(m, MF_STRING | MF_DEFAULT, SC_CLOSE, "&Close\tAlt+F4");
  return m;
}

}  // namespace

void DestroyWindowMenus(const WindowPtr& w) {
  HMENU sys, menu;
  {
    Guard lock(Lock());
    sys = w->system_menu;
    // For a WS_CHILD window this slot holds the child's identifier by Win32 convention, not a
    // menu, so it must not be passed to DestroyTree.
    menu = (w->style & WS_CHILD) ? nullptr : w->menu;
    // Both handles are cleared under the lock before the menus go, so the window does not offer a
    // handle that is already destroyed.
    w->system_menu = nullptr;
    w->menu = nullptr;
  }
  if (sys) DestroyTree(sys);
  if (menu) DestroyTree(menu);
}

// Whether the close command is available (the system menu may have it grayed).
bool CloseAllowed(const WindowPtr& w) {
  HMENU sys;
  {
    Guard lock(Lock());
    sys = w->system_menu;
  }
  // The system menu is created only when GetSystemMenu is first called, so having none means that
  // nothing has grayed the command.
  if (!sys) return true;
  UINT state = GetMenuState(sys, SC_CLOSE, MF_BYCOMMAND);
  // GetMenuState gives -1 when the menu has no close item. That has to be tested first, because -1
  // has the grayed and disabled bits set too.
  return state == static_cast<UINT>(-1) || !(state & (MF_GRAYED | MF_DISABLED));
}

}  // namespace platform::window

using namespace platform::window;

namespace platform::ui {

// Answers are used in the order they were queued. With none left, or with a queued 0, the popup
// ends as if dismissed.
void AnswerPopupMenu(UINT command) {
  Guard lock(Lock());
  M().answers.push_back(command);
}
std::vector<PopupMenuRecord> PopupMenus() {
  Guard lock(Lock());
  return M().log;
}
void ClearPopupMenus() {
  Guard lock(Lock());
  M().log.clear();
  M().answers.clear();
}

}  // namespace platform::ui

extern "C" {

HMENU WINAPI CreateMenu() {
  return Make(false);
}
HMENU WINAPI CreatePopupMenu() {
  return Make(true);
}

BOOL WINAPI DestroyMenu(HMENU h) {
  // Get is called for its check alone: it sets the last error for a bad handle.
  if (!Get(h)) return FALSE;
  DestroyTree(h);
  return TRUE;
}

// Looks in the table directly, so asking about a dead handle leaves the last error as it was.
BOOL WINAPI IsMenu(HMENU h) {
  Guard lock(Lock());
  return M().all.count(h) ? TRUE : FALSE;
}

BOOL WINAPI InsertMenuA(HMENU h, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
  auto m = Get(h);
  if (!m) return FALSE;
  Guard lock(Lock());
  MenuItem item = FromFlags(flags, id, text);
  if (flags & MF_BYPOSITION) {
    // Positions past the end append: with three items, position 7 becomes min(7, 3) = 3.
    size_t at = position == static_cast<UINT>(-1) ? m->items.size()
                                                  : std::min<size_t>(position, m->items.size());
    m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), item);
    return TRUE;
  }
  Menu* owner = nullptr;
  size_t index = 0;
  // A command may be found inside a submenu; the new item then goes into that submenu, in front of
  // the match. An unknown command appends to h itself and still succeeds.
  if (!Locate(m, position, false, &owner, &index)) {
    m->items.push_back(item);
    return TRUE;
  }
  owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(index), item);
  return TRUE;
}

BOOL WINAPI AppendMenuA(HMENU h, UINT flags, UINT_PTR id, LPCSTR text) {
  return InsertMenuA(h, static_cast<UINT>(-1), flags | MF_BYPOSITION, id, text);
}

// Replaces the whole item, not just the parts named. A checked item modified without MF_CHECKED in
// the flags loses its check mark, and its earlier data goes too.
BOOL WINAPI ModifyMenuA(HMENU h, UINT position, UINT flags, UINT_PTR id, LPCSTR text) {
  auto m = Get(h);
  if (!m) return FALSE;
  Guard lock(Lock());
  MenuItem* it = Locate(m, position, (flags & MF_BYPOSITION) != 0);
  if (!it) return FALSE;
  *it = FromFlags(flags, id, text);
  return TRUE;
}

// Translates the structure into InsertMenuA's flags and arguments, reading just the fields that
// fMask marks as valid.
BOOL WINAPI InsertMenuItemA(HMENU h, UINT item, BOOL by_position, LPCMENUITEMINFOA mii) {
  if (!mii) return FALSE;
  UINT flags = by_position ? MF_BYPOSITION : MF_BYCOMMAND;
  if (mii->fMask & (MIIM_TYPE | MIIM_FTYPE)) flags |= mii->fType & kTypeBits;
  if (mii->fMask & MIIM_STATE) flags |= mii->fState & kStateBits;
  UINT_PTR id = (mii->fMask & MIIM_ID) ? mii->wID : 0;
  // InsertMenuA expects a submenu's handle in the id argument, so here it takes the place of wID.
  if ((mii->fMask & MIIM_SUBMENU) && mii->hSubMenu) {
    flags |= MF_POPUP;
    id = reinterpret_cast<UINT_PTR>(mii->hSubMenu);
  }
  LPCSTR text = (mii->fMask & (MIIM_STRING | MIIM_TYPE)) ? mii->dwTypeData : nullptr;
  if (!InsertMenuA(h, item, flags, id, text)) return FALSE;
  if (mii->fMask & MIIM_DATA) {
    auto m = Get(h);
    Guard lock(Lock());
    // By command, the new item is looked up by its own wID, since the item argument names the
    // neighbour it was inserted before.
    if (MenuItem* it = Locate(m, by_position ? item : (mii->fMask & MIIM_ID ? mii->wID : 0),
                              by_position != FALSE))
      it->data = mii->dwItemData;
  }
  return TRUE;
}

BOOL WINAPI GetMenuItemInfoA(HMENU h, UINT item, BOOL by_position, LPMENUITEMINFOA mii) {
  auto m = Get(h);
  if (!m || !mii) return FALSE;
  Guard lock(Lock());
  MenuItem* it = Locate(m, item, by_position != FALSE);
  if (!it) return FALSE;
  if (mii->fMask & (MIIM_TYPE | MIIM_FTYPE)) mii->fType = it->type & kTypeBits;
  if (mii->fMask & MIIM_STATE) mii->fState = it->state;
  if (mii->fMask & MIIM_ID) mii->wID = static_cast<UINT>(it->id);
  if (mii->fMask & MIIM_SUBMENU) mii->hSubMenu = it->submenu;
  if (mii->fMask & MIIM_DATA) mii->dwItemData = it->data;
  if (mii->fMask & (MIIM_STRING | MIIM_TYPE)) {
    // cch comes in as the buffer's size and goes out as the full text length without the
    // terminator, so the copy must come first. For "Open" it becomes 4, and the caller needs a
    // buffer of 5; a null dwTypeData asks for the length alone.
    if (mii->dwTypeData && mii->cch) CopyOut(it->text, mii->dwTypeData, static_cast<int>(mii->cch));
    mii->cch = static_cast<UINT>(it->text.size());
  }
  return TRUE;
}

BOOL WINAPI SetMenuItemInfoA(HMENU h, UINT item, BOOL by_position, LPCMENUITEMINFOA mii) {
  auto m = Get(h);
  if (!m || !mii) return FALSE;
  Guard lock(Lock());
  MenuItem* it = Locate(m, item, by_position != FALSE);
  if (!it) return FALSE;
  // The popup bit is carried over, because Locate would otherwise start matching a submenu item by
  // its id.
  if (mii->fMask & (MIIM_TYPE | MIIM_FTYPE))
    it->type = (it->type & MF_POPUP) | (mii->fType & kTypeBits);
  if (mii->fMask & MIIM_STATE) it->state = mii->fState & kStateBits;
  if (mii->fMask & MIIM_ID) it->id = mii->wID;
  // The popup bit is kept in step with the handle: it is set with a submenu and cleared without
  // one.
  if (mii->fMask & MIIM_SUBMENU) {
    it->submenu = mii->hSubMenu;
    if (it->submenu)
      it->type |= MF_POPUP;
    else
      it->type &= ~MF_POPUP;
  }
  if (mii->fMask & MIIM_DATA) it->data = mii->dwItemData;
  if ((mii->fMask & (MIIM_STRING | MIIM_TYPE)) && mii->dwTypeData) it->text = mii->dwTypeData;
  return TRUE;
}

// Takes the item out but leaves its submenu alive, so the program can still use that handle;
// DeleteMenu is the call that destroys it as well.
BOOL WINAPI RemoveMenu(HMENU h, UINT position, UINT flags) {
  auto m = Get(h);
  if (!m) return FALSE;
  Guard lock(Lock());
  Menu* owner = nullptr;
  size_t index = 0;
  if (!Locate(m, position, (flags & MF_BYPOSITION) != 0, &owner, &index)) return FALSE;
  owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(index));
  return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU h, UINT position, UINT flags) {
  auto m = Get(h);
  if (!m) return FALSE;
  HMENU sub = nullptr;
  {
    Guard lock(Lock());
    MenuItem* it = Locate(m, position, (flags & MF_BYPOSITION) != 0);
    if (!it) return FALSE;
    // The submenu's handle has to be read now, since RemoveMenu erases the item that holds it.
    sub = it->submenu;
  }
  if (!RemoveMenu(h, position, flags)) return FALSE;
  if (sub) DestroyTree(sub);
  return TRUE;
}

// Returns the earlier grayed and disabled bits, or -1 when the menu or item is missing. Enabling a
// grayed item, for example, returns MF_GRAYED and clears both bits.
BOOL WINAPI EnableMenuItem(HMENU h, UINT item, UINT enable) {
  auto m = Get(h);
  if (!m) return -1;
  Guard lock(Lock());
  MenuItem* it = Locate(m, item, (enable & MF_BYPOSITION) != 0);
  if (!it) return -1;
  UINT old = it->state & (MF_GRAYED | MF_DISABLED);
  it->state = (it->state & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return static_cast<BOOL>(old);
}

DWORD WINAPI CheckMenuItem(HMENU h, UINT item, UINT check) {
  auto m = Get(h);
  if (!m) return static_cast<DWORD>(-1);
  Guard lock(Lock());
  MenuItem* it = Locate(m, item, (check & MF_BYPOSITION) != 0);
  if (!it) return static_cast<DWORD>(-1);
  DWORD old = it->state & MF_CHECKED;
  it->state = (it->state & ~MF_CHECKED) | (check & MF_CHECKED);
  return old;
}

// Checks one item of a range and unchecks the rest of it, looking at the menu's own items and not
// into submenus. With first 100, last 103 and check 102, item 102 is checked, 100, 101 and 103 are
// cleared, and others stay as they are. A check value outside the range just clears the range and
// gives FALSE.
BOOL WINAPI CheckMenuRadioItem(HMENU h, UINT first, UINT last, UINT check, UINT flags) {
  auto m = Get(h);
  if (!m) return FALSE;
  Guard lock(Lock());
  bool by_position = (flags & MF_BYPOSITION) != 0;
  bool found = false;
  for (size_t i = 0; i < m->items.size(); ++i) {
    MenuItem& it = m->items[i];
    UINT key = by_position ? static_cast<UINT>(i) : static_cast<UINT>(it.id);
    if (key < first || key > last) continue;
    if (key == check) {
      it.state |= MF_CHECKED;
      found = true;
    } else {
      it.state &= ~MF_CHECKED;
    }
  }
  return found ? TRUE : FALSE;
}

BOOL WINAPI HiliteMenuItem(HWND, HMENU h, UINT item, UINT hilite) {
  auto m = Get(h);
  if (!m) return FALSE;
  Guard lock(Lock());
  MenuItem* it = Locate(m, item, (hilite & MF_BYPOSITION) != 0);
  if (!it) return FALSE;
  it->state = (it->state & ~MF_HILITE) | (hilite & MF_HILITE);
  return TRUE;
}

BOOL WINAPI SetMenuDefaultItem(HMENU h, UINT item, UINT by_position) {
  auto m = Get(h);
  if (!m) return FALSE;
  Guard lock(Lock());
  // The old default goes before the new one is looked up, so the menu's own items don't end up
  // with two. An item of -1 asks for no default at all.
  for (MenuItem& it : m->items) it.state &= ~MF_DEFAULT;
  if (item == static_cast<UINT>(-1)) return TRUE;
  MenuItem* it = Locate(m, item, by_position != 0);
  if (!it) return FALSE;
  it->state |= MF_DEFAULT;
  return TRUE;
}

UINT WINAPI GetMenuDefaultItem(HMENU h, UINT by_position, UINT) {
  auto m = Get(h);
  if (!m) return static_cast<UINT>(-1);
  Guard lock(Lock());
  for (size_t i = 0; i < m->items.size(); ++i)
    if (m->items[i].state & MF_DEFAULT)
      return by_position ? static_cast<UINT>(i) : static_cast<UINT>(m->items[i].id);
  return static_cast<UINT>(-1);
}

int WINAPI GetMenuItemCount(HMENU h) {
  auto m = Get(h);
  if (!m) return -1;
  Guard lock(Lock());
  return static_cast<int>(m->items.size());
}

UINT WINAPI GetMenuItemID(HMENU h, int pos) {
  auto m = Get(h);
  if (!m || pos < 0) return static_cast<UINT>(-1);
  Guard lock(Lock());
  if (static_cast<size_t>(pos) >= m->items.size()) return static_cast<UINT>(-1);
  const MenuItem& it = m->items[static_cast<size_t>(pos)];
  return it.submenu ? static_cast<UINT>(-1) : static_cast<UINT>(it.id);
}

UINT WINAPI GetMenuState(HMENU h, UINT item, UINT flags) {
  auto m = Get(h);
  if (!m) return static_cast<UINT>(-1);
  Guard lock(Lock());
  MenuItem* it = Locate(m, item, (flags & MF_BYPOSITION) != 0);
  if (!it) return static_cast<UINT>(-1);
  // For a plain item the result is its state and type bits together.
  UINT state = it->state | (it->type & kTypeBits);
  if (it->submenu) {
    auto sub = Get(it->submenu);
    // A submenu item reports its item count in the high byte, so the bits above the low byte are
    // dropped first to keep them from mixing with it. An enabled submenu of three items gives 0x10
    // | 3 << 8 = 0x310.
    state = (state & 0xFF) | MF_POPUP | (sub ? static_cast<UINT>(sub->items.size()) << 8 : 0);
  }
  return state;
}

int WINAPI GetMenuStringA(HMENU h, UINT item, LPSTR buffer, int size, UINT flags) {
  auto m = Get(h);
  if (!m) return 0;
  Guard lock(Lock());
  MenuItem* it = Locate(m, item, (flags & MF_BYPOSITION) != 0);
  if (!it) return 0;
  // Without a usable buffer the full length is returned, so a caller can size one; otherwise the
  // result is the length actually copied.
  if (!buffer || size <= 0) return static_cast<int>(it->text.size());
  CopyOut(it->text, buffer, size);
  return static_cast<int>(std::strlen(buffer));
}

HMENU WINAPI GetSubMenu(HMENU h, int pos) {
  auto m = Get(h);
  if (!m || pos < 0) return nullptr;
  Guard lock(Lock());
  if (static_cast<size_t>(pos) >= m->items.size()) return nullptr;
  return m->items[static_cast<size_t>(pos)].submenu;
}

// Creates the window's system menu on first request and returns the same handle afterwards, so
// changes a program makes to it last.
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  HMENU old;
  {
    Guard lock(Lock());
    old = w->system_menu;
  }
  // Reverting drops the changed menu and returns null; the next call builds a fresh one from the
  // style the window has by then.
  if (revert) {
    if (old) DestroyTree(old);
    Guard lock(Lock());
    w->system_menu = nullptr;
    return nullptr;
  }
  if (old) return old;
  HMENU m = DefaultSystemMenu(w->style);
  Guard lock(Lock());
  w->system_menu = m;
  return m;
}

HMENU WINAPI GetMenu(HWND hwnd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || (w->style & WS_CHILD)) return nullptr;
  return w->menu;
}

// The previous menu is only detached, not destroyed, so the program stays responsible for it.
BOOL WINAPI SetMenu(HWND hwnd, HMENU menu) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || (w->style & WS_CHILD)) return FALSE;
  if (menu && !Get(menu)) return FALSE;
  {
    Guard lock(Lock());
    w->menu = menu;
  }
  // A menu bar takes room from the client area, so the frame has to be worked out again even
  // though size and position stay the same.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

BOOL WINAPI DrawMenuBar(HWND hwnd) {
  return FindOrFail(hwnd) ? TRUE : FALSE;
}

BOOL WINAPI TrackPopupMenuEx(HMENU h, UINT flags, int x, int y, HWND hwnd, LPVOID) {
  auto m = Get(h);
  if (!m) return FALSE;
  if (!FindOrFail(hwnd)) return FALSE;
  Send(hwnd, WM_ENTERMENULOOP, TRUE, 0);
  // The owner may fill in or gray items while handling this message, so the items are recorded and
  // the answer is checked only afterwards. The lock is not held here, as the handler calls back
  // into these functions.
  Send(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(h), 0);
  platform::ui::PopupMenuRecord record;
  record.owner = hwnd;
  record.at = POINT{x, y};
  record.flags = flags;
  UINT answer = 0;
  {
    Guard lock(Lock());
    // The record lists the popup's own items, with "-" for a separator, while an answer may also
    // name a command inside a submenu.
    for (const MenuItem& it : m->items)
      record.items.push_back((it.type & MF_SEPARATOR) ? "-" : it.text);
    if (!M().answers.empty()) {
      answer = M().answers.front();
      M().answers.pop_front();
    }
    // A person can't choose a grayed item.
    if (MenuItem* it = answer ? Locate(m, answer, false) : nullptr;
        !it || (it->state & (MF_GRAYED | MF_DISABLED)))
      answer = 0;
    // This is the outcome, not the queued value: an answer that names a missing or grayed item has
    // become 0 and is used up all the same.
    record.result = answer;
    M().log.push_back(record);
  }
  Send(hwnd, WM_EXITMENULOOP, TRUE, 0);
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(answer);
  // Posted rather than sent, so the owner gets the command from its message loop after this call
  // returns. With TPM_RETURNCMD the command is the return value and nothing is posted.
  if (answer && !(flags & TPM_NONOTIFY)) PostMessageA(hwnd, WM_COMMAND, answer, 0);
  return TRUE;
}

BOOL WINAPI TrackPopupMenu(HMENU h, UINT flags, int x, int y, int, HWND hwnd, const RECT*) {
  return TrackPopupMenuEx(h, flags, x, y, hwnd, nullptr);
}

int WINAPI TranslateAcceleratorA(HWND, HACCEL, LPMSG) {
  return 0;
}

}  // extern "C"
