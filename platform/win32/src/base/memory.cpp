// Local and global memory blocks. Each block carries its size in front of the data so that
// LocalSize and GlobalSize can answer; fixed blocks are their own handles.
#include <cstdlib>
#include <cstring>

#include "winbase.h"

namespace {

struct alignas(16) BlockHeader {
  SIZE_T size;
  SIZE_T magic;
};
constexpr SIZE_T kMagic = 0x514D454D424C4B31ull;

void* Allocate(UINT flags, SIZE_T bytes) {
  auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + (bytes ? bytes : 1)));
  if (!header) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  header->size = bytes;
  header->magic = kMagic;
  void* data = header + 1;
  if (flags & LMEM_ZEROINIT) std::memset(data, 0, bytes);
  return data;
}

BlockHeader* HeaderOf(void* data) {
  if (!data) return nullptr;
  auto* header = static_cast<BlockHeader*>(data) - 1;
  return header->magic == kMagic ? header : nullptr;
}

}  // namespace

extern "C" {

HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes) {
  return Allocate(uFlags, uBytes);
}

HLOCAL WINAPI LocalFree(HLOCAL hMem) {
  if (!hMem) return nullptr;
  BlockHeader* header = HeaderOf(hMem);
  if (!header) {
    SetLastError(ERROR_INVALID_HANDLE);
    return hMem;
  }
  header->magic = 0;
  std::free(header);
  return nullptr;
}

SIZE_T WINAPI LocalSize(HLOCAL hMem) {
  BlockHeader* header = HeaderOf(hMem);
  if (!header) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return header->size;
}

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
  return Allocate(uFlags, dwBytes);
}
HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) {
  return LocalFree(hMem);
}
LPVOID WINAPI GlobalLock(HGLOBAL hMem) {
  return HeaderOf(hMem) ? hMem : nullptr;
}
BOOL WINAPI GlobalUnlock(HGLOBAL hMem) {
  return FALSE;
}
SIZE_T WINAPI GlobalSize(HGLOBAL hMem) {
  return LocalSize(hMem);
}

}  // extern "C"
