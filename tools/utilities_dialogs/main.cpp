// utilities_dialogs: opens one of the utilities DLL's dialogs on the machine that WINROOT names,
// as the status window and the assistant open them, saves its picture and closes it.
//
//   utilities_dialogs country <file.png>   the support country dialog, through its link; the
//                                          countries of its list are printed
//   utilities_dialogs version <file.png>   the about box, with its details shown
//   utilities_dialogs options <file.png>   the job-status options of the demo printer, after
//                                          one press of Next
//
// The utilities DLL, its resource DLL, the control bitmap module and the settings DLL are
// looked for in the printer-driver folder, where the printer's software installs them. Exit
// codes: 0 the picture was saved, 1 the dialog or a module was missing, 2 a wrong command line.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "afxext.h"
#include "afxwin.h"
#include "platform/testing/ui_testing.h"
#include "utilities/jsw_options_dlg.h"
#include "utilities/oem_tele_ini.h"
#include "utilities/version_dlg.h"
#include "windows.h"
#include "winspool.h"

namespace {

constexpr char kPrinter[] = "Quorvex QX-400 Series";
constexpr char kSerial[] = "DEMO0001";

// The folder of the printer's driver files: the environment's driver folder, version 3.
std::string DriverFolder() {
  char folder[MAX_PATH] = {};
  DWORD needed = 0;
  if (!::GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder),
                                    sizeof folder, &needed))
    return "";
  return std::string(folder) + "\\3";
}

// Runs `open`, which shows a modal dialog; once it is idle, `during` runs with its window
// and the picture is saved. The dialog is then cancelled. False when no dialog came up or the
// picture could not be written.
bool Capture(const char* caption, const std::filesystem::path& picture,
             const std::function<void(HWND)>& during, const std::function<void()>& open) {
  bool saved = false, seen = false;
  platform::ui::WhenIdle([&] {
    HWND dialog = ::FindWindowA(nullptr, caption);
    seen = dialog != nullptr;
    if (!dialog) return;
    if (during) during(dialog);
    platform::ui::RunUntilIdle();
    saved = platform::ui::SaveWindowPicture(dialog, picture);
    ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  // A dialog that never goes idle, or none at all, must not hang the demo.
  platform::ui::SetStallLimit(std::chrono::milliseconds(5000));
  open();
  if (!seen) std::fprintf(stderr, "utilities_dialogs: no \"%s\" dialog came up\n", caption);
  return seen && saved;
}

void Press(HWND dialog, UINT id) {
  ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(dialog, static_cast<int>(id))));
}

bool Country(const std::filesystem::path& picture) {
  // The countries of the phone-number file, as the list offers them.
  const auto list = [](HWND dialog) {
    HWND combo = ::GetDlgItem(dialog, 10073);
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[256] = {};
      if (::SendMessageA(combo, CB_GETLBTEXTLEN, i, 0) < static_cast<LRESULT>(sizeof text))
        ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      std::printf("  %s\n", text);
    }
  };
  return Capture("Select Country", picture, list, [] {
    OEMTeleIni tele;
    tele.OnSelectCountryLink();
  });
}

bool Version(const std::filesystem::path& picture) {
  VersionDlg dialog;
  char serial[sizeof kSerial];
  std::memcpy(serial, kSerial, sizeof kSerial);
  dialog.Init(serial);
  return Capture(
      "About", picture, [](HWND hwnd) { Press(hwnd, VersionDlg::kDetailsId); },
      [&] { dialog.DoModal(); });
}

bool Options(const std::filesystem::path& picture, const std::string& driver_folder) {
  JSWOptionsDlg dialog;
  char serial[sizeof kSerial];
  std::memcpy(serial, kSerial, sizeof kSerial);
  dialog.Init(serial);
  dialog.InitModal(kPrinter, (driver_folder + "\\").c_str());
  bool saved = false;
  platform::ui::WhenIdle([&] {
    Press(dialog.m_hWnd, 8027);  // Next: the second skin
    platform::ui::RunUntilIdle();
    saved = platform::ui::SaveWindowPicture(dialog.m_hWnd, picture);
    ::SendMessageA(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
  });
  platform::ui::SetStallLimit(std::chrono::milliseconds(5000));
  dialog.DoModal();
  return saved;
}

int Usage() {
  std::fprintf(stderr, "usage: utilities_dialogs country|version|options <file.png>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string which = argv[1];
  if (which != "country" && which != "version" && which != "options") return Usage();
  const std::filesystem::path picture = argv[2];

  const std::string folder = DriverFolder();
  // The utilities DLL by its path on the machine, so that its entry point runs as in a host.
  HMODULE utilities = ::LoadLibraryA((folder + "\\zarnutil.dll").c_str());
  HMODULE resources = ::LoadLibraryA((folder + "\\zarnures.dll").c_str());
  HMODULE bitmaps = ::LoadLibraryA((folder + "\\zarncbmp.dll").c_str());
  if (!utilities || !resources || !bitmaps) {
    std::fprintf(stderr, "utilities_dialogs: the utilities DLL and its modules are not in %s\n",
                 folder.c_str());
    return 1;
  }
  bool done = false;
  {
    CDynLinkLibrary chain(resources, resources);
    HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(bitmaps);
    if (which == "country")
      done = Country(picture);
    else if (which == "version")
      done = Version(picture);
    else
      done = Options(picture, folder);
    AfxSetResourceHandle(saved);
    AfxDeleteTempMaps();
  }
  ::FreeLibrary(bitmaps);
  ::FreeLibrary(resources);
  ::FreeLibrary(utilities);
  if (done) std::printf("%s\n", picture.string().c_str());
  return done ? 0 : 1;
}
