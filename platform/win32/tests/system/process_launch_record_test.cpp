// The launch record file: its lines round-trip whatever the values hold, bad lines are
// skipped and reported, and starts from several processes never mix.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "modules_test_support.h"
#include "platform/records/launch_record.h"

namespace {

using platform::launches::LaunchRecord;

// A new fixture, and with it a new machine, is built for each test. The exact record counts below
// depend on starting with an empty record.
class LaunchRecordTest : public ::testing::Test {
 protected:
  platform::testing::TestMachine machine_;
};

TEST_F(LaunchRecordTest, ValuesRoundTripWithTabsNewlinesAndPercents) {
  LaunchRecord r;
  r.api = "ShellExecuteExA";
  r.parent_pid = 10;
  r.pid = 11;
  r.program = "C:\\Program Files\\T\\t.exe";
  // Tabs separate the fields and newlines the records, so both must be encoded inside a value. The
  // percent signs must come back unchanged too.
  r.command_line = "\"C:\\Program Files\\T\\t.exe\" a\tb\nc %PATH% 100%";
  r.folder = "C:\\T";
  r.flags = 0x08000020;
  r.startup_flags = 1;
  r.show = 5;
  r.user = "Owner";
  r.verb = "open";
  r.file = "C:\\a b.txt";
  r.unix_ms = 1234567890123;
  std::string line = platform::launches::Format(r);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_NE(line.find("flags=0x08000020"), std::string::npos);
  LaunchRecord back;
  ASSERT_TRUE(platform::launches::Parse(line, &back));
  EXPECT_EQ(back.command_line, r.command_line);
  EXPECT_EQ(back.program, r.program);
  EXPECT_EQ(back.flags, r.flags);
  EXPECT_EQ(back.show, 5);
  EXPECT_EQ(back.user, "Owner");
  EXPECT_EQ(back.file, r.file);
  EXPECT_EQ(back.unix_ms, r.unix_ms);
  // r.time was never set, so this text is derived from unix_ms: 1234567890 seconds and 123
  // milliseconds after 1970.
  EXPECT_EQ(back.time, "2009-02-13T23:31:30.123Z");
}

TEST_F(LaunchRecordTest, BadLinesAreSkippedAndReported) {
  LaunchRecord r;
  r.api = "CreateProcessA";
  r.command_line = "x.exe";
  ASSERT_TRUE(platform::launches::Append(r));
  {
    // The inner block closes the stream, so the lines are in the file before Read opens it.
    std::ofstream out(platform::launches::RecordPath(), std::ios::app | std::ios::binary);
    out << "garbage without fields\n";
    out << "api=CreateProcessA\tpid=notanumber\tcommand=y\n";
    out << "api=CreateProcessA\n";  // no command line
    out << "\n";
    // An unknown field is kept in extra, and the carriage return does not end up in its value.
    out << "api=CreateProcessA\tcommand=z.exe\tfuture=kept\r\n";
  }
  std::vector<std::string> problems;
  auto records = platform::launches::Read(&problems);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].command_line, "x.exe");
  EXPECT_EQ(records[1].command_line, "z.exe");
  EXPECT_EQ(records[1].extra["future"], "kept");
  // The blank line is skipped without a report, so only the three faulty lines count.
  EXPECT_EQ(problems.size(), 3u);
}

TEST_F(LaunchRecordTest, ProcessesAppendingAtOnceLoseNothing) {
  constexpr int kChildren = 4, kEach = 100;
  std::vector<pid_t> children;
  for (int c = 0; c < kChildren; ++c) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int i = 0; i < kEach; ++i) {
        LaunchRecord r;
        r.api = "CreateProcessA";
        // The padding makes each line over 300 characters long, so that interleaved writes would
        // show as broken lines.
        r.command_line = "child " + std::to_string(c) + " start " + std::to_string(i) + " " +
                         std::string(300, 'x');
        platform::launches::Append(r);
      }
      // _exit runs no destructors, so a child neither tears down the machine it shares with the
      // parent nor goes on with the test.
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    // All children must have ended before the record is read, or the count could fall short of
    // 400.
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::vector<std::string> problems;
  auto records = platform::launches::Read(&problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(records.size(), static_cast<size_t>(kChildren * kEach));
}

}  // namespace
