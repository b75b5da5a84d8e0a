// The service action: its fields as component files write them, each mode against the test
// machine's service manager, the spooler with its printers, and the restart-pending rule.
#include "engine/actions/service_action.h"

#include <gtest/gtest.h>
#include <winspool.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/shortcut_action.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/service_control.h"
#include "engine_test_util.h"
#include "printer_state.h"
#include "platform/testing/clock.h"
#include "platform/testing/services.h"
#include "platform/testing/spooler_testing.h"

namespace {

using engine_test::MachineWithLog;

ServiceAction Make(ActionParams params) {
  return ServiceAction(params);
}

class ServiceActionTest : public ::testing::Test {
 protected:
  // Performs on a thread while the manual clock moves whenever someone sleeps on it; the
  // manual milliseconds it took.
  std::uint64_t PerformTimed(Action& action, bool& result) {
    std::atomic<bool> done{false};
    const std::uint64_t start = platform::clock::TickMs();
    std::thread worker([&] {
      result = action.Perform();
      done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      if (platform::clock::Sleepers() > 0) platform::clock::Advance(100);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    worker.join();
    return platform::clock::TickMs() - start;
  }
  bool Perform(Action& action) {
    bool result = false;
    PerformTimed(action, result);
    return result;
  }
  void MakeService(const char* name, DWORD state) {
    auto create = Make({"Create", name, "F01FF", "10", "3", "C:\\svc.exe"});
    ASSERT_TRUE(Perform(create)) << m_.Log();
    ASSERT_TRUE(platform::services::SetServiceState(name, state));
  }
  bool Running(const char* name) { return platform::services::IsRunning(name); }
  bool Exists(const char* name) {
    ServiceControl control(name, "", kServiceManagerAccess);
    return control.service != nullptr;
  }
  // The configuration the manager keeps; the display name empty when there is no service.
  struct Config {
    std::string display, program, dependencies, description;
    DWORD type = 0, start = 0;
  };
  Config ReadConfig(const char* name) {
    Config config;
    ServiceControl control(name, "", kServiceManagerAccess);
    if (!control.service) return config;
    DWORD needed = 0;
    QueryServiceConfigA(control.service, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed + 1);
    auto* info = reinterpret_cast<LPQUERY_SERVICE_CONFIGA>(buffer.data());
    if (!QueryServiceConfigA(control.service, info, needed, &needed)) return config;
    config.display = info->lpDisplayName;
    config.program = info->lpBinaryPathName;
    config.type = info->dwServiceType;
    config.start = info->dwStartType;
    for (const char* d = info->lpDependencies; d && *d; d += std::strlen(d) + 1)
      config.dependencies += std::string(d) + "|";
    QueryServiceConfig2A(control.service, SERVICE_CONFIG_DESCRIPTION, nullptr, 0, &needed);
    std::vector<BYTE> described(needed + 1);
    if (QueryServiceConfig2A(control.service, SERVICE_CONFIG_DESCRIPTION, described.data(), needed,
                             &needed)) {
      const char* text = reinterpret_cast<SERVICE_DESCRIPTIONA*>(described.data())->lpDescription;
      config.description = text ? text : "";
    }
    return config;
  }

  MachineWithLog m_;
  platform::clock::ManualClock clock_;  // after the machine, which resets the clock
};

TEST_F(ServiceActionTest, CreateReadsHexadecimalMasksAndADependencyList) {
  struct Case {
    const char* text;
    uint32_t value;
  };
  const Case cases[] = {{"0xF01FF", 0xF01FF},
                        {"F01FF", 0xF01FF},
                        {"0X10", 0x10},
                        {"0x0x10", 0x10},
                        {"80000000", 0x7FFFFFFF},
                        {"-80000001", 0x80000000},
                        {"", 0},
                        {"zz", 0},
                        {" 1f;", 0x1F}};
  for (const Case& c : cases) {
    auto action = Make({"Create", "S", c.text, c.text, c.text});
    EXPECT_EQ(action.mDesiredAccess, c.value) << c.text;
    EXPECT_EQ(action.mServiceType, c.value) << c.text;
    EXPECT_EQ(action.mStartType, c.value) << c.text;
  }
  EXPECT_EQ(Make({"Create", "S", "", "", "", "", "", "Tcpip|Afd"}).mDependencies,
            std::string("Tcpip\0Afd\0\0", 11));
  EXPECT_EQ(Make({"Create", "S"}).mDependencies, std::string("\0", 1));
}

TEST_F(ServiceActionTest, CreateMakesTheServiceWithItsDescription) {
  auto create = Make({"create", "NewSvc", "0xF01FF", "0x10", "0x3", "C:\\bin\\svc.exe",
                      "Does things", "Tcpip|Afd", "args dropped", "beyond the eight"});
  EXPECT_EQ(create.mWeight, 10u);
  ASSERT_TRUE(Perform(create)) << m_.Log();
  const Config config = ReadConfig("NewSvc");
  EXPECT_EQ(config.display, "NewSvc");
  EXPECT_EQ(config.program, "C:\\bin\\svc.exe");
  EXPECT_EQ(config.type, static_cast<DWORD>(SERVICE_WIN32_OWN_PROCESS));
  EXPECT_EQ(config.start, static_cast<DWORD>(SERVICE_DEMAND_START));
  EXPECT_EQ(config.dependencies, "Tcpip|Afd|");
  EXPECT_EQ(config.description, "Does things");

  // A second creation leaves the first service and its description as they were.
  auto again = Make({"Create", "NewSvc", "F01FF", "10", "2", "C:\\other.exe", "Another text"});
  EXPECT_FALSE(Perform(again));
  EXPECT_TRUE(m_.LogHas("ServiceAction::createService: Could not create service NewSvc.\r\n"));
  EXPECT_EQ(ReadConfig("NewSvc").description, "Does things");
  EXPECT_EQ(ReadConfig("NewSvc").program, "C:\\bin\\svc.exe");
}

TEST_F(ServiceActionTest, StartWaitsForARestartUnlessToldNotTo) {
  MakeService("X", SERVICE_STOPPED);
  rebootRequired = true;
  auto start = Make({"Start", "X"});
  EXPECT_EQ(start.mWeight, 15u);
  EXPECT_TRUE(Perform(start));
  EXPECT_TRUE(m_.LogHas("ServiceAction::startService: Could not start service X due to reboot."));
  EXPECT_FALSE(Running("X"));

  auto anyway = Make({"Start", "X", "false"});
  EXPECT_TRUE(Perform(anyway)) << m_.Log();
  EXPECT_TRUE(Running("X"));
}

TEST_F(ServiceActionTest, StopAndFailuresOfEachMode) {
  MakeService("Y", SERVICE_RUNNING);
  auto stop = Make({"STOP", "y"});
  EXPECT_TRUE(Perform(stop)) << m_.Log();
  EXPECT_FALSE(Running("Y"));

  struct Case {
    ActionParams params;
    const char* line;
  };
  const Case cases[] = {
      {{"Start", "Missing"}, "ServiceAction::startService: Could not start service Missing.\r\n"},
      {{"Stop", "Missing"}, "ServiceAction::stopService: Could not stop service Missing.\r\n"},
      {{"Delete", "Missing"},
       "ServiceAction::deleteService: Could not delete service Missing.\r\n"},
      {{"SetDescription", "Missing", "x"},
       "ServiceAction::setDesc: Failed to set the description for Missing service.\r\n"},
      {{"Recycle", "Missing"}, "ServiceAction::stopService: Could not stop service Missing.\r\n"},
  };
  for (const Case& c : cases) {
    auto action = Make(c.params);
    EXPECT_FALSE(Perform(action)) << c.line;
    EXPECT_TRUE(m_.LogHas(c.line)) << c.line;
  }
  // A recycle whose stop failed never tries the start.
  EXPECT_FALSE(m_.LogHas("Could not start service Missing due to reboot"));
}

TEST_F(ServiceActionTest, RecycleRestartsAfterItsPauseEvenWhileARestartIsPending) {
  MakeService("Z", SERVICE_RUNNING);
  rebootRequired = true;
  struct Case {
    const char* pause;
    std::uint64_t at_least;
    std::uint32_t delay;
  };
  const Case cases[] = {{"", 0, 0}, {"2500", 2500, 2500}, {"-40", 0, 0}};
  for (const Case& c : cases) {
    auto recycle = Make({"Recycle", "Z", c.pause});
    EXPECT_EQ(recycle.mWeight, 50u);
    EXPECT_EQ(recycle.mRecycleDelay, c.delay) << c.pause;
    EXPECT_FALSE(recycle.mSkipIfRebootPending);
    bool result = false;
    const std::uint64_t took = PerformTimed(recycle, result);
    EXPECT_TRUE(result) << c.pause << m_.Log();
    EXPECT_GE(took, c.at_least) << c.pause;
    EXPECT_TRUE(Running("Z")) << c.pause;
  }
  EXPECT_FALSE(m_.LogHas("due to reboot"));
}

TEST_F(ServiceActionTest, DeleteAndDescribe) {
  MakeService("Old", SERVICE_STOPPED);
  auto describe = Make({"SetDescription", "Old", "Now described"});
  EXPECT_EQ(describe.mWeight, 2u);
  EXPECT_TRUE(Perform(describe));
  EXPECT_EQ(ReadConfig("Old").description, "Now described");
  auto remove = Make({"Delete", "OLD"});
  EXPECT_EQ(remove.mWeight, 5u);
  EXPECT_TRUE(Perform(remove)) << m_.Log();
  EXPECT_FALSE(Exists("Old"));
}

TEST_F(ServiceActionTest, StoppingTheSpoolerPausesThePrintersFirst) {
  platform::spooler::testing::TestPrinter printer;
  printer.name = "Office";
  printer.driver = "Office Driver";
  ASSERT_EQ(platform::spooler::testing::AddPrinter(printer), 0u);
  auto paused = [] { return engine_test::PrinterPaused("Office"); };
  auto stop = Make({"Stop", "Spooler"});
  ASSERT_TRUE(Perform(stop)) << m_.Log();
  EXPECT_FALSE(Running("Spooler"));
  EXPECT_TRUE(m_.LogHas("SpoolerControl::StopPrinting: Printing has been stopped."));
  // The spooler back as a boot would bring it: the printer was paused before it stopped.
  ASSERT_TRUE(platform::services::SetServiceState("Spooler", SERVICE_RUNNING));
  EXPECT_EQ(paused(), 1);
  ASSERT_TRUE(platform::services::SetServiceState("Spooler", SERVICE_STOPPED));

  auto start = Make({"Start", "SPOOLER"});
  ASSERT_TRUE(Perform(start)) << m_.Log();
  EXPECT_TRUE(Running("Spooler"));
  EXPECT_EQ(paused(), 0);
}

TEST_F(ServiceActionTest, AnUnknownModeTouchesNoService) {
  MakeService("Kept", SERVICE_RUNNING);
  for (ActionParams params : {ActionParams{"Restart", "Kept"}, ActionParams{"", "Kept"},
                              ActionParams{"Stop Kept"}, ActionParams{}}) {
    ServiceAction action(params);
    EXPECT_TRUE(params.empty());
    EXPECT_EQ(action.mWeight, 0u);
    EXPECT_FALSE(Perform(action));
  }
  EXPECT_TRUE(Running("Kept"));
  EXPECT_FALSE(m_.LogHas("ServiceAction::"));
}

TEST_F(ServiceActionTest, EqualByNameWhateverTheMode) {
  auto a = Make({"Start", "MySvc"});
  auto b = Make({"Delete", "mysvc"});
  auto c = Make({"Start", "Other"});
  ActionParams shortcut_params{"ADD", "C:\\Links", "C:\\MySvc.exe", "MySvc"};
  ShortcutAction shortcut(shortcut_params);
  EXPECT_TRUE(a.IsEqual(b));
  EXPECT_TRUE(b.IsEqual(a));
  EXPECT_FALSE(a.IsEqual(c));
  EXPECT_FALSE(a.IsEqual(shortcut));
}

}  // namespace
