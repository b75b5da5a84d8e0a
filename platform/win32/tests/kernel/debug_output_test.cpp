// OutputDebugString: what a program tells the debugger is kept in the machine's record, whole and
// in order, with who sent it and when.
#include <string>

#include "kernel_test_support.h"
#include "platform/records/debug_output.h"
#include "windows.h"

namespace {

using kernel_test::KernelTest;
namespace debug_output = platform::debug_output;

// Sends strings through OutputDebugStringA and reads them back from the machine's record, with
// text, time, process and thread. Records belong to the test's machine, so a test starts with
// none.
class DebugOutput : public KernelTest {};

TEST_F(DebugOutput, EachStringIsOneRecordWithItsLineFeedsTabsAndPercents) {
  // Holds the clock still, so the time in the record can be compared exactly.
  platform::clock::ManualClock manual(1798268400123);
  OutputDebugStringA("first line\nsecond\tpart 100%\r\n");
  OutputDebugStringA("");
  // Four calls give three records: a null pointer leaves none, while the empty string before it
  // does.
  OutputDebugStringA(nullptr);
  OutputDebugStringA("last");

  const std::vector<debug_output::DebugOutputRecord> records = debug_output::Read();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].text, "first line\nsecond\tpart 100%\r\n");
  EXPECT_EQ(records[0].unix_ms, 1798268400123);
  EXPECT_EQ(records[0].pid, GetCurrentProcessId());
  EXPECT_EQ(records[0].tid, GetCurrentThreadId());
  EXPECT_EQ(records[1].text, "");
  EXPECT_EQ(records[2].text, "last");
  EXPECT_EQ(debug_output::Texts(), (std::vector<std::string>{records[0].text, "", "last"}));
}

TEST_F(DebugOutput, NothingSentLeavesNoRecordAndNoDebuggerIsPresent) {
  EXPECT_TRUE(debug_output::Read().empty());
  // Not even the record file exists until something is sent.
  EXPECT_FALSE(std::filesystem::exists(debug_output::RecordPath()));
  EXPECT_FALSE(IsDebuggerPresent());
}

TEST_F(DebugOutput, Kernel32ExportsIt) {
  HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
  ASSERT_NE(kernel32, nullptr);
  // GetProcAddress returns a generic function pointer; it must be called with the real signature
  // and calling convention.
  auto send = reinterpret_cast<void(WINAPI*)(LPCSTR)>(
      reinterpret_cast<void*>(GetProcAddress(kernel32, "OutputDebugStringA")));
  ASSERT_NE(send, nullptr);
  send("by address");
  EXPECT_EQ(debug_output::Texts(), std::vector<std::string>{"by address"});
}

}  // namespace
