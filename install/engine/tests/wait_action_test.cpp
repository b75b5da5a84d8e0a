// The wait action: a freeze point while its service is not running (stopped, starting,
// missing), none while it runs, and none for an operation it does not know.
#include "engine/actions/wait_action.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winsvc.h>

#include "engine/components/action_set.h"
#include "engine/foundation/service_control.h"
#include "action_line_fixture.h"
#include "engine_test_util.h"
#include "test_actions.h"
#include "platform/testing/clock.h"
#include "platform/testing/services.h"

namespace {

using engine_test::MachineWithLog;

class WaitActionTest : public ::testing::Test {
 protected:
  std::unique_ptr<WaitAction> Make(ActionParams params) {
    return action_test::Make<WaitAction>(std::move(params));
  }
  // Freezes after performing, and performing was a success.
  bool Freezes(WaitAction& action) {
    EXPECT_TRUE(action.Perform());
    return action.IsFreezePoint();
  }
  void MakeService(const char* name) {
    ServiceControl control(name, "", kServiceManagerCreateAccess);
    ASSERT_TRUE(control.Create("", "C:\\WINDOWS\\system32\\svc.exe", SERVICE_ALL_ACCESS,
                               SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START, "\0"));
  }
  MachineWithLog m_;
};

TEST_F(WaitActionTest, FreezesWhileTheServiceIsNotRunning) {
  MakeService("QorSvc");
  auto wait = Make({"SERVICE", "QorSvc"});
  EXPECT_FALSE(wait->IsFreezePoint());
  ASSERT_TRUE(platform::services::SetServiceState("QorSvc", SERVICE_STOPPED));
  EXPECT_TRUE(Freezes(*wait));
  // Performed again once the service runs, the freeze is gone.
  ASSERT_TRUE(platform::services::SetServiceState("QorSvc", SERVICE_RUNNING));
  EXPECT_FALSE(Freezes(*wait));
  EXPECT_TRUE(Freezes(*Make({"service", "NoSuchService"})));
}

TEST_F(WaitActionTest, SpoolerRunningStoppedOrStarting) {
  auto wait = Make({"SERVICE", "spooler"});
  EXPECT_FALSE(Freezes(*wait));
  ASSERT_TRUE(platform::services::SetServiceState("Spooler", SERVICE_STOPPED));
  EXPECT_TRUE(Freezes(*wait));

  platform::clock::ManualClock clock;
  platform::services::ServiceBehaviour slow;
  slow.start_ms = 5000;
  ASSERT_TRUE(platform::services::SetServiceBehaviour("Spooler", slow));
  SC_HANDLE manager = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
  SC_HANDLE spooler = OpenServiceA(manager, "Spooler", SERVICE_ALL_ACCESS);
  ASSERT_TRUE(StartServiceA(spooler, 0, nullptr));
  CloseServiceHandle(spooler);
  CloseServiceHandle(manager);
  EXPECT_TRUE(Freezes(*wait));  // start pending
  platform::clock::Advance(6000);
  EXPECT_FALSE(Freezes(*wait));
}

TEST_F(WaitActionTest, FreezesItsSetWhichResumesWithTheWait) {
  std::vector<std::string> journal;
  ActionParams params{"SERVICE", "NoSuchService"};
  auto* wait = new WaitAction(params);
  ActionSet set;
  set.Add(new action_test::ScriptedAction("before", 1, {}, &journal));
  set.Add(wait);
  set.Add(new action_test::ScriptedAction("after", 1, {}, &journal));
  EXPECT_EQ(set.Thaw("C", false), ActionSet::kFrozen);
  EXPECT_EQ(set.GetFrozenPosition(), 1u);
  EXPECT_EQ(journal, std::vector<std::string>{"before"});

  // Once the service exists and runs, the resumed set tests it again and goes on.
  MakeService("NoSuchService");
  ASSERT_TRUE(platform::services::SetServiceState("NoSuchService", SERVICE_RUNNING));
  EXPECT_EQ(set.Thaw("C", true), ActionSet::kDone);
  EXPECT_FALSE(wait->IsFreezePoint());
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "after"}));
}

TEST_F(WaitActionTest, UnknownOperationNeverFreezes) {
  auto wait = Make({"Spooler"});
  ASSERT_TRUE(platform::services::SetServiceState("Spooler", SERVICE_STOPPED));
  EXPECT_FALSE(Freezes(*wait));
  EXPECT_TRUE(m_.LogHas("WaitAction::ctor: Invalid operation: Spooler\r\n"));
}

TEST_F(WaitActionTest, NeverEqual) {
  auto a = Make({"SERVICE", "Spooler"});
  EXPECT_FALSE(a->IsEqual(*Make({"SERVICE", "Spooler"})));
  EXPECT_FALSE(a->IsEqual(*a));
  EXPECT_EQ(a->mWeight, 0u);
}

}  // namespace
