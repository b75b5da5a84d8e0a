// The main of the tests that need the GUI toolkit: it gives the process an X server of its own,
// starts the toolkit (a display, GTK) before the tests run and ends it after them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/init.h>

#include <cstdlib>
#include <string>

#ifdef QVX_LSAN_SUPPRESSIONS
// The toolkit libraries' own leaks are suppressed also where the test's environment does not
// name the suppressions (the listing of the tests).
extern "C" const char* __lsan_default_options() {
  return "suppressions=" QVX_LSAN_SUPPRESSIONS;
}
#endif

namespace {

// Tests run as many processes at once; on one shared screen their windows would take the
// focus and the pointer from each other. Each process therefore starts its own Xvfb (gone with
// the process, even when it crashes), unless QVX_SHARED_DISPLAY=1 asks for the display it was
// given, to watch the windows. Without Xvfb the given display is used.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    if (const char* shared = std::getenv("QVX_SHARED_DISPLAY");
        shared && std::string(shared) == "1")
      return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    const pid_t parent = ::getpid();
    server_ = ::fork();
    if (server_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) ::_exit(1);
      ::close(fds[0]);
      // The write end must survive the exec: Xvfb writes its display number there.
      const int out = ::dup(fds[1]);
      const std::string fd = std::to_string(out);
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) ::dup2(null, STDERR_FILENO);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    if (server_ < 0) {
      ::close(fds[0]);
      return;
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&wait, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) {
      Stop();
      return;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
  }
  ~PrivateDisplay() { Stop(); }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

 private:
  void Stop() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    int status = 0;
    ::waitpid(server_, &status, 0);
    server_ = -1;
  }

  pid_t server_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  PrivateDisplay display;
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) return 255;
  wxTheApp->CallOnInit();
  const int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
