// Token handles: OpenProcessToken and OpenThreadToken, ImpersonateSelf and RevertToSelf. The
// process token is made from the machine's facts when first opened; every handle on it shares
// one set of privileges, as on Windows.
#include "token.h"

#include <atomic>
#include <cstring>

#include "platform/testing/faults.h"

namespace platform::tokens {
namespace {

const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));
const HANDLE kCurrentThread = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));

struct ProcessState {
  std::mutex mutex;
  std::shared_ptr<TokenState> token;
  // Moves on at each machine reset, so that a thread's impersonation of the old machine ends.
  std::atomic<unsigned> generation{0};
};

ProcessState& P() {
  static ProcessState state;
  static std::once_flag hook;
  std::call_once(hook, [] {
    OnMachineReset([] {
      std::lock_guard lock(P().mutex);
      P().token.reset();
      ++P().generation;
    });
  });
  return state;
}

struct ThreadState {
  std::shared_ptr<Token> token;
  unsigned generation = 0;
};
thread_local ThreadState t_thread;

bool IsKind(HANDLE handle, const char* kind) {
  std::shared_ptr<KernelObject> object = LookupHandle(handle);
  return object && std::strcmp(object->Kind(), kind) == 0;
}

// Tokens do not exist on Windows 95, 98 and ME.
bool RefuseOn9x() {
  if (Machine().nt) return false;
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return true;
}

}  // namespace

std::shared_ptr<TokenState> ProcessToken() {
  const MachineInfo& m = Machine();  // outside our lock: a machine reset takes its own first
  ProcessState& p = P();
  std::lock_guard lock(p.mutex);
  if (!p.token) {
    p.token = std::make_shared<TokenState>();
    p.token->privileges = DefaultPrivileges(m);
  }
  return p.token;
}

std::shared_ptr<TokenState> CallerToken() {
  std::shared_ptr<Token> thread = ThreadToken();
  return thread ? thread->state() : ProcessToken();
}

std::shared_ptr<Token> ThreadToken() {
  if (t_thread.token && t_thread.generation != P().generation) t_thread.token.reset();
  return t_thread.token;
}

void SetThreadToken(std::shared_ptr<Token> token) {
  t_thread.token = std::move(token);
  t_thread.generation = P().generation;
}

ACCESS_MASK MapAccess(ACCESS_MASK desired) {
  ACCESS_MASK access =
      desired & ~static_cast<ACCESS_MASK>(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE |
                                          GENERIC_ALL | MAXIMUM_ALLOWED);
  if (desired & (MAXIMUM_ALLOWED | GENERIC_ALL)) access |= TOKEN_ALL_ACCESS;
  if (desired & GENERIC_READ) access |= TOKEN_READ;
  if (desired & GENERIC_WRITE) access |= TOKEN_WRITE;
  if (desired & GENERIC_EXECUTE) access |= TOKEN_EXECUTE;
  return access;
}

std::shared_ptr<Token> TokenFromHandle(HANDLE handle, ACCESS_MASK needed) {
  auto token = LookupHandleAs<Token>(handle);
  if (!token) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if ((token->access() & needed) != needed) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  return token;
}

}  // namespace platform::tokens

using namespace platform::tokens;

extern "C" BOOL WINAPI OpenProcessToken(HANDLE ProcessHandle, DWORD DesiredAccess,
                                        PHANDLE TokenHandle) {
  if (platform::TakeFault("OpenProcessToken")) return FALSE;
  if (!TokenHandle) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *TokenHandle = nullptr;
  if (RefuseOn9x()) return FALSE;
  // Every process of the machine runs as its one user, so any process's token is this one.
  if (ProcessHandle != kCurrentProcess && !IsKind(ProcessHandle, "process")) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *TokenHandle = platform::InsertHandle(std::make_shared<Token>(
      ProcessToken(), MapAccess(DesiredAccess), TokenPrimary, SecurityAnonymous));
  return TRUE;
}

extern "C" BOOL WINAPI OpenThreadToken(HANDLE ThreadHandle, DWORD DesiredAccess, BOOL OpenAsSelf,
                                       PHANDLE TokenHandle) {
  if (platform::TakeFault("OpenThreadToken")) return FALSE;
  if (!TokenHandle) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *TokenHandle = nullptr;
  if (RefuseOn9x()) return FALSE;
  std::shared_ptr<Token> impersonation;
  if (ThreadHandle == kCurrentThread) {
    impersonation = ThreadToken();
  } else if (!IsKind(ThreadHandle, "thread")) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Only the calling thread can impersonate here; other threads run with the process token.
  if (!impersonation) {
    SetLastError(ERROR_NO_TOKEN);
    return FALSE;
  }
  *TokenHandle = platform::InsertHandle(
      std::make_shared<Token>(impersonation->state(), MapAccess(DesiredAccess), TokenImpersonation,
                              impersonation->level()));
  return TRUE;
}

extern "C" BOOL WINAPI ImpersonateSelf(SECURITY_IMPERSONATION_LEVEL ImpersonationLevel) {
  if (platform::TakeFault("ImpersonateSelf")) return FALSE;
  if (RefuseOn9x()) return FALSE;
  if (ImpersonationLevel < SecurityAnonymous || ImpersonationLevel > SecurityDelegation) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // A copy of the process token: adjusting one leaves the other as it was.
  auto state = std::make_shared<TokenState>();
  {
    auto process = ProcessToken();
    std::lock_guard lock(process->mutex);
    state->privileges = process->privileges;
    state->limited = process->limited;
    state->user = process->user;
  }
  SetThreadToken(
      std::make_shared<Token>(state, TOKEN_ALL_ACCESS, TokenImpersonation, ImpersonationLevel));
  return TRUE;
}

extern "C" BOOL WINAPI RevertToSelf() {
  if (platform::TakeFault("RevertToSelf")) return FALSE;
  SetThreadToken(nullptr);
  return TRUE;
}
