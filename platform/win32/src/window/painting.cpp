// Painting: update regions, WM_NCPAINT, WM_ERASEBKGND and WM_PAINT, device contexts on the
// top-level window's surface clipped as Windows clips them (children only with
// WS_CLIPCHILDREN, siblings only with WS_CLIPSIBLINGS), the non-client frame, and pictures.
#include <unordered_map>

#include "platform/internal/gdi_surface.h"
#include "platform/internal/not_modelled.h"
#include "platform/testing/ui_testing.h"
#include "window_internal.h"

namespace platform::window {
namespace {

// Maps a top-level window's handle to the surface that it and its descendants draw on. The map is
// allocated once and not destroyed at exit, so code running during static destruction can still
// use it. Hold Lock() while touching it.
std::unordered_map<HWND, gdi::SurfacePtr>& Surfaces() {
  static auto* map = new std::unordered_map<HWND, gdi::SurfacePtr>;
  return *map;
}

// Created on the first call at the screen metrics of that moment, then shared by later screen DCs.
// The minimum of 1 keeps both dimensions positive.
gdi::SurfacePtr ScreenSurface() {
  static gdi::SurfacePtr screen;
  if (!screen)
    screen = gdi::CreateSurface(std::max(1, GetSystemMetrics(SM_CXSCREEN)),
                                std::max(1, GetSystemMetrics(SM_CYSCREEN)),
                                GetSysColor(COLOR_BACKGROUND));
  return screen;
}

// Creates the surface on first use, so a window that nobody draws on has none. The size is read
// only at creation; later size changes must go through ResizeSurface. Pass the root window, since
// the handle is the map key.
gdi::SurfacePtr SurfaceOf(const WindowPtr& top) {
  Guard lock(Lock());
  auto& map = Surfaces();
  auto it = map.find(top->hwnd);
  if (it != map.end()) return it->second;
  RECT r = top->rect;
  auto s =
      gdi::CreateSurface(std::max<LONG>(1, r.right - r.left), std::max<LONG>(1, r.bottom - r.top));
  map[top->hwnd] = s;
  return s;
}

// Both corners are mapped and then sorted, so the result keeps left <= right and top <= bottom
// even if the mapping flips an axis.
RECT ToScreen(const WindowPtr& w, const RECT& client) {
  POINT a{client.left, client.top}, b{client.right, client.bottom};
  ClientToScreen(w->hwnd, &a);
  ClientToScreen(w->hwnd, &b);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

RECT ToClient(const WindowPtr& w, const RECT& screen) {
  POINT a{screen.left, screen.top}, b{screen.right, screen.bottom};
  ScreenToClient(w->hwnd, &a);
  ScreenToClient(w->hwnd, &b);
  return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The part of the window (client area or whole window) that drawing may touch, on the screen.
// What of a window shows is also limited by its window region, given in window coordinates.
void IntersectWindowRegion(UpdateRegion& region, const WindowPtr& w) {
  if (!w->window_region) return;
  const RECT r = ScreenRect(w);
  const std::vector<RECT> shape = gdi::RegionRects(w->window_region);
  // The intersection of two rectangle sets is built as the union of the pairwise intersections. A
  // region without rectangles leaves the result empty, which hides the window entirely.
  UpdateRegion cut;
  for (const RECT& a : region.Rects())
    for (const RECT& b : shape) cut.Add(RectAnd(a, RectOffset(b, r.left, r.top)));
  region = cut;
}

// Starts from the window's own rectangle and walks up the parents, cutting by each parent's client
// area and window region. Other top-level windows are not subtracted, because sibling clipping
// happens only below a parent.
UpdateRegion VisibleScreen(const WindowPtr& w, bool client) {
  Guard lock(Lock());
  UpdateRegion region(client ? ScreenClientRect(w) : ScreenRect(w));
  IntersectWindowRegion(region, w);
  WindowPtr level = w;
  for (WindowPtr p = Find(w->parent); p; level = p, p = Find(p->parent)) {
    region.Intersect(ScreenClientRect(p));
    IntersectWindowRegion(region, p);
    // `level` is the ancestor directly below `p`, so the style tested here is that of the window
    // whose siblings are examined, which is not always `w` itself.
    if (level->style & WS_CLIPSIBLINGS) {
      for (HWND s : p->children) {
        if (s == level->hwnd) break;  // only the siblings above it
        WindowPtr sw = Find(s);
        if (sw && (sw->style & WS_VISIBLE)) region.Subtract(ScreenRect(sw));
      }
    }
  }
  if (w->style & WS_CLIPCHILDREN)
    for (HWND c : w->children)
      if (WindowPtr cw = Find(c); cw && (cw->style & WS_VISIBLE)) region.Subtract(ScreenRect(cw));
  return region;
}

// Surface coordinates start at the top-level window's outer corner, frame included. With that
// window at (100,200), the screen point (110,220) becomes (10,20).
std::vector<RECT> SurfaceRects(const WindowPtr& top, const UpdateRegion& screen) {
  UpdateRegion r = screen;
  RECT base = ScreenRect(top);
  r.Offset(-base.left, -base.top);
  return r.Rects();
}

// Computes the clip from the current position, style and visibility of the windows. A null
// `limit_screen` adds no limit; otherwise it is a region in screen coordinates, as UpdateOnScreen
// returns. The caller gets a new DC and has to delete it.
HDC MakeDC(const WindowPtr& w, bool whole_window, const UpdateRegion* limit_screen) {
  WindowPtr top = Root(w);
  gdi::SurfacePtr surface = SurfaceOf(top);
  UpdateRegion visible = VisibleScreen(w, !whole_window);
  // A hidden window still gets a DC, but with an empty clip list, so callers need no special case.
  if (!VisibleChain(w)) visible.Clear();
  if (limit_screen) {
    UpdateRegion cut;
    for (const RECT& a : visible.Rects())
      for (const RECT& b : limit_screen->Rects()) cut.Add(RectAnd(a, b));
    visible = cut;
  }
  std::vector<RECT> clip = SurfaceRects(top, visible);
  RECT base = ScreenRect(top);
  RECT area = whole_window ? ScreenRect(w) : ScreenClientRect(w);
  // The DC's (0,0) is the corner of the client area or of the whole window. With the top-level
  // window at (100,200) and the client area at (104,223), the origin is (4,23).
  POINT origin{area.left - base.left, area.top - base.top};
  return gdi::CreateSurfaceDC(surface, origin, &clip, w->hwnd);
}

// The update region is stored in client coordinates, while the clipping code works on the screen.
// Call this before the update region is cleared, or the resulting limit is empty.
UpdateRegion UpdateOnScreen(const WindowPtr& w) {
  UpdateRegion out;
  Guard lock(Lock());
  for (const RECT& r : w->update.Rects()) out.Add(ToScreen(w, r));
  return out;
}

// Sends WM_ERASEBKGND ahead of WM_PAINT. The update region stays as it is, so the window still
// counts as needing paint afterwards.
void EraseNow(const WindowPtr& w) {
  {
    Guard lock(Lock());
    if (!w->erase_pending || w->update.Empty()) return;
    // Cleared before the call, so a nested paint from the handler does not erase again, and a new
    // request made by the handler is not lost. The lock is released because the window procedure
    // may run arbitrary code.
    w->erase_pending = false;
  }
  UpdateRegion limit = UpdateOnScreen(w);
  HDC dc = MakeDC(w, false, &limit);
  LRESULT erased = CallProc(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  DeleteDC(dc);
  Guard lock(Lock());
  // Remembered until BeginPaint, which reports it in fErase so that the application knows it must
  // draw the background itself.
  w->erase_failed = erased == 0;
}

void NcPaintNow(const WindowPtr& w) {
  {
    Guard lock(Lock());
    if (!w->ncpaint_pending) return;
    w->ncpaint_pending = false;
  }
  // A wParam of 1 stands for the whole frame instead of a region handle.
  CallProc(w, WM_NCPAINT, 1, 0);
}

// Passes an invalid screen rectangle on to the visible children it touches. Without `all`,
// InvalidateWindow carries on downwards and stops at children with WS_CLIPCHILDREN. With `all`,
// this function recurses itself and tells InvalidateWindow not to, so descendants are not added
// twice.
void AddChildren(const WindowPtr& w, const RECT& screen, bool erase, bool all = false) {
  std::vector<HWND> children;
  {
    Guard lock(Lock());
    children = w->children;
  }
  for (HWND c : children) {
    WindowPtr cw = Find(c);
    if (!cw || !(cw->style & WS_VISIBLE)) continue;
    RECT part = RectAnd(screen, ScreenRect(cw));
    if (RectEmpty(part)) continue;
    RECT client_part = RectAnd(part, ScreenClientRect(cw));
    // If clipping to the client area removes something, the rectangle also touches the frame. For
    // a child spanning 0..100 with its client area at 2..98, an invalid 0..50 gives 2..50, so the
    // frame is marked.
    if (!EqualRect(&client_part, &part)) {
      Guard lock(Lock());
      cw->ncpaint_pending = true;  // the frame is under the rectangle too
    }
    if (!RectEmpty(client_part)) {
      RECT r = ToClient(cw, client_part);
      InvalidateWindow(cw, &r, erase, !all && !(cw->style & WS_CLIPCHILDREN));
      if (all) AddChildren(cw, client_part, erase, true);
    }
  }
}

// Collects windows with parents before their children, so a parent's background is painted first.
// A hidden window drops its whole subtree. The recursion takes Lock() again while holding it, so
// the lock must stay recursive.
void PaintTree(const WindowPtr& w, std::vector<WindowPtr>* out) {
  Guard lock(Lock());
  if (!(w->style & WS_VISIBLE)) return;
  out->push_back(w);
  for (HWND c : w->children)
    if (WindowPtr cw = Find(c)) PaintTree(cw, out);
}

}  // namespace

void ForgetSurface(HWND top) {
  Guard lock(Lock());
  Surfaces().erase(top);
}

const std::uint32_t* TopPixels(const WindowPtr& top, int* width, int* height) {
  gdi::SurfacePtr s = SurfaceOf(top);
  *width = s->width();
  *height = s->height();
  return s->pixels();
}

// Call after top->rect has changed. If no surface existed yet, SurfaceOf has just made one from
// the current rectangle and the comparison below normally finds nothing to do.
void ResizeSurface(const WindowPtr& top) {
  gdi::SurfacePtr s = SurfaceOf(top);
  RECT r;
  {
    Guard lock(Lock());
    r = top->rect;
  }
  int wdt = std::max<LONG>(1, r.right - r.left), hgt = std::max<LONG>(1, r.bottom - r.top);
  if (s->width() != wdt || s->height() != hgt) s->Resize(wdt, hgt);
}

// A null rectangle means the whole client area; anything else is clipped to it. Visibility is not
// checked here: callers filter hidden windows where it matters, and NeedsPaint holds back
// painting.
void InvalidateWindow(const WindowPtr& w, const RECT* client_rect, bool erase, bool children) {
  RECT client;
  GetClientRect(w->hwnd, &client);
  RECT r = client_rect ? RectAnd(*client_rect, client) : client;
  {
    Guard lock(Lock());
    // Nothing inside the client area is affected, so neither the children nor waiting threads are
    // told.
    if (RectEmpty(r)) return;
    w->update.Add(r);
    // The flag is only ever raised here. A later call without `erase` does not cancel an erase
    // already requested for another part.
    if (erase) w->erase_pending = true;
  }
  if (children) AddChildren(w, ToScreen(w, r), erase);
  WakeAll();
}

// Marks client area and frame for the window and its visible descendants. InvalidateWindow is told
// to skip children because the recursion below reaches them, including those under
// WS_CLIPCHILDREN.
void InvalidateTree(const WindowPtr& w) {
  InvalidateWindow(w, nullptr, true, false);
  std::vector<HWND> children;
  {
    Guard lock(Lock());
    w->ncpaint_pending = true;
    children = w->children;
  }
  for (HWND c : children)
    if (WindowPtr cw = Find(c); cw && (cw->style & WS_VISIBLE)) InvalidateTree(cw);
}

// The window handle serves to find the parent, whose client area is marked along with the children
// under the rectangle. A window without a parent, or with a hidden one, leaves nothing to mark.
void InvalidateScreenArea(const RECT& screen, HWND except_tree) {
  WindowPtr moved = Find(except_tree);
  if (!moved) return;
  WindowPtr parent = Find(moved->parent);
  if (!parent || !VisibleChain(parent)) return;
  RECT r = ToClient(parent, screen);
  InvalidateWindow(parent, &r, true, true);
}

// Pending state is kept while a window is hidden or has redrawing switched off, so the paint
// becomes due once that ends.
bool NeedsPaint(const WindowPtr& w) {
  Guard lock(Lock());
  if (w->destroyed || w->redraw_off || !VisibleChain(w)) return false;
  return !w->update.Empty() || w->internal_paint || w->ncpaint_pending;
}

// WM_PAINT is made up from window state, not taken from a queue. Nothing is cleared here, so the
// same window is returned again until its pending state is dealt with, for example by BeginPaint.
// A range of 0 to 0 means no message filter.
bool FetchPaint(const QueuePtr& q, HWND filter, UINT min, UINT max, MSG* out) {
  if (!(min == 0 && max == 0) && !(WM_PAINT >= min && WM_PAINT <= max)) return false;
  std::vector<WindowPtr> order;
  {
    Guard lock(Lock());
    for (HWND h : TopLevel())
      if (WindowPtr w = Find(h); w && w->queue == q) PaintTree(w, &order);
  }
  for (const WindowPtr& w : order) {
    // A filter window admits itself and its descendants.
    if (filter && w->hwnd != filter && !IsChild(filter, w->hwnd)) continue;
    if (!NeedsPaint(w)) continue;
    MSG m{};
    m.hwnd = w->hwnd;
    m.message = WM_PAINT;
    GetCursorPos(&m.pt);
    *out = m;
    return true;
  }
  return false;
}

// Paints synchronously in the order frame, background, WM_PAINT, then children, so children draw
// over their parent. Children are visited even when the window itself needs nothing.
void PaintNow(const WindowPtr& w, bool children) {
  if (NeedsPaint(w)) {
    NcPaintNow(w);
    EraseNow(w);
    bool paint;
    {
      Guard lock(Lock());
      paint = !w->update.Empty() || w->internal_paint;
    }
    // The frame and erase handlers may have destroyed the window or validated it, so both are
    // checked again before WM_PAINT.
    if (paint && Find(w->hwnd)) {
      int before;
      {
        Guard lock(Lock());
        // BeginPaint and ValidateRect raise this counter. Looking at the update region instead
        // would not do: a handler may paint properly and then invalidate again, and that new area
        // must survive. If the count goes from 4 to 5, the region is left alone.
        before = w->begin_paints;
      }
      CallProc(w, WM_PAINT, 0, 0);
      Guard lock(Lock());
      if (w->begin_paints == before) {
        // A procedure that ignored WM_PAINT does not get it forever.
        w->update.Clear();
        w->internal_paint = false;
      }
    }
  }
  if (!children) return;
  std::vector<HWND> kids;
  {
    Guard lock(Lock());
    // Copied because paint handlers can create or destroy children; each handle is looked up again
    // before use.
    kids = w->children;
  }
  for (HWND c : kids)
    if (WindowPtr cw = Find(c); cw && (cw->style & WS_VISIBLE)) PaintNow(cw, true);
}

// Expects a DC whose origin is the window's outer corner, as GetWindowDC makes it. The client area
// stays excluded from that DC's clip after the return.
void PaintNonClient(const WindowPtr& w, HDC dc) {
  if (!dc) return;
  RECT wr = ScreenRect(w);
  RECT r{0, 0, wr.right - wr.left, wr.bottom - wr.top};
  DWORD style = w->style, ex = w->ex_style;
  // The frame only: the client area and the children in it keep their pixels, as a caption
  // that changes with activation repaints nothing else.
  RECT client = ScreenClientRect(w);
  ExcludeClipRect(dc, client.left - wr.left, client.top - wr.top, client.right - wr.left,
                  client.bottom - wr.top);
  if (style & (WS_THICKFRAME | WS_DLGFRAME) || (ex & WS_EX_DLGMODALFRAME)) {
    RECT f = r;
    FillRect(dc, &f, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &f, EDGE_RAISED, BF_RECT);
  } else if (style & WS_BORDER) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
  }
  // WS_CAPTION is made of WS_BORDER and WS_DLGFRAME, so both bits must be compared; a plain
  // non-zero test would give a caption to any bordered window.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    int frame =
        (style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXDLGFRAME);
    // In a window 200 wide, with a frame of 4 and a caption metric of 19, this is (4,4)-(196,22).
    // The close button below then has size 14 and lies at (180,6)-(194,20).
    RECT cap{frame, frame, r.right - frame, frame + GetSystemMetrics(SM_CYCAPTION) - 1};
    bool active = GetActiveWindow() == w->hwnd;
    FillRect(dc, &cap, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    std::string title;
    {
      Guard lock(Lock());
      title = w->text;
    }
    LOGFONTA lf{};
    // A negative height asks for the character height, without internal leading.
    lf.lfHeight = -11;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "MS Shell Dlg");
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT text = cap;
    text.left += 4;
    DrawTextA(dc, title.c_str(), -1, &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The font has to leave the DC before it is deleted.
    SelectObject(dc, old);
    DeleteObject(font);
    if (style & WS_SYSMENU) {
      int size = cap.bottom - cap.top - 4;
      RECT close{cap.right - size - 2, cap.top + 2, cap.right - 2, cap.top + 2 + size};
      DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    }
  }
  if (ex & WS_EX_CLIENTEDGE) {
    RECT c = ScreenClientRect(w);
    // The sunken edge is two pixels thick, so the rectangle grows by 2 on each side and the edge
    // falls just outside the excluded client area. The static edge below is one pixel thick and
    // grows by 1.
    RECT e{c.left - wr.left - 2, c.top - wr.top - 2, c.right - wr.left + 2, c.bottom - wr.top + 2};
    DrawEdge(dc, &e, EDGE_SUNKEN, BF_RECT);
  } else if (ex & WS_EX_STATICEDGE) {
    RECT c = ScreenClientRect(w);
    RECT e{c.left - wr.left - 1, c.top - wr.top - 1, c.right - wr.left + 1, c.bottom - wr.top + 1};
    DrawEdge(dc, &e, BDR_SUNKENOUTER, BF_RECT);
  }
}

}  // namespace platform::window

using namespace platform::window;

namespace platform::ui {

// Restricted to windows of the calling thread, since a window procedure belongs to the thread that
// owns the window. The list is copied so that handlers can change it while the loop runs.
void PaintAll() {
  std::vector<HWND> top;
  {
    Guard lock(Lock());
    top = TopLevel();
  }
  for (HWND h : top)
    if (WindowPtr w = Find(h); w && w->queue->thread_id == CurrentThreadId()) PaintNow(w, true);
}

// Brings the whole top-level window up to date, then cuts the requested window out of its surface.
// With the top-level window at (100,200), a child at (110,230)-(150,250) is saved from
// (10,30)-(50,50). Whatever overlaps the child appears in the picture too.
bool SaveWindowPicture(HWND hwnd, const std::filesystem::path& file) {
  WindowPtr w = Find(hwnd);
  if (!w) return false;
  WindowPtr top = Root(w);
  PaintNow(top, true);
  RECT base = ScreenRect(top);
  RECT part = RectOffset(ScreenRect(w), -base.left, -base.top);
  gdi::SurfacePtr s = SurfaceOf(top);
  return gdi::SaveSurfacePng(*s, file, &part);
}

}  // namespace platform::ui

extern "C" {

HDC WINAPI GetDC(HWND hwnd) {
  // The desktop window's DC is the screen's.
  if (!hwnd || hwnd == GetDesktopWindow())
    return platform::gdi::CreateSurfaceDC(ScreenSurface(), POINT{0, 0}, nullptr, nullptr);
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  return MakeDC(w, false, nullptr);
}

HDC WINAPI GetWindowDC(HWND hwnd) {
  if (!hwnd || hwnd == GetDesktopWindow()) return GetDC(nullptr);
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  return MakeDC(w, true, nullptr);
}

// The clip region counts only with DCX_INTERSECTRGN and is taken relative to the origin of the DC:
// the window corner with DCX_WINDOW, the client corner otherwise.
HDC WINAPI GetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  if (!hwnd) return GetDC(nullptr);
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return nullptr;
  if (clip && (flags & DCX_INTERSECTRGN)) {
    UpdateRegion limit;
    RECT base = (flags & DCX_WINDOW) ? ScreenRect(w) : ScreenClientRect(w);
    for (const RECT& r : platform::gdi::RegionRects(clip))
      limit.Add(RectOffset(r, base.left, base.top));
    return MakeDC(w, (flags & DCX_WINDOW) != 0, &limit);
  }
  return MakeDC(w, (flags & DCX_WINDOW) != 0, nullptr);
}

// The DC getters create a new DC per call, so releasing means deleting.
int WINAPI ReleaseDC(HWND, HDC dc) {
  return dc && DeleteDC(dc) ? 1 : 0;
}

HWND WINAPI WindowFromDC(HDC dc) {
  return platform::gdi::WindowOfDC(dc);
}

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !ps) return nullptr;
  NcPaintNow(w);
  // Taken before the update region is cleared below, because it becomes the clip of the paint DC.
  UpdateRegion limit = UpdateOnScreen(w);
  bool erase, failed;
  {
    Guard lock(Lock());
    // Tells PaintNow that the procedure handled WM_PAINT.
    ++w->begin_paints;
    *ps = PAINTSTRUCT{};
    // rcPaint is the bounding box, while the DC is clipped to the actual parts. Updates at
    // (0,0)-(10,10) and (50,50)-(60,60) give (0,0)-(60,60), yet drawing between them has no
    // effect.
    ps->rcPaint = w->update.Bounds();
    // The state is reset before WM_ERASEBKGND is sent, so anything invalidated from that handler
    // remains for the next paint.
    w->update.Clear();
    w->internal_paint = false;
    erase = w->erase_pending;
    w->erase_pending = false;
    failed = w->erase_failed;
    w->erase_failed = false;
  }
  HDC dc = MakeDC(w, false, &limit);
  ps->hdc = dc;
  // If PaintNow has already erased, no erase is pending and the saved result is reported instead.
  // Either way fErase is TRUE when the handler returned 0.
  if (erase)
    ps->fErase = CallProc(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  else
    ps->fErase = failed ? TRUE : FALSE;
  return dc;
}

// BeginPaint has already validated the window, so only the DC is left to free.
BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  DeleteDC(ps->hdc);
  return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  // Without a window, every top-level window is invalidated in full and `rect` is not used.
  if (!hwnd) {
    std::vector<HWND> top;
    {
      Guard lock(Lock());
      top = TopLevel();
    }
    for (HWND h : top)
      if (WindowPtr w = Find(h)) InvalidateWindow(w, nullptr, erase != FALSE, true);
    return TRUE;
  }
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  // Success, but nothing is recorded for a window that is not visible.
  if (!VisibleChain(w)) return TRUE;
  InvalidateWindow(w, rect, erase != FALSE, !(w->style & WS_CLIPCHILDREN));
  return TRUE;
}

BOOL WINAPI InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
  if (!region) return InvalidateRect(hwnd, nullptr, erase);
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  if (!VisibleChain(w)) return TRUE;
  for (const RECT& r : platform::gdi::RegionRects(region))
    InvalidateWindow(w, &r, erase != FALSE, !(w->style & WS_CLIPCHILDREN));
  return TRUE;
}

BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  Guard lock(Lock());
  // Validating counts as handling WM_PAINT, so PaintNow does not clear areas invalidated
  // afterwards.
  ++w->begin_paints;
  if (!rect) {
    w->update.Clear();
    w->internal_paint = false;
    w->erase_pending = false;
  } else {
    w->update.Subtract(*rect);
    // A pending erase still applies to whatever remains invalid, so it is dropped only when
    // nothing does.
    if (w->update.Empty()) w->erase_pending = false;
  }
  return TRUE;
}

BOOL WINAPI ValidateRgn(HWND hwnd, HRGN region) {
  if (!region) return ValidateRect(hwnd, nullptr);
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  for (const RECT& r : platform::gdi::RegionRects(region)) ValidateRect(hwnd, &r);
  return TRUE;
}

// Paints directly through PaintNow, without going through the message loop.
BOOL WINAPI UpdateWindow(HWND hwnd) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  PaintNow(w, true);
  return TRUE;
}

// The flags act in a fixed order: invalidate, internal paint, validate, then paint or erase. If
// both RDW_INVALIDATE and RDW_VALIDATE are given, validation therefore comes last. A region takes
// precedence over the rectangle.
BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
  std::vector<WindowPtr> targets;
  if (!hwnd) {
    Guard lock(Lock());
    for (HWND h : TopLevel())
      if (WindowPtr w = Find(h)) targets.push_back(w);
  } else {
    WindowPtr w = FindOrFail(hwnd);
    if (!w) return FALSE;
    targets.push_back(w);
  }
  for (const WindowPtr& w : targets) {
    // RDW_ALLCHILDREN wins over RDW_NOCHILDREN; with neither, WS_CLIPCHILDREN decides.
    bool children =
        (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
    if (flags & RDW_INVALIDATE) {
      bool erase = (flags & RDW_ERASE) != 0;
      if (region) {
        for (const RECT& r : platform::gdi::RegionRects(region))
          InvalidateWindow(w, &r, erase, children);
      } else {
        InvalidateWindow(w, rect, erase, children);
      }
      // Every descendant, also those under a WS_CLIPCHILDREN child.
      if (flags & RDW_ALLCHILDREN) {
        // AddChildren does not clip to the parent's client area, so the rectangles are cut to it
        // first.
        RECT client;
        GetClientRect(w->hwnd, &client);
        if (region) {
          for (const RECT& r : platform::gdi::RegionRects(region))
            AddChildren(w, ToScreen(w, RectAnd(r, client)), erase, true);
        } else {
          AddChildren(w, ToScreen(w, rect ? RectAnd(*rect, client) : client), erase, true);
        }
      }
      if (flags & RDW_FRAME) {
        Guard lock(Lock());
        w->ncpaint_pending = true;
      }
    }
    if (flags & RDW_INTERNALPAINT) {
      Guard lock(Lock());
      w->internal_paint = true;
    }
    if (flags & RDW_VALIDATE) {
      if (region) {
        for (const RECT& r : platform::gdi::RegionRects(region)) ValidateRect(w->hwnd, &r);
      } else {
        ValidateRect(w->hwnd, rect);
      }
      if (flags & RDW_NOFRAME) {
        Guard lock(Lock());
        w->ncpaint_pending = false;
      }
    }
    if (flags & RDW_UPDATENOW) {
      // PaintNow includes the frame and the erase, which is why RDW_ERASENOW matters only without
      // RDW_UPDATENOW.
      PaintNow(w, children || (flags & RDW_ALLCHILDREN));
    } else if (flags & RDW_ERASENOW) {
      NcPaintNow(w);
      EraseNow(w);
    }
  }
  WakeAll();
  return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  // Erasing leaves the update region in place, so the result still describes what is to be
  // painted.
  if (erase) EraseNow(w);
  Guard lock(Lock());
  if (rect) *rect = w->update.Bounds();
  return !w->update.Empty();
}

int WINAPI GetUpdateRgn(HWND hwnd, HRGN region, BOOL erase) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w || !region) return ERROR;
  if (erase) EraseNow(w);
  std::vector<RECT> rects;
  {
    Guard lock(Lock());
    rects = w->update.Rects();
  }
  HRGN made = platform::gdi::CreateRegionFromRects(rects);
  // Copies into the region the caller owns, so the temporary one can be deleted. The result is the
  // region type, NULLREGION when nothing is invalid.
  int type = CombineRgn(region, made, nullptr, RGN_COPY);
  DeleteObject(made);
  return type;
}

// Differs from Windows: the whole client area scrolls, whatever the scroll and clip rectangles.
BOOL WINAPI ScrollWindow(HWND hwnd, int dx, int dy, const RECT* lpRect, const RECT* lpClipRect) {
  WindowPtr w = FindOrFail(hwnd);
  if (!w) return FALSE;
  if (lpRect || lpClipRect)
    platform::NotModelled("ScrollWindow", "scroll and clip rectangles", "the whole client area");
  std::vector<HWND> children;
  {
    Guard lock(Lock());
    children = w->children;
    // No pixels are moved. Children shift first, so the invalidation below finds them in their new
    // places: with dx = -5, a child at 10..30 goes to 5..25. The content then appears scrolled
    // once the window repaints.
    for (HWND c : children)
      if (WindowPtr cw = Find(c)) cw->rect = RectOffset(cw->rect, dx, dy);
  }
  InvalidateWindow(w, nullptr, true, true);
  return TRUE;
}

}  // extern "C"
