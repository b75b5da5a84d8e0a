// The desktop presenter's two sides: Present, on the platform's threads, which finds the
// changed rectangle of each window and copies only it; and the GTK thread, which applies what
// changed at most once per hand-over (coalesced: a flood of repaints makes one redraw) and
// queues the desktop's input to the platform.
#include "presenter.h"

#include <gdk/gdkx.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>

#include "key_codes.h"
#include "platform/testing/ui_testing.h"
#include "winuser.h"

namespace platform::display {
namespace {

constexpr int kWheelDelta = 120;  // WHEEL_DELTA: one notch of the wheel

GtkPresenter* g_presenter = nullptr;  // the one presenter of the process, never destroyed

bool Empty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

RECT Union(const RECT& a, const RECT& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// The bounding rectangle of the pixels that differ, copying them into `into` as it goes.
RECT CopyChanged(const std::uint32_t* from, std::uint32_t* into, int width, int height) {
  RECT changed{};
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* a = from + static_cast<size_t>(y) * width;
    std::uint32_t* b = into + static_cast<size_t>(y) * width;
    if (std::memcmp(a, b, sizeof(std::uint32_t) * width) == 0) continue;
    int left = 0, right = width;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    std::memcpy(b + left, a + left, sizeof(std::uint32_t) * (right - left));
    changed = Union(changed, RECT{left, y, right, y + 1});
  }
  return changed;
}

int XIoError(Display*) {
  return 0;  // the exit handler below decides what follows
}

// Xlib ends the process when the connection breaks, unless this handler returns: the
// presenter's loop ends instead, and the platform's threads go on headless.
void XIoErrorExit(Display*, void*) {
  if (g_presenter) g_presenter->Lost();
  gtk_main_quit();
}

std::string Utf8(const std::string& ansi) {
  if (g_utf8_validate(ansi.c_str(), -1, nullptr)) return ansi;
  gchar* text = g_convert(ansi.c_str(), -1, "UTF-8", "ISO-8859-1", nullptr, nullptr, nullptr);
  std::string out = text ? text : "";
  g_free(text);
  return out;
}

gboolean OnDraw(GtkWidget* area, cairo_t* cr, gpointer) {
  auto* image = static_cast<cairo_surface_t*>(g_object_get_data(G_OBJECT(area), "qvx-image"));
  if (!image) return TRUE;
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  return TRUE;
}

HWND HwndOf(GtkWidget* widget) {
  return static_cast<HWND>(g_object_get_data(G_OBJECT(widget), "qvx-hwnd"));
}

// Input from the desktop: the matching screen point of the platform's screen, through the
// same queue as a test's input, so that the owning thread's loop converts it.
POINT ScreenPointOf(GtkWidget* widget, double x, double y) {
  RECT rect{};
  GetWindowRect(HwndOf(widget), &rect);
  return POINT{rect.left + static_cast<LONG>(x), rect.top + static_cast<LONG>(y)};
}

ui::MouseButton ButtonOf(guint button, bool* known) {
  *known = button >= 1 && button <= 3;
  if (button == 3) return ui::MouseButton::kRight;
  if (button == 2) return ui::MouseButton::kMiddle;
  return ui::MouseButton::kLeft;
}

gboolean OnButton(GtkWidget* widget, GdkEventButton* e, gpointer) {
  // The platform tells double clicks itself, by its own double-click time.
  if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE) return TRUE;
  bool known = false;
  ui::MouseButton button = ButtonOf(e->button, &known);
  if (!known) return TRUE;
  POINT pt = ScreenPointOf(widget, e->x, e->y);
  ui::MoveMouse(pt);
  if (e->type == GDK_BUTTON_PRESS)
    ui::MouseDown(pt, button);
  else
    ui::MouseUp(pt, button);
  return TRUE;
}

gboolean OnMotion(GtkWidget* widget, GdkEventMotion* e, gpointer) {
  ui::MoveMouse(ScreenPointOf(widget, e->x, e->y));
  return TRUE;
}

gboolean OnScroll(GtkWidget* widget, GdkEventScroll* e, gpointer) {
  int notches = 0;
  if (e->direction == GDK_SCROLL_UP) notches = 1;
  if (e->direction == GDK_SCROLL_DOWN) notches = -1;
  if (e->direction == GDK_SCROLL_SMOOTH && e->delta_y != 0) notches = e->delta_y < 0 ? 1 : -1;
  if (notches) ui::MouseWheel(ScreenPointOf(widget, e->x, e->y), notches * kWheelDelta);
  return TRUE;
}

gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer) {
  bool down = e->type == GDK_KEY_PRESS;
  if (unsigned vk = VirtualKeyOf(e->keyval)) {
    if (down)
      ui::KeyDown(vk);
    else
      ui::KeyUp(vk);
  } else if (unsigned char ch = CharacterOf(gdk_keyval_to_unicode(e->keyval)); ch && down) {
    ui::TypeText(std::string(1, static_cast<char>(ch)));
  }
  // Keys with neither are ignored.
  return TRUE;
}

gboolean OnDelete(GtkWidget* widget, GdkEvent*, gpointer) {
  PostMessageA(HwndOf(widget), WM_SYSCOMMAND, SC_CLOSE, 0);
  return TRUE;  // the platform window decides; its desktop window follows it
}

}  // namespace

bool GtkPresenter::Open() {
  g_presenter = this;
  // The windows are pixels only: no OpenGL, whose library would wait at the process's exit for
  // a connection that broke.
  setenv("GDK_GL", "disable", 0);
  std::promise<bool> opened;
  std::future<bool> result = opened.get_future();
  std::thread([this, &opened] {
    if (!gtk_init_check(nullptr, nullptr)) {
      opened.set_value(false);
      return;
    }
    GdkDisplay* display = gdk_display_get_default();
    if (GDK_IS_X11_DISPLAY(display)) {
      XSetIOErrorHandler(XIoError);
      XSetIOErrorExitHandler(gdk_x11_display_get_xdisplay(display), XIoErrorExit, nullptr);
    }
    opened.set_value(true);
    Run();
  }).detach();
  if (!result.get()) {
    alive_ = false;
    return false;
  }
  return true;
}

void GtkPresenter::Lost() {
  alive_ = false;
  if (!lost_reported_.exchange(true))
    std::fprintf(stderr, "The desktop went away: windows stay headless.\n");
}

void GtkPresenter::Run() {
  gtk_main();
}

void GtkPresenter::Present(DWORD thread_id, const std::vector<desktop::WindowFrame>& windows) {
  if (!alive_) return;
  bool queue = false;
  {
    std::lock_guard<std::mutex> lock(lock_);
    for (auto it = published_.begin(); it != published_.end();) {
      bool listed = std::any_of(windows.begin(), windows.end(),
                                [&](const desktop::WindowFrame& f) { return f.hwnd == it->first; });
      if (it->second.thread == thread_id && !listed) {
        removed_.push_back(it->first);
        it = published_.erase(it);
        queue = true;
      } else {
        ++it;
      }
    }
    for (const desktop::WindowFrame& f : windows) {
      Published& p = published_[f.hwnd];
      bool visible = f.visible && !Empty(f.rect);
      if (p.thread != thread_id || p.owner != f.owner || !EqualRect(&p.rect, &f.rect) ||
          p.title != f.title || p.style != f.style || p.ex_style != f.ex_style ||
          p.visible != visible || p.z != f.z)
        p.changed = true;
      p.thread = thread_id;
      p.owner = f.owner;
      p.rect = f.rect;
      p.title = f.title;
      p.style = f.style;
      p.ex_style = f.ex_style;
      p.visible = visible;
      p.z = f.z;
      if (p.width != f.width || p.height != f.height) {
        p.width = f.width;
        p.height = f.height;
        p.pixels.assign(f.pixels, f.pixels + static_cast<size_t>(f.width) * f.height);
        p.dirty = RECT{0, 0, f.width, f.height};
        p.changed = true;
      } else {
        RECT changed = CopyChanged(f.pixels, p.pixels.data(), f.width, f.height);
        if (!Empty(changed)) {
          p.dirty = Union(p.dirty, changed);
          p.changed = true;
        }
      }
      queue = queue || p.changed;
    }
    if (queue && !sync_queued_) {
      sync_queued_ = true;
      g_idle_add(SyncThunk, this);
    }
  }
}

gboolean GtkPresenter::SyncThunk(gpointer self) {
  static_cast<GtkPresenter*>(self)->Sync();
  return G_SOURCE_REMOVE;
}

void GtkPresenter::Sync() {
  std::vector<Change> changes;
  {
    std::lock_guard<std::mutex> lock(lock_);
    sync_queued_ = false;
    if (!alive_) return;
    for (HWND h : removed_) {
      Change c;
      c.hwnd = h;
      c.gone = true;
      changes.push_back(c);
    }
    removed_.clear();
    for (auto& [hwnd, p] : published_) {
      if (!p.changed) continue;
      Change c;
      c.hwnd = hwnd;
      c.meta.owner = p.owner;
      c.meta.rect = p.rect;
      c.meta.title = p.title;
      c.meta.style = p.style;
      c.meta.ex_style = p.ex_style;
      c.meta.visible = p.visible;
      c.meta.z = p.z;
      c.meta.width = p.width;
      c.meta.height = p.height;
      c.dirty = p.dirty;
      // Only the changed rectangle goes over, into the desktop window's own image.
      Shown& s = shown_[hwnd];
      s.hwnd = hwnd;
      if (!s.image || cairo_image_surface_get_width(s.image) != p.width ||
          cairo_image_surface_get_height(s.image) != p.height) {
        if (s.image) cairo_surface_destroy(s.image);
        s.image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, p.width, p.height);
        c.dirty = RECT{0, 0, p.width, p.height};
      }
      cairo_surface_flush(s.image);
      unsigned char* data = cairo_image_surface_get_data(s.image);
      int stride = cairo_image_surface_get_stride(s.image);
      for (LONG y = c.dirty.top; y < c.dirty.bottom; ++y)
        std::memcpy(data + static_cast<size_t>(y) * stride + c.dirty.left * 4,
                    p.pixels.data() + static_cast<size_t>(y) * p.width + c.dirty.left,
                    sizeof(std::uint32_t) * (c.dirty.right - c.dirty.left));
      cairo_surface_mark_dirty(s.image);
      p.dirty = RECT{};
      p.changed = false;
      changes.push_back(std::move(c));
    }
  }
  for (const Change& c : changes) Apply(c);
  Restack();
}

void GtkPresenter::Connect(Shown& s) {
  s.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  g_object_set_data(G_OBJECT(s.window), "qvx-hwnd", s.hwnd);
  // The platform draws the frame and caption; the desktop adds none and places the window
  // where the platform says.
  gtk_window_set_decorated(GTK_WINDOW(s.window), FALSE);
  gtk_window_set_position(GTK_WINDOW(s.window), GTK_WIN_POS_NONE);
  s.area = gtk_drawing_area_new();
  g_object_set_data(G_OBJECT(s.area), "qvx-hwnd", s.hwnd);
  gtk_widget_add_events(s.area, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                    GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK);
  gtk_widget_add_events(s.window, GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK);
  gtk_container_add(GTK_CONTAINER(s.window), s.area);
  g_signal_connect(s.area, "draw", G_CALLBACK(OnDraw), nullptr);
  g_signal_connect(s.area, "button-press-event", G_CALLBACK(OnButton), nullptr);
  g_signal_connect(s.area, "button-release-event", G_CALLBACK(OnButton), nullptr);
  g_signal_connect(s.area, "motion-notify-event", G_CALLBACK(OnMotion), nullptr);
  g_signal_connect(s.area, "scroll-event", G_CALLBACK(OnScroll), nullptr);
  g_signal_connect(s.window, "key-press-event", G_CALLBACK(OnKey), nullptr);
  g_signal_connect(s.window, "key-release-event", G_CALLBACK(OnKey), nullptr);
  g_signal_connect(s.window, "delete-event", G_CALLBACK(OnDelete), nullptr);
}

void GtkPresenter::Apply(const Change& c) {
  auto it = shown_.find(c.hwnd);
  if (c.gone) {
    if (it == shown_.end()) return;
    if (it->second.window) gtk_widget_destroy(it->second.window);
    if (it->second.image) cairo_surface_destroy(it->second.image);
    shown_.erase(it);
    return;
  }
  if (it == shown_.end()) return;
  Shown& s = it->second;
  const Published& m = c.meta;
  if (!s.window && !m.visible) return;  // never shown: nothing to make yet
  bool fresh = !s.window;
  if (fresh) Connect(s);
  // A new image (a resize) is what the area draws from now on.
  g_object_set_data(G_OBJECT(s.area), "qvx-image", s.image);
  if (fresh || s.title != m.title) {
    s.title = m.title;
    gtk_window_set_title(GTK_WINDOW(s.window), Utf8(m.title).c_str());
  }
  gtk_window_set_keep_above(GTK_WINDOW(s.window), (m.ex_style & WS_EX_TOPMOST) != 0);
  gtk_window_set_skip_taskbar_hint(GTK_WINDOW(s.window),
                                   m.owner != nullptr || (m.ex_style & WS_EX_TOOLWINDOW));
  int w = m.rect.right - m.rect.left, h = m.rect.bottom - m.rect.top;
  if (fresh || !EqualRect(&s.rect, &m.rect)) {
    s.rect = m.rect;
    gtk_widget_set_size_request(s.area, std::max(1, w), std::max(1, h));
    gtk_window_resize(GTK_WINDOW(s.window), std::max(1, w), std::max(1, h));
    gtk_window_move(GTK_WINDOW(s.window), m.rect.left, m.rect.top);
  }
  s.z = m.z;
  if (m.visible && !s.mapped) {
    gtk_widget_show_all(s.window);
    s.mapped = true;
  } else if (!m.visible && s.mapped) {
    gtk_widget_hide(s.window);
    s.mapped = false;
  }
  if (s.mapped && !Empty(c.dirty))
    gtk_widget_queue_draw_area(s.area, c.dirty.left, c.dirty.top, c.dirty.right - c.dirty.left,
                               c.dirty.bottom - c.dirty.top);
}

void GtkPresenter::Restack() {
  std::vector<const Shown*> mapped;
  for (const auto& [hwnd, s] : shown_)
    if (s.mapped) mapped.push_back(&s);
  // Bottom first: the last raised ends on top.
  std::sort(mapped.begin(), mapped.end(),
            [](const Shown* a, const Shown* b) { return a->z > b->z; });
  std::vector<HWND> order;
  for (const Shown* s : mapped) order.push_back(s->hwnd);
  if (order == stacking_) return;
  stacking_ = order;
  for (const Shown* s : mapped)
    if (GdkWindow* g = gtk_widget_get_window(s->window)) gdk_window_raise(g);
}

}  // namespace platform::display

extern "C" __attribute__((visibility("default"))) platform::desktop::Presenter*
QvxStartDesktopPresenter(int, int) {
  // The presenter lives as long as the process: its thread may still run at exit.
  auto* presenter = new platform::display::GtkPresenter;
  if (!presenter->Open()) return nullptr;  // kept: its thread has ended, nothing refers to it
  return presenter;
}
