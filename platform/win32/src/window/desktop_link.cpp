// The window system's side of the desktop: whether this process shows its windows on a
// desktop (machine.ini [Screen] Desktop=yes or QVX_DESKTOP=1, with a display to open, and no
// other toolkit in the process), loading the display module once, and handing each thread's
// top-level windows to it at the end of the thread's paint cycles.
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/internal/desktop_presenter.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "window_internal.h"

#ifndef QVX_DISPLAY_MODULE
#define QVX_DISPLAY_MODULE ""
#endif

namespace platform::window {
namespace {

enum class State { kUndecided, kHeadless, kPresenting };

std::atomic<State> g_state{State::kUndecided};
std::atomic<desktop::Presenter*> g_presenter{nullptr};
std::mutex g_start_lock;  // a leaf: held only while deciding and loading the module

bool Asked() {
  if (const char* env = std::getenv("QVX_DESKTOP")) return std::string(env) == "1";
  const auto& extra = Machine().extra;
  auto section = extra.find("screen");
  if (section == extra.end()) return false;
  auto key = section->second.find("desktop");
  if (key == section->second.end()) return false;
  std::string value = LowerAscii(key->second);
  return value == "yes" || value == "1" || value == "true";
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

// A program that runs a toolkit of its own (the uninstaller, through wxWidgets) owns the
// desktop connection; a second toolkit in the process would fight it.
bool OtherToolkitLoaded() {
  if (void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
    dlclose(gtk);
    return true;
  }
  return false;
}

std::string ModulePath() {
  if (const char* env = std::getenv("QVX_DISPLAY_MODULE"); env && *env) return env;
  return QVX_DISPLAY_MODULE;
}

desktop::Presenter* Start() {
  if (!Asked()) return nullptr;
  if (OtherToolkitLoaded()) return nullptr;
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "The desktop was asked for, but no display is set: windows stay headless.\n");
    return nullptr;
  }
  // The loader's lock is glibc's; no window state is held here.
  void* module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
  auto start = module
                   ? reinterpret_cast<desktop::StartFunction>(dlsym(module, desktop::kStartSymbol))
                   : nullptr;
  if (!start) {
    std::fprintf(stderr,
                 "The desktop display module could not be loaded (%s): windows stay "
                 "headless.\n",
                 dlerror());
    return nullptr;
  }
  const MachineInfo& m = Machine();
  desktop::Presenter* presenter = start(m.screen_width, m.screen_height);
  if (!presenter) std::fprintf(stderr, "The desktop could not be opened: windows stay headless.\n");
  return presenter;
}

desktop::Presenter* Decide() {
  State state = g_state.load();
  if (state == State::kPresenting) return g_presenter.load();
  if (state == State::kHeadless) return nullptr;
  std::lock_guard<std::mutex> lock(g_start_lock);
  if (g_state.load() == State::kUndecided) {
    desktop::Presenter* p = Start();
    g_presenter = p;
    g_state = p ? State::kPresenting : State::kHeadless;
  }
  return g_presenter.load();
}

[[maybe_unused]] const bool g_reset_hook = [] {
  // A new machine may ask otherwise; a presenter once started stays for the process.
  OnMachineReset([] {
    State expected = State::kHeadless;
    g_state.compare_exchange_strong(expected, State::kUndecided);
  });
  return true;
}();

}  // namespace

bool DesktopPresenting() {
  if (g_state.load() != State::kPresenting) return false;
  desktop::Presenter* p = g_presenter.load();
  return p && p->Alive();
}

void PresentToDesktop(const QueuePtr& queue) {
  if (g_state.load() == State::kHeadless) return;
  std::vector<WindowPtr> mine;
  std::vector<int> order;
  {
    Guard lock(Lock());
    const std::vector<HWND>& top = TopLevel();
    for (size_t i = 0; i < top.size(); ++i)
      if (WindowPtr w = Find(top[i]); w && w->queue == queue && !w->destroyed) {
        mine.push_back(w);
        order.push_back(static_cast<int>(i));
      }
  }
  // Nothing is decided before a window exists: a process without windows never asks.
  if (mine.empty() && g_state.load() == State::kUndecided) return;
  desktop::Presenter* presenter = Decide();
  if (!presenter || !presenter->Alive()) return;
  std::vector<desktop::WindowFrame> frames;
  frames.reserve(mine.size());
  for (size_t i = 0; i < mine.size(); ++i) {
    const WindowPtr& w = mine[i];
    desktop::WindowFrame f;
    {
      Guard lock(Lock());
      f.hwnd = w->hwnd;
      f.owner = w->owner;
      f.rect = w->rect;
      f.title = w->text;
      f.style = w->style;
      f.ex_style = w->ex_style;
      f.visible = (w->style & WS_VISIBLE) && !(w->style & WS_MINIMIZE);
    }
    f.z = order[i];
    f.pixels = TopPixels(w, &f.width, &f.height);
    frames.push_back(std::move(f));
  }
  presenter->Present(queue->thread_id, frames);
}

}  // namespace platform::window

namespace platform::ui {

bool OnDesktop() {
  return window::DesktopPresenting();
}

}  // namespace platform::ui
