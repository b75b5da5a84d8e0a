// File mappings backed by the paging file. A section's bytes follow the header page of its
// shared block, so a view is an mmap of the block's file; the process keeps a table of its
// views, each holding its section alive until it is unmapped.
#include <sys/mman.h>

#include <map>
#include <mutex>

#include "memoryapi.h"
#include "platform/internal/not_modelled.h"
#include "platform/testing/faults.h"
#include "sync_object.h"
#include "winbase.h"

namespace platform::kernel {
namespace {

constexpr std::uint64_t kAllocationGranularity = 64 * 1024;

struct SectionState {
  std::uint32_t protect;  // PAGE_READONLY, PAGE_READWRITE ...
  std::uint32_t reserved;
};
static_assert(sizeof(SectionState) == 8);

class SectionObject final : public KernelObject, public SharedHandle {
 public:
  using SharedHandle::SharedHandle;
  const char* Kind() const override { return "file mapping"; }
  std::uint32_t protect() const { return block().State<SectionState>()->protect; }
};

struct View {
  std::shared_ptr<SharedBlock> block;
  std::size_t length;
};

struct Views {
  std::mutex mutex;
  std::map<std::uintptr_t, View> by_base;
};

Views& V() {
  static auto* views = new Views;  // never destroyed: views may be unmapped during exit
  return *views;
}

bool WritableProtection(std::uint32_t protect) {
  return protect == PAGE_READWRITE || protect == PAGE_EXECUTE_READWRITE;
}

bool ValidProtection(std::uint32_t protect) {
  switch (protect) {
    case PAGE_READONLY:
    case PAGE_READWRITE:
    case PAGE_WRITECOPY:
    case PAGE_EXECUTE_READ:
    case PAGE_EXECUTE_READWRITE:
    case PAGE_EXECUTE_WRITECOPY:
      return true;
    default:
      return false;
  }
}

constexpr GenericMapping kSectionRights = {STANDARD_RIGHTS_READ | SECTION_QUERY | SECTION_MAP_READ,
                                           STANDARD_RIGHTS_WRITE | SECTION_MAP_WRITE,
                                           STANDARD_RIGHTS_EXECUTE | SECTION_MAP_EXECUTE,
                                           SECTION_ALL_ACCESS};

MakeHandleObject MakeSection(DWORD desired) {
  const DWORD access = MapGenericAccess(desired, kSectionRights);
  return [=](std::shared_ptr<SharedBlock> block, bool) {
    return std::make_shared<SectionObject>(std::move(block), access);
  };
}

// The view that holds `address`; the caller holds the table's lock.
std::map<std::uintptr_t, View>::iterator FindView(Views& views, LPCVOID address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  auto it = views.by_base.upper_bound(at);
  if (it == views.by_base.begin()) return views.by_base.end();
  --it;
  return at < it->first + it->second.length ? it : views.by_base.end();
}

}  // namespace
}  // namespace platform::kernel

using platform::kernel::SectionObject;

// Differs from Windows: sections of files are not made, only of the paging file.
extern "C" HANDLE WINAPI CreateFileMappingA(HANDLE hFile,
                                            LPSECURITY_ATTRIBUTES lpFileMappingAttributes,
                                            DWORD flProtect, DWORD dwMaximumSizeHigh,
                                            DWORD dwMaximumSizeLow, LPCSTR lpName) {
  if (platform::TakeFault("CreateFileMappingA")) return nullptr;
  if (hFile != INVALID_HANDLE_VALUE) {
    // Sections of files are not made on this machine; nothing above the platform asks for them.
    if (!platform::LookupHandle(hFile)) {
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    platform::NotModelled("CreateFileMappingA", "sections of files", "ERROR_NOT_SUPPORTED");
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  const std::uint32_t protect = flProtect & 0xFF;
  const std::uint32_t section_flags = flProtect & ~0xFFu;
  if (!platform::kernel::ValidProtection(protect) ||
      (section_flags & ~static_cast<std::uint32_t>(SEC_COMMIT | SEC_RESERVE | SEC_NOCACHE)) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::uint64_t size = (std::uint64_t{dwMaximumSizeHigh} << 32) | dwMaximumSizeLow;
  if (size == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return platform::kernel::CreateShared(
      lpName, platform::kernel::ObjectKind::kSection, size,
      [=](void* state) { static_cast<platform::kernel::SectionState*>(state)->protect = protect; },
      platform::kernel::MakeSection(SECTION_ALL_ACCESS));
}

extern "C" HANDLE WINAPI OpenFileMappingA(DWORD dwDesiredAccess, BOOL bInheritHandle,
                                          LPCSTR lpName) {
  if (platform::TakeFault("OpenFileMappingA")) return nullptr;
  return platform::kernel::OpenShared(lpName, platform::kernel::ObjectKind::kSection,
                                      platform::kernel::MakeSection(dwDesiredAccess));
}

extern "C" LPVOID WINAPI MapViewOfFile(HANDLE hFileMappingObject, DWORD dwDesiredAccess,
                                       DWORD dwFileOffsetHigh, DWORD dwFileOffsetLow,
                                       SIZE_T dwNumberOfBytesToMap) {
  if (platform::TakeFault("MapViewOfFile")) return nullptr;
  auto section = platform::LookupHandleAs<SectionObject>(hFileMappingObject);
  if (!section) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  const bool copy = dwDesiredAccess == FILE_MAP_COPY;
  const bool write = !copy && (dwDesiredAccess & FILE_MAP_WRITE) != 0;
  if (!copy && !write && (dwDesiredAccess & FILE_MAP_READ) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The handle must allow the view, and a section made read-only has no write views.
  if ((write && (!section->Allows(SECTION_MAP_WRITE) ||
                 !platform::kernel::WritableProtection(section->protect()))) ||
      (!write && !section->Allows(SECTION_MAP_READ) && !section->Allows(SECTION_MAP_WRITE))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  const std::uint64_t offset = (std::uint64_t{dwFileOffsetHigh} << 32) | dwFileOffsetLow;
  if (offset % platform::kernel::kAllocationGranularity != 0) {
    SetLastError(ERROR_MAPPED_ALIGNMENT);
    return nullptr;
  }
  const std::uint64_t size = section->block().data_size();
  if (offset >= size || dwNumberOfBytesToMap > size - offset) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  const std::size_t length = dwNumberOfBytesToMap ? dwNumberOfBytesToMap : size - offset;
  void* base = ::mmap(nullptr, length, write || copy ? PROT_READ | PROT_WRITE : PROT_READ,
                      copy ? MAP_PRIVATE : MAP_SHARED, section->block().fd(),
                      static_cast<off_t>(platform::kernel::kHeaderPage + offset));
  if (base == MAP_FAILED) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  platform::kernel::Views& views = platform::kernel::V();
  std::lock_guard lock(views.mutex);
  views.by_base[reinterpret_cast<std::uintptr_t>(base)] = {section->shared_block(), length};
  return base;
}

extern "C" BOOL WINAPI UnmapViewOfFile(LPCVOID lpBaseAddress) {
  if (platform::TakeFault("UnmapViewOfFile")) return FALSE;
  std::shared_ptr<platform::kernel::SharedBlock> doomed;  // released outside the lock
  platform::kernel::Views& views = platform::kernel::V();
  {
    std::lock_guard lock(views.mutex);
    auto it = platform::kernel::FindView(views, lpBaseAddress);
    if (it == views.by_base.end()) {
      SetLastError(ERROR_INVALID_ADDRESS);
      return FALSE;
    }
    ::munmap(reinterpret_cast<void*>(it->first), it->second.length);
    doomed = std::move(it->second.block);
    views.by_base.erase(it);
  }
  return TRUE;
}

extern "C" BOOL WINAPI FlushViewOfFile(LPCVOID lpBaseAddress, SIZE_T dwNumberOfBytesToFlush) {
  if (platform::TakeFault("FlushViewOfFile")) return FALSE;
  platform::kernel::Views& views = platform::kernel::V();
  std::lock_guard lock(views.mutex);
  auto it = platform::kernel::FindView(views, lpBaseAddress);
  if (it == views.by_base.end()) {
    SetLastError(ERROR_INVALID_ADDRESS);
    return FALSE;
  }
  // Every process maps the same pages, so they see the bytes already; this only reaches disk.
  ::msync(reinterpret_cast<void*>(it->first), it->second.length, MS_ASYNC);
  return TRUE;
}
