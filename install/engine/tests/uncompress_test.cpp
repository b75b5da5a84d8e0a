// Expansion of compressed setup files: SZDD "_" files and single-file MS-ZIP cabinets.
#include "engine/foundation/uncompress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine_test_util.h"
#include "platform/testing/compressed_fixtures.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;

const std::string kContent = "hello, compressed world!";

// The SZDD and cabinet files of these tests.
std::string Szdd(const std::string& data, char missing_last) {
  return platform::testing::SzddFile(data, missing_last);
}
std::string Cabinet(const std::string& name, const std::string& data) {
  return platform::testing::MsZipCabinet(name, static_cast<std::uint32_t>(data.size()),
                                         platform::testing::StoredMsZipBlock(data));
}

class UncompressTest : public ::testing::Test {
 protected:
  UncompressTest() { WriteHostFile(m_.host("src/hello.tx_"), Szdd(kContent, 't')); }
  MachineWithLog m_;
};

TEST_F(UncompressTest, AnSzddFileExpandsToItsBytes) {
  EXPECT_EQ(Uncompress::GetCompressionType("C:\\src\\hello.tx_"), Uncompress::kLz);
  char expanded[MAX_PATH] = {};
  EXPECT_EQ(Uncompress::GetExpandedName("C:\\src\\hello.tx_", expanded), 1);
  EXPECT_TRUE(CStdString(expanded).EqualsNoCase("C:\\src\\hello.txt"));
  PathObject target("C:\\out\\whatever");
  CreateDirectoryA("C:\\out", nullptr);
  CStdString output;
  ASSERT_TRUE(Uncompress::UncompressFile(PathObject("C:\\src\\hello.tx_"), target, output, false));
  EXPECT_TRUE(output.EqualsNoCase("C:\\out\\hello.txt"));
  EXPECT_EQ(ReadHostFile(m_.host("out/hello.txt")), kContent);
  EXPECT_TRUE(m_.LogHas("Uncompress::LoadSetupApi: Loaded SetupAPI Library.") ||
              Uncompress::LoadSetupApi());
  // The temporary file is gone.
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  EXPECT_EQ(GetFileAttributesA((CStdString(temp) + "hello.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(UncompressTest, KeepNewerLeavesANewerTarget) {
  CreateDirectoryA("C:\\out", nullptr);
  WriteHostFile(m_.host("out/hello.txt"), "newer");
  // Equal versions (none), and the target written later than any expansion now.
  HANDLE file =
      CreateFileA("C:\\out\\hello.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME later{};
  GetSystemTimeAsFileTime(&later);
  ULARGE_INTEGER t{};
  t.u.LowPart = later.dwLowDateTime;
  t.u.HighPart = later.dwHighDateTime;
  t.QuadPart += 10ull * 3600 * 10000000;  // ten hours ahead
  later.dwLowDateTime = t.u.LowPart;
  later.dwHighDateTime = t.u.HighPart;
  SetFileTime(file, nullptr, nullptr, &later);
  CloseHandle(file);

  PathObject target("C:\\out\\x");
  CStdString output = "unset";
  EXPECT_TRUE(Uncompress::UncompressFile(PathObject("C:\\src\\hello.tx_"), target, output, true));
  EXPECT_EQ(output, "unset");
  EXPECT_EQ(ReadHostFile(m_.host("out/hello.txt")), "newer");
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  EXPECT_EQ(GetFileAttributesA((CStdString(temp) + "hello.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  // Without keep newer it is replaced.
  EXPECT_TRUE(Uncompress::UncompressFile(PathObject("C:\\src\\hello.tx_"), target, output, false));
  EXPECT_EQ(ReadHostFile(m_.host("out/hello.txt")), kContent);
}

TEST_F(UncompressTest, ACabinetGivesTheNameItStores) {
  WriteHostFile(m_.host("src/readme.tx_"), Cabinet("README.TXT", kContent));
  EXPECT_EQ(Uncompress::GetCompressionType("C:\\src\\readme.tx_"), Uncompress::kMsZip);
  char expanded[MAX_PATH] = {};
  EXPECT_EQ(Uncompress::GetExpandedName("C:\\src\\readme.tx_", expanded), 1);
  EXPECT_EQ(CStdString(expanded), "C:\\src\\readme.txt");
  PathObject target("C:\\out\\");
  CreateDirectoryA("C:\\out", nullptr);
  CStdString output;
  ASSERT_TRUE(Uncompress::UncompressFile(PathObject("C:\\src\\readme.tx_"), target, output, false));
  EXPECT_EQ(output, "C:\\out\\readme.txt");
  EXPECT_EQ(ReadHostFile(m_.host("out/readme.txt")), kContent);
  // A cabinet that does not hold the compressed name's base.
  WriteHostFile(m_.host("src/other.tx_"), Cabinet("README.TXT", kContent));
  EXPECT_EQ(Uncompress::GetExpandedName("C:\\src\\other.tx_", expanded), -7);
  // Nor one without a base at all.
  WriteHostFile(m_.host("src/noext_"), Cabinet("NOEXT", kContent));
  EXPECT_EQ(Uncompress::GetExpandedName("C:\\src\\noext_", expanded), -7);
}

TEST_F(UncompressTest, AnUncompressedFileIsCopied) {
  WriteHostFile(m_.host("src/plain.txt"), "plain text");
  EXPECT_EQ(Uncompress::GetCompressionType("C:\\src\\plain.txt"), Uncompress::kNone);
  PathObject target("C:\\out\\");
  CreateDirectoryA("C:\\out", nullptr);
  CStdString output;
  ASSERT_TRUE(Uncompress::UncompressFile(PathObject("C:\\src\\plain.txt"), target, output, false));
  EXPECT_EQ(ReadHostFile(m_.host("out/plain.txt")), "plain text");
}

TEST_F(UncompressTest, DamagedAndMissingFiles) {
  PathObject target("C:\\out\\");
  CreateDirectoryA("C:\\out", nullptr);
  CStdString output = "unset";
  EXPECT_FALSE(Uncompress::UncompressFile(PathObject("C:\\src\\none.tx_"), target, output, false));
  EXPECT_TRUE(m_.LogHas("Uncompress::UncompressFile: Could not open file C:\\src\\none.tx_.\r\n"));
  // A cabinet whose block is cut. (A cut SZDD stream expands to what it holds, as on Windows.)
  const std::string cabinet = Cabinet("CUTCAB.TXT", kContent);
  WriteHostFile(m_.host("src/cutcab.tx_"), cabinet.substr(0, cabinet.size() - 10));
  EXPECT_FALSE(
      Uncompress::UncompressFile(PathObject("C:\\src\\cutcab.tx_"), target, output, false));
  EXPECT_TRUE(
      m_.LogHas("Uncompress::UncompressFile: could not uncompress file C:\\src\\cutcab.tx_."));
  EXPECT_EQ(output, "unset");
  // A target of an earlier failure is never half written.
  EXPECT_EQ(GetFileAttributesA("C:\\out\\cutcab.txt"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(UncompressTest, ShortPaths) {
  const CStdString folder = "C:\\" + CStdString(100, 'l') + " folder";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  PathObject fits(folder + "\\" + CStdString(126 - folder.GetLength() - 1, 'f'));
  ASSERT_EQ(fits.GetFullPath().GetLength(), 126);
  const CStdString before = fits.GetFullPath();
  EXPECT_TRUE(Uncompress::ShortenPath(fits));
  EXPECT_EQ(fits.GetFullPath(), before);
  PathObject too_long(folder + "\\" + CStdString(127 - folder.GetLength() - 1, 'f'));
  ASSERT_EQ(too_long.GetFullPath().GetLength(), 127);
  // The folder's short form is asked for; where the volume keeps no short names it is no
  // shorter, and the path does not fit.
  const bool fitted = Uncompress::ShortenPath(too_long);
  EXPECT_EQ(fitted, too_long.GetFullPath().GetLength() < 127);
  // A folder that does not exist has no short form.
  PathObject missing("C:\\" + CStdString(130, 'm') + "\\f");
  EXPECT_FALSE(Uncompress::ShortenPath(missing));
  PathObject no_folder(CStdString(130, 'n'));
  EXPECT_FALSE(Uncompress::ShortenPath(no_folder));
}

}  // namespace
