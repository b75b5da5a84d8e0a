// Services of the test machine on the manual clock: the poll intervals of the wait, stopping
// with dependents and starting them again, create, delete and describe, and the spooler with
// its printers paused around it.
#include "engine/foundation/service_control.h"

#include <gtest/gtest.h>
#include <winspool.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine_test_util.h"
#include "printer_state.h"
#include "manual_clock_util.h"
#include "platform/testing/clock.h"
#include "platform/testing/faults.h"
#include "platform/testing/services.h"
#include "platform/testing/spooler_testing.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::OnManualClock;
using platform::services::ServiceBehaviour;

class ServiceControlTest : public ::testing::Test {
 protected:
  void SetUp() override { StoppedDependents().clear(); }
  void TearDown() override { StoppedDependents().clear(); }
  // Creates a running service, optionally depending on another.
  void MakeService(const char* name, const char* depends_on = nullptr) {
    std::string dependencies = depends_on ? std::string(depends_on) + '\0' : std::string();
    dependencies += '\0';
    ServiceControl control(name, "", kServiceManagerCreateAccess);
    ASSERT_TRUE(control.Create("", "C:\\WINDOWS\\system32\\svc.exe", SERVICE_ALL_ACCESS,
                               SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START,
                               dependencies.c_str()));
    ASSERT_TRUE(platform::services::SetServiceState(name, SERVICE_RUNNING));
  }
  bool Running(const char* name) { return platform::services::IsRunning(name); }
  std::vector<std::string> ReportedDependents(const char* name) {
    ServiceControl control(name, "", kServiceManagerAccess);
    DWORD needed = 0, count = 0;
    EnumDependentServicesA(control.service, SERVICE_ACTIVE, nullptr, 0, &needed, &count);
    std::vector<BYTE> buffer(needed + 1);
    auto* list = reinterpret_cast<LPENUM_SERVICE_STATUSA>(buffer.data());
    EnumDependentServicesA(control.service, SERVICE_ACTIVE, list, needed, &needed, &count);
    std::vector<std::string> names;
    for (DWORD i = 0; i < count; ++i) names.push_back(list[i].lpServiceName);
    return names;
  }
  MachineWithLog machine_;              // clears the faults a test left
  platform::clock::ManualClock clock_;  // after the machine, which resets the clock
};

TEST_F(ServiceControlTest, PollIntervalFollowsTheWaitHint) {
  struct Case {
    DWORD wait_hint;
    std::uint64_t poll;
  };
  const Case cases[] = {{0, 1000}, {5000, 1000}, {200000, 10000}};
  MakeService("Slow");
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::services::SetServiceState("Slow", SERVICE_STOPPED));
    ServiceBehaviour behaviour;
    behaviour.wait_hint = c.wait_hint;
    behaviour.hang_starting = true;  // no progress: one poll and the wait gives up
    ASSERT_TRUE(platform::services::SetServiceBehaviour("Slow", behaviour));
    ServiceControl control("Slow", "", kServiceManagerAccess);
    bool started = true;
    const std::uint64_t took = OnManualClock([&] { started = control.start(); });
    EXPECT_FALSE(started) << c.wait_hint;
    EXPECT_GE(took, c.poll) << c.wait_hint;
    EXPECT_LT(took, c.poll + 500) << c.wait_hint;
  }
}

TEST_F(ServiceControlTest, ProgressingServiceIsWaitedFor) {
  MakeService("Steady");
  ASSERT_TRUE(platform::services::SetServiceState("Steady", SERVICE_STOPPED));
  ServiceBehaviour behaviour;
  behaviour.start_ms = 6000;
  behaviour.check_point_ms = 500;
  ASSERT_TRUE(platform::services::SetServiceBehaviour("Steady", behaviour));
  ServiceControl control("Steady", "", kServiceManagerAccess);
  bool started = false;
  const std::uint64_t took = OnManualClock([&] { started = control.start(); });
  EXPECT_TRUE(started);
  EXPECT_GE(took, 6000u);
  EXPECT_TRUE(Running("Steady"));
}

TEST_F(ServiceControlTest, ServiceHangingInStopPendingIsGivenUp) {
  MakeService("Stuck");
  ServiceBehaviour behaviour;
  behaviour.hang_stopping = true;
  ASSERT_TRUE(platform::services::SetServiceBehaviour("Stuck", behaviour));
  ServiceControl control("Stuck", "", kServiceManagerAccess);
  bool stopped = true;
  OnManualClock([&] { stopped = control.stop(false); });
  EXPECT_FALSE(stopped);
}

TEST_F(ServiceControlTest, RefusingSecondDependentRestartsTheFirstAndKeepsTheService) {
  MakeService("Base");
  for (const char* d : {"DepA", "DepB", "DepC"}) MakeService(d, "Base");
  const std::vector<std::string> order = ReportedDependents("Base");
  ASSERT_EQ(order.size(), 3u);
  ServiceBehaviour refuse;
  refuse.refuse_stop = ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
  ASSERT_TRUE(platform::services::SetServiceBehaviour(order[1], refuse));

  ServiceControl control("Base", "", kServiceManagerAccess);
  bool stopped = true;
  OnManualClock([&] { stopped = control.stop(true); });
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(Running("Base"));
  for (const std::string& d : order) EXPECT_TRUE(Running(d.c_str())) << d;
  EXPECT_TRUE(machine_.LogHas("ServiceControl::stop: failed to stop service " + order[1] +
                              "\r\n\tControlService returned code 1061\r\n"));
  EXPECT_TRUE(StoppedDependents()["base"].empty());
}

TEST_F(ServiceControlTest, DependentsStoppedByOneObjectAreStartedByAnotherInStopOrder) {
  MakeService("Root");
  MakeService("Mon1", "Root");
  MakeService("Mon2", "Root");
  const std::vector<std::string> order = ReportedDependents("Root");
  {
    ServiceControl control("Root", "", kServiceManagerAccess);
    bool stopped = false;
    OnManualClock([&] { stopped = control.stop(true); });
    ASSERT_TRUE(stopped);
  }
  EXPECT_FALSE(Running("Root"));
  EXPECT_FALSE(Running("Mon1"));
  const CStdStringList& record = StoppedDependents()["root"];
  EXPECT_EQ(std::vector<std::string>(record.begin(), record.end()), order);
  {
    ServiceControl control("Root", "", kServiceManagerAccess);
    bool started = false;
    OnManualClock([&] { started = control.start(); });
    ASSERT_TRUE(started);
  }
  EXPECT_TRUE(Running("Mon1"));
  EXPECT_TRUE(Running("Mon2"));
  EXPECT_TRUE(StoppedDependents()["root"].empty());
  // Nothing is recorded any more: a second start leaves a stopped dependent alone.
  ASSERT_TRUE(platform::services::SetServiceState("Mon1", SERVICE_STOPPED));
  ServiceControl again("Root", "", kServiceManagerAccess);
  OnManualClock([&] { again.start(); });
  EXPECT_FALSE(Running("Mon1"));
}

TEST_F(ServiceControlTest, CreateDeleteAndDescribe) {
  ServiceControl missing("NewSvc", "", kServiceManagerCreateAccess);
  EXPECT_EQ(missing.service, nullptr);
  EXPECT_FALSE(machine_.LogHas("OpenService of NewSvc"));
  EXPECT_FALSE(missing.start());
  EXPECT_FALSE(missing.stop(true));
  EXPECT_EQ(missing.waitOnService(SERVICE_RUNNING), 0u);
  EXPECT_FALSE(missing.SetDescription("x"));
  EXPECT_FALSE(missing.Delete(true));
  const char none[2] = {0, 0};
  ASSERT_TRUE(missing.Create("", "C:\\svc.exe", SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
                             SERVICE_DEMAND_START, none));
  DWORD needed = 0;
  QueryServiceConfigA(missing.service, nullptr, 0, &needed);
  std::vector<BYTE> config(needed + 1);
  auto* info = reinterpret_cast<LPQUERY_SERVICE_CONFIGA>(config.data());
  ASSERT_TRUE(QueryServiceConfigA(missing.service, info, needed, &needed));
  EXPECT_STREQ(info->lpDisplayName, "NewSvc");
  EXPECT_TRUE(missing.SetDescription("A service of the test"));
  EXPECT_FALSE(missing.Create("Again", "C:\\svc.exe", SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
                              SERVICE_DEMAND_START, none));
  EXPECT_TRUE(
      machine_.LogHas("ServiceControl::Create: tried to create a service that already exists!"));

  ASSERT_TRUE(platform::services::SetServiceState("NewSvc", SERVICE_RUNNING));
  bool deleted = false;
  OnManualClock([&] { deleted = missing.Delete(false); });
  EXPECT_TRUE(deleted);
  EXPECT_TRUE(
      machine_.LogHas("ServiceControl::Delete: this service is running, first we will stop it."));
  EXPECT_EQ(missing.service, nullptr);
}

TEST_F(ServiceControlTest, DeleteWithoutForceRefusesAServiceThatWillNotStop) {
  MakeService("Sticky");
  ServiceBehaviour refuse;
  refuse.refuse_stop = ERROR_SERVICE_CANNOT_ACCEPT_CTRL;
  ASSERT_TRUE(platform::services::SetServiceBehaviour("Sticky", refuse));
  ServiceControl control("Sticky", "", kServiceManagerAccess);
  bool deleted = true;
  OnManualClock([&] { deleted = control.Delete(false); });
  EXPECT_FALSE(deleted);
  EXPECT_TRUE(
      machine_.LogHas("ServiceControl: not deleting service Sticky becuase it is still running."));
  EXPECT_TRUE(control.Delete(true));
}

TEST_F(ServiceControlTest, StopAndStartPrintingPausesAndResumesThePrinters) {
  platform::spooler::testing::TestPrinter printer;
  printer.name = "Office";
  printer.driver = "Office Driver";
  ASSERT_EQ(platform::spooler::testing::AddPrinter(printer), 0u);
  MakeService("PortMon", "Spooler");
  auto paused = [] { return engine_test::PrinterPaused("Office"); };
  {
    SpoolerControl spooler;
    bool stopped = false;
    OnManualClock([&] { stopped = spooler.StopPrinting(); });
    ASSERT_TRUE(stopped) << machine_.Log();
  }
  EXPECT_TRUE(machine_.LogHas("SpoolerControl::StopPrinting: Printing has been stopped."));
  EXPECT_FALSE(Running("Spooler"));
  EXPECT_FALSE(Running("PortMon"));
  {
    SpoolerControl spooler;
    bool started = false;
    OnManualClock([&] { started = spooler.StartPrinting(); });
    ASSERT_TRUE(started) << machine_.Log();
  }
  EXPECT_TRUE(Running("Spooler"));
  EXPECT_TRUE(Running("PortMon"));
  EXPECT_EQ(paused(), 0);
  EXPECT_TRUE(machine_.LogHas("SpoolerControl::StartPrinting: Printing has been resumed."));
}

TEST_F(ServiceControlTest, NoLocalPrintersMeansNothingToPause) {
  SpoolerControl spooler;
  bool paused = false;
  OnManualClock([&] { paused = spooler.pausePrinters(); });
  EXPECT_TRUE(paused);
  EXPECT_FALSE(machine_.LogHas("OpenPrinter"));
}

TEST_F(ServiceControlTest, SpoolerThatNeverAnswersTimesOut) {
  SpoolerControl spooler;
  platform::InjectFault("EnumPrintersA", -1, RPC_S_SERVER_UNAVAILABLE);
  bool started = true;
  const std::uint64_t took = OnManualClock([&] { started = spooler.StartPrinting(); }, true);
  EXPECT_FALSE(started);
  EXPECT_GE(took, 10000u);
  EXPECT_FALSE(machine_.LogHas("Printing has been resumed"));
}

TEST_F(ServiceControlTest, RefusedPauseEndsTheLoopExceptForAVistaFax) {
  platform::spooler::testing::TestPrinter printer;
  printer.name = "Office";
  printer.driver = "Office Driver";
  ASSERT_EQ(platform::spooler::testing::AddPrinter(printer), 0u);
  platform::InjectFault("SetPrinterA", 1, ERROR_INVALID_PARAMETER);
  SpoolerControl spooler;
  bool paused = true;
  OnManualClock([&] { paused = spooler.pausePrinters(); });
  EXPECT_FALSE(paused);  // XP: not a fax printer's excuse
  EXPECT_TRUE(machine_.LogHas(
      "SpoolerControl::controlPrinters: SetPrinter of Office failed with code 87\r\n"));
}

}  // namespace
