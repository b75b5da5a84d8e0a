#include "engine/actions/msi_package_install_action.h"

#include <windows.h>

#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/launcher.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/restart_handling.h"

namespace {

constexpr DWORD kRestartRequired = 3010;  // ERROR_SUCCESS_REBOOT_REQUIRED
constexpr std::uint16_t kShow = 8;        // SW_SHOWNA
constexpr DWORD kCreationFlags = 0x228;

bool Succeeded(DWORD exit_code) {
  return exit_code == 0 || exit_code == kRestartRequired;
}

// Waits for the program with the window messages handled, in the program's own folder.
DWORD RunAndWait(const CStdString& command_line, DWORD& exit_code) {
  return LaunchProgramAndWait(command_line.c_str(), true, exit_code, true, nullptr, kShow,
                              kCreationFlags, false);
}

}  // namespace

MsiPackageInstallAction::MsiPackageInstallAction(ActionParams& params) {
  FitActionParams(params, 2);
  mInstallerSetup = params[0];
  mPackage = params[1];
  if (mPackage.empty()) {
    mSkipInstallerSetup = true;
    mPackage = params[0];
  }
  mWeight = 1;
  params.clear();
}

bool MsiPackageInstallAction::Perform() {
  DWORD setup_exit = 0;
  if (!mSkipInstallerSetup) {
    // A setup program that cannot be started is passed over: its exit code stays 0.
    RunAndWait(mInstallerSetup + " /c:\"msiinst /delayrebootq\"", setup_exit);
    if (!Succeeded(setup_exit)) {
      GetDebugLog() << "Failed to install Windows Installer (error code " << setup_exit << ")"
                    << std::endl;
      return false;
    }
  }

  const CStdString package_name = PathObject(mPackage).GetFileName();
  const CStdString folder = Registry().ReadString(
      "HKLM", "Software\\Microsoft\\Windows\\CurrentVersion\\Installer", "InstallerLocation");
  DWORD package_exit = 0;
  // Without msiexec nothing was installed, which is no success.
  DWORD error = ERROR_FILE_NOT_FOUND;
  if (!folder.empty()) {
    const bool blank = (mPackage.Find(' ') >= 0 || mPackage.Find('\t') >= 0) && mPackage[0] != '"';
    const CStdString package = blank ? "\"" + mPackage + "\"" : mPackage;
    error = RunAndWait(folder + "\\msiexec" + " /i " + package + " /q", package_exit);
  }
  if (error != 0) {
    GetDebugLog() << "Failed to install " << package_name << " (error code " << error << ")"
                  << std::endl;
    return false;
  }
  if (!Succeeded(package_exit)) {
    GetDebugLog() << "Failed to install " << package_name << " (error code " << package_exit << ")"
                  << std::endl;
    return false;
  }

  if (package_exit == kRestartRequired || setup_exit == kRestartRequired) {
    GetDebugLog() << "! Reboot Required: Due to MSI installation. Inside "
                     "MsiPackageInstallAction::Perform."
                  << std::endl;
    rebootRequired = true;
  }
  return true;
}
