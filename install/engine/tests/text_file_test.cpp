// Text files in ANSI and UTF-16, and folder listing by pattern.
#include "engine/foundation/text_file.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/foundation/directory_iterator.h"
#include "platform/testing/faults.h"
#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::ReadHostFile;
using engine_test::WriteHostFile;

std::vector<std::pair<CStdString, bool>> ReadAll(const char* path, int encoding = 0) {
  TextFile file;
  std::vector<std::pair<CStdString, bool>> lines;
  if (!file.Open(path, TextFile::kRead, encoding)) return lines;
  CStdString line;
  for (int i = 0; i < 20; ++i) {
    const bool ok = file.ReadString(line);
    lines.emplace_back(line, ok);
    if (!ok) break;
  }
  return lines;
}

TEST(TextFileTest, Utf16RoundTripWithByteOrderMark) {
  MachineWithLog m;
  {
    TextFile file;
    ASSERT_TRUE(file.Open("C:\\u.txt", TextFile::kWrite, TextFile::kUtf16));
    EXPECT_TRUE(file.WriteString("first\n"));
    EXPECT_TRUE(file.WriteString("caf\xE9\n"));
  }
  const std::string bytes = ReadHostFile(m.host("u.txt"));
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE"
                                            "f\0",
                                            4));
  EXPECT_EQ(TextFile::DetectEncoding("C:\\u.txt"), TextFile::kUtf16);
  const auto lines = ReadAll("C:\\u.txt");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].first, "first");
  EXPECT_EQ(lines[1].first, "caf\xE9");
  EXPECT_FALSE(lines[2].second);
}

TEST(TextFileTest, DetectionAndAnsiLines) {
  MachineWithLog m;
  WriteHostFile(m.host("fffe.txt"), std::string("\xFF\xFE"
                                                "a\0\n\0",
                                                6));
  WriteHostFile(m.host("one.txt"), "x");
  WriteHostFile(m.host("empty.txt"), "");
  WriteHostFile(m.host("crlf.txt"), "a\r\n\r\nb");
  WriteHostFile(m.host("nul.txt"), std::string("ab\0cd\nz", 7));
  WriteHostFile(m.host("odd.txt"), std::string("\xFF\xFE"
                                               "a\0b",
                                               5));
  EXPECT_EQ(TextFile::DetectEncoding("C:\\fffe.txt"), 2);
  EXPECT_EQ(TextFile::DetectEncoding("C:\\one.txt"), 1);
  EXPECT_EQ(TextFile::DetectEncoding("C:\\empty.txt"), 1);
  EXPECT_EQ(TextFile::DetectEncoding("C:\\none.txt"), 0);

  using Lines = std::vector<std::pair<CStdString, bool>>;
  EXPECT_EQ(ReadAll("C:\\fffe.txt"), (Lines{{"a", true}, {"", false}}));
  EXPECT_EQ(ReadAll("C:\\empty.txt"), (Lines{{"", false}}));
  EXPECT_EQ(ReadAll("C:\\crlf.txt"), (Lines{{"a", true}, {"", true}, {"b", true}, {"", false}}));
  EXPECT_EQ(ReadAll("C:\\nul.txt"), (Lines{{"ab", true}, {"z", true}, {"", false}}));
  EXPECT_EQ(ReadAll("C:\\odd.txt"), (Lines{{"a", true}, {"", false}}));  // odd byte not read
  // Encoding 2 in mode 0 drops the first two bytes whatever they are.
  WriteHostFile(m.host("nomark.txt"), std::string("XYa\0\n\0", 6));
  EXPECT_EQ(ReadAll("C:\\nomark.txt", 2), (Lines{{"a", true}, {"", false}}));
}

// Lines are read ahead in blocks of some kilobytes: a line longer than a block, a line feed
// that is a block's last or first byte, a CR LF split between two blocks and a last line
// without a feed read as lines that fit in one.
TEST(TextFileTest, AnsiLinesReadTheSameAcrossTheReadAhead) {
  MachineWithLog m;
  const std::string longest(10000, 'L');
  std::string text = longest + "\n";
  text += std::string(4096 - text.size() % 4096 - 1, 'a') + "\n";  // the feed ends a block
  text += "\n";                                                    // and one begins the next
  text += std::string(4096 - 2, 'b') + "\r\n";                     // CR and LF in two blocks
  text += std::string("nul\0after\n", 10);
  text += "last";
  WriteHostFile(m.host("blocks.txt"), text);
  TextFile file;
  ASSERT_TRUE(file.Open("C:\\blocks.txt", TextFile::kRead, TextFile::kAnsi));
  const std::vector<std::string> expected = {longest, std::string(4096 - 10001 % 4096 - 1, 'a'),
                                             "",      std::string(4096 - 2, 'b'),
                                             "nul",   "last"};
  CStdString line;
  for (const std::string& want : expected) {
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(std::string(line), want);
  }
  EXPECT_FALSE(file.ReadString(line));
  EXPECT_EQ(line, "");
}

TEST(TextFileTest, WriteTurnsLineFeedsIntoCrLf) {
  MachineWithLog m;
  TextFile file;
  ASSERT_TRUE(file.Open("C:\\w.txt", TextFile::kWrite, TextFile::kAnsi));
  EXPECT_TRUE(file.WriteString("x\r\ny\n"));
  EXPECT_FALSE(file.WriteString(""));
  file.Close();
  EXPECT_EQ(ReadHostFile(m.host("w.txt")), "x\r\r\ny\r\n");
}

// Gathered writes give the file the same bytes in large writes, and a write of them that
// fails (a full disk) is told by Flush, whether it was the first or a later one.
TEST(TextFileTest, GatheredWritesGoWholeOrSayTheyFailed) {
  MachineWithLog m;
  const CStdString line = CStdString(std::string(99, 'x')) + "\n";  // 101 bytes in the file
  // At which line the next write fails: none, the first (its write comes at 64 KiB), the
  // last (after one write went, the rest goes at Flush).
  for (int failAt : {-1, 0, 999}) {
    SCOPED_TRACE(failAt);
    platform::FaultScope faults;
    TextFile file;
    ASSERT_TRUE(file.Open("C:\\g.txt", TextFile::kWrite, TextFile::kAnsi));
    file.GatherWrites();
    bool written = true;
    for (int i = 0; i < 1000; ++i) {
      if (i == failAt) platform::InjectFault("WriteFile", 1, ERROR_DISK_FULL);
      written = file.WriteString(line) && written;
    }
    EXPECT_EQ(file.Flush(), failAt < 0);
    file.Close();
    if (failAt < 0) {
      EXPECT_TRUE(written);
      std::string expected;
      for (int i = 0; i < 1000; ++i) expected += std::string(99, 'x') + "\r\n";
      EXPECT_EQ(ReadHostFile(m.host("g.txt")), expected);
    }
  }
}

TEST(TextFileTest, OpenRules) {
  MachineWithLog m;
  TextFile file;
  EXPECT_FALSE(file.Open("C:\\missing.txt", TextFile::kAppend, 0));
  EXPECT_FALSE(std::filesystem::exists(m.host("missing.txt")));
  ASSERT_TRUE(file.Open("C:\\missing.txt", TextFile::kAppend, 1));
  EXPECT_TRUE(file.WriteString("1\n"));
  ASSERT_TRUE(file.Open("C:\\missing.txt", TextFile::kAppend, 0));
  EXPECT_TRUE(file.WriteString("2\n"));
  EXPECT_FALSE(file.Open("", TextFile::kRead, 0));
  EXPECT_TRUE(file.IsOpen());  // an empty path leaves the open stream open
  file.Close();
  EXPECT_EQ(ReadHostFile(m.host("missing.txt")), "1\r\n2\r\n");

  EXPECT_FALSE(file.Open("C:\\missing.txt", 3, 1));
  EXPECT_TRUE(
      m.LogHas("TextFile::Open: file C:\\missing.txt: attempted to open with an unknown "
               "mode: 3\r\n"));
  EXPECT_FALSE(file.Open("C:\\nofolder\\x.txt", TextFile::kWrite, 1));
  EXPECT_TRUE(m.LogHas("TextFile::Open: open of C:\\nofolder\\x.txt failed.\r\n"));
  ASSERT_TRUE(file.Open("C:\\missing.txt", TextFile::kRead, 7));
  CStdString line;
  EXPECT_FALSE(file.ReadString(line));
  EXPECT_TRUE(m.LogHas("TextFile::ReadString: unsupported encoding type!\r\n"));
}

TEST(DirectoryIteratorTest, ListsMatchesAndStopsAtTheEnd) {
  MachineWithLog m;
  WriteHostFile(m.host("dir/oem1.inf"), "");
  WriteHostFile(m.host("dir/OEM22.INF"), "");
  WriteHostFile(m.host("dir/other.txt"), "");
  std::filesystem::create_directories(m.host("dir/sub"));
  std::set<std::string> all, infs;
  for (DirectoryIterator it(PathObject("C:\\dir\\*.*")); it.valid; it.Next()) {
    if (it.IsDots()) continue;
    all.insert(it.GetFileName() + (it.IsDirectory() ? "/" : ""));
    EXPECT_EQ(it.GetPath().GetDirectory(), "C:\\dir");
  }
  for (DirectoryIterator it(PathObject("C:\\dir\\oem*.inf")); it.valid; it.Next())
    infs.insert(it.GetPath().GetFullPath());
  EXPECT_EQ(all, (std::set<std::string>{"oem1.inf", "OEM22.INF", "other.txt", "sub/"}));
  EXPECT_EQ(infs, (std::set<std::string>{"C:\\dir\\oem1.inf", "C:\\dir\\OEM22.INF"}));
  DirectoryIterator none(PathObject("C:\\dir\\*.xyz"));
  EXPECT_FALSE(none.valid);
  EXPECT_FALSE(none.Next());
}

}  // namespace
