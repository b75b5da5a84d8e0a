/*
 * Starts a throwaway X server on a display number the server picks itself, then runs helper
 * programs against it and counts its clients. The constructor must come first: it puts the number
 * in display_ and in this process's DISPLAY, which later children inherit through environ. Tool
 * and Picture only build argument lists for Run, which goes through Spawn as the server start
 * does. Stop, also called by the destructor, ends and reaps the server.
 */
#include "xvfb_screen.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace platform::display::testing {
namespace {

pid_t Spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // Returns an error number rather than setting errno; failure becomes -1, which callers test with
  // pid > 0.
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

}  // namespace

XvfbScreen::XvfbScreen(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  server_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0",
                   std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp",
                   "-noreset"},
                  &actions);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or the read loop below would never see end of file if the
  // server died before printing its number.
  close(fds[1]);
  std::string number;
  char c;
  while (server_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return;
  display_ = std::atoi(number.c_str());
  setenv("DISPLAY", (":" + number).c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
}

XvfbScreen::~XvfbScreen() {
  Stop();
}

void XvfbScreen::Stop() {
  if (server_ > 0) {
    kill(server_, SIGTERM);
    int status = 0;
    waitpid(server_, &status, 0);
    // Makes a second call, such as the destructor's after an explicit Stop, do nothing. display_
    // keeps its value.
    server_ = -1;
  }
}

bool XvfbScreen::Run(const std::vector<std::string>& args, std::string* output) const {
  char name[] = "/tmp/qvx_display_outXXXXXX";
  int out = mkstemp(name);
  if (out < 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out, 1);
  pid_t pid = Spawn(args, &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(out);
  int status = -1;
  if (pid > 0) waitpid(pid, &status, 0);
  if (output) {
    std::ifstream in(name);
    std::stringstream s;
    s << in.rdbuf();
    *output = s.str();
  }
  unlink(name);
  return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool XvfbScreen::Tool(const std::vector<std::string>& args, std::string* output) const {
  std::vector<std::string> all{"xdotool"};
  all.insert(all.end(), args.begin(), args.end());
  return Run(all, output);
}

bool XvfbScreen::Picture(const RECT& r, const std::filesystem::path& file) const {
  // Geometry is width x height + left + top: the rectangle 10,20,110,70 gives "100x50+10+20".
  std::string crop = std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) +
                     "+" + std::to_string(r.left) + "+" + std::to_string(r.top);
  return Run({"import", "-window", "root", "-crop", crop, "+repage", "-depth", "8",
              "png24:" + file.string()});
}

int XvfbScreen::Connections() const {
  // The server's end of each client connection is a connected socket bound to its path.
  std::ifstream in("/proc/net/unix");
  std::string line, suffix = "/tmp/.X11-unix/X" + std::to_string(display_);
  int count = 0;
  // Skips the column headings.
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string num, refs, protocol, flags, type, state, inode, path;
    fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path;
    // State 03 is connected, which leaves out the listening socket. Comparing the end of the path
    // also accepts the abstract name, which has a leading "@".
    if (state == "03" && path.size() >= suffix.size() &&
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
      ++count;
  }
  return count;
}

}  // namespace platform::display::testing
