#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <fstream>
#include <string>

#include "platform/testing/test_machine.h"
#include "platform/version_record.h"
#include "windows.h"
#include "winver.h"

using platform::testing::TestMachine;

namespace {

std::vector<BYTE> ReadBlock(const char* path) {
  DWORD handle = 7;
  DWORD size = GetFileVersionInfoSizeA(path, &handle);
  EXPECT_EQ(handle, 0u);
  std::vector<BYTE> block(size);
  if (size) {
    EXPECT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));
  }
  return block;
}

}  // namespace

TEST(VersionInfo, RecordsAnswerTheThreeQueries) {
  TestMachine machine;
  std::ofstream(machine.drive('C') / "x.dll") << "not a module";
  platform::version::VersionRecord record;
  record.file_version = {2, 10, 300, 4};
  record.strings = {{"CompanyName", "Quorvex \xC9lectronique"}};
  ASSERT_EQ(platform::version::SetFileRecord("c:\\X.DLL", record), 0u);

  std::vector<BYTE> block = ReadBlock("C:\\x.dll");
  ASSERT_FALSE(block.empty());

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, static_cast<DWORD>(VS_FFI_SIGNATURE));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x0002000Au);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x012C0004u);

  DWORD* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length));
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(*translation, 0x04B00409u);

  char* text = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904b0\\FileVersion",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_STREQ(text, "2.10.300.4");
  EXPECT_EQ(length, strlen("2.10.300.4") + 1);
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904B0\\companyname",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_STREQ(text, "Quorvex \xC9lectronique");
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904b0\\Missing",
                              reinterpret_cast<void**>(&text), &length));
}

TEST(VersionInfo, FilesWithoutARecordAndMissingFiles) {
  TestMachine machine;
  std::ofstream(machine.drive('C') / "plain.txt") << "x";
  DWORD handle = 0;
  EXPECT_EQ(GetFileVersionInfoSizeA("C:\\plain.txt", &handle), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  EXPECT_EQ(GetFileVersionInfoSizeA("C:\\missing.dll", &handle), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  ASSERT_EQ(platform::version::SetFileRecord("C:\\plain.txt", {}), 0u);
  EXPECT_GT(GetFileVersionInfoSizeA("C:\\plain.txt", &handle), 0u);
  ASSERT_EQ(platform::version::RemoveFileRecord("C:\\plain.txt"), 0u);
  EXPECT_EQ(GetFileVersionInfoSizeA("C:\\plain.txt", &handle), 0u);
}

TEST(VersionInfo, DamagedBlocksAreRefused) {
  // The block's own length is all VerQueryValue has to go by, as on Windows: a damaged block
  // still tells the truth about its length, or nothing can help.
  std::vector<BYTE> junk(64, 0xFF);
  junk[0] = 64;
  junk[1] = 0;
  void* out = nullptr;
  UINT length = 0;
  EXPECT_FALSE(VerQueryValueA(junk.data(), "\\", &out, &length));
  std::vector<BYTE> block = platform::version::BuildBlock({});
  block.resize(block.size() * 2);
  block[0] = 10;  // a root that claims to be shorter than its own header and key
  block[1] = 0;
  EXPECT_FALSE(VerQueryValueA(block.data(), "\\", &out, &length));
}

TEST(VersionInfo, ACopyCarriesTheVersion) {
  TestMachine machine;
  std::ofstream(machine.drive('C') / "a.dll") << "module";
  platform::version::VersionRecord record;
  record.file_version = {5, 1, 0, 7};
  ASSERT_EQ(platform::version::SetFileRecord("C:\\a.dll", record), 0u);
  ASSERT_TRUE(CopyFileA("C:\\a.dll", "C:\\b.dll", FALSE));
  std::vector<BYTE> block = ReadBlock("C:\\b.dll");
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00050001u);
}

// Version blocks are outside input: a root length that claims more than is stored must neither
// read nor write past what the caller was given. Each block is handed to the calls in a buffer
// of exactly the size they ask for, so that the address sanitizer sees any stray byte.
TEST(VersionInfo, RootLengthsBeyondTheStoredBytesAreClamped) {
  TestMachine machine;
  const auto host = machine.drive('C') / "v.dll";
  std::ofstream(host) << "module";
  auto store = [&](const std::vector<BYTE>& block) {
    ASSERT_EQ(::setxattr(host.c_str(), "user.qvx.versioninfo", block.data(), block.size(), 0), 0);
  };

  // The root says 512 bytes; 41 are stored: a header, the key and five bytes.
  std::vector<BYTE> short_block = {0x00, 0x02, 0x34, 0x00, 0x00, 0x00};
  for (char c : std::string("VS_VERSION_INFO")) {
    short_block.push_back(static_cast<BYTE>(c));
    short_block.push_back(0);
  }
  short_block.insert(short_block.end(), 5, 0);
  ASSERT_EQ(short_block.size(), 41u);
  store(short_block);
  std::vector<BYTE> block = ReadBlock("C:\\v.dll");
  ASSERT_EQ(block.size(), 88u);  // the stored bytes, aligned, and the ANSI half
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueA(block.data(), "\\", &value, &length)) {
    EXPECT_LE(static_cast<BYTE*>(value) + length, block.data() + 41);
  }

  // A well-formed block whose root claims 0x200 bytes.
  platform::version::VersionRecord record;
  record.file_version = {1, 0, 0, 0};
  std::vector<BYTE> whole = platform::version::BuildBlock(record);
  ASSERT_LT(whole.size(), 0x200u);
  whole[0] = 0x00;
  whole[1] = 0x02;
  store(whole);
  block = ReadBlock("C:\\v.dll");
  char* text = nullptr;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904b0\\FileVersion",
                             reinterpret_cast<void**>(&text), &length));
  EXPECT_STREQ(text, "1.0.0.0");
  EXPECT_LE(reinterpret_cast<BYTE*>(text) + length, block.data() + block.size());

  // A buffer smaller than asked for still holds every text VerQueryValueA writes.
  std::vector<BYTE> small(block.size() / 2 + 8);
  ASSERT_TRUE(GetFileVersionInfoA("C:\\v.dll", 0, static_cast<DWORD>(small.size()), small.data()));
  if (VerQueryValueA(small.data(), "\\StringFileInfo\\040904b0\\FileVersion",
                     reinterpret_cast<void**>(&text), &length)) {
    EXPECT_LE(reinterpret_cast<BYTE*>(text) + length, small.data() + small.size());
  }

  // A root shorter than its own header is no block at all.
  store({0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  DWORD handle = 0;
  EXPECT_EQ(GetFileVersionInfoSizeA("C:\\v.dll", &handle), 0u);
}
