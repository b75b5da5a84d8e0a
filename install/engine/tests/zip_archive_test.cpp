// Zip archives built here with minizip: listing, extraction with the stored dates, entries
// that would escape the destination, damaged entries and files that are no archive.
#include "engine/foundation/zip_archive.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "engine_test_util.h"
#include "zip_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;
using engine_test::WriteZip;

class ZipArchiveTest : public ::testing::Test {
 protected:
  std::filesystem::path D(const std::string& relative) const {
    return machine_.machine().drive('D') / relative;
  }
  MachineWithLog machine_{"[Drives]\nC=fixed\nD=fixed\n"};
};

TEST_F(ZipArchiveTest, ExtractsAndListsFoldersAndFiles) {
  WriteZip(machine_.host("in/test.zip"), {{"a/", ""}, {"a/b.txt", "hello"}});
  std::vector<CStdString> list;
  ASSERT_TRUE(
      ZipExtractAndListFiles(PathObject("C:\\in\\test.zip"), PathObject("D:\\out\\"), list));
  EXPECT_EQ(list, (std::vector<CStdString>{"a\\", "a\\b.txt"}));
  EXPECT_TRUE(std::filesystem::is_directory(D("out/a")));
  EXPECT_EQ(ReadHostFile(D("out/a/b.txt")), "hello");
}

TEST_F(ZipArchiveTest, ExtractedFileCarriesTheStoredTimeAsUtc) {
  WriteZip(machine_.host("in/test.zip"), {{"t.txt", "x"}});
  ASSERT_TRUE(ZipExtractFiles(PathObject("C:\\in\\test.zip"), PathObject("D:\\out\\")));
  HANDLE file = CreateFileA("D:\\out\\t.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME created{}, accessed{}, written{};
  ASSERT_TRUE(GetFileTime(file, &created, &accessed, &written));
  CloseHandle(file);
  for (const FILETIME& time : {created, accessed, written}) {
    SYSTEMTIME st{};
    ASSERT_TRUE(FileTimeToSystemTime(&time, &st));
    EXPECT_EQ(st.wYear, 2020);
    EXPECT_EQ(st.wMonth, 6);
    EXPECT_EQ(st.wDay, 15);
    EXPECT_EQ(st.wHour, 10);
    EXPECT_EQ(st.wMinute, 0);
  }
}

TEST_F(ZipArchiveTest, EntriesThatWouldEscapeTheDestinationAreRefused) {
  WriteZip(machine_.host("in/evil.zip"), {{"..\\evil.txt", "1"},
                                          {"../up.txt", "2"},
                                          {"x/../../deep.txt", "3"},
                                          {"\\rooted.txt", "4"},
                                          {"C:drive.txt", "5"},
                                          {"good.txt", "6"}});
  std::vector<CStdString> list;
  ASSERT_TRUE(
      ZipExtractAndListFiles(PathObject("C:\\in\\evil.zip"), PathObject("D:\\out\\"), list));
  EXPECT_EQ(ReadHostFile(D("out/good.txt")), "6");
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::recursive_directory_iterator(machine_.machine().root()))
    if (e.is_regular_file()) found.push_back(e.path().filename().string());
  for (const char* bad : {"evil.txt", "up.txt", "deep.txt", "rooted.txt", "drive.txt"})
    EXPECT_EQ(std::count(found.begin(), found.end(), bad), 0) << bad;
  EXPECT_TRUE(
      machine_.LogHas("ZipListContents: entry outside the destination refused: ..\\evil.txt"));
  EXPECT_EQ(list.size(), 6u);  // listing still names them
}

TEST_F(ZipArchiveTest, NotAZipLogsTheOpenMessage) {
  WriteHostFile(machine_.host("in/plain.zip"), "this is no archive");
  std::vector<CStdString> list;
  EXPECT_FALSE(ZipListFiles(PathObject("C:\\in\\plain.zip"), list));
  EXPECT_TRUE(machine_.LogHas("ZipListContents: could not open zip file C:\\in\\plain.zip\r\n"));
  EXPECT_FALSE(ZipListContents(nullptr, kZipList, nullptr, &list));
  EXPECT_FALSE(ZipListContents("", kZipList, nullptr, &list));
}

TEST_F(ZipArchiveTest, ListingReplacesEarlierStringsAndModeOneNeedsNoList) {
  WriteZip(machine_.host("in/two.zip"), {{"one.txt", "1"}, {"dir/two.txt", "2"}});
  std::vector<CStdString> list(5, CStdString("old"));
  ASSERT_TRUE(ZipListFiles(PathObject("C:\\in\\two.zip"), list));
  EXPECT_EQ(list, (std::vector<CStdString>{"one.txt", "dir\\two.txt"}));
  EXPECT_TRUE(ZipListContents("C:\\in\\two.zip", kZipList, nullptr, nullptr));
  EXPECT_FALSE(std::filesystem::exists(machine_.host("one.txt")));
}

// Little-endian fields of a hand-made archive.
void Put(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

TEST_F(ZipArchiveTest, AnEntryCountBeyondTheDirectoryListsNothing) {
  // A zip64 end record that claims 2^40 entries in a central directory of 0 bytes at offset 0.
  std::string zip = "PAD!";
  Put(zip, 0x06064b50, 4);
  Put(zip, 44, 8);
  Put(zip, 45, 2);
  Put(zip, 45, 2);
  Put(zip, 0, 4);
  Put(zip, 0, 4);
  Put(zip, uint64_t{1} << 40, 8);
  Put(zip, uint64_t{1} << 40, 8);
  Put(zip, 0, 8);
  Put(zip, 0, 8);
  Put(zip, 0x07064b50, 4);  // its locator
  Put(zip, 0, 4);
  Put(zip, 4, 8);
  Put(zip, 1, 4);
  Put(zip, 0x06054b50, 4);  // the end record, every field at its maximum
  for (int i = 0; i < 4; ++i) Put(zip, 0xFFFF, 2);
  Put(zip, 0xFFFFFFFF, 4);
  Put(zip, 0xFFFFFFFF, 4);
  Put(zip, 0, 2);
  WriteHostFile(machine_.host("in/claims.zip"), zip);
  std::vector<CStdString> list(2, CStdString("old"));
  EXPECT_TRUE(ZipListFiles(PathObject("C:\\in\\claims.zip"), list));
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(
      machine_.LogHas("ZipListContents: the archive claims 1099511627776 entries; 0 found"));
}

TEST_F(ZipArchiveTest, EmptyDestinationExtractsIntoTheCurrentDirectory) {
  WriteZip(machine_.host("in/two.zip"), {{"one.txt", "1"}});
  std::filesystem::create_directories(machine_.host("work"));
  ASSERT_TRUE(SetCurrentDirectoryA("C:\\work"));
  EXPECT_TRUE(ZipListContents("C:\\in\\two.zip", kZipExtract, "", nullptr));
  EXPECT_EQ(ReadHostFile(machine_.host("work/one.txt")), "1");
}

TEST_F(ZipArchiveTest, ZeroMonthLogsTheConversionAndKeepsExtracting) {
  // Month 0 in the DOS date comes back as -1 from the library; the conversion then fails.
  std::string bytes;
  WriteZip(machine_.host("in/z.zip"), {{"z.txt", "z"}});
  bytes = ReadHostFile(machine_.host("in/z.zip"));
  // The DOS date sits at offset 12 of the local header and offset 14 of the central record.
  auto clear_month = [&](size_t at) {
    std::uint16_t date =
        static_cast<unsigned char>(bytes[at]) | (static_cast<unsigned char>(bytes[at + 1]) << 8);
    date &= static_cast<std::uint16_t>(~0x01E0);
    bytes[at] = static_cast<char>(date & 0xFF);
    bytes[at + 1] = static_cast<char>(date >> 8);
  };
  clear_month(12);
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  clear_month(central + 14);
  WriteHostFile(machine_.host("in/z.zip"), bytes);
  ASSERT_TRUE(ZipExtractFiles(PathObject("C:\\in\\z.zip"), PathObject("D:\\out\\")));
  EXPECT_EQ(ReadHostFile(D("out/z.txt")), "z");
  EXPECT_TRUE(machine_.LogHas(
      "zip_extract_file: unable to call SystemTimeToFileTime for D:\\out\\z.txt(Error: 87)"))
      << machine_.Log();
}

TEST_F(ZipArchiveTest, DamagedEntryIsLoggedAndTheFollowingOnesStillExtract) {
  WriteZip(machine_.host("in/bad.zip"), {{"first.txt", "AAAACONTENTAAAA"}, {"second.txt", "fine"}});
  std::string bytes = ReadHostFile(machine_.host("in/bad.zip"));
  const size_t at = bytes.find("CONTENT");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = 'X';
  WriteHostFile(machine_.host("in/bad.zip"), bytes);
  EXPECT_TRUE(ZipExtractFiles(PathObject("C:\\in\\bad.zip"), PathObject("D:\\out\\")));
  EXPECT_TRUE(machine_.LogHas("zip_extract_file: checksum error in D:\\out\\first.txt"));
  EXPECT_EQ(ReadHostFile(D("out/second.txt")), "fine");
}

TEST_F(ZipArchiveTest, NamesOf260BytesOrMoreAreRefusedNotCut) {
  const std::string long_name = std::string(300, 'n') + ".txt";
  WriteZip(machine_.host("in/long.zip"), {{long_name, "x"}, {"short.txt", "y"}});
  std::vector<CStdString> list;
  ASSERT_TRUE(
      ZipExtractAndListFiles(PathObject("C:\\in\\long.zip"), PathObject("D:\\out\\"), list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], "");
  EXPECT_EQ(list[1], "short.txt");
  EXPECT_TRUE(machine_.LogHas("ZipListContents: entry name too long, entry skipped: "));
  size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(D("out"))) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1u);
}

}  // namespace
