// VERSIONINFO of a module, read with GetFileVersionInfo and VerQueryValue, loaded or not.
#include <string>

#include "resource_test_support.h"
#include "winver.h"

namespace {

using resource_test::ResourceTest;

// Reads the version block of a module's file into memory and checks its fixed part, its
// translation pair and its named strings, once with the module not loaded and once with it loaded.
// Block gives an empty vector when either the size query or the read fails, so a caller checks for
// that before querying. The pointers VerQueryValueA hands out lead into the block, which must
// outlive them.
std::vector<BYTE> Block(const char* path) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(path, &handle);
  std::vector<BYTE> block(size);
  if (!size || !GetFileVersionInfoA(path, 0, size, block.data())) block.clear();
  return block;
}

std::string Text(const std::vector<BYTE>& block, const char* sub) {
  LPVOID p = nullptr;
  UINT n = 0;
  if (!VerQueryValueA(block.data(), sub, &p, &n)) return "<none>";
  return static_cast<const char*>(p);
}

TEST_F(ResourceTest, VersionInfoOfTheModuleFile) {
  for (bool loaded : {false, true}) {
    SCOPED_TRACE(loaded);
    HMODULE m = loaded ? Load() : nullptr;
    std::vector<BYTE> block = Block(resource_test::kModulePath);
    ASSERT_FALSE(block.empty()) << GetLastError();
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT n = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<LPVOID*>(&fixed), &n));
    ASSERT_EQ(n, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // The version is packed as four words: 2.5 in the high DWORD, 0.17 in the low one, matching
    // the string "2, 5, 0, 17" below.
    EXPECT_EQ(fixed->dwFileVersionMS, (2u << 16) | 5u);
    EXPECT_EQ(fixed->dwFileVersionLS, 17u);
    EXPECT_EQ(fixed->dwProductVersionMS, (2u << 16) | 5u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<LPVOID*>(&translation), &n));
    ASSERT_EQ(n, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    // 1200 is 0x04B0, so the pair 0x0409, 0x04B0 spells the string table's name, 040904b0.
    EXPECT_EQ(translation[1], 1200);
    EXPECT_EQ(Text(block, "\\StringFileInfo\\040904b0\\CompanyName"), "Quorvex");
    // The capital B checks that table names match without case.
    EXPECT_EQ(Text(block, "\\StringFileInfo\\040904B0\\FileDescription"), "Resource test module");
    EXPECT_EQ(Text(block, "\\StringFileInfo\\040904b0\\FileVersion"), "2, 5, 0, 17");
    EXPECT_EQ(Text(block, "\\StringFileInfo\\040904b0\\NoSuchValue"), "<none>");
    if (m) FreeLibrary(m);
  }
}

TEST_F(ResourceTest, AFileWithoutResourcesHasNoVersion) {
  // The literal is split because a hex escape takes every hex digit that follows: joined, it would
  // read \x7fE.
  resource_test::WriteBytes("C:\\plain.dll",
                            "\x7f"
                            "ELF but not really");
  DWORD handle = 0;
  EXPECT_EQ(GetFileVersionInfoSizeA("C:\\plain.dll", &handle), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
}

}  // namespace
