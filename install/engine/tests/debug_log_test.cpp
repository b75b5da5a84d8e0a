// The debug log: lines reach the named file at once, CR LF ended, appended run after run.
#include "engine/foundation/debug_log.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"
#include "platform/testing/child_environment.h"
#include "platform/testing/clock.h"

#include <cstdlib>
#include <thread>

namespace {

using engine_test::ReadHostFile;
using engine_test::WriteHostFile;

class DebugLogTest : public ::testing::Test {
 protected:
  ~DebugLogTest() override { GetDebugLog().SetFileName(""); }
  platform::testing::TestMachine machine_;
  std::filesystem::path host_ = machine_.drive('C') / "dbg.log";
};

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0, end;
  while ((end = text.find("\r\n", start)) != std::string::npos) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

TEST_F(DebugLogTest, BannerHasEightLinesEndingInCrLf) {
  GetDebugLog().SetFileName("C:\\dbg.log");
  EXPECT_EQ(GetDebugLog().GetFileName(), "C:\\dbg.log");
  WriteLogHeader(GetDebugLog(), "C:\\P\\Uninstall.exe", "10.5.0", "Uninstall GUI",
                 "Uninstaller interface. Gather uninstall info from user.");
  const std::string text = ReadHostFile(host_);
  ASSERT_EQ(text.size() >= 2 ? text.substr(text.size() - 2) : "", "\r\n");
  const auto lines = SplitCrLf(text);
  ASSERT_EQ(lines.size(), 8u);
  const std::string rule(71, '-');
  EXPECT_EQ(lines[0], "*");
  EXPECT_EQ(lines[1], "/" + rule + "\\");
  EXPECT_EQ(lines[1].size(), 73u);
  EXPECT_EQ(lines[2].substr(0, 2), "| ");
  EXPECT_GT(lines[2].size(), 10u);
  EXPECT_EQ(lines[3], "| C:\\P\\Uninstall.exe");
  EXPECT_EQ(lines[4], "| Version: 10.5.0");
  EXPECT_EQ(lines[5], "| Uninstall GUI");
  EXPECT_EQ(lines[6], "| Uninstaller interface. Gather uninstall info from user.");
  EXPECT_EQ(lines[7], "\\" + rule + "/");
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // no bare line feeds
}

TEST_F(DebugLogTest, LinesBeforeTheNameAreDroppedAndRunsAppend) {
  GetDebugLog().SetFileName("");
  WriteLogHeader(GetDebugLog(), "prog", "1", "a", "b");
  WriteHostFile(host_, "earlier run\r\n");
  GetDebugLog().SetFileName("C:\\dbg.log");
  GetDebugLog() << "Error code: " << 32u << std::endl;
  WriteLogFooter(GetDebugLog(), "Uninstallation GUI");
  const auto lines = SplitCrLf(ReadHostFile(host_));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "earlier run");
  EXPECT_EQ(lines[1], "Error code: 32");
  EXPECT_EQ(lines[2].rfind("* Finished Uninstallation GUI : ", 0), 0u) << lines[2];
}

TEST_F(DebugLogTest, WritingKeepsTheCallersLastError) {
  // A failure line reads GetLastError() after its text went in, the first line of a run too.
  GetDebugLog().SetFileName("C:\\dbg.log");
  SetLastError(ERROR_INVALID_PARAMETER);
  GetDebugLog() << "AddPrinterDriver failed with code " << GetLastError() << std::endl;
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  GetDebugLog().flush();
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(SplitCrLf(ReadHostFile(host_)).back(), "AddPrinterDriver failed with code 87");
}

TEST_F(DebugLogTest, FlushWritesAnUnfinishedLineAndBadFoldersFailQuietly) {
  GetDebugLog().SetFileName("C:\\dbg.log");
  GetDebugLog() << "partial";
  EXPECT_EQ(ReadHostFile(host_), "");
  GetDebugLog().flush();
  EXPECT_EQ(ReadHostFile(host_), "partial");
  GetDebugLog().SetFileName("C:\\missing\\folder\\x.log");
  GetDebugLog() << "lost" << std::endl;
  EXPECT_FALSE(std::filesystem::exists(machine_.drive('C') / "missing"));
  GetDebugLog().SetFileName("C:\\dbg.log");
  GetDebugLog() << "next" << std::endl;
  EXPECT_EQ(ReadHostFile(host_), "partialnext\r\n");
}

TEST_F(DebugLogTest, WritersOnSeveralThreadsLoseNothing) {
  GetDebugLog().SetFileName("C:\\dbg.log");
  auto writer = [](char c) {
    for (int i = 0; i < 100; ++i) GetDebugLog() << std::string(10, c) << std::endl;
  };
  std::thread a(writer, 'a'), b(writer, 'b');
  a.join();
  b.join();
  const std::string text = ReadHostFile(host_);
  EXPECT_EQ(text.size(), 200u * 12u);
  EXPECT_EQ(SplitCrLf(text).size(), 200u);
}

TEST_F(DebugLogTest, AnUnfinishedLineIsWrittenWhenTheProcessEnds) {
  const std::string program = std::string(QVX_TEST_PROGRAMS) + "/engine_tests_log_tail";
  ASSERT_EQ(std::system(platform::testing::OnTestMachine(program + " 'C:\\dbg.log'").c_str()), 0);
  EXPECT_EQ(ReadHostFile(host_), "first\r\ntail without line feed");
}

TEST_F(DebugLogTest, TimeStringFollowsTheMachineClock) {
  CStdString date, full;
  {
    platform::clock::ManualClock manual(1797775509000LL);  // Sunday, December 20, 2026 14:05:09
    date = GetTimeString("%m%d%Y");
    full = GetTimeString("%A, %B %d, %Y %X");
  }
  EXPECT_EQ(date, "12202026");
  EXPECT_EQ(full, "Sunday, December 20, 2026 14:05:09");
  EXPECT_EQ(GetTimeString(CStdString(300, 'x')), "");  // does not fit 256 bytes
}

TEST(DebugLogTimeTest, TimeStringIsTheMachinesLocalTime) {
  platform::testing::TestMachine machine("[Locale]\nTimeZoneBias=-120\n");  // UTC+2
  platform::clock::ManualClock manual(1797775509000LL);                     // 14:05:09 UTC
  EXPECT_EQ(GetTimeString("%H:%M:%S %d"), "16:05:09 20");
}

TEST_F(DebugLogTest, SystemErrorTextDropsItsLastLineFeed) {
  const CStdString text = GetSystemErrorText(ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\r');  // the system's CR LF loses only its line feed
  EXPECT_EQ(GetSystemErrorText(0x7FFF1234), "");
}

}  // namespace
