// Where windows are: rectangles, non-client widths, coordinate mapping with right-to-left
// mirroring, SetWindowPos and ShowWindow with their messages, and finding a window at a point.
#include "window_internal.h"

namespace platform::window {
namespace {

// Keeps window rectangles and changes them. A window stores rect, relative to its parent's client
// area or to the screen, and inset, the widths of its non-client edges; ScreenRect and
// ScreenClientRect call each other up the parent chain to turn these into screen coordinates.
// Moving, sizing, reordering, showing and hiding all run through SetWindowPos, on which ShowWindow
// and the smaller calls are built. State changes under Lock(), while window procedures are called
// outside it and may destroy the window, hence the repeated Find.
RECT NonClient(DWORD style, DWORD ex, bool menu) {
  RECT in{0, 0, 0, 0};
  int frame = 0;
  if (style & WS_THICKFRAME)
    frame = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME))
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER)
    frame = GetSystemMetrics(SM_CXBORDER);
  in.left = in.right = in.top = in.bottom = frame;
  // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared;
  // testing for any bit would give a merely bordered window a caption.
  if ((style & WS_CAPTION) == WS_CAPTION) in.top += GetSystemMetrics(SM_CYCAPTION);
  if (menu) in.top += GetSystemMetrics(SM_CYMENU);
  // Edges add to the frame and to each other, whereas only the first matching frame style above
  // counts.
  int edge = 0;
  if (ex & WS_EX_CLIENTEDGE) edge += GetSystemMetrics(SM_CXEDGE);
  if (ex & WS_EX_STATICEDGE) edge += GetSystemMetrics(SM_CXBORDER);
  in.left += edge;
  in.right += edge;
  in.top += edge;
  in.bottom += edge;
  if (style & WS_VSCROLL) in.right += GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) in.bottom += GetSystemMetrics(SM_CYHSCROLL);
  return in;
}

bool InRegion(const WindowPtr& w, POINT screen) {
  if (!w->window_region) return true;
  // The region's coordinates start at the window's top-left corner, not at its client area.
  RECT r = ScreenRect(w);
  return PtInRegion(w->window_region, screen.x - r.left, screen.y - r.top) != FALSE;
}

// The deepest visible, enabled window at `pt` under `list`; windows of the calling thread that
// answer HTTRANSPARENT pass the point to the windows below them in the same thread.
WindowPtr Search(const std::vector<HWND>& list, POINT pt, bool hit_test, DWORD* only_thread,
                 bool skip_disabled) {
  // Lists run from front to back, so the first window that takes the point wins.
  for (HWND h : list) {
    WindowPtr w = Find(h);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    // Zero means no restriction yet; once a window has answered HTTRANSPARENT, only windows of its
    // thread are considered.
    if (only_thread && *only_thread && w->queue->thread_id != *only_thread) continue;
    RECT r = ScreenRect(w);
    if (!PtInRect(&r, pt) || !InRegion(w, pt)) continue;
    // A disabled child lets the point fall to what lies behind it or to its parent, while a
    // disabled top-level window is itself the answer.
    if (skip_disabled && (w->style & WS_DISABLED) && (w->style & WS_CHILD)) continue;
    RECT client = ScreenClientRect(w);
    // Children are searched before their parent is taken, but only inside the client area, which
    // clips them.
    if (PtInRect(&client, pt) && !(w->style & WS_DISABLED)) {
      std::vector<HWND> children;
      {
        // A copy, because a WM_NCHITTEST handler further down may change the child list.
        Guard lock(Lock());
        children = w->children;
      }
      if (WindowPtr c = Search(children, pt, hit_test, only_thread, skip_disabled)) return c;
    }
    // Only windows of the calling thread are asked; one of another thread is taken as hit without
    // a message.
    if (hit_test && w->queue->thread_id == CurrentThreadId()) {
      LRESULT ht = Send(w->hwnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
      if (ht == HTTRANSPARENT) {
        DWORD thread = w->queue->thread_id;
        if (only_thread) *only_thread = thread;
        continue;
      }
    }
    return w;
  }
  return nullptr;
}

void SendSizeMove(const WindowPtr& w, UINT flags) {
  // Filled from the stored rectangle, so the window hears where it really is now, not what was
  // asked for.
  WINDOWPOS wp{};
  wp.hwnd = w->hwnd;
  wp.x = w->rect.left;
  wp.y = w->rect.top;
  wp.cx = w->rect.right - w->rect.left;
  wp.cy = w->rect.bottom - w->rect.top;
  wp.flags = flags;
  CallProc(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
}

}  // namespace

bool IsMirrored(const WindowPtr& w) {
  return (w->ex_style & WS_EX_LAYOUTRTL) != 0;
}

// Takes the lock and calls ScreenClientRect, which takes it again, so the lock has to be
// re-entrant.
RECT ScreenRect(const WindowPtr& w) {
  Guard lock(Lock());
  WindowPtr p = Find(w->parent);
  if (!p) return w->rect;
  RECT pc = ScreenClientRect(p);
  // In a mirrored parent x counts leftwards from the right edge: with a client area from 100 to
  // 500, a child from 10 to 60 lies at 440 to 490 on the screen.
  if (IsMirrored(p))
    return RECT{pc.right - w->rect.right, pc.top + w->rect.top, pc.right - w->rect.left,
                pc.top + w->rect.bottom};
  return RectOffset(w->rect, pc.left, pc.top);
}

RECT ScreenClientRect(const WindowPtr& w) {
  Guard lock(Lock());
  RECT r = ScreenRect(w);
  RECT c{r.left + w->inset.left, r.top + w->inset.top, r.right - w->inset.right,
         r.bottom - w->inset.bottom};
  // Insets wider than the window give an empty client area instead of an inverted one.
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  return c;
}

// Lets the window procedure shrink a copy of the rectangle and keeps the difference on each side:
// {0, 0, 200, 100} shrunk to {4, 23, 196, 96} gives insets of 4, 23, 4 and 4. Call it without the
// lock, since it runs the procedure.
void ComputeInsets(const WindowPtr& w) {
  RECT r = w->rect;
  CallProc(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
  Guard lock(Lock());
  w->inset = RECT{r.left - w->rect.left, r.top - w->rect.top, w->rect.right - r.right,
                  w->rect.bottom - r.bottom};
  // A procedure that enlarges the rectangle would give negative widths; those count as none.
  if (w->inset.left < 0) w->inset.left = 0;
  if (w->inset.top < 0) w->inset.top = 0;
  if (w->inset.right < 0) w->inset.right = 0;
  if (w->inset.bottom < 0) w->inset.bottom = 0;
}

// What DefWindowProc answers to WM_NCCALCSIZE.
void DefaultNcCalcSize(const WindowPtr& w, RECT* r) {
  // A child's menu handle is its control id, so it must not add a menu bar's height.
  RECT in = NonClient(w->style, w->ex_style, !(w->style & WS_CHILD) && w->menu);
  r->left += in.left;
  r->top += in.top;
  r->right -= in.right;
  r->bottom -= in.bottom;
  if (r->right < r->left) r->right = r->left;
  if (r->bottom < r->top) r->bottom = r->top;
}

WindowPtr WindowAt(POINT pt, bool hit_test) {
  std::vector<HWND> top;
  {
    Guard lock(Lock());
    top = TopLevel();
  }
  // Shared by the whole recursion, so a thread restriction set deep among the children also holds
  // for the windows searched afterwards.
  DWORD only = 0;
  return Search(top, pt, hit_test, &only, true);
}

}  // namespace platform::window

using namespace platform::window;

extern "C" {

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT out) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !out) return FALSE;
  *out = ScreenRect(w);
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT out) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !out) return FALSE;
  RECT c = ScreenClientRect(w);
  *out = RECT{0, 0, c.right - c.left, c.bottom - c.top};
  return TRUE;
}

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex) {
  if (!rect) return FALSE;
  if ((style & WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME) || (style & WS_THICKFRAME))
    ex |= WS_EX_WINDOWEDGE;
  // The reverse of DefaultNcCalcSize, except that scroll bars are left out: a caller who has them
  // must add their widths.
  RECT in = NonClient(style & ~(WS_VSCROLL | WS_HSCROLL), ex, menu != FALSE);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) {
  return AdjustWindowRectEx(rect, style, menu, 0);
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT pt) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !pt) return FALSE;
  RECT c = ScreenClientRect(w);
  // With a mirrored client area from 100 to 500, x = 10 becomes 490. ScreenToClient uses the same
  // subtraction, 500 - 490 = 10, to undo it.
  pt->x = IsMirrored(w) ? c.right - pt->x : c.left + pt->x;
  pt->y += c.top;
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT pt) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !pt) return FALSE;
  RECT c = ScreenClientRect(w);
  pt->x = IsMirrored(w) ? c.right - pt->x : pt->x - c.left;
  pt->y -= c.top;
  return TRUE;
}

// Goes through screen coordinates; a null or desktop handle means the screen itself, and that step
// is skipped.
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT pts, UINT count) {
  WindowPtr wf, wt;
  if (from && from != GetDesktopWindow() && !(wf = FindOrFail(from))) return 0;
  if (to && to != GetDesktopWindow() && !(wt = FindOrFail(to))) return 0;
  if (!pts) return 0;
  bool mirrored = false;
  for (UINT i = 0; i < count; ++i) {
    if (wf) ClientToScreen(from, &pts[i]);
    if (wt) ScreenToClient(to, &pts[i]);
  }
  // Only one mirrored side reverses left and right; two cancel out.
  if ((wf && IsMirrored(wf)) != (wt && IsMirrored(wt))) mirrored = true;
  // Two points are a rectangle: through a mirrored window its left and right swap back.
  if (count == 2 && mirrored) std::swap(pts[0].x, pts[1].x);
  RECT a = wf ? ScreenClientRect(wf) : RECT{0, 0, 0, 0};
  RECT b = wt ? ScreenClientRect(wt) : RECT{0, 0, 0, 0};
  // The shift that was applied, x in the low word and y in the high: client areas starting at 100
  // and 30 give 70.
  int dx = a.left - b.left, dy = a.top - b.top;
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// The one place where position, size, order and visibility change. The window may edit the request
// in WM_WINDOWPOSCHANGING; the result is applied in one locked step, then insets, surface and
// repainting follow, then WM_WINDOWPOSCHANGED, and focus and activation come last. FALSE means
// that the window was not there or was destroyed by the first message.
BOOL WINAPI SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  WINDOWPOS wp{};
  wp.hwnd = hwnd;
  wp.hwndInsertAfter = after;
  wp.x = x;
  wp.y = y;
  wp.cx = cx;
  wp.cy = cy;
  wp.flags = flags;
  RECT old_rect, old_screen;
  bool was_visible;
  {
    Guard lock(Lock());
    // Taken before anything changes, because the comparison and the repainting of the uncovered
    // area below need the old state.
    old_rect = w->rect;
    old_screen = ScreenRect(w);
    was_visible = VisibleChain(w);
    // The caller's x and y mean nothing under SWP_NOMOVE, so the handler is shown the current
    // ones; the same goes for the size.
    if (flags & SWP_NOMOVE) {
      wp.x = old_rect.left;
      wp.y = old_rect.top;
    }
    if (flags & SWP_NOSIZE) {
      wp.cx = old_rect.right - old_rect.left;
      wp.cy = old_rect.bottom - old_rect.top;
    }
  }
  if (!(flags & SWP_NOSENDCHANGING))
    CallProc(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
  if (!Find(hwnd)) return FALSE;
  // The handler may have changed the flags, so from here on its version counts.
  flags = wp.flags;
  bool moved = false, sized = false, shown = false, hidden = false;
  {
    Guard lock(Lock());
    // Compared with the old rectangle, so a call that asks for the present position neither counts
    // as a move nor repaints for one.
    if (!(flags & SWP_NOMOVE) && (wp.x != old_rect.left || wp.y != old_rect.top)) moved = true;
    if (!(flags & SWP_NOSIZE) &&
        (wp.cx != old_rect.right - old_rect.left || wp.cy != old_rect.bottom - old_rect.top))
      sized = true;
    // Negative sizes become 0.
    int ncx = std::max(0, wp.cx), ncy = std::max(0, wp.cy);
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE))
      w->rect =
          RECT{wp.x, wp.y, wp.x + ((flags & SWP_NOSIZE) ? old_rect.right - old_rect.left : ncx),
               wp.y + ((flags & SWP_NOSIZE) ? old_rect.bottom - old_rect.top : ncy)};
    // A minimized or maximized window keeps its earlier normal_rect, which is what a later restore
    // returns to.
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal_rect = w->rect;
    if ((flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE)) {
      w->style |= WS_VISIBLE;
      shown = true;
    }
    if ((flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) {
      w->style &= ~WS_VISIBLE;
      hidden = true;
    }
    if (!(flags & SWP_NOZORDER)) {
      std::vector<HWND>* list = nullptr;
      if (WindowPtr p = Find(w->parent))
        list = &p->children;
      else
        list = &TopLevel();
      if (after == HWND_TOPMOST) w->ex_style |= WS_EX_TOPMOST;
      if (after == HWND_NOTOPMOST) w->ex_style &= ~WS_EX_TOPMOST;
      // Taken out first, so the window cannot appear twice and the place is found in the list
      // without it. Erasing also invalidates iterators, so place is obtained afterwards.
      list->erase(std::remove(list->begin(), list->end(), hwnd), list->end());
      auto place = list->begin();
      if (after == HWND_BOTTOM) {
        place = list->end();
      } else if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        if (!w->parent) place = TopOfBand(*list, w);
      } else {
        auto it = std::find(list->begin(), list->end(), after);
        // Behind the given sibling, or in front if that is not in this list: C placed after A in
        // A, B, C gives A, C, B.
        place = it == list->end() ? list->begin() : it + 1;
      }
      list->insert(place, hwnd);
      if (!w->parent && !(flags & SWP_NOOWNERZORDER)) LiftOwned(*list, hwnd);
    }
  }
  // Run after the lock is released, since ComputeInsets calls the window procedure.
  // SWP_FRAMECHANGED asks for it even when the size is the same.
  if (flags & SWP_FRAMECHANGED) {
    ComputeInsets(w);
    Guard lock(Lock());
    w->ncpaint_pending = true;
  } else if (sized) {
    ComputeInsets(w);
  }
  if (!w->parent && (sized || shown)) ResizeSurface(w);
  if (!w->parent && (shown || hidden)) PublishTopLevel(w);
  if (!(flags & SWP_NOREDRAW)) {
    bool now_visible = VisibleChain(w);
    // Whatever the window covered before has to be painted again, by its old screen rectangle.
    if (was_visible && (hidden || moved || sized)) InvalidateScreenArea(old_screen, hwnd);
    if (now_visible && shown) {
      InvalidateTree(w);
    } else if (now_visible && (moved || sized || (flags & SWP_FRAMECHANGED))) {
      InvalidateWindow(w, nullptr, true, true);
      Guard lock(Lock());
      w->ncpaint_pending = true;
    }
  }
  UINT changed = flags;
  // Tells the receiver what did not change, even if the caller left the flag out, so it need not
  // report a move or a new size.
  if (!moved) changed |= SWP_NOMOVE | 0x1000;  // SWP_NOCLIENTMOVE
  if (!sized) changed |= SWP_NOSIZE | 0x0800;  // SWP_NOCLIENTSIZE
  SendSizeMove(w, changed);
  if (!Find(hwnd)) return TRUE;
  if (hidden) {
    // A hidden window must not keep the focus, whether it holds it itself or through a descendant;
    // the parent gets it, if there is one.
    HWND focus = GetFocus();
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) {
      if (w->parent)
        SetFocus(w->parent);
      else
        SetFocus(nullptr);
    }
    if (!w->parent && GetActiveWindow() == hwnd) {
      // The owner, or the next visible window of the thread, becomes active.
      HWND next = nullptr;
      {
        Guard lock(Lock());
        if (WindowPtr o = Find(w->owner); o && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED))
          next = o->hwnd;
        else
          for (HWND t : TopLevel())
            if (WindowPtr o2 = Find(t); o2 && t != hwnd && (o2->style & WS_VISIBLE) &&
                                        o2->queue == w->queue && !(o2->style & WS_DISABLED)) {
              next = t;
              break;
            }
      }
      // next stays null when the thread has no other visible, enabled top-level window.
      ActivateWindow(next, WA_ACTIVE);
    }
  }
  // Activation is the default, so a caller that does not want it has to pass SWP_NOACTIVATE.
  // Children, hidden and disabled windows are left out.
  if (!w->parent && !(flags & SWP_NOACTIVATE) && VisibleChain(w) && !(w->style & WS_DISABLED) &&
      !(w->ex_style & WS_EX_NOACTIVATE) && !hidden)
    ActivateWindow(hwnd, WA_ACTIVE);
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL WINAPI BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// The result is whether the window was visible before, not whether the call worked.
BOOL WINAPI ShowWindow(HWND hwnd, int cmd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  bool was_visible;
  DWORD style;
  {
    Guard lock(Lock());
    was_visible = (w->style & WS_VISIBLE) != 0;
    style = w->style;
  }
  bool child = (style & WS_CHILD) != 0;
  // Showing a child does not activate anything.
  UINT no_activate = child ? SWP_NOACTIVATE : 0;
  switch (cmd) {
    case SW_HIDE:
      // Hiding a hidden window sends no messages.
      if (!was_visible) return FALSE;
      CallProc(w, WM_SHOWWINDOW, FALSE, 0);
      SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return TRUE;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE: {
      if (!was_visible) CallProc(w, WM_SHOWWINDOW, TRUE, 0);
      {
        Guard lock(Lock());
        // Only a normal window's rectangle is worth saving; minimizing a maximized one keeps the
        // rectangle saved earlier.
        if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal_rect = w->rect;
        // Set before SetWindowPos, which then leaves normal_rect alone; otherwise the parking
        // position below would become the place to restore to.
        w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
      }
      int mw = GetSystemMetrics(SM_CXMINIMIZED), mh = GetSystemMetrics(SM_CYMINIMIZED);
      if (mw <= 0) mw = 160;
      if (mh <= 0) mh = 24;
      // Moved far off the screen instead of hidden: a minimized window keeps WS_VISIBLE.
      SetWindowPos(hwnd, nullptr, -32000, -32000, mw, mh,
                   SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
      if (Find(hwnd)) CallProc(w, WM_SIZE, SIZE_MINIMIZED, 0);
      // Of the four commands only SW_MINIMIZE gives up the activation.
      if (cmd == SW_MINIMIZE && GetActiveWindow() == hwnd) ActivateWindow(nullptr, WA_ACTIVE);
      return was_visible;
    }
    case SW_MAXIMIZE: {
      if (!was_visible) CallProc(w, WM_SHOWWINDOW, TRUE, 0);
      {
        Guard lock(Lock());
        if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal_rect = w->rect;
        w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
      }
      SetWindowPos(hwnd, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                   GetSystemMetrics(SM_CYSCREEN), SWP_SHOWWINDOW | SWP_NOZORDER | no_activate);
      return was_visible;
    }
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
    case SW_SHOWNOACTIVATE: {
      if (!was_visible) CallProc(w, WM_SHOWWINDOW, TRUE, 0);
      bool restore;
      RECT normal;
      {
        Guard lock(Lock());
        restore = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0;
        w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        // Copied now, because SetWindowPos writes normal_rect again once the two style bits are
        // gone.
        normal = w->normal_rect;
      }
      UINT act = cmd == SW_SHOWNOACTIVATE ? SWP_NOACTIVATE : no_activate;
      // A window that was neither minimized nor maximized keeps its present place and is only
      // shown.
      if (restore)
        SetWindowPos(hwnd, nullptr, normal.left, normal.top, normal.right - normal.left,
                     normal.bottom - normal.top, SWP_SHOWWINDOW | SWP_NOZORDER | act);
      else
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | act);
      return was_visible;
    }
    case SW_SHOW:
    case SW_SHOWNA:
    // A command not listed is treated as SW_SHOW.
    default: {
      if (!was_visible) CallProc(w, WM_SHOWWINDOW, TRUE, 0);
      UINT act = cmd == SW_SHOWNA ? SWP_NOACTIVATE : no_activate;
      SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                   SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | act);
      return was_visible;
    }
  }
}

BOOL WINAPI OpenIcon(HWND hwnd) {
  // ShowWindow gives FALSE for a window that was hidden, so existence is what decides success.
  return ShowWindow(hwnd, SW_RESTORE) || IsWindow(hwnd);
}
BOOL WINAPI CloseWindow(HWND hwnd) {
  if (!FindOrFail(hwnd)) return FALSE;
  ShowWindow(hwnd, SW_MINIMIZE);
  return TRUE;
}

BOOL WINAPI GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* wp) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !wp) return FALSE;
  Guard lock(Lock());
  wp->flags = 0;
  // Minimized is tested before maximized; a hidden window still reports one of these three.
  wp->showCmd = (w->style & WS_MINIMIZE)   ? SW_SHOWMINIMIZED
                : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                           : SW_SHOWNORMAL;
  wp->ptMinPosition = POINT{-1, -1};
  wp->ptMaxPosition = POINT{-1, -1};
  wp->rcNormalPosition = w->normal_rect;
  return TRUE;
}

HWND WINAPI WindowFromPoint(POINT pt) {
  WindowPtr w = WindowAt(pt, true);
  return w ? w->hwnd : nullptr;
}

// pt is in the parent's client coordinates. Only direct children are tried, front to back; the
// parent is the answer when none is hit, and null when the point lies outside its client area.
HWND WINAPI ChildWindowFromPointEx(HWND parent, POINT pt, UINT flags) {
  WindowPtr p = FindOrFail(parent);
  if (!p) return nullptr;
  RECT client;
  GetClientRect(parent, &client);
  if (!PtInRect(&client, pt)) return nullptr;
  // Comparing on the screen lets ScreenRect deal with a mirrored parent.
  POINT screen = pt;
  ClientToScreen(parent, &screen);
  std::vector<HWND> children;
  {
    Guard lock(Lock());
    children = p->children;
  }
  for (HWND h : children) {
    WindowPtr c = Find(h);
    if (!c) continue;
    if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (c->ex_style & WS_EX_TRANSPARENT)) continue;
    RECT r = ScreenRect(c);
    if (PtInRect(&r, screen)) return h;
  }
  return parent;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT pt) {
  return ChildWindowFromPointEx(parent, pt, CWP_ALL);
}

int WINAPI SetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return 0;
  HRGN old;
  {
    Guard lock(Lock());
    old = w->window_region;
    w->window_region = region;  // the window owns the region from now on
  }
  // The window owned the old region, so it is deleted here, unless the caller has passed the same
  // handle again.
  if (old && old != region) DeleteObject(old);
  if (redraw) {
    InvalidateWindow(w, nullptr, true, true);
    Guard lock(Lock());
    w->ncpaint_pending = true;
  }
  return 1;
}

int WINAPI GetWindowRgn(HWND hwnd, HRGN dest) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !dest) return ERROR;
  Guard lock(Lock());
  if (!w->window_region) return ERROR;
  // The caller gets a copy in its own region; the window's handle is not given away.
  return CombineRgn(dest, w->window_region, nullptr, RGN_COPY);
}

// One flash: the caption (and taskbar button) is drawn in the other active state, through the
// WM_NCACTIVATE that the window paints its caption by; FALSE draws it as it really is again.
// The answer is whether the caption was drawn active before.
BOOL WINAPI FlashWindow(HWND hwnd, BOOL bInvert) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  const bool active = GetActiveWindow() == hwnd;
  bool was_drawn_active, drawn_active;
  {
    Guard lock(Lock());
    // Drawn active means active and not inverted, or inactive and inverted. For an active window
    // the first flash sets the inversion, sends WM_NCACTIVATE with FALSE and returns TRUE.
    was_drawn_active = active != w->caption_inverted;
    w->caption_inverted = bInvert ? !w->caption_inverted : false;
    drawn_active = active != w->caption_inverted;
  }
  if (drawn_active != was_drawn_active)
    SendMessageA(hwnd, WM_NCACTIVATE, drawn_active ? TRUE : FALSE, 0);
  return was_drawn_active ? TRUE : FALSE;
}

BOOL WINAPI LockWindowUpdate(HWND) {
  return TRUE;
}

// Rectangles.
BOOL WINAPI SetRect(LPRECT r, int l, int t, int rt, int b) {
  if (!r) return FALSE;
  *r = RECT{l, t, rt, b};
  return TRUE;
}
BOOL WINAPI SetRectEmpty(LPRECT r) {
  return SetRect(r, 0, 0, 0, 0);
}
BOOL WINAPI CopyRect(LPRECT d, const RECT* s) {
  if (!d || !s) return FALSE;
  *d = *s;
  return TRUE;
}
BOOL WINAPI InflateRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  // Each side moves by the full amount, so the width changes by twice dx; negative values shrink
  // the rectangle.
  r->left -= dx;
  r->right += dx;
  r->top -= dy;
  r->bottom += dy;
  return TRUE;
}
BOOL WINAPI OffsetRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  *r = RectOffset(*r, dx, dy);
  return TRUE;
}
BOOL WINAPI IsRectEmpty(const RECT* r) {
  // A null pointer counts as empty.
  return !r || RectEmpty(*r);
}
BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
  if (!a || !b) return FALSE;
  return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
BOOL WINAPI PtInRect(const RECT* r, POINT pt) {
  // Left and top belong to the rectangle, right and bottom do not: from 0 to 10, 9 is inside and
  // 10 is not, so adjoining rectangles never share a point.
  return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}
BOOL WINAPI IntersectRect(LPRECT d, const RECT* a, const RECT* b) {
  if (!d || !a || !b) return FALSE;
  *d = RectAnd(*a, *b);
  return !RectEmpty(*d);
}
BOOL WINAPI UnionRect(LPRECT d, const RECT* a, const RECT* b) {
  if (!d || !a || !b) return FALSE;
  // Empty rectangles are left out, since an empty one at the origin would otherwise stretch the
  // union to it.
  if (RectEmpty(*a)) {
    *d = RectEmpty(*b) ? RECT{0, 0, 0, 0} : *b;
  } else if (RectEmpty(*b)) {
    *d = *a;
  } else {
    *d = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
              std::max(a->bottom, b->bottom)};
  }
  return !RectEmpty(*d);
}
BOOL WINAPI SubtractRect(LPRECT d, const RECT* a, const RECT* b) {
  if (!d || !a || !b) return FALSE;
  // Worked out in a copy, so d may be the same rectangle as a or b.
  RECT r = *a;
  RECT i = RectAnd(*a, *b);
  if (!RectEmpty(i)) {
    // Only a cut across a whole side shrinks the rectangle.
    if (i.top == r.top && i.bottom == r.bottom) {
      // {0, 0, 100, 50} less {60, 0, 200, 50} overlaps from 60 to 100 over the full height, so
      // right becomes 60. A full cover moves left to the right edge, which leaves an empty
      // rectangle and the answer FALSE.
      if (i.left == r.left)
        r.left = i.right;
      else if (i.right == r.right)
        r.right = i.left;
    } else if (i.left == r.left && i.right == r.right) {
      if (i.top == r.top)
        r.top = i.bottom;
      else if (i.bottom == r.bottom)
        r.bottom = i.top;
    }
  }
  *d = r;
  return !RectEmpty(r);
}

}  // extern "C"
