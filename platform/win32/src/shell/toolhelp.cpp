// The Toolhelp snapshot of the machine's processes. Children come from the launch record: a
// recorded process counts while it lives, is no zombie, and still carries this machine's
// WINROOT (so that a Linux process that took over the ID of one that ended is not listed).
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/testing/faults.h"
#include "platform/internal/handles.h"
#include "platform/records/launch_record.h"
#include "platform/machine.h"
#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/internal/running_processes.h"
#include "tlhelp32.h"

namespace platform::processes {
namespace {

// Both separators count, since declared programs use '\' and host paths '/'. C:\Tools\a.exe gives
// a.exe, and a path with no separator is returned whole.
std::string FileName(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads until the stream ends instead of asking for a size, because files under /proc report a
// size of 0. A process that is gone or unreadable gives an empty string, which the callers take as
// not running or as one thread.
std::string ReadProc(DWORD pid, const char* what) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + what, std::ios::binary);
  if (!in) return {};
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool RunsOnThisMachine(DWORD pid) {
  // Signal 0 delivers nothing and only tests whether the process exists and may be signalled. ID 0
  // has to be ruled out first, as kill would take it for the caller's whole process group.
  if (pid == 0 || kill(static_cast<pid_t>(pid), 0) != 0) return false;
  const std::string stat = ReadProc(pid, "stat");
  // The program name stands in parentheses and may itself contain ')' or spaces, so the last ')'
  // is the one that ends it. The state letter follows after one space: in "12 (x) S 1" the
  // parenthesis is at 5 and the state at 7.
  size_t paren = stat.rfind(')');
  if (paren == std::string::npos || paren + 2 >= stat.size()) return false;
  if (stat[paren + 2] == 'Z' || stat[paren + 2] == 'X') return false;
  const std::string wanted = "WINROOT=" + MachineRoot().string();
  const std::string environment = ReadProc(pid, "environ");
  // The environment is a run of entries each ended by a NUL. Whole entries are compared, so a root
  // /m/1 does not match a process whose root is /m/10.
  for (size_t at = 0; at < environment.size();) {
    size_t end = environment.find('\0', at);
    if (end == std::string::npos) end = environment.size();
    if (environment.compare(at, end - at, wanted) == 0) return true;
    at = end + 1;
  }
  return false;
}

DWORD ThreadCount(DWORD pid) {
  const std::string status = ReadProc(pid, "status");
  size_t at = status.find("Threads:");
  if (at == std::string::npos) return 1;
  // The 8 skips "Threads:", and strtoul passes over the blanks after it. A missing or zero count
  // becomes 1, so a listed process has at least one thread.
  DWORD n = static_cast<DWORD>(std::strtoul(status.c_str() + at + 8, nullptr, 10));
  return n ? n : 1;
}

// A list fixed at creation plus a cursor, so processes that start or end later do not disturb an
// enumeration. The mutex covers the cursor: two threads that share a handle and only move forward
// get different entries.
class Snapshot : public KernelObject {
 public:
  explicit Snapshot(std::vector<RunningProcess> list) : list_(std::move(list)) {}
  const char* Kind() const override { return "snapshot"; }
  // The entry at the cursor, which then moves on; false past the end.
  bool Take(size_t restart_at, RunningProcess* out) {
    std::lock_guard lock(mutex_);
    // Only zero or non-zero matters here: 0 rewinds to the first entry, and other values carry on
    // from the cursor.
    if (restart_at == 0) next_ = 0;
    if (next_ >= list_.size()) return false;
    *out = list_[next_++];
    return true;
  }

 private:
  std::mutex mutex_;
  std::vector<RunningProcess> list_;
  size_t next_ = 0;
};

}  // namespace

DWORD DeclaredProcessId(size_t index) {
  // Declared processes have no Linux process behind them, so they get IDs far above the range
  // Linux assigns, in steps of 4: index 3 gives 0x7F00000C. The ID depends on the position alone
  // and stays the same from one snapshot to the next.
  return 0x7F000000u + 4u * static_cast<DWORD>(index);
}

std::vector<RunningProcess> Running() {
  const MachineInfo& m = Machine();
  std::vector<RunningProcess> list;
  list.push_back(RunningProcess{0, 0, m.processors, 0, "[System Process]", "[System Process]"});
  list.push_back(RunningProcess{4, 0, 64, 8, "System", "System"});
  for (size_t i = 0; i < m.running_processes.size(); ++i) {
    const std::string& declared = m.running_processes[i];
    // A declared name without a folder is placed in the system directory; one with a folder keeps
    // its path.
    const bool has_folder = declared.find('\\') != std::string::npos;
    list.push_back(RunningProcess{DeclaredProcessId(i), 4, 1, 8, FileName(declared),
                                  has_folder ? declared : m.SystemDir() + "\\" + declared});
  }
  const DWORD self = static_cast<DWORD>(getpid());
  const std::string program = modules::ProgramPath();
  list.push_back(RunningProcess{self, static_cast<DWORD>(getppid()), ThreadCount(self), 8,
                                FileName(program), program});
  // The latest start of each ID is the one that may still run.
  std::map<DWORD, launches::LaunchRecord> started;
  std::vector<DWORD> order;
  for (launches::LaunchRecord& r : launches::Read()) {
    // This process was added above from its own data, so a launch record for it must not list it
    // twice.
    if (r.pid == 0 || r.pid == self) continue;
    // The order keeps the first appearance of an ID while the map keeps its last record: starts of
    // 50, 60 and 50 again list 50 then 60, with 50 described by its second start.
    if (!started.count(r.pid)) order.push_back(r.pid);
    started[r.pid] = std::move(r);
  }
  for (DWORD pid : order) {
    const launches::LaunchRecord& r = started[pid];
    if (!RunsOnThisMachine(pid)) continue;
    list.push_back(
        RunningProcess{pid, r.parent_pid, ThreadCount(pid), 8, FileName(r.program), r.program});
  }
  return list;
}

}  // namespace platform::processes

namespace {

using platform::processes::RunningProcess;

BOOL Fill(HANDLE snapshot, LPPROCESSENTRY32 entry, bool first) {
  auto object = platform::LookupHandleAs<platform::processes::Snapshot>(snapshot);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The size is checked before Take moves the cursor, so a call with a bad buffer does not lose an
  // entry.
  if (!entry || entry->dwSize < sizeof(PROCESSENTRY32)) {
    SetLastError(ERROR_BAD_LENGTH);
    return FALSE;
  }
  RunningProcess p;
  if (!object->Take(first ? 0 : 1, &p)) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  // Windows 9x gives the full path of the executable, NT its file name.
  const std::string name = platform::Machine().nt ? p.exe : p.path;
  // The caller's size survives the clearing, so the same structure can be passed straight on to
  // Process32Next.
  const DWORD size = entry->dwSize;
  std::memset(entry, 0, sizeof *entry);
  entry->dwSize = size;
  entry->th32ProcessID = p.pid;
  entry->cntThreads = p.threads;
  entry->th32ParentProcessID = p.parent_pid;
  entry->pcPriClassBase = p.priority;
  // At most MAX_PATH - 1 characters are copied; the memset above has already supplied the
  // terminating NUL for a name that is cut.
  std::strncpy(entry->szExeFile, name.c_str(), MAX_PATH - 1);
  return TRUE;
}

}  // namespace

extern "C" {

HANDLE WINAPI CreateToolhelp32Snapshot(DWORD dwFlags, DWORD th32ProcessID) {
  if (platform::TakeFault("CreateToolhelp32Snapshot")) return INVALID_HANDLE_VALUE;
  std::vector<RunningProcess> list;
  // Without TH32CS_SNAPPROCESS the snapshot is still created but empty, and Process32First then
  // fails with ERROR_NO_MORE_FILES.
  if (dwFlags & TH32CS_SNAPPROCESS) list = platform::processes::Running();
  return platform::InsertHandle(std::make_shared<platform::processes::Snapshot>(std::move(list)));
}

BOOL WINAPI Process32First(HANDLE hSnapshot, LPPROCESSENTRY32 lppe) {
  if (platform::TakeFault("Process32First")) return FALSE;
  return Fill(hSnapshot, lppe, true);
}

BOOL WINAPI Process32Next(HANDLE hSnapshot, LPPROCESSENTRY32 lppe) {
  if (platform::TakeFault("Process32Next")) return FALSE;
  return Fill(hSnapshot, lppe, false);
}

}  // extern "C"
