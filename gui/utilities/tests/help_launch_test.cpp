// The help exports against the machine: which route starts the viewer on which machine, the
// exact command lines in the launch record, the system's help call when the viewer cannot be
// started, the usage item of each request and the trace entries on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "htmlhelp.h"
#include "platform/testing/faults.h"
#include "platform/records/help_record.h"
#include "platform/records/launch_record.h"
#include "platform/modules.h"
#include "usage_machine.h"
#include "utilities/exports.h"

namespace {

using usage_testing::kDriverFolder;
using usage_testing::UsageMachine;

constexpr char kServiceMachine[] = "[Session]\nConsoleUser=Operator\nService=yes\n";
constexpr char kVistaServiceMachine[] =
    "[Windows]\nVersion=6.0.6001\nServicePack=Service Pack 1\n"
    "[Session]\nConsoleUser=Operator\nService=yes\n";
constexpr char k98Machine[] = "[Windows]\nVersion=4.10.2222\nFamily=9x\n";

constexpr char kHelpFile[] = "C:\\help\\a.chm";
constexpr char kViewerLine[] = "C:\\WINDOWS\\hh.exe  -mapid 516 C:\\help\\a.chm";
constexpr char kHelpItem[] = "recorder.8\titem=0x6015\tvalue=1\tcount=1";

constexpr char kSessionRoute[] = "QvxWinHelp::Launching Help through CreateProcessAsUser";
constexpr char kSessionFacts[] =
    "QvxWinHelp - dSessionId(fpGetConsoleSessionId),bFlag (fpQueryUserToken)";
constexpr char kConsoleStarted[] = "QvxWinHelp:: Calling CreateEnvironmentBlock() successful";
constexpr char kConsoleBlockFailed[] = "QvxWinHelp:: Calling CreateEnvironmentBlock() failed";
constexpr char kOwnBlockFailed[] = "QvxWinHelp - CreateEnvironmentBlock failed";
constexpr char kOwnStartFailed[] = "QvxWinHelp - CreateProcessAsUserA failed";
constexpr char kPlainStart[] =
    "QvxWinHelp - CreateProcessAsUserA failed, so launch URL through CreateProcess()";
constexpr char kUsageTrace[] = "ActivityTracker::WriteData(24597, 1, 1, SN1)";
constexpr char kNoSerial[] = "PlovaWinHelp - SERIAL NUMBER is NULL... unable to log PLOVA Data.";

// A machine with the demo settings, the data recorder for the usage items and tracing on.
class HelpLaunchTest : public ::testing::Test {
 protected:
  explicit HelpLaunchTest(const std::string& machine_ini = "") : machine_("zarnjswr", machine_ini) {
    // The printer-driver folder is the system folder on Windows 95, 98 and ME.
    const std::string drivers =
        platform::Machine().nt ? std::string(kDriverFolder) : platform::Machine().SystemDir();
    UsageMachine::Install("data_recorder", drivers + "\\" + usage_testing::kPortalLibrary);
    UsageMachine::WriteFile(drivers + "\\" + usage_testing::kRecorderFile);
    UsageMachine::TraceToLog();
  }
  ~HelpLaunchTest() override {
    platform::ClearFaults();
    platform::modules::ShowAll();
  }

  // Through ordinal 9, as the status window and the assistant call it.
  void Help(const char* serial = "SN1", int use_viewer = 1, const char* file = kHelpFile) {
    auto help = reinterpret_cast<decltype(&PlovaWinHelp)>(
        ::GetProcAddress(machine_.utilities(), MAKEINTRESOURCEA(9)));
    ASSERT_NE(help, nullptr);
    help(nullptr, file, HH_HELP_CONTEXT, 516, serial, use_viewer);
  }
  static std::vector<platform::launches::LaunchRecord> Launches() {
    return platform::launches::Read();
  }
  static std::vector<platform::help::HelpRecord> HelpCalls() { return platform::help::Read(); }
  static int HelpItems() {
    int count = 0;
    for (const std::string& line : UsageMachine::Record("data_recorder.txt"))
      if (line == kHelpItem) ++count;
    return count;
  }
  static bool Traced(const std::string& text) {
    return UsageMachine::TraceLog().find(text) != std::string::npos;
  }
  // Each text after the one before it in the trace log.
  static ::testing::AssertionResult TracedInOrder(const std::vector<std::string>& texts) {
    const std::string log = UsageMachine::TraceLog();
    size_t at = 0;
    for (const std::string& text : texts) {
      size_t found = log.find(text, at);
      if (found == std::string::npos)
        return ::testing::AssertionFailure() << "\"" << text << "\" not traced (in order) in:\n"
                                             << log;
      at = found + text.size();
    }
    return ::testing::AssertionSuccess();
  }
  // The one HTML Help call the request made, opening the topic in the caller's process.
  static void ExpectTopicOpenedInProcess() {
    auto calls = HelpCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].api, "HtmlHelpA");
    EXPECT_EQ(calls[0].file, kHelpFile);
    EXPECT_EQ(calls[0].command, static_cast<DWORD>(HH_HELP_CONTEXT));
    EXPECT_EQ(calls[0].data, 516u);
  }

  UsageMachine machine_;
};

// How the viewer was started on each kind of machine.
struct Route {
  const char* name;
  const char* machine_ini;
  const char* api;
  const char* user;
  DWORD flags;
  std::vector<std::string> traces;
};
void PrintTo(const Route& route, std::ostream* out) {
  *out << route.name;
}

class HelpRouteTest : public HelpLaunchTest, public ::testing::WithParamInterface<Route> {
 protected:
  HelpRouteTest() : HelpLaunchTest(GetParam().machine_ini) {}
};

TEST_P(HelpRouteTest, ViewerStartsWithTheExactCommandLine) {
  const Route& route = GetParam();
  Help();
  auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].command_line, kViewerLine);
  EXPECT_EQ(starts[0].program, "C:\\WINDOWS\\hh.exe");
  EXPECT_EQ(starts[0].api, route.api);
  EXPECT_EQ(starts[0].user, route.user);
  EXPECT_EQ(starts[0].flags, route.flags);
  EXPECT_EQ(starts[0].startup_flags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
  EXPECT_EQ(starts[0].show, SW_SHOW);
  EXPECT_TRUE(TracedInOrder(route.traces));
  EXPECT_TRUE(HelpCalls().empty());
  EXPECT_EQ(HelpItems(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, HelpRouteTest,
    ::testing::Values(
        // A service may have the console user's token: the viewer runs as that user.
        Route{"ServiceOnXp",
              kServiceMachine,
              "CreateProcessAsUserA",
              "Operator",
              CREATE_UNICODE_ENVIRONMENT,
              {"\nHelpPath: ", kViewerLine, kSessionRoute, kSessionFacts, "(DWORD)0", "(int)1",
               kConsoleStarted, "(int)1", kUsageTrace}},
        Route{"ServiceOnVista",
              kVistaServiceMachine,
              "CreateProcessAsUserA",
              "Operator",
              CREATE_UNICODE_ENVIRONMENT,
              {kSessionRoute, kSessionFacts, "(DWORD)1", "(int)1", kConsoleStarted}},
        // A program of the user gets no session token: a primary copy of its own.
        Route{"UserProgramOnXp",
              "",
              "CreateProcessAsUserA",
              "Owner",
              CREATE_UNICODE_ENVIRONMENT,
              {"HelpPath: ", kViewerLine, kSessionRoute, kSessionFacts, "(DWORD)0", "(int)0"}},
        // Windows 98 has no sessions: started plainly, with the trace all the same.
        Route{"Windows98",
              k98Machine,
              "CreateProcessA",
              "",
              NORMAL_PRIORITY_CLASS | DETACHED_PROCESS,
              {"HelpPath: ", kViewerLine, kPlainStart}}),
    [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// The plain start in the caller's session when a session library cannot be loaded.
TEST_F(HelpLaunchTest, MissingSessionLibraryStartsPlainly) {
  const struct {
    const char* module;
    const char* trace;
  } cases[] = {{"wtsapi32.dll", "QvxWinHelp - LoadLibrary()for wtsapi32.dll failed."},
               {"UserEnv.dll", "QvxWinHelp - LoadLibrary()for UserEnv.dll failed."}};
  for (const auto& c : cases) {
    std::filesystem::remove(platform::launches::RecordPath());
    platform::modules::ShowAll();
    platform::modules::HideModule(c.module);
    Help();
    auto starts = Launches();
    ASSERT_EQ(starts.size(), 1u) << c.module;
    EXPECT_EQ(starts[0].api, "CreateProcessA") << c.module;
    EXPECT_EQ(starts[0].command_line, kViewerLine);
    EXPECT_EQ(starts[0].flags, static_cast<DWORD>(NORMAL_PRIORITY_CLASS | DETACHED_PROCESS));
    EXPECT_TRUE(TracedInOrder({kSessionRoute, c.trace, kPlainStart})) << c.module;
  }
}

TEST_F(HelpLaunchTest, OwnTokenRouteFallsBackToThePlainStart) {
  const struct {
    const char* function;
    const char* trace;
  } cases[] = {{"CreateEnvironmentBlock", kOwnBlockFailed},
               {"CreateProcessAsUserA", kOwnStartFailed},
               // Without a copy of the token there is nobody to start as.
               {"DuplicateTokenEx", kOwnStartFailed},
               {"ImpersonateSelf", kOwnStartFailed}};
  for (const auto& c : cases) {
    std::filesystem::remove(platform::launches::RecordPath());
    platform::FaultScope fault(c.function, -1, ERROR_ACCESS_DENIED);
    Help();
    auto starts = Launches();
    ASSERT_EQ(starts.size(), 1u) << c.function;
    EXPECT_EQ(starts[0].api, "CreateProcessA") << c.function;
    EXPECT_EQ(starts[0].command_line, kViewerLine);
    EXPECT_TRUE(TracedInOrder({kSessionFacts, c.trace, kPlainStart})) << c.function;
  }
  // The thread is itself again once the start is over.
  HANDLE token = nullptr;
  EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_TOKEN));
}

class HelpServiceTest : public HelpLaunchTest {
 protected:
  HelpServiceTest()
      : HelpLaunchTest("[Session]\nConsoleSession=1\nConsoleUser=Operator\nService=yes\n") {}
};

TEST_F(HelpServiceTest, ConsoleUserWithoutEnvironmentStartsPlainly) {
  platform::InjectFault("CreateEnvironmentBlock", -1, ERROR_NOT_ENOUGH_MEMORY);
  Help();
  auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].api, "CreateProcessA");
  EXPECT_TRUE(
      TracedInOrder({kSessionFacts, "(DWORD)1", "(int)1", kConsoleBlockFailed, kPlainStart}));
  EXPECT_FALSE(Traced(kOwnBlockFailed));
}

TEST_F(HelpServiceTest, ConsoleUserWhoseStartFailsGetsTheTopicInTheCallersProcess) {
  platform::InjectFault("CreateProcessAsUserA", -1, ERROR_ACCESS_DENIED);
  Help();
  // No second start: the help call opens the topic instead.
  EXPECT_TRUE(Launches().empty());
  EXPECT_FALSE(Traced(kPlainStart));
  EXPECT_TRUE(TracedInOrder({kConsoleStarted, "(int)0", "(DWORD)5", kUsageTrace}));
  ExpectTopicOpenedInProcess();
  EXPECT_EQ(HelpItems(), 1);
}

TEST_F(HelpServiceTest, SessionCallsThatFailLeaveTheCallersOwnToken) {
  // Without the console's session id the session is taken as 0, where nobody is logged on.
  platform::modules::HideEntry("kernel32.dll", "WTSGetActiveConsoleSessionId");
  Help();
  auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].api, "CreateProcessAsUserA");
  EXPECT_EQ(starts[0].user, "Owner");
  EXPECT_TRUE(TracedInOrder({"QvxWinHelp - GetProcAddress(WTSGetActiveConsoleSessionId) failed.",
                             kSessionFacts, "(DWORD)0", "(int)0"}));

  std::filesystem::remove(platform::launches::RecordPath());
  platform::modules::ShowAll();
  platform::InjectFault("WTSQueryUserToken", 1, ERROR_NO_TOKEN);
  Help();
  starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].user, "Owner");
}

TEST_F(HelpLaunchTest, WithoutTheViewerFlagTheHelpCallOpensTheTopic) {
  Help("SN1", 0);
  EXPECT_TRUE(Launches().empty());
  ExpectTopicOpenedInProcess();
  EXPECT_EQ(HelpItems(), 1);
  EXPECT_FALSE(Traced("HelpPath: "));
}

TEST_F(HelpLaunchTest, NullSerialNumberRecordsNothingWhicheverWayHelpOpened) {
  for (int use_viewer : {1, 0}) {
    Help(nullptr, use_viewer);
    EXPECT_TRUE(Traced(kNoSerial)) << use_viewer;
    EXPECT_EQ(HelpItems(), 0) << use_viewer;
    EXPECT_FALSE(UsageMachine::HasRecord("data_recorder.txt")) << use_viewer;
  }
  EXPECT_EQ(Launches().size(), 1u);
  EXPECT_EQ(HelpCalls().size(), 1u);
}

TEST_F(HelpLaunchTest, ViewerThatCannotStartLeavesItToTheHelpCall) {
  std::filesystem::remove(UsageMachine::Host("C:\\WINDOWS\\hh.exe"));
  Help();
  EXPECT_TRUE(Launches().empty());
  // Both routes were tried, and the error of the last start is traced.
  EXPECT_TRUE(TracedInOrder({kOwnStartFailed, kPlainStart, "(DWORD)2"}));
  ExpectTopicOpenedInProcess();
  EXPECT_EQ(HelpItems(), 1);
}

TEST_F(HelpLaunchTest, HelpPathWithABlankIsPassedUnquoted) {
  Help("SN1", 1, "C:\\Program Files\\Quorvex\\help a.chm");
  auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].command_line,
            "C:\\WINDOWS\\hh.exe  -mapid 516 C:\\Program Files\\Quorvex\\help a.chm");
}

TEST_F(HelpLaunchTest, CommandLineTooLongForItsBufferIsNotStarted) {
  // 259 characters fit: the Windows folder and the fixed parts take 30 of them.
  const std::string fitting = "C:\\" + std::string(259 - 30 - 3 - 4, 'h') + ".chm";
  Help("SN1", 1, fitting.c_str());
  ASSERT_EQ(Launches().size(), 1u);
  EXPECT_EQ(Launches()[0].command_line.size(), 259u);

  std::filesystem::remove(platform::launches::RecordPath());
  const std::string longer = "C:\\" + std::string(259 - 30 - 3 - 3, 'h') + ".chm";
  Help("SN1", 1, longer.c_str());
  EXPECT_TRUE(Launches().empty());
  auto calls = HelpCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].file, longer);
  EXPECT_EQ(HelpItems(), 2);
}

TEST_F(HelpLaunchTest, WinHelpViewerStartsInTheCallersSession) {
  PlovaWinHelp2(nullptr, "C:\\help\\a.hlp", HELP_CONTEXT, 516, "SN1", 1);
  auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].api, "CreateProcessA");
  EXPECT_EQ(starts[0].command_line, "C:\\WINDOWS\\winhlp32.exe -n516 -wmain2 C:\\help\\a.hlp");
  EXPECT_EQ(starts[0].show, SW_SHOW);
  EXPECT_TRUE(HelpCalls().empty());
  EXPECT_EQ(HelpItems(), 1);
  EXPECT_FALSE(Traced(kSessionRoute));
}

TEST_F(HelpLaunchTest, WinHelpCallOpensTheFileWhenTheViewerIsNotUsedOrMissing) {
  PlovaWinHelp2(nullptr, "C:\\help\\a.hlp", HELP_CONTEXT, 516, nullptr, 0);
  std::filesystem::remove(UsageMachine::Host("C:\\WINDOWS\\winhlp32.exe"));
  PlovaWinHelp2(nullptr, "C:\\help\\a.hlp", HELP_CONTEXT, 517, "SN1", 1);
  EXPECT_TRUE(Launches().empty());
  auto calls = HelpCalls();
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) {
    EXPECT_EQ(call.api, "WinHelpA");
    EXPECT_EQ(call.file, "C:\\help\\a.hlp");
    EXPECT_EQ(call.command, static_cast<DWORD>(HELP_CONTEXT));
  }
  EXPECT_EQ(calls[0].data, 516u);
  EXPECT_EQ(calls[1].data, 517u);
  // Only the request with a serial number is a usage item; the other is not even traced.
  EXPECT_EQ(HelpItems(), 1);
  EXPECT_FALSE(Traced(kNoSerial));
}

TEST_F(HelpLaunchTest, DeviceInstallIsNeverInProgress) {
  EXPECT_EQ(IsDeviceInstallInProgress(), 0);
}

}  // namespace
