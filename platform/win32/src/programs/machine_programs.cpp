// The programs Windows itself carries, as every machine gets them: the command interpreter,
// rundll32, the two help viewers and the NT family's cabinet expander, built with the platform
// into QVX_MACHINE_PROGRAMS_DIR.
// Base copies them into each machine it sets up; a program that was not built is left out.
#include <filesystem>

#include "platform/machine_root.h"

#ifndef QVX_MACHINE_PROGRAMS_DIR
#define QVX_MACHINE_PROGRAMS_DIR ""
#endif

namespace {

std::vector<platform::MachineProgram> ProgramsOf(const platform::MachineInfo& m) {
  const std::filesystem::path built = QVX_MACHINE_PROGRAMS_DIR;
  if (built.empty()) return {};
  // NT keeps its programs in the system folder; Windows 95/98/ME in the Windows folder, where
  // command.com is the command interpreter.
  const std::string programs = m.nt ? m.SystemDir() : m.WindowsDir();
  std::vector<platform::MachineProgram> list;
  if (m.nt)
    list.push_back({m.SystemDir() + "\\cmd.exe", built / "cmd"});
  else
    list.push_back({m.WindowsDir() + "\\command.com", built / "cmd"});
  list.push_back({programs + "\\rundll32.exe", built / "rundll32"});
  list.push_back({m.WindowsDir() + "\\hh.exe", built / "hh"});
  list.push_back({m.WindowsDir() + "\\winhlp32.exe", built / "winhlp32"});
  // The cabinet expander of the NT family.
  if (m.nt) list.push_back({m.SystemDir() + "\\expand.exe", built / "expand"});
  // The Windows Installer, which the registry's "InstallerLocation" names.
  list.push_back({m.SystemDir() + "\\msiexec.exe", built / "msiexec"});
  return list;
}

const bool g_registered = (platform::AddMachinePrograms(ProgramsOf), true);

}  // namespace
