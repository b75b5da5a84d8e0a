// Local and global memory blocks. Each block carries its size in front of the data so that
// LocalSize and GlobalSize can answer; fixed blocks are their own handles. A moveable global
// block is reached through a handle of its own, which GlobalReAlloc keeps while the data moves.
#include <cstdlib>
#include <cstring>

#include "platform/testing/faults.h"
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

// A moveable global block's handle: where its data lies now, behind a header of its own mark,
// so that both kinds of handle are told apart by the header in front of them.
struct MoveableBlock {
  BlockHeader header;
  void* data;
};
constexpr SIZE_T kMoveableMagic = 0x514D4F5645424C4Bull;

MoveableBlock* MoveableOf(void* handle) {
  if (!handle) return nullptr;
  auto* header = static_cast<BlockHeader*>(handle) - 1;
  return header->magic == kMoveableMagic ? reinterpret_cast<MoveableBlock*>(header) : nullptr;
}

// The data of a global block, fixed or moveable; null for anything else.
void* GlobalData(HGLOBAL handle) {
  if (MoveableBlock* moveable = MoveableOf(handle)) return moveable->data;
  return HeaderOf(handle) ? handle : nullptr;
}

void* Resize(void* data, SIZE_T bytes, UINT flags) {
  BlockHeader* header = HeaderOf(data);
  SIZE_T old_size = header->size;
  auto* moved =
      static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + (bytes ? bytes : 1)));
  if (!moved) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  moved->size = bytes;
  void* result = moved + 1;
  if ((flags & GMEM_ZEROINIT) && bytes > old_size)
    std::memset(static_cast<BYTE*>(result) + old_size, 0, bytes - old_size);
  return result;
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
  if (platform::TakeFault("GlobalAlloc")) return nullptr;
  void* data = Allocate(uFlags, dwBytes);
  if (!data || !(uFlags & GMEM_MOVEABLE)) return data;
  auto* moveable = static_cast<MoveableBlock*>(std::malloc(sizeof(MoveableBlock)));
  if (!moveable) {
    LocalFree(data);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  moveable->header = BlockHeader{0, kMoveableMagic};
  moveable->data = data;
  return &moveable->data;
}
HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) {
  if (MoveableBlock* moveable = MoveableOf(hMem)) {
    LocalFree(moveable->data);
    moveable->header.magic = 0;
    std::free(moveable);
    return nullptr;
  }
  return LocalFree(hMem);
}
LPVOID WINAPI GlobalLock(HGLOBAL hMem) {
  if (platform::TakeFault("GlobalLock")) return nullptr;
  void* data = GlobalData(hMem);
  if (!data) SetLastError(ERROR_INVALID_HANDLE);
  return data;
}
BOOL WINAPI GlobalUnlock(HGLOBAL hMem) {
  return FALSE;
}
SIZE_T WINAPI GlobalSize(HGLOBAL hMem) {
  void* data = GlobalData(hMem);
  if (!data) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return LocalSize(data);
}
// A moveable block keeps its handle; a fixed one moves only when GMEM_MOVEABLE allows it (and
// then the new address is the handle), else it cannot grow.
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
  if (platform::TakeFault("GlobalReAlloc")) return nullptr;
  if (MoveableBlock* moveable = MoveableOf(hMem)) {
    void* data = Resize(moveable->data, dwBytes, uFlags);
    if (!data) return nullptr;
    moveable->data = data;
    return hMem;
  }
  BlockHeader* header = HeaderOf(hMem);
  if (!header) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (!(uFlags & GMEM_MOVEABLE)) {
    if (dwBytes > header->size) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    header->size = dwBytes;
    return hMem;
  }
  return Resize(hMem, dwBytes, uFlags);
}

}  // extern "C"
