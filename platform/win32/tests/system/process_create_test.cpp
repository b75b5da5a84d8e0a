// CreateProcess on the machine: the program found by the Windows command-line rules, started
// for real in its current folder, its exit code and the launch record; and the errors.
#include <gtest/gtest.h>

#include <atomic>

#include "modules_test_support.h"
#include "platform/testing/clock.h"
#include "platform/environment.h"
#include "platform/records/launch_record.h"
#include "platform/modules.h"

namespace {

using qvx_test::ReadText;
using qvx_test::WaitExit;
using qvx_test::WriteText;

// A script that writes its Linux folder and its arguments, one per line in brackets, to
// out.txt in its current folder, and exits with `code`.
std::string ArgsScript(int code) {
  // The folder line is written with > and so starts out.txt afresh on each run, while the
  // arguments are appended. The brackets make spaces inside an argument visible.
  return "#!/bin/sh\n"
         "pwd > out.txt\n"
         "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> out.txt; done\n"
         "exit " +
         std::to_string(code) + "\n";
}

class CreateProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parent's folder is one of the places searched for a bare program name, which the
    // sibling.exe case relies on.
    platform::modules::SetProgramPath(std::string("C:\\Program Files\\Parent\\parent.exe"));
    ASSERT_EQ(platform::paths::SetCurrent("C:\\"), 0u);
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the handles are closed while
    // machine_ still exists.
    for (HANDLE h : handles_) CloseHandle(h);
  }

  // Starts `command_line` and keeps the handles for TearDown; the error, or 0.
  DWORD Start(const char* application, std::string command_line, const char* directory = nullptr,
              PROCESS_INFORMATION* out = nullptr, DWORD flags = 0, void* environment = nullptr,
              STARTUPINFOA* startup_in = nullptr) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // The caller's structure replaces the default whole, so the caller has to set cb itself.
    if (startup_in) startup = *startup_in;
    PROCESS_INFORMATION info{};
    // The command line parameter is a non-const char pointer, so the text is copied into a
    // writable buffer and terminated by hand.
    std::vector<char> buffer(command_line.begin(), command_line.end());
    buffer.push_back('\0');
    SetLastError(0);
    // An empty command_line is passed as a null pointer, not as an empty string. A line of blanks
    // is not empty and goes through as it is.
    BOOL ok = CreateProcessA(application, command_line.empty() ? nullptr : buffer.data(), nullptr,
                             nullptr, FALSE, flags, environment, directory, &startup, &info);
    // A failed start stores no handles and leaves last_ describing the previous successful one.
    if (!ok) return GetLastError();
    // The fixture owns both handles from here on. Tests use them through last_ but must not close
    // them.
    handles_.push_back(info.hProcess);
    handles_.push_back(info.hThread);
    if (out) *out = info;
    last_ = info;
    return 0;
  }

  platform::testing::TestMachine machine_;
  std::vector<HANDLE> handles_;
  PROCESS_INFORMATION last_{};
};

TEST_F(CreateProcessTest, StartsTheScriptInItsFolderAndReadsItsExitCode) {
  WriteText("C:\\Program Files\\T\\t.exe", ArgsScript(3), true);
  const std::string command = "C:\\Program Files\\T\\t.exe /a";
  ASSERT_EQ(Start(nullptr, command, "C:\\Program Files\\T"), 0u);
  EXPECT_NE(last_.dwProcessId, 0u);
  EXPECT_EQ(WaitExit(last_.hProcess), 3u);
  // The script's pwd prints the Linux folder, so the expected first line is built from the host
  // path of drive C.
  EXPECT_EQ(ReadText("C:\\Program Files\\T\\out.txt"),
            (machine_.drive('C') / "Program Files" / "T").string() + "\n[/a]\n");
  auto records = platform::launches::Read();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].api, "CreateProcessA");
  EXPECT_EQ(records[0].command_line, command);
  EXPECT_EQ(records[0].program, "C:\\Program Files\\T\\t.exe");
  EXPECT_EQ(records[0].folder, "C:\\Program Files\\T");
  EXPECT_EQ(records[0].pid, last_.dwProcessId);
  // The child is started by the test process itself, so its own Linux pid is the expected parent.
  EXPECT_EQ(records[0].parent_pid, static_cast<DWORD>(getpid()));
  EXPECT_FALSE(records[0].time.empty());
}

TEST_F(CreateProcessTest, TheProcessHandleIsSignalledWhenTheChildEnds) {
  // The script loops until a file named go appears in its folder, so the test decides when the
  // child ends and can check the running state without a race.
  WriteText("C:\\T\\wait.exe", "#!/bin/sh\nwhile [ ! -e go ]; do sleep 0.01; done\nexit 4\n", true);
  ASSERT_EQ(Start(nullptr, "C:\\T\\wait.exe", "C:\\T"), 0u);
  // Fetches the waitable objects behind the handles, so that their state can be polled directly as
  // well as through the API.
  auto process = platform::LookupHandleAs<platform::Waitable>(last_.hProcess);
  auto thread = platform::LookupHandleAs<platform::Waitable>(last_.hThread);
  ASSERT_TRUE(process && thread);
  EXPECT_STREQ(process->Kind(), "process");
  EXPECT_EQ(process->TryWait(), static_cast<DWORD>(WAIT_TIMEOUT));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(last_.hProcess, &code));
  // While the child runs, the call succeeds and gives STILL_ACTIVE in place of an exit code.
  EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_EQ(WaitForSingleObject(last_.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  WriteText("C:\\T\\go", "");
  EXPECT_EQ(WaitForSingleObject(last_.hProcess, 5000), static_cast<DWORD>(WAIT_OBJECT_0));
  EXPECT_EQ(process->TryWait(), 0u);
  EXPECT_EQ(process->TryWait(), 0u);  // stays signalled
  // The thread handle is signalled by the end of the child too.
  EXPECT_EQ(thread->TryWait(), 0u);
  EXPECT_EQ(WaitExit(last_.hProcess), 4u);
  EXPECT_EQ(GetProcessId(last_.hProcess), last_.dwProcessId);
}

TEST_F(CreateProcessTest, AWaitOnTheManualClockStillSeesTheChildEnd) {
  WriteText("C:\\T\\quick.exe", "#!/bin/sh\nexit 8\n", true);
  // From here on the platform clock moves only when it is advanced, so the 60000 ms timeout below
  // cannot run out by itself.
  platform::clock::ManualClock manual;
  ASSERT_EQ(Start(nullptr, "C:\\T\\quick.exe"), 0u);
  // The child's end is not a clock event: the wait must notice it without the clock moving.
  std::atomic<bool> done{false};
  // Polls in real time for up to 500 times 10 ms, about 5 seconds. Only then does it advance the
  // clock by the full timeout, which turns a wait that missed the child's end into WAIT_TIMEOUT
  // and a failed check.
  std::thread guard([&done] {
    for (int i = 0; i < 500 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!done) platform::clock::Advance(60000);  // lets a broken wait time out, not hang
  });
  DWORD waited = WaitForSingleObject(last_.hProcess, 60000);
  done = true;
  // Joined before any check, as the thread refers to the local done and a joinable thread must not
  // be destroyed.
  guard.join();
  EXPECT_EQ(waited, static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(last_.hProcess, &code));
  EXPECT_EQ(code, 8u);
}

TEST_F(CreateProcessTest, TerminateProcessEndsItWithTheGivenCode) {
  // With exec the shell becomes the sleep, so the terminated process is the sleeping one and no
  // grandchild is left behind.
  WriteText("C:\\T\\sleepy.exe", "#!/bin/sh\nexec sleep 30\n", true);
  ASSERT_EQ(Start(nullptr, "C:\\T\\sleepy.exe"), 0u);
  // A wait that runs out gives STILL_ACTIVE, which shows that the script is still running before
  // it is terminated.
  EXPECT_EQ(WaitExit(last_.hProcess, std::chrono::milliseconds(20)),
            static_cast<DWORD>(STILL_ACTIVE));
  EXPECT_TRUE(TerminateProcess(last_.hProcess, 77));
  EXPECT_EQ(WaitExit(last_.hProcess), 77u);
  EXPECT_FALSE(TerminateProcess(last_.hProcess, 1));  // already ended
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(TerminateProcess(reinterpret_cast<HANDLE>(0x7774), 1));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  DWORD code = 0;
  // The test's own process counts as running, so its pseudo handle gives STILL_ACTIVE as well.
  EXPECT_TRUE(GetExitCodeProcess(GetCurrentProcess(), &code));
  EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
}

// The program token of a command line, with the folders it is searched in.
TEST_F(CreateProcessTest, FindsTheProgramAsWindowsDoes) {
  // Each program searched for by bare name is put in one folder only: the parent's, the current
  // one, system32, the Windows folder or one on Path. The program recorded therefore tells which
  // step of the search found it.
  WriteText("C:\\Program Files\\T\\t.exe", ArgsScript(0), true);
  WriteText("C:\\Program Files\\Parent\\sibling.exe", ArgsScript(0), true);
  WriteText("C:\\WINDOWS\\system32\\tool.exe", ArgsScript(0), true);
  WriteText("C:\\WINDOWS\\hh.exe", ArgsScript(0), true);
  WriteText("C:\\Work\\here.exe", ArgsScript(0), true);
  WriteText("C:\\Bin\\onpath.exe", ArgsScript(0), true);
  WriteText("C:\\Program.exe", ArgsScript(0), true);  // "C:\Program Files\..." unquoted finds it
  // Kept as an optional, so that a Path that was not set is put back as not set at the end.
  std::optional<std::string> old_path = platform::environment::Get("Path");
  platform::environment::Set("Path", std::string("C:\\Bin"));
  ASSERT_EQ(platform::paths::SetCurrent("C:\\Work"), 0u);
  // A quoted token is taken whole and gains .exe when it has no extension. An unquoted path is
  // tried at its first space, so C:\Program Files\T\t.exe becomes C:\Program, then C:\Program.exe,
  // which exists and wins. TOOL.EXE finds tool.exe because case is ignored.
  struct Case {
    const char* command;
    const char* program;
  } cases[] = {
      {"\"C:\\Program Files\\T\\t.exe\" /a", "C:\\Program Files\\T\\t.exe"},
      {"\"C:\\Program Files\\T\\t\" /a", "C:\\Program Files\\T\\t.exe"},
      {"C:\\Program Files\\T\\t.exe /a", "C:\\Program.exe"},
      {"  sibling /x", "C:\\Program Files\\Parent\\sibling.exe"},
      {"here", "C:\\Work\\here.exe"},
      {"TOOL.EXE", "C:\\WINDOWS\\system32\\tool.exe"},
      {"hh.exe C:\\help.chm", "C:\\WINDOWS\\hh.exe"},
      {"onpath", "C:\\Bin\\onpath.exe"},
      {"..\\Bin\\onpath.exe", "C:\\Bin\\onpath.exe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Start(nullptr, c.command), 0u) << c.command;
    auto records = platform::launches::Read();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().program, c.program) << c.command;
    EXPECT_EQ(records.back().command_line, c.command);
    // No directory was passed, so the child starts in the parent's current folder.
    EXPECT_EQ(records.back().folder, "C:\\Work");
    // The scripts all write C:\Work\out.txt, so one is waited for before the next starts.
    WaitExit(last_.hProcess);
  }
  platform::environment::Set("Path", old_path);
}

TEST_F(CreateProcessTest, TheRestOfTheLineSplitsByTheWindowsRules) {
  WriteText("C:\\T\\args.exe", ArgsScript(0), true);
  // Quotes may open in mid-argument: a"b c"d gives ab cd. A backslash before a quote makes it
  // literal, two before a quote give one backslash and let the quote close, and backslashes
  // elsewhere stay as they are. A doubled quote inside quotes gives one quote and the quoting goes
  // on. An unclosed quote runs to the end of the line.
  struct Case {
    const char* rest;
    const char* args;
  } cases[] = {
      {" /a /b", "[/a]\n[/b]\n"},
      {" \"two words\" three", "[two words]\n[three]\n"},
      {" a\"b c\"d", "[ab cd]\n"},
      {" \\\"quoted\\\"", "[\"quoted\"]\n"},
      {" C:\\dir\\ \"C:\\dir two\\\\\"", "[C:\\dir\\]\n[C:\\dir two\\]\n"},
      {" \"a \"\"b\"\" c\"", "[a \"b\" c]\n"},
      {" \"unbalanced rest of line", "[unbalanced rest of line]\n"},
      {"\t\ttabs\tsplit ", "[tabs]\n[split]\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::string command = std::string("\"C:\\T\\args.exe\"") + c.rest;
    ASSERT_EQ(Start(nullptr, command, "C:\\T"), 0u) << command;
    ASSERT_EQ(WaitExit(last_.hProcess), 0u);
    std::string out = ReadText("C:\\T\\out.txt");
    // Skips the first line, which holds the folder, so that only the arguments are compared.
    EXPECT_EQ(out.substr(out.find('\n') + 1), c.args) << command;
  }
}

TEST_F(CreateProcessTest, TheErrorsOfAStart) {
  WriteText("C:\\T\\plain.exe", ArgsScript(0), false);          // no run bit
  WriteText("C:\\T\\noshebang.exe", "just some text\n", true);  // run bit, not runnable
  WriteText("C:\\T\\run.exe", ArgsScript(0), true);
  // Without an application name the program comes from the command line, and a missing one is
  // ERROR_FILE_NOT_FOUND. With a name given, a missing folder is told apart from a missing file:
  // C:\Nowhere\x.exe gives ERROR_PATH_NOT_FOUND. A folder named as the program is
  // ERROR_ACCESS_DENIED, and a start directory that is missing or is a file is ERROR_DIRECTORY.
  struct Case {
    const char* application;
    const char* command;
    const char* directory;
    DWORD error;
  } cases[] = {
      {nullptr, "C:\\T\\missing.exe /a", nullptr, ERROR_FILE_NOT_FOUND},
      {nullptr, "missing", nullptr, ERROR_FILE_NOT_FOUND},
      {nullptr, "\"C:\\T\\run.exe /a", nullptr, ERROR_FILE_NOT_FOUND},  // the rest is the token
      {nullptr, "\"", nullptr, ERROR_FILE_NOT_FOUND},
      {nullptr, "   ", nullptr, ERROR_FILE_NOT_FOUND},
      {nullptr, "C:\\T\\plain.exe", nullptr, ERROR_BAD_EXE_FORMAT},
      {nullptr, "C:\\T\\noshebang.exe", nullptr, ERROR_BAD_EXE_FORMAT},
      {"C:\\T\\missing.exe", "missing.exe", nullptr, ERROR_FILE_NOT_FOUND},
      {"C:\\Nowhere\\x.exe", "x.exe", nullptr, ERROR_PATH_NOT_FOUND},
      {"C:\\T", "T", nullptr, ERROR_ACCESS_DENIED},
      {"C:\\T\\plain.exe", "plain", nullptr, ERROR_BAD_EXE_FORMAT},
      {nullptr, "C:\\T\\run.exe", "C:\\Nowhere", ERROR_DIRECTORY},
      {nullptr, "C:\\T\\run.exe", "C:\\T\\run.exe", ERROR_DIRECTORY},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Start(c.application, c.command, c.directory), c.error) << c.command;
  // Windows limits a command line to 32767 characters, so 40000 are refused as a bad parameter
  // before any search.
  EXPECT_EQ(Start(nullptr, std::string(40000, 'x')), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // At 3007 characters this line is within that limit, but the name is too long for a file to
  // have. It has to come back as an ordinary missing file.
  EXPECT_EQ(Start(nullptr, "C:\\" + std::string(3000, 'y') + ".exe"),
            static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_TRUE(platform::launches::Read().empty());  // nothing was started
  STARTUPINFOA startup{};
  PROCESS_INFORMATION info{};
  // Called directly, with neither an application nor a command line, so there is nothing to start.
  EXPECT_FALSE(CreateProcessA(nullptr, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(CreateProcessTest, AnApplicationNameIsUsedAsGivenAndTheLineKeepsItsFirstToken) {
  // The application name picks the program, yet the first token of the line is still taken as the
  // program's own name: "anything" is dropped and the arguments are /x and y z.
  WriteText("C:\\T\\named", ArgsScript(6), true);  // no extension, none added
  ASSERT_EQ(Start("C:\\T\\named", "anything /x \"y z\"", "C:\\T"), 0u);
  EXPECT_EQ(WaitExit(last_.hProcess), 6u);
  std::string out = ReadText("C:\\T\\out.txt");
  EXPECT_EQ(out.substr(out.find('\n') + 1), "[/x]\n[y z]\n");
  EXPECT_EQ(platform::launches::Read().back().command_line, "anything /x \"y z\"");
  // Without a command line the application name is the line.
  ASSERT_EQ(Start("C:\\T\\named", "", "C:\\T"), 0u);
  EXPECT_EQ(WaitExit(last_.hProcess), 6u);
  EXPECT_EQ(platform::launches::Read().back().command_line, "C:\\T\\named");
}

TEST_F(CreateProcessTest, TheChildLearnsItsProgramFolderAndEnvironment) {
  // Uses a built program in place of a script, because the result file has to show what the child
  // itself sees as its program path, folder, environment, show value and command line.
  qvx_test::CopyBuilt("win32_system_tests_process_child",
                      "C:\\Program Files\\Child App\\child.exe");
  std::filesystem::create_directories(qvx_test::Host("C:\\Out Dir"));
  // An environment block is a run of null-terminated strings closed by an empty one, hence the two
  // nulls at the end.
  const char block[] = "QVX_MARK=from the block\0Path=C:\\WINDOWS\0\0";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // wShowWindow counts only when this flag is set. The second start below leaves it out and the
  // child reports "show=-".
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWMINIMIZED;
  ASSERT_EQ(
      Start(nullptr,
            "\"C:\\Program Files\\Child App\\child.exe\" \"C:\\Out Dir\\result.txt\" second",
            "C:\\WINDOWS", nullptr, NORMAL_PRIORITY_CLASS, const_cast<char*>(block), &startup),
      0u);
  ASSERT_EQ(WaitExit(last_.hProcess, std::chrono::seconds(10)), 5u);
  // SW_SHOWMINIMIZED is 2. The command line arrives with its quotes as written, while the
  // arguments have been split.
  EXPECT_EQ(ReadText("C:\\Out Dir\\result.txt"),
            "program=C:\\Program Files\\Child App\\child.exe\n"
            "folder=C:\\WINDOWS\n"
            "mark=from the block\n"
            "show=2\n"
            "arg=second\n"
            "command=\"C:\\Program Files\\Child App\\child.exe\" \"C:\\Out Dir\\result.txt\" "
            "second\n");
  auto record = platform::launches::Read().back();
  EXPECT_EQ(record.flags, static_cast<DWORD>(NORMAL_PRIORITY_CLASS));
  EXPECT_EQ(record.startup_flags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
  EXPECT_EQ(record.show, SW_SHOWMINIMIZED);

  // Without a block the child gets this process's environment.
  platform::environment::Set("QVX_MARK", std::string("inherited"));
  // Neither a directory nor startup data is given, so the folder is the current one, C:\, and
  // there is no show value.
  ASSERT_EQ(Start(nullptr, "\"C:\\Program Files\\Child App\\child.exe\" C:\\result2.txt"), 0u);
  ASSERT_EQ(WaitExit(last_.hProcess, std::chrono::seconds(10)), 5u);
  std::string second = ReadText("C:\\result2.txt");
  EXPECT_NE(second.find("mark=inherited\n"), std::string::npos) << second;
  EXPECT_NE(second.find("folder=C:\\\n"), std::string::npos) << second;
  EXPECT_NE(second.find("show=-\n"), std::string::npos) << second;
  // Removes the variable again, so that later tests in this process do not pass it on to their
  // children.
  platform::environment::Set("QVX_MARK", std::nullopt);
}

TEST_F(CreateProcessTest, AsUserNeedsATokenAndRecordsTheUser) {
  WriteText("C:\\T\\run.exe", ArgsScript(0), true);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // An array and not a literal, since the parameter is a non-const pointer. The refused call and
  // the successful one share it.
  char line[] = "C:\\T\\run.exe /user";
  EXPECT_FALSE(CreateProcessAsUserA(reinterpret_cast<HANDLE>(0x4444), nullptr, line, nullptr,
                                    nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // The token belongs to the current process, so the record must name the machine's own user.
  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, &token));
  ASSERT_TRUE(CreateProcessAsUserA(token, nullptr, line, nullptr, nullptr, FALSE,
                                   CREATE_NEW_PROCESS_GROUP, nullptr, "C:\\T", &startup, &info));
  EXPECT_EQ(WaitExit(info.hProcess), 0u);
  // These handles did not come from Start, so TearDown does not know them and the test closes them
  // here.
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
  CloseHandle(token);
  auto record = platform::launches::Read().back();
  EXPECT_EQ(record.api, "CreateProcessAsUserA");
  EXPECT_EQ(record.user, platform::Machine().user_name);
  EXPECT_EQ(record.flags, static_cast<DWORD>(CREATE_NEW_PROCESS_GROUP));
}

TEST_F(CreateProcessTest, OpenProcessFindsAChild) {
  WriteText("C:\\T\\sleepy.exe", "#!/bin/sh\nexec sleep 30\n", true);
  ASSERT_EQ(Start(nullptr, "C:\\T\\sleepy.exe"), 0u);
  HANDLE again = OpenProcess(PROCESS_ALL_ACCESS, FALSE, last_.dwProcessId);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(TerminateProcess(again, 9));
  EXPECT_EQ(WaitExit(last_.hProcess), 9u);  // the same process behind both handles
  CloseHandle(again);
  // Process id 0 can never be opened and is reported as a bad parameter.
  EXPECT_EQ(OpenProcess(PROCESS_ALL_ACCESS, FALSE, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(CreateProcessTest, AFaultFailsTheStart) {
  WriteText("C:\\T\\run.exe", ArgsScript(0), true);
  // Only the first call fails, with the given error. The second start of the same program goes
  // through while the scope is still open.
  platform::FaultScope fault("CreateProcessA", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(Start(nullptr, "C:\\T\\run.exe"), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  EXPECT_EQ(Start(nullptr, "C:\\T\\run.exe"), 0u);
}

}  // namespace
