// Where the machine lies on the host: its root folder, the roots of the computers of its
// network, and the programs Windows carries that EnsureMachine copies in. Kept apart from
// platform/machine.h, whose facts most of the platform reads without any host path.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"

namespace platform {

// The machine root folder on the host: $WINROOT, or a folder under $XDG_DATA_HOME, as the
// process found it at its first call, until SetMachineRoot.
std::filesystem::path MachineRoot();
// Points the process at another machine (a test's fresh one) and runs ResetMachine. The
// process's own environment is left alone; the processes it starts get WINROOT from here.
void SetMachineRoot(const std::filesystem::path& root);

// The machine root of a computer of the machine's network: <root>/network/<NAME>. EnsureMachine
// sets each one up as a machine of its own (its machine.ini names it; its drives hold the usual
// folders).
std::filesystem::path NetworkComputerRoot(std::string_view name);

// A program that Windows itself carries (cmd.exe, rundll32.exe ...): the host executable that
// EnsureMachine copies to its Windows path when the machine lacks that file. A copy, not a link,
// so that writing over the machine's file never reaches the build.
struct MachineProgram {
  std::string windows_path;    // C:\WINDOWS\system32\cmd.exe
  std::filesystem::path host;  // the built program; skipped when it does not exist
};
// Base cannot know where the layers above built their programs: they add a list maker here
// (once per process), which EnsureMachine asks for the programs of each machine it sets up.
void AddMachinePrograms(std::function<std::vector<MachineProgram>(const MachineInfo&)> programs);

}  // namespace platform
