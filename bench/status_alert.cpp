// A status alert as a user waits for it: from the host's PSWDisplayAlert call (a paper jam) to
// the end of the alert's first paint, in one process over many alerts with the window gone
// between them; beside the platform's own CreateDialogParamA, ShowWindow and first paint of
// the same template without the status window.
#include <chrono>
#include <string>
#include <vector>

#include "bench.h"
#include "platform/modules.h"
#include "status_host/status_host.h"
#include "status_host/status_machine.h"
#include "windows.h"

namespace {

constexpr int kPaperJamTemplate = 1004;

// Dispatches until nothing is left to do, paints included: the window has then been drawn.
void DrainMessages(status_host::StatusHost* host) {
  MSG message;
  while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (host && host->FilterDllMsg(&message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
}

INT_PTR CALLBACK PlainDialog(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration spent) {
  return std::chrono::duration<double>(spent).count();
}

// The median over `runs` of the time `count` alerts took, each timed from its call to its
// first paint.
double AlertTimes(int runs, int count, status_host::StatusHost& host) {
  const std::vector<BYTE> jam = {0x80, 0x02};
  std::vector<double> medians;
  for (int run = 0; run < runs; ++run) {
    Clock::duration spent{};
    for (int i = 0; i < count; ++i) {
      const auto start = Clock::now();
      host.DisplayAlert(jam);
      DrainMessages(&host);
      spent += Clock::now() - start;
      if (host.QueryIsAlertDisplayed() == 0) bench::Fail("the paper jam alert is not shown", 0);
      host.Terminate();
      DrainMessages(&host);
    }
    medians.push_back(Seconds(spent));
  }
  std::sort(medians.begin(), medians.end());
  return medians[medians.size() / 2];
}

double DialogTimes(int runs, int count, HMODULE resources) {
  std::vector<double> medians;
  for (int run = 0; run < runs; ++run) {
    Clock::duration spent{};
    for (int i = 0; i < count; ++i) {
      const auto start = Clock::now();
      HWND dialog = ::CreateDialogParamA(resources, MAKEINTRESOURCEA(kPaperJamTemplate), nullptr,
                                         PlainDialog, 0);
      if (!dialog) bench::Fail("CreateDialogParamA of the paper jam template", ::GetLastError());
      ::ShowWindow(dialog, SW_SHOW);
      DrainMessages(nullptr);
      spent += Clock::now() - start;
      ::DestroyWindow(dialog);
      DrainMessages(nullptr);
    }
    medians.push_back(Seconds(spent));
  }
  std::sort(medians.begin(), medians.end());
  return medians[medians.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const bench::Options options = bench::ParseOptions(argc, argv);
  bench::Machine machine;
  status_host::BuiltModules built;
  built.status_dll = QVX_STATUS_DLL;
  built.utilities_dll = QVX_UTILITIES_DLL;
  built.outside_dir = QVX_OUTSIDE_DIR;
  std::string why;
  if (!status_host::InstallStatusWindow(built, {}, &why))
    bench::Fail("the status window: " + why, 0);
  // Where a status program of the printer driver stands, so that zarnpsw.dll is found by name.
  platform::modules::SetProgramPath(std::string(status_host::kDriverFolder) + "\\pswhost.exe");

  status_host::StatusHost host;
  if (!host.Load(&why)) bench::Fail("loading zarnpsw.dll: " + why, 0);
  host.printer().port.iPortType = 1;
  HMODULE resources =
      ::LoadLibraryExA((std::string(status_host::kDriverFolder) + "\\zarnpres.dll").c_str(),
                       nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!resources) bench::Fail("loading zarnpres.dll", ::GetLastError());

  for (const int count : {options.small ? 2 : 25, options.small ? 4 : 100}) {
    AlertTimes(1, 2, host);  // the first alert loads the DLL's modules, outside the time
    const double alert = AlertTimes(options.runs, count, host);
    DialogTimes(1, 2, resources);
    const double floor = DialogTimes(options.runs, count, resources);
    bench::Report("a paper jam alert to its first paint, " + std::to_string(count) + " alerts",
                  alert, "template", floor);
  }
  ::FreeLibrary(resources);
  return 0;
}
