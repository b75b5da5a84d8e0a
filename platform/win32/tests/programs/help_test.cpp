// WinHelpA and HtmlHelpA on a machine without a help viewer: each call is in the help record
// with its file, command and data.
#include <gtest/gtest.h>

#include <fstream>

#include "htmlhelp.h"
#include "platform/records/help_record.h"
#include "platform/records/launch_record.h"
#include "platform/testing/test_machine.h"
#include "windows.h"
#include "winsafer.h"

namespace {

using platform::help::HelpRecord;

// Each test builds its own TestMachine, makes its calls and then reads back what the machine kept,
// so the order of calls fixes the indexes checked afterwards. Help calls come back through
// platform::help::Read as HelpRecord values, and a process start comes back through
// platform::launches::Read. The last test works on the record's text form itself, first through
// Format and Parse alone and then through a file with a damaged line. Counts are asserted before
// indexing, since a short list would otherwise be read past its end.
TEST(HelpTest, WinHelpRecordsFileCommandAndData) {
  platform::testing::TestMachine machine;
  // The 23 is the 19 characters of the folder prefix plus the 4 of ".hlp", so 19 + 236 + 4 gives
  // 259, the longest path that fits MAX_PATH with its terminating null.
  const std::string path = "C:\\Program Files\\Q\\" + std::string(259 - 23, 'h') + ".hlp";
  ASSERT_EQ(path.size(), 259u);
  EXPECT_TRUE(WinHelpA(nullptr, path.c_str(), HELP_CONTEXT, 1042));
  // The handle belongs to no window; it only has to reach the record. For HELP_KEY the data
  // argument is a pointer to the keyword, so the record must hold the text and not just an
  // address.
  EXPECT_TRUE(WinHelpA(reinterpret_cast<HWND>(0x1234), "C:\\q.hlp", HELP_KEY,
                       reinterpret_cast<ULONG_PTR>("printing")));
  EXPECT_TRUE(WinHelpA(nullptr, nullptr, HELP_QUIT, 0));
  // HELP_QUIT works without a file, but HELP_CONTENTS needs one. This refused call must leave no
  // record, which is why four calls give three records below.
  EXPECT_FALSE(WinHelpA(nullptr, nullptr, HELP_CONTENTS, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

  std::vector<std::string> problems;
  std::vector<HelpRecord> calls = platform::help::Read(&problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].api, "WinHelpA");
  EXPECT_EQ(calls[0].file, path);
  EXPECT_EQ(calls[0].command, static_cast<DWORD>(HELP_CONTEXT));
  EXPECT_EQ(calls[0].data, 1042u);
  EXPECT_EQ(calls[0].pid, GetCurrentProcessId());
  EXPECT_EQ(calls[1].window, 0x1234u);
  EXPECT_EQ(calls[1].command, static_cast<DWORD>(HELP_KEY));
  EXPECT_EQ(calls[1].text, "printing");
  EXPECT_EQ(calls[2].command, static_cast<DWORD>(HELP_QUIT));
  // A null file name reads back as an empty string.
  EXPECT_EQ(calls[2].file, "");
}

TEST(HelpTest, HtmlHelpOfHhctrlIsRecordedTheSameWay) {
  platform::testing::TestMachine machine;
  HMODULE hhctrl = LoadLibraryA("hhctrl.ocx");
  ASSERT_NE(hhctrl, nullptr);
  using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);
  auto html_help = reinterpret_cast<HtmlHelpFn>(GetProcAddress(hhctrl, "HtmlHelpA"));
  ASSERT_NE(html_help, nullptr);

  // HH_INITIALIZE takes the address of this variable and writes the cookie through it.
  DWORD_PTR cookie = 0;
  EXPECT_EQ(html_help(nullptr, nullptr, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&cookie)),
            nullptr);
  EXPECT_NE(cookie, 0u);
  html_help(nullptr, "C:\\q.chm::/setup.htm", HH_DISPLAY_TOPIC, 0);
  html_help(nullptr, "C:\\q.chm", HH_DISPLAY_INDEX, reinterpret_cast<DWORD_PTR>("ink"));
  html_help(nullptr, nullptr, HH_PRETRANSLATEMESSAGE, 0);  // per message: not recorded
  HtmlHelpA(nullptr, "C:\\q.chm", HH_HELP_CONTEXT, 77);

  std::vector<HelpRecord> calls = platform::help::Read();
  // Five calls were made, four through the pointer and one through the linked HtmlHelpA; without
  // the pretranslate call, four remain.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].command, static_cast<DWORD>(HH_INITIALIZE));
  // The record holds the cookie handed out, not the address that was passed in.
  EXPECT_EQ(calls[0].data, cookie);
  EXPECT_EQ(calls[1].api, "HtmlHelpA");
  EXPECT_EQ(calls[1].file, "C:\\q.chm::/setup.htm");
  // With HH_DISPLAY_TOPIC and data 0 there is no string to follow, so the text stays empty.
  EXPECT_EQ(calls[1].text, "");
  EXPECT_EQ(calls[2].text, "ink");
  EXPECT_EQ(calls[3].command, static_cast<DWORD>(HH_HELP_CONTEXT));
  EXPECT_EQ(calls[3].data, 77u);
}

TEST(HelpTest, WinHelpAndSaferAreExportedBySystemDlls) {
  platform::testing::TestMachine machine;
  EXPECT_NE(GetProcAddress(LoadLibraryA("user32.dll"), "WinHelpA"), nullptr);
  HMODULE advapi = LoadLibraryA("Advapi32.dll");
  for (const char* name : {"SaferCreateLevel", "SaferComputeTokenFromLevel", "SaferCloseLevel"})
    EXPECT_NE(GetProcAddress(advapi, name), nullptr) << name;

  // The launcher's way to a normal user's token: open flags 0, as callers pass them.
  auto create =
      reinterpret_cast<decltype(&SaferCreateLevel)>(GetProcAddress(advapi, "SaferCreateLevel"));
  auto compute = reinterpret_cast<decltype(&SaferComputeTokenFromLevel)>(
      GetProcAddress(advapi, "SaferComputeTokenFromLevel"));
  auto close =
      reinterpret_cast<decltype(&SaferCloseLevel)>(GetProcAddress(advapi, "SaferCloseLevel"));
  // Stops here if an export is absent, because the calls below go through these pointers.
  ASSERT_TRUE(create && compute && close);
  SAFER_LEVEL_HANDLE level = nullptr;
  ASSERT_TRUE(create(SAFER_SCOPEID_USER, SAFER_LEVELID_NORMALUSER, 0, &level, nullptr));
  HANDLE token = nullptr;
  // A null input token means the caller's own token is the one restricted.
  EXPECT_TRUE(compute(level, nullptr, &token, 0, nullptr));
  // The token is a separate handle and stays usable after its level is closed.
  EXPECT_TRUE(close(level));
  ASSERT_NE(token, nullptr);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // A writable array, because the process-creation functions take the command line as a non-const
  // buffer.
  char line[] = "rundll32.exe printui.dll,PrintUIEntry /k /n \"P\"";
  ASSERT_TRUE(CreateProcessAsUserA(token, nullptr, line, nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process));
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  CloseHandle(token);
  std::vector<platform::launches::LaunchRecord> starts = platform::launches::Read();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].api, "CreateProcessAsUserA");
  // The command line gave only a bare name; the record must show the full path it was resolved to.
  EXPECT_EQ(starts[0].program, "C:\\WINDOWS\\system32\\rundll32.exe");
  EXPECT_FALSE(starts[0].user.empty());
}

TEST(HelpRecordTest, LinesRoundTripAndBadLinesAreReported) {
  HelpRecord r;
  r.unix_ms = 1700000000123;
  r.api = "WinHelpA";
  r.pid = 12;
  r.window = 0xABCDEF;
  // The tab would split a field and the newline in the text below would split a line if Format
  // wrote them raw; the percent sign must survive as well.
  r.file = "C:\\a\tb%.hlp";
  r.command = HELP_COMMAND;
  // All 64 bits are set, so any narrowing on the way through the text shows up.
  r.data = 0xFFFFFFFFFFFFFFFFull;
  r.text = "JumpId(`x', `y')\n";
  HelpRecord back;
  ASSERT_TRUE(platform::help::Parse(platform::help::Format(r), &back));
  EXPECT_EQ(back.file, r.file);
  EXPECT_EQ(back.text, r.text);
  EXPECT_EQ(back.window, r.window);
  EXPECT_EQ(back.data, r.data);
  EXPECT_EQ(back.command, r.command);
  // r.time was never set: the text follows from unix_ms, whose last three digits, 123, become the
  // fraction.
  EXPECT_EQ(back.time, "2023-11-14T22:13:20.123Z");

  for (const char* bad : {"", "api=WinHelpA\tfile=x", "api=WinHelpA\tfile=x\tcommand=-1",
                          "api=WinHelpA\tfile=x\tcommand=1\tdata=zz", "just text"}) {
    HelpRecord ignored;
    EXPECT_FALSE(platform::help::Parse(bad, &ignored)) << bad;
  }
  platform::testing::TestMachine machine;
  // The machine must exist before RecordPath is asked for. The temporary stream closes at the end
  // of this statement, so the file is complete when Read opens it.
  std::ofstream(platform::help::RecordPath()) << "garbage\n" << platform::help::Format(r) << "\n";
  std::vector<std::string> problems;
  // A bad line costs only itself: the record after it is still returned, and the problem gives its
  // line number counted from 1.
  EXPECT_EQ(platform::help::Read(&problems).size(), 1u);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "line 1: not a help record");
}

}  // namespace
