// Process and thread handles on the processes this one started (and, through OpenProcess, on
// others): waitable until the process ends, then holding its exit code.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/testing/faults.h"
#include "process_internal.h"
#include "synchapi.h"

namespace platform::process {
namespace {

// What every handle on one process shares.
class ProcessState {
 public:
  ProcessState(pid_t pid, bool child) : pid_(pid), child_(child) {}
  ~ProcessState();

  pid_t pid() const { return pid_; }
  bool self() const { return pid_ == getpid(); }

  // Looks without blocking; true once the process has ended.
  bool Ended() {
    std::lock_guard lock(mutex_);
    return PollLocked(false);
  }
  DWORD ExitCode() {
    std::lock_guard lock(mutex_);
    PollLocked(false);
    return ended_ ? exit_code_ : STILL_ACTIVE;
  }
  // Kills the process; false when it had already ended.
  bool Terminate(UINT code) {
    std::lock_guard lock(mutex_);
    if (PollLocked(false)) return false;
    if (kill(pid_, SIGKILL) != 0 && errno != ESRCH) return false;
    forced_code_ = code;
    forced_ = true;
    PollLocked(true);
    return true;
  }

 private:
  bool PollLocked(bool block);

  std::mutex mutex_;
  const pid_t pid_;
  const bool child_;  // ours to reap with waitpid
  bool ended_ = false;
  DWORD exit_code_ = STILL_ACTIVE;
  bool forced_ = false;
  UINT forced_code_ = 0;
};

// Windows' codes for a process that a signal ended (an exception, an abort).
DWORD CodeOfSignal(int signal) {
  switch (signal) {
    case SIGSEGV:
    case SIGBUS:
      return 0xC0000005;  // STATUS_ACCESS_VIOLATION
    case SIGILL:
      return 0xC000001D;  // STATUS_ILLEGAL_INSTRUCTION
    case SIGFPE:
      return 0xC0000094;  // STATUS_INTEGER_DIVIDE_BY_ZERO
    case SIGABRT:
      return 3;  // what the C runtime's abort() exits with
    default:
      return 0xC000013A;  // STATUS_CONTROL_C_EXIT
  }
}

bool IsZombieOrGone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return kill(pid, 0) != 0 && errno == ESRCH;
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  size_t paren = text.rfind(')');
  return paren != std::string::npos && paren + 2 < text.size() &&
         (text[paren + 2] == 'Z' || text[paren + 2] == 'X');
}

bool ProcessState::PollLocked(bool block) {
  if (ended_) return true;
  if (pid_ == getpid()) return false;
  if (!child_) {
    if (block) {
      for (int i = 0; i < 500 && !IsZombieOrGone(pid_); ++i) usleep(2000);
    }
    if (!IsZombieOrGone(pid_)) return false;
    ended_ = true;
    exit_code_ = forced_ ? forced_code_ : 0;  // a stranger's exit code is not ours to read
    return true;
  }
  int status = 0;
  pid_t got;
  do {
    got = waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == 0) return false;
  ended_ = true;
  if (got < 0)
    exit_code_ = forced_ ? forced_code_ : 0;  // reaped elsewhere (SIGCHLD ignored)
  else if (WIFEXITED(status))
    exit_code_ = FullExitCode(pid_, static_cast<DWORD>(WEXITSTATUS(status)));
  else if (forced_)
    exit_code_ = forced_code_;
  else if (WIFSIGNALED(status))
    exit_code_ = CodeOfSignal(WTERMSIG(status));
  return true;
}

struct Registry {
  std::mutex mutex;
  std::map<pid_t, std::weak_ptr<ProcessState>> processes;
  std::vector<pid_t> orphans;  // children whose handles closed while they ran
};

Registry& R() {
  static Registry* r = new Registry;
  return *r;
}

ProcessState::~ProcessState() {
  if (!child_ || ended_) return;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == 0) {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    r.orphans.push_back(pid_);
  }
}

class ProcessObject : public Waitable {
 public:
  explicit ProcessObject(std::shared_ptr<ProcessState> state) : state_(std::move(state)) {}
  const char* Kind() const override { return "process"; }
  DWORD TryWait() override { return state_->Ended() ? WAIT_OBJECT_0 : WAIT_TIMEOUT; }
  const std::shared_ptr<ProcessState>& state() const { return state_; }

 private:
  std::shared_ptr<ProcessState> state_;
};

// The child's main thread: ends with the process.
class ThreadObject : public Waitable {
 public:
  explicit ThreadObject(std::shared_ptr<ProcessState> state) : state_(std::move(state)) {}
  const char* Kind() const override { return "thread"; }
  DWORD TryWait() override { return state_->Ended() ? WAIT_OBJECT_0 : WAIT_TIMEOUT; }
  const std::shared_ptr<ProcessState>& state() const { return state_; }

 private:
  std::shared_ptr<ProcessState> state_;
};

const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

std::shared_ptr<ProcessState> StateOf(HANDLE handle) {
  if (handle == kCurrentProcess) {
    static auto self = std::make_shared<ProcessState>(getpid(), false);
    return self;
  }
  auto object = LookupHandleAs<ProcessObject>(handle);
  return object ? object->state() : nullptr;
}

}  // namespace

void InsertChild(int pid, PROCESS_INFORMATION* info) {
  auto state = std::make_shared<ProcessState>(pid, true);
  {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    r.processes[pid] = state;
  }
  info->hProcess = InsertHandle(std::make_shared<ProcessObject>(state));
  info->hThread = InsertHandle(std::make_shared<ThreadObject>(state));
  info->dwProcessId = static_cast<DWORD>(pid);
  info->dwThreadId = static_cast<DWORD>(pid);  // a process's main thread has its id on Linux
}

void ReapOrphans() {
  Registry& r = R();
  std::lock_guard lock(r.mutex);
  std::vector<pid_t> running;
  for (pid_t pid : r.orphans) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) running.push_back(pid);
  }
  r.orphans = std::move(running);
  for (auto it = r.processes.begin(); it != r.processes.end();)
    it = it->second.expired() ? r.processes.erase(it) : std::next(it);
}

}  // namespace platform::process

using namespace platform::process;

extern "C" HANDLE WINAPI GetCurrentProcess() {
  return kCurrentProcess;
}

extern "C" BOOL WINAPI GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode) {
  if (platform::TakeFault("GetExitCodeProcess")) return FALSE;
  auto state = StateOf(hProcess);
  if (!state) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!lpExitCode) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *lpExitCode = state->ExitCode();
  return TRUE;
}

extern "C" BOOL WINAPI TerminateProcess(HANDLE hProcess, UINT uExitCode) {
  if (platform::TakeFault("TerminateProcess")) return FALSE;
  auto state = StateOf(hProcess);
  if (!state) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (state->self()) std::_Exit(static_cast<int>(uExitCode & 0xFF));
  if (!state->Terminate(uExitCode)) {
    SetLastError(ERROR_ACCESS_DENIED);  // it had already ended
    return FALSE;
  }
  return TRUE;
}

extern "C" HANDLE WINAPI OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle,
                                     DWORD dwProcessId) {
  if (platform::TakeFault("OpenProcess")) return nullptr;
  pid_t pid = static_cast<pid_t>(dwProcessId);
  if (pid <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::shared_ptr<ProcessState> state;
  {
    Registry& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.processes.find(pid);
    if (it != r.processes.end()) state = it->second.lock();
  }
  if (!state) {
    if (kill(pid, 0) != 0) {
      SetLastError(errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    if (pid != getpid() && IsZombieOrGone(pid)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    state = std::make_shared<ProcessState>(pid, false);
  }
  return platform::InsertHandle(std::make_shared<ProcessObject>(state));
}

extern "C" DWORD WINAPI GetProcessId(HANDLE Process) {
  if (platform::TakeFault("GetProcessId")) return 0;
  auto state = StateOf(Process);
  if (!state) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return static_cast<DWORD>(state->pid());
}
