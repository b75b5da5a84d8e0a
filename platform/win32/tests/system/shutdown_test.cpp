/*
 * Calls the Windows shutdown functions and checks the requests they leave in a log under the test
 * machine's root, where nothing is really restarted. A test sets up a TestMachine, enables the
 * shutdown privilege where one is needed, makes its calls and reads them back in order with
 * shutdown::Requests. Calls that are refused must leave no request behind. One test writes the log
 * by hand to check how its lines are read.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/testing/faults.h"
#include "platform/internal/handles.h"
#include "platform/records/shutdown.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

using platform::testing::TestMachine;
namespace shutdown = platform::shutdown;

// What the uninstaller does before restarting: enable the shutdown privilege.
void EnableShutdownPrivilege() {
  // The ASSERT macros leave only this helper, not the test that called it, so a failure here is
  // followed by further failures in the caller.
  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token));
  TOKEN_PRIVILEGES privileges{};
  ASSERT_TRUE(LookupPrivilegeValueA(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid));
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  ASSERT_TRUE(AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr));
  // AdjustTokenPrivileges returns TRUE even when the token lacks the privilege; only the last
  // error tells whether it was assigned.
  ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  CloseHandle(token);
}

TEST(Shutdown, RebootIsRecordedOnceThePrivilegeIsEnabled) {
  TestMachine machine;
  EXPECT_FALSE(ExitWindowsEx(EWX_REBOOT | EWX_FORCE, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRIVILEGE_NOT_HELD));
  // The refused call must not have reached the log.
  EXPECT_TRUE(shutdown::Requests().empty());

  EnableShutdownPrivilege();
  ASSERT_TRUE(ExitWindowsEx(EWX_REBOOT | EWX_FORCE, SHTDN_REASON_MAJOR_APPLICATION));
  EXPECT_TRUE(std::filesystem::exists(machine.root() / "restart.log"));
  auto requests = shutdown::Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].function, "ExitWindowsEx");
  EXPECT_EQ(requests[0].action, "reboot");
  EXPECT_TRUE(requests[0].force);
  // EWX_REBOOT is 2 and EWX_FORCE is 4, so the recorded flags are 2 | 4 = 6, unchanged from the
  // call.
  EXPECT_EQ(requests[0].flags, 6u);
  EXPECT_EQ(requests[0].reason, static_cast<DWORD>(SHTDN_REASON_MAJOR_APPLICATION));
  EXPECT_EQ(requests[0].process_id, static_cast<DWORD>(getpid()));
}

TEST(Shutdown, ActionsFromFlags) {
  TestMachine machine;
  EnableShutdownPrivilege();
  ASSERT_TRUE(ExitWindowsEx(EWX_SHUTDOWN, 0));
  // With both flags set the request counts as a power-off, the stronger of the two.
  ASSERT_TRUE(ExitWindowsEx(EWX_POWEROFF | EWX_SHUTDOWN, 0));
  // EWX_LOGOFF is 0, so a log-off is what remains when no other action flag is set.
  // EWX_FORCEIFHUNG is enough to mark the request as forced.
  ASSERT_TRUE(ExitWindowsEx(EWX_LOGOFF | EWX_FORCEIFHUNG, 0));
  auto requests = shutdown::Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].action, "shutdown");
  EXPECT_FALSE(requests[0].force);
  EXPECT_EQ(requests[1].action, "poweroff");
  EXPECT_EQ(requests[2].action, "logoff");
  EXPECT_TRUE(requests[2].force);
  shutdown::Clear();
  EXPECT_TRUE(shutdown::Requests().empty());
}

TEST(Shutdown, LogoffAndWindows98NeedNoPrivilege) {
  {
    TestMachine machine;
    EXPECT_TRUE(ExitWindowsEx(EWX_LOGOFF, 0));
    EXPECT_EQ(shutdown::Requests().size(), 1u);
  }
  {
    // The count of 1 below also shows that the log of the machine above is not carried over. A 9x
    // system has no privileges, so even a reboot goes through at once.
    TestMachine machine("[Windows]\nVersion=4.10.2222\nFamily=9x\n");
    EXPECT_TRUE(ExitWindowsEx(EWX_REBOOT, 0));
    ASSERT_EQ(shutdown::Requests().size(), 1u);
    EXPECT_EQ(shutdown::Requests()[0].action, "reboot");
  }
}

TEST(Shutdown, InitiateSystemShutdownKeepsItsMessage) {
  TestMachine machine("[Network]\nComputers=PRINTSRV\n");
  // Tab, line break and backslash all have a meaning in the log, where a request is one line of
  // tab-separated fields with backslash escapes. The message must come back exactly as it was
  // given.
  char message[] = "Setup needs\tto restart\nnow \\ later";
  EXPECT_FALSE(InitiateSystemShutdownA(nullptr, message, 30, TRUE, TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PRIVILEGE_NOT_HELD));

  EnableShutdownPrivilege();
  ASSERT_TRUE(InitiateSystemShutdownA(nullptr, message, 30, TRUE, TRUE));
  char unknown[] = "\\\\NOWHERE";
  EXPECT_FALSE(InitiateSystemShutdownA(unknown, message, 30, TRUE, TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_NETPATH));
  // The privilege is held by now, so the timeout alone causes the refusal.
  EXPECT_FALSE(InitiateSystemShutdownA(nullptr, message, 0xFFFFFFFF, TRUE, TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Written in lower case and with leading backslashes, but recorded as PRINTSRV, the way the
  // machine spells it.
  char server[] = "\\\\printsrv";
  ASSERT_TRUE(InitiateSystemShutdownA(server, nullptr, 0, FALSE, FALSE));
  ASSERT_TRUE(AbortSystemShutdownA(nullptr));

  auto requests = shutdown::Requests();
  // Two shutdowns and the abort. The calls without the privilege, to the unknown computer and with
  // the bad timeout left nothing.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].function, "InitiateSystemShutdownA");
  EXPECT_EQ(requests[0].action, "reboot");
  EXPECT_EQ(requests[0].message, message);
  EXPECT_EQ(requests[0].timeout, 30u);
  EXPECT_EQ(requests[0].computer, "");
  EXPECT_EQ(requests[1].action, "shutdown");
  EXPECT_EQ(requests[1].computer, "PRINTSRV");
  EXPECT_EQ(requests[2].action, "abort");
}

TEST(Shutdown, AnotherComputerTakesAnAdministrator) {
  TestMachine machine("[User]\nAdministrator=no\n[Network]\nComputers=PRINTSRV\n");
  // An ordinary user can enable this privilege too, so the refusal below comes from the missing
  // administrator rights on the other computer.
  EnableShutdownPrivilege();
  // A name without backslashes is also understood: the error is access denied, not an unknown
  // network path.
  char server[] = "PRINTSRV";
  EXPECT_FALSE(InitiateSystemShutdownA(server, nullptr, 0, FALSE, TRUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(shutdown::Requests().empty());
  // A user may still shut down the computer in front of him.
  EXPECT_TRUE(InitiateSystemShutdownA(nullptr, nullptr, 0, FALSE, TRUE));
}

TEST(Shutdown, DamagedLinesInTheLogAreSkipped) {
  TestMachine machine;
  shutdown::Request good;
  good.function = "ExitWindowsEx";
  good.action = "reboot";
  good.flags = 2;
  {
    // The inner block closes the stream, so all lines are on disk before Requests reads them.
    // Binary mode keeps the one CR LF ending as written, and that line must still be read.
    std::ofstream log(shutdown::LogPath(), std::ios::binary);
    log << "garbage without fields\n"
        << "function=ExitWindowsEx\tflags=2\n"                  // no action
        << "function=ExitWindowsEx\taction=reboot\tflags=zz\n"  // bad number
        << "function=X\taction=reboot\tmessage=bad\\q\n"        // bad escape
        << shutdown::Format(good) << "\r\n"
        << "function=ExitWindowsEx\taction=shutdown\tfuture=1\n";  // unknown field: kept
  }
  auto requests = shutdown::Requests();
  // Of six lines two survive: the formatted request and the one with an unknown field. A bad line
  // costs only itself, not the lines after it.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].action, "reboot");
  EXPECT_EQ(requests[0].flags, 2u);
  EXPECT_EQ(requests[1].action, "shutdown");
}

TEST(Shutdown, FaultSwitch) {
  TestMachine machine;
  // Logging off needs no privilege, so the error below can only come from the fault.
  platform::FaultScope fault("ExitWindowsEx", 1, ERROR_NOT_READY);
  EXPECT_FALSE(ExitWindowsEx(EWX_LOGOFF, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_READY));
  EXPECT_TRUE(shutdown::Requests().empty());
}

}  // namespace
