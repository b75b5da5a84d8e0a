// GetSystemInfo, IsWow64Process and the memory figures, from the machine's [Windows] and
// [Computer] facts. A 32-bit machine answers as 32-bit Windows does.
#include <algorithm>
#include <cstring>

#include "platform/testing/faults.h"
#include "platform/internal/handles.h"
#include "platform/machine.h"
#include "sysinfoapi.h"

namespace {

const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

// The user part of the address space of a program on this machine.
ULONGLONG UserAddressSpace(const platform::MachineInfo& m) {
  return m.is64 ? 0x000007FFFFFE0000ull : 0x000000007FFE0000ull;
}

struct Memory {
  ULONGLONG total, available, commit_limit, commit_available, virtual_total, virtual_available;
  DWORD load;
};

Memory MemoryOf(const platform::MachineInfo& m) {
  Memory r{};
  r.total = std::max<ULONGLONG>(m.memory_bytes, 1);
  r.available = std::min(m.available_memory_bytes, r.total);
  // A paging file of one and a half times the memory, as Windows sizes it by default.
  r.commit_limit = r.total + r.total / 2 * 3;
  r.commit_available = r.commit_limit - (r.total - r.available);
  r.virtual_total = UserAddressSpace(m);
  r.virtual_available = r.virtual_total - (64ull << 20);
  r.load = static_cast<DWORD>(100 - r.available * 100 / r.total);
  return r;
}

}  // namespace

extern "C" void WINAPI GetSystemInfo(LPSYSTEM_INFO lpSystemInfo) {
  if (!lpSystemInfo) return;
  const platform::MachineInfo& m = platform::Machine();
  SYSTEM_INFO info{};
  info.wProcessorArchitecture =
      m.is64 ? PROCESSOR_ARCHITECTURE_AMD64 : PROCESSOR_ARCHITECTURE_INTEL;
  info.dwPageSize = 4096;
  info.lpMinimumApplicationAddress = reinterpret_cast<LPVOID>(static_cast<ULONG_PTR>(0x10000));
  info.lpMaximumApplicationAddress =
      reinterpret_cast<LPVOID>(static_cast<ULONG_PTR>(UserAddressSpace(m) + 0xFFFF));
  const DWORD processors = std::clamp<DWORD>(m.processors, 1, 64);
  info.dwActiveProcessorMask = processors >= 64 ? ~0ull : (1ull << processors) - 1;
  info.dwNumberOfProcessors = processors;
  info.dwProcessorType = m.is64 ? PROCESSOR_AMD_X8664 : PROCESSOR_INTEL_PENTIUM;
  info.dwAllocationGranularity = 65536;
  info.wProcessorLevel = 6;
  info.wProcessorRevision = 0x0F06;
  *lpSystemInfo = info;
}

extern "C" void WINAPI GetNativeSystemInfo(LPSYSTEM_INFO lpSystemInfo) {
  // The programs are native on their machine, so both views agree.
  GetSystemInfo(lpSystemInfo);
}

extern "C" BOOL WINAPI IsWow64Process(HANDLE hProcess, PBOOL Wow64Process) {
  if (platform::TakeFault("IsWow64Process")) return FALSE;
  if (hProcess != kCurrentProcess) {
    std::shared_ptr<platform::KernelObject> object = platform::LookupHandle(hProcess);
    if (!object || std::strcmp(object->Kind(), "process") != 0) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
  }
  if (!Wow64Process) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  *Wow64Process = FALSE;
  return TRUE;
}

extern "C" void WINAPI GlobalMemoryStatus(LPMEMORYSTATUS lpBuffer) {
  if (!lpBuffer) return;
  const platform::MachineInfo& m = platform::Machine();
  const Memory r = MemoryOf(m);
  // 32-bit Windows cannot count past 4 GB here and reports the most it can.
  auto fit = [&](ULONGLONG v) -> SIZE_T {
    return m.is64 ? v : std::min<ULONGLONG>(v, 0xFFFFFFFFull);
  };
  lpBuffer->dwLength = sizeof(MEMORYSTATUS);
  lpBuffer->dwMemoryLoad = r.load;
  lpBuffer->dwTotalPhys = fit(r.total);
  lpBuffer->dwAvailPhys = fit(r.available);
  lpBuffer->dwTotalPageFile = fit(r.commit_limit);
  lpBuffer->dwAvailPageFile = fit(r.commit_available);
  lpBuffer->dwTotalVirtual = fit(r.virtual_total);
  lpBuffer->dwAvailVirtual = fit(r.virtual_available);
}

extern "C" BOOL WINAPI GlobalMemoryStatusEx(LPMEMORYSTATUSEX lpBuffer) {
  if (platform::TakeFault("GlobalMemoryStatusEx")) return FALSE;
  if (!lpBuffer) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  if (lpBuffer->dwLength != sizeof(MEMORYSTATUSEX)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const Memory r = MemoryOf(platform::Machine());
  lpBuffer->dwMemoryLoad = r.load;
  lpBuffer->ullTotalPhys = r.total;
  lpBuffer->ullAvailPhys = r.available;
  lpBuffer->ullTotalPageFile = r.commit_limit;
  lpBuffer->ullAvailPageFile = r.commit_available;
  lpBuffer->ullTotalVirtual = r.virtual_total;
  lpBuffer->ullAvailVirtual = r.virtual_available;
  lpBuffer->ullAvailExtendedVirtual = 0;
  return TRUE;
}
