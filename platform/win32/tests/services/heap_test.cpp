// The process heap: zeroed blocks, their sizes, growing and shrinking them, and the pointers
// and heaps it does not know.
#include <cstring>

#include "services_test_support.h"

namespace {

TEST(ProcessHeap, ZeroedBlocksKnowTheirSize) {
  HANDLE heap = GetProcessHeap();
  ASSERT_TRUE(heap);
  EXPECT_EQ(heap, GetProcessHeap());
  auto* block = static_cast<unsigned char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 300));
  ASSERT_TRUE(block);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(block[i], 0) << i;
  EXPECT_EQ(HeapSize(heap, 0, block), 300u);
  // Blocks start on 16-byte boundaries, which callers may rely on for types with strict alignment.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 16, 0u);
  EXPECT_TRUE(HeapFree(heap, 0, block));
  // A request for zero bytes gives a real block with its own pointer, so a null result keeps its
  // meaning of failure. It must be freed like the others.
  void* empty = HeapAlloc(heap, 0, 0);
  EXPECT_TRUE(empty);
  EXPECT_EQ(HeapSize(heap, 0, empty), 0u);
  EXPECT_TRUE(HeapFree(heap, 0, empty));
  EXPECT_TRUE(HeapFree(heap, 0, nullptr));
}

TEST(ProcessHeap, ReAllocKeepsTheDataAndZeroesWhatGrows) {
  HANDLE heap = GetProcessHeap();
  auto* block = static_cast<char*>(HeapAlloc(heap, 0, 4));
  std::memcpy(block, "abcd", 4);
  // The flag zeroes just the added part: bytes 0 to 3 keep "abcd" and bytes 4 to 63 become 0.
  auto* grown = static_cast<char*>(HeapReAlloc(heap, HEAP_ZERO_MEMORY, block, 64));
  ASSERT_TRUE(grown);
  EXPECT_EQ(std::string(grown, 4), "abcd");
  for (int i = 4; i < 64; ++i) ASSERT_EQ(grown[i], 0) << i;
  EXPECT_EQ(HeapSize(heap, 0, grown), 64u);
  // A refused growth leaves the old block valid and unchanged, which is why grown is still used
  // below.
  EXPECT_FALSE(HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, grown, 65));
  EXPECT_EQ(HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, grown, 8), grown);
  EXPECT_EQ(HeapSize(heap, 0, grown), 8u);
  EXPECT_TRUE(HeapFree(heap, 0, grown));
}

TEST(ProcessHeap, UnknownPointersAndHeapsAreRefused) {
  HANDLE heap = GetProcessHeap();
  alignas(16) char local[64] = {};
  // The pointer is aligned like a real block and has 32 bytes of the array on either side, so a
  // look just in front of it stays within the array.
  EXPECT_FALSE(HeapFree(heap, 0, local + 32));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
  // Failure is -1 because 0 is the true size of an empty block.
  EXPECT_EQ(HeapSize(heap, 0, local + 32), static_cast<SIZE_T>(-1));
  EXPECT_FALSE(HeapAlloc(reinterpret_cast<HANDLE>(0x42), 0, 8));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
  void* block = HeapAlloc(heap, 0, 8);
  EXPECT_TRUE(HeapFree(heap, 0, block));
}

TEST(ProcessHeap, Kernel32NamesTheHeapFunctions) {
  platform::testing::TestMachine machine;
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_CONNECT);
  ASSERT_TRUE(manager);
  CloseServiceHandle(manager);
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  ASSERT_TRUE(kernel);
  // A caller that looks the function up by name must reach the very function that a linked call
  // reaches.
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(kernel, "HeapAlloc")),
            reinterpret_cast<void*>(&HeapAlloc));
  HMODULE advapi = GetModuleHandleA("advapi32");
  ASSERT_TRUE(advapi);
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(advapi, "EnumDependentServicesA")),
            reinterpret_cast<void*>(&EnumDependentServicesA));
}

}  // namespace
