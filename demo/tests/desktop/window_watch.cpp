// window_watch: writes a line for every top-level window the X screen shows ("shown <title>")
// and takes away ("gone <title>"), as it happens, until the screen goes away or the program is
// ended. A test sees so even a window that is up for a moment only, which a search of the
// screen at intervals can miss.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// A window may be destroyed before its title is read: that is no error here.
int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

std::string Title(Display* display, Window window) {
  std::string title;
  XTextProperty property{};
  if (XGetWMName(display, window, &property) && property.value) {
    title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
  }
  return title;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_watch: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("watching\n");
  std::map<Window, std::string> shown;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == root) {
      const std::string title = Title(display, event.xmap.window);
      shown[event.xmap.window] = title;
      std::printf("shown %s\n", title.c_str());
    } else if ((event.type == UnmapNotify && event.xunmap.event == root) ||
               (event.type == DestroyNotify && event.xdestroywindow.event == root)) {
      const Window window =
          event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;
      auto it = shown.find(window);
      if (it == shown.end()) continue;
      std::printf("gone %s\n", it->second.c_str());
      shown.erase(it);
    }
  }
}
