// Paging-file sections and their views within one process.
#include <cstring>

#include "kernel_test_support.h"
#include "windows.h"

namespace {

using kernel_test::KernelTest;

// Creates sections without a file, maps them by handle or by name, and checks what the views
// share. Size and access are settled by the section and by the handle used, and each mapping call
// is measured against both. The tests unmap their views as well as closing their handles, because
// a view by itself keeps a section and its name alive.
class FileMappings : public KernelTest {};

TEST_F(FileMappings, TwoViewsOfOneSectionShareTheirBytes) {
  HANDLE mapping =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 520, "Block");
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  // A length of 0 maps from the offset to the end of the section, here all 520 bytes.
  auto* first = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
  HANDLE opened = OpenFileMappingA(FILE_MAP_READ, FALSE, "Block");
  ASSERT_NE(opened, nullptr);
  // Mapped through a second handle that was opened by name for reading, so the comparison below
  // crosses both handles and views.
  auto* second = static_cast<const char*>(MapViewOfFile(opened, FILE_MAP_READ, 0, 0, 520));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(std::memcmp(second, std::string(520, '\0').data(), 520), 0);  // starts as zeros
  std::strcpy(first + 4, "status text");
  EXPECT_STREQ(second + 4, "status text");
  EXPECT_TRUE(FlushViewOfFile(first, 0));
  EXPECT_TRUE(UnmapViewOfFile(first));
  EXPECT_TRUE(UnmapViewOfFile(second));
  CloseHandle(opened);
  CloseHandle(mapping);
}

TEST_F(FileMappings, AViewKeepsItsSectionAfterTheHandleCloses) {
  HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, "Held");
  auto* view = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 64));
  ASSERT_NE(view, nullptr);
  std::strcpy(view, "kept");
  // The last handle goes here and only the view is left; the open by name that follows still
  // succeeds and finds the text.
  CloseHandle(mapping);
  HANDLE again = OpenFileMappingA(FILE_MAP_READ, FALSE, "Held");
  ASSERT_NE(again, nullptr);
  auto* other = static_cast<const char*>(MapViewOfFile(again, FILE_MAP_READ, 0, 0, 0));
  ASSERT_NE(other, nullptr);
  EXPECT_STREQ(other, "kept");
  UnmapViewOfFile(other);
  UnmapViewOfFile(view);
  CloseHandle(again);
  // Both views and the last handle are gone by now, so nothing holds the name any more.
  EXPECT_EQ(OpenFileMappingA(FILE_MAP_READ, FALSE, "Held"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileMappings, ACreateOfAnExistingNameKeepsItsSize) {
  HANDLE first = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 520, "Sized");
  HANDLE second =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 1 << 20, "Sized");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  // The second create asked for 1 MB but got the existing 520-byte section, so 4096 bytes are too
  // many, while 520 fit below.
  EXPECT_EQ(MapViewOfFile(second, FILE_MAP_WRITE, 0, 0, 4096), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  void* view = MapViewOfFile(second, FILE_MAP_WRITE, 0, 0, 520);
  EXPECT_NE(view, nullptr);
  UnmapViewOfFile(view);
  CloseHandle(second);
  CloseHandle(first);
}

TEST_F(FileMappings, ViewsBeyondTheFirst64KBStartAtTheirOffset) {
  // Three blocks of 64 KB, 196608 bytes, because a view's offset must be a multiple of 64 KB.
  HANDLE mapping =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 3 * 65536, nullptr);
  ASSERT_NE(mapping, nullptr);
  auto* whole = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
  ASSERT_NE(whole, nullptr);
  whole[2 * 65536] = 'x';
  // Offset 131072 with length 0 leaves the last 65536 bytes, so tail[0] is the byte written as
  // whole[131072].
  auto* tail = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 2 * 65536, 0));
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail[0], 'x');
  // 65536 + 131073 = 196609, one byte past the end. The offset itself is aligned, so the refusal
  // comes from the length.
  EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_READ, 0, 65536, 2 * 65536 + 1), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  // An address inside a view unmaps it too.
  EXPECT_TRUE(UnmapViewOfFile(tail + 100));
  // Succeeds after the tail was unmapped: views of one section are released one by one.
  EXPECT_TRUE(UnmapViewOfFile(whole));
  CloseHandle(mapping);
}

// Two separate limits: first the section's own protection forbids writing, then a handle opened
// for reading does so on a section that is writable.
TEST_F(FileMappings, ReadOnlySectionsAndHandlesGiveNoWriteViews) {
  HANDLE readonly =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READONLY, 0, 16, "ReadOnly");
  ASSERT_NE(readonly, nullptr);
  EXPECT_EQ(MapViewOfFile(readonly, FILE_MAP_WRITE, 0, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  void* view = MapViewOfFile(readonly, FILE_MAP_READ, 0, 0, 0);
  EXPECT_NE(view, nullptr);
  UnmapViewOfFile(view);

  HANDLE writable =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, "Writable");
  HANDLE reader = OpenFileMappingA(FILE_MAP_READ, FALSE, "Writable");
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(MapViewOfFile(reader, FILE_MAP_WRITE, 0, 0, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  for (HANDLE h : {readonly, writable, reader}) CloseHandle(h);
}

TEST_F(FileMappings, ACopyViewChangesOnlyItself) {
  HANDLE mapping =
      CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 16, nullptr);
  auto* shared = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
  auto* copy = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_COPY, 0, 0, 0));
  ASSERT_NE(shared, nullptr);
  ASSERT_NE(copy, nullptr);
  // The write gives the copy view its own private page, so the shared view still reads the zero it
  // started with.
  copy[0] = 'c';
  EXPECT_EQ(shared[0], '\0');
  UnmapViewOfFile(copy);
  UnmapViewOfFile(shared);
  CloseHandle(mapping);
}

}  // namespace
