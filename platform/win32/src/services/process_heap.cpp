// The process heap. Each block carries its size in front of the data so that HeapSize and
// HeapReAlloc can answer; the one heap is the process's.
#include <cstdlib>
#include <cstring>

#include "heapapi.h"

namespace {

// Serves the Win32 process heap calls from the C heap. HeapAlloc writes a header directly before
// the data it returns, and the other calls step back from the data pointer to reach it, refusing a
// block whose mark does not match. The mark is cleared before a block is freed. The 16-byte
// alignment keeps the header's size a multiple of 16, so the data behind it stays as well aligned.
struct alignas(16) BlockHeader {
  SIZE_T size;
  SIZE_T magic;
};
constexpr SIZE_T kMagic = 0x5148454150424C4Bull;

// Just its address matters: it is the heap handle.
struct ProcessHeap {
  int unused;
} g_process_heap;

bool IsProcessHeap(HANDLE heap) {
  if (heap == &g_process_heap) return true;
  SetLastError(ERROR_INVALID_HANDLE);
  return false;
}

// Reads the bytes before `data`, so the pointer must be the start of a block, not a place inside
// it.
BlockHeader* HeaderOf(LPCVOID data) {
  if (!data) return nullptr;
  auto* header = const_cast<BlockHeader*>(static_cast<const BlockHeader*>(data) - 1);
  return header->magic == kMagic ? header : nullptr;
}

}  // namespace

extern "C" {

HANDLE WINAPI GetProcessHeap() {
  return &g_process_heap;
}

LPVOID WINAPI HeapAlloc(HANDLE hHeap, DWORD dwFlags, SIZE_T dwBytes) {
  if (!IsProcessHeap(hHeap)) return nullptr;
  // The limit also keeps the sum with the header size from wrapping round.
  if (dwBytes > (SIZE_T(1) << 40)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // A request for 0 bytes still gets storage and a pointer of its own, while its recorded size
  // stays 0.
  auto* header =
      static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + (dwBytes ? dwBytes : 1)));
  if (!header) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  header->size = dwBytes;
  header->magic = kMagic;
  void* data = header + 1;
  if (dwFlags & HEAP_ZERO_MEMORY) std::memset(data, 0, dwBytes);
  return data;
}

LPVOID WINAPI HeapReAlloc(HANDLE hHeap, DWORD dwFlags, LPVOID lpMem, SIZE_T dwBytes) {
  if (!IsProcessHeap(hHeap)) return nullptr;
  BlockHeader* header = HeaderOf(lpMem);
  if (!header) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const SIZE_T old = header->size;
  if (dwFlags & HEAP_REALLOC_IN_PLACE_ONLY) {
    // A block only shrinks in place: its storage was allocated for its first size.
    if (dwBytes > old) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    header->size = dwBytes;
    return lpMem;
  }
  // Zeroing is left out here and done below for the added part alone. Growing from 8 to 20 bytes
  // copies 8 and clears 12.
  LPVOID moved = HeapAlloc(hHeap, dwFlags & ~static_cast<DWORD>(HEAP_ZERO_MEMORY), dwBytes);
  // The old block is untouched on failure and still belongs to the caller.
  if (!moved) return nullptr;
  std::memcpy(moved, lpMem, old < dwBytes ? old : dwBytes);
  if ((dwFlags & HEAP_ZERO_MEMORY) && dwBytes > old)
    std::memset(static_cast<char*>(moved) + old, 0, dwBytes - old);
  header->magic = 0;
  std::free(header);
  return moved;
}

BOOL WINAPI HeapFree(HANDLE hHeap, DWORD dwFlags, LPVOID lpMem) {
  (void)dwFlags;
  if (!IsProcessHeap(hHeap)) return FALSE;
  if (!lpMem) return TRUE;
  BlockHeader* header = HeaderOf(lpMem);
  if (!header) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  header->magic = 0;
  std::free(header);
  return TRUE;
}

SIZE_T WINAPI HeapSize(HANDLE hHeap, DWORD dwFlags, LPCVOID lpMem) {
  (void)dwFlags;
  // Errors are reported as -1 because 0 is a valid size.
  if (!IsProcessHeap(hHeap)) return static_cast<SIZE_T>(-1);
  BlockHeader* header = HeaderOf(lpMem);
  if (!header) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return static_cast<SIZE_T>(-1);
  }
  return header->size;
}

}  // extern "C"
