// The uninstaller's start on the large package: from starting `Uninstall.exe` (windowed, the
// demo's GUI script and description) to its main window shown on the X screen; beside the
// toolkit's own start, a program of the same libraries showing one frame with a tree of 500
// items. The uninstaller fills its component tree while it makes the main window, before it
// shows it, so the window's mapping on the screen is the moment the person sees the tree
// filled; the screen tells it (the mapping of a top-level window and its title), and the
// program is ended there.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "package_machine.h"

namespace fs = std::filesystem;

namespace {

constexpr const char kMainTitle[] = "Uninstall Quorvex QX-400 Series Software";
constexpr const char kTreeTitle[] = "toolkit tree";
constexpr auto kLongest = std::chrono::seconds(120);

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

std::string Tail(const fs::path& path) {
  std::ifstream in(path);
  std::string text, line;
  while (std::getline(in, line)) text += "  " + line + "\n";
  return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

// Starts the program and waits until a top-level window of that title is shown: the seconds
// it took. The program is ended then. Fails the benchmark if it ends first, shows another
// window of its own first, or takes too long.
double TimeToWindow(Display* display, const std::vector<std::string>& argv, const fs::path& machine,
                    const fs::path& folder, const char* title) {
  while (XPending(display)) {
    XEvent stale;
    XNextEvent(display, &stale);
  }
  const fs::path output = machine / "bench-start-output.txt";
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = bench::Start(argv, machine, folder, output);
  double seconds = -1;
  std::string other;
  while (seconds < 0 && other.empty()) {
    if (std::chrono::steady_clock::now() - start > kLongest) {
      ::kill(-pid, SIGKILL);
      bench::Wait(pid);
      bench::Fail(argv[0] + " showed no window \"" + title + "\" in time", 0);
    }
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid)
      bench::Fail(argv[0] + " ended before its window was shown; its output:\n" + Tail(output),
                  WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    pollfd wait{ConnectionNumber(display), POLLIN, 0};
    if (!XPending(display)) ::poll(&wait, 1, 20);
    while (XPending(display) && seconds < 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display)) continue;
      const std::string shown = Title(display, event.xmap.window);
      if (shown == title)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      else if (!shown.empty())
        other = shown;
    }
  }
  ::kill(-pid, SIGKILL);
  bench::Wait(pid);
  if (seconds < 0)
    bench::Fail(argv[0] + " showed \"" + other + "\" instead of \"" + title + "\"; its output:\n" +
                    Tail(output),
                0);
  return seconds;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  const bench::BuiltPrograms built{QVX_DEMO_DIR, QVX_UNINSTALLER, QVX_UNINSTALL_ENGINE,
                                   QVX_REG_TOOL};
  if (const std::string why = bench::WhyNotRunnable(built); !why.empty()) bench::Fail(why, 0);
  if (!fs::exists(QVX_TOOLKIT_TREE))
    bench::Fail(std::string("the toolkit's tree program is missing (") + QVX_TOOLKIT_TREE + ")", 0);
  Display* display = XOpenDisplay(nullptr);
  if (!display) bench::Fail("the uninstaller's window needs a display (run under xvfb-run -a)", 0);
  XSetErrorHandler(IgnoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  bench::Machine work;
  const bench::PackageSize full =
      options.small ? bench::PackageSize{8, 80, 4, 40, 8, 4} : bench::PackageSize{};
  std::vector<double> uninstaller_medians, floor_medians;
  for (const bench::PackageSize& size : {bench::QuarterOf(full), full}) {
    const fs::path template_root = work.root() / "template";
    bench::GenerateMachine(built, size, false, template_root);
    const fs::path run_root = work.root() / "run";
    const fs::path folder = bench::OnMachine(run_root, bench::PackageFolder() + "\\Uninstall");
    std::vector<double> uninstaller, floor;
    const std::string items = std::to_string(size.components);
    // The first start of each reads the libraries from the disk: outside the times.
    for (int run = -1; run < options.runs; ++run) {
      fs::remove_all(run_root);
      // The start reads none of the package's data files.
      bench::CopyMachine(template_root, run_root, true);
      const double start = TimeToWindow(display, {"./Uninstall.exe", "/O:C:\\uninstall.log"},
                                        run_root, folder, kMainTitle);
      const double tree =
          TimeToWindow(display, {QVX_TOOLKIT_TREE, items}, run_root, run_root, kTreeTitle);
      if (run < 0) continue;
      uninstaller.push_back(start);
      floor.push_back(tree);
    }
    fs::remove_all(run_root);
    fs::remove_all(template_root);
    uninstaller_medians.push_back(Median(uninstaller));
    floor_medians.push_back(Median(floor));
    bench::Report("Uninstall.exe to its window, a package of " + items + " components",
                  uninstaller_medians.back(), ("a tree of " + items).c_str(), floor_medians.back());
  }
  std::printf("%-58s %10.2f x   floor %10.2f x\n", "growth, full size over quarter size",
              uninstaller_medians[1] / uninstaller_medians[0], floor_medians[1] / floor_medians[0]);
  XCloseDisplay(display);
  return 0;
}
