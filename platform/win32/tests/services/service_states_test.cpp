// A service's way through its states on the machine's clock: pending states with their wait
// hints and rising check points, services that refuse to stop or never leave a pending state,
// the controls that are refused, and dependencies started on the way.
#include <algorithm>

#include "services_test_support.h"

namespace services_test {
namespace {

using platform::services::ServiceBehaviour;

// Time in these tests is the fixture's manual clock: it moves by Advance, so the exact millisecond
// at which a state changes can be checked.
class ServiceStates : public ServicesTest {};

TEST_F(ServiceStates, ANewMachineHasTheSpoolerRunningOnRpcSs) {
  Sc spooler(Open("spooler", SERVICE_QUERY_STATUS | SERVICE_QUERY_CONFIG));
  ASSERT_TRUE(spooler) << GetLastError();
  const SERVICE_STATUS st = Status(spooler);
  EXPECT_EQ(st.dwCurrentState, SERVICE_RUNNING);
  EXPECT_EQ(st.dwServiceType, DWORD{SERVICE_WIN32_OWN_PROCESS | SERVICE_INTERACTIVE_PROCESS});
  // Masked, because other accepted controls may be set beside the stop.
  EXPECT_EQ(st.dwControlsAccepted & SERVICE_ACCEPT_STOP, DWORD{SERVICE_ACCEPT_STOP});
  DWORD type = 0;
  // The length is given because the data holds NULs: five letters, one NUL to end the string and
  // one to end the list make 7. Without it the expected value would stop at the first NUL.
  EXPECT_EQ(Value("Spooler", "DependOnService", &type), std::string("RPCSS\0\0", 7));
  EXPECT_EQ(type, DWORD{REG_MULTI_SZ});
  // 33 characters and the NUL make 34. The variable is compared unexpanded, as a raw registry read
  // returns it.
  EXPECT_EQ(Value("Spooler", "ImagePath", &type),
            std::string("%SystemRoot%\\system32\\spoolsv.exe\0", 34));
  EXPECT_EQ(type, DWORD{REG_EXPAND_SZ});
  EXPECT_EQ(State("RpcSs"), DWORD{SERVICE_RUNNING});
  Sc fax(Open("Fax", SERVICE_QUERY_STATUS));
  const SERVICE_STATUS fax_status = Status(fax);
  EXPECT_EQ(fax_status.dwCurrentState, DWORD{SERVICE_STOPPED});
  // This code tells a service that has not run yet from one that stopped cleanly, which reports 0.
  EXPECT_EQ(fax_status.dwWin32ExitCode, DWORD{ERROR_SERVICE_NEVER_STARTED});
  EXPECT_TRUE(platform::services::IsRunning("Spooler"));
  EXPECT_TRUE(platform::services::IsRunning("NoSuchService"));  // nothing there to be stopped
  EXPECT_FALSE(platform::services::IsRunning("Fax"));
}

TEST_F(ServiceStates, StartPassesThroughStartPendingWithRisingCheckPoints) {
  Make("Alpha");
  Behave("Alpha", {.start_ms = 3000, .wait_hint = 5000, .check_point_ms = 1000});
  Sc s(Open("Alpha"));
  ASSERT_TRUE(StartServiceA(s, 0, nullptr)) << GetLastError();
  std::vector<DWORD> check_points;
  // The status is read at 0, 1000 and 2000 ms, and the check point is 1 + elapsed / 1000, so 1, 2
  // and 3. The third Advance reaches 3000 ms, where the start is complete.
  for (int step = 0; step < 3; ++step) {
    const SERVICE_STATUS st = Status(s);
    EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_START_PENDING}) << step;
    EXPECT_EQ(st.dwWaitHint, 5000u);
    // A pending service accepts no controls, not even a stop.
    EXPECT_EQ(st.dwControlsAccepted, 0u);
    EXPECT_FALSE(platform::services::IsRunning("Alpha"));
    check_points.push_back(st.dwCheckPoint);
    platform::clock::Advance(1000);
  }
  EXPECT_EQ(check_points, (std::vector<DWORD>{1, 2, 3}));
  const SERVICE_STATUS st = Status(s);
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_RUNNING});
  // Check point and wait hint belong to pending states and return to 0 once the service runs.
  EXPECT_EQ(st.dwCheckPoint, 0u);
  EXPECT_EQ(st.dwWaitHint, 0u);
  EXPECT_EQ(st.dwWin32ExitCode, 0u);
  EXPECT_TRUE(platform::services::IsRunning("alpha"));
}

TEST_F(ServiceStates, StopPassesThroughStopPendingAndEndsStoppedWithoutError) {
  Make("Alpha");
  Run("Alpha");
  // Set after Run, so the start takes no time and the timings apply to the stop.
  Behave("Alpha", {.stop_ms = 2500, .wait_hint = 200000, .check_point_ms = 500});
  Sc s(Open("Alpha"));
  SERVICE_STATUS st{};
  ASSERT_TRUE(ControlService(s, SERVICE_CONTROL_STOP, &st)) << GetLastError();
  // The status filled in by ControlService is the one after the control took effect, so it is
  // already pending.
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_STOP_PENDING});
  EXPECT_EQ(st.dwCheckPoint, 1u);
  EXPECT_EQ(st.dwWaitHint, 200000u);
  platform::clock::Advance(1000);
  // After 1000 ms at 500 ms a step the check point is 1 + 2 = 3.
  EXPECT_EQ(Status(s).dwCheckPoint, 3u);
  // This brings the clock to 2499 ms, the last millisecond still pending; one more reaches 2500
  // and the service is stopped.
  platform::clock::Advance(1499);
  EXPECT_EQ(State(s), DWORD{SERVICE_STOP_PENDING});
  platform::clock::Advance(1);
  st = Status(s);
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_STOPPED});
  EXPECT_EQ(st.dwWin32ExitCode, 0u);
}

TEST_F(ServiceStates, WithoutABehaviourAStartAndAStopTakeNoTime) {
  Make("Quick");
  Sc s(Open("Quick"));
  ASSERT_TRUE(StartServiceA(s, 0, nullptr));
  EXPECT_EQ(State(s), DWORD{SERVICE_RUNNING});
  SERVICE_STATUS st{};
  ASSERT_TRUE(ControlService(s, SERVICE_CONTROL_STOP, &st));
  // With no stop time the pending state is skipped, and the call itself already returns the final
  // state.
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_STOPPED});
}

class WaitHints : public ServiceStates, public ::testing::WithParamInterface<DWORD> {};

TEST_P(WaitHints, ThePendingStateReportsTheServicesWaitHint) {
  Make("Hinted");
  // A start of a minute keeps the service pending while the status is read. The hint of 0 among
  // the values must come through as 0 and not be replaced by a default.
  Behave("Hinted", {.start_ms = 60000, .wait_hint = GetParam()});
  Sc s(Open("Hinted"));
  ASSERT_TRUE(StartServiceA(s, 0, nullptr));
  const SERVICE_STATUS st = Status(s);
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_START_PENDING});
  EXPECT_EQ(st.dwWaitHint, GetParam());
}
INSTANTIATE_TEST_SUITE_P(Hints, WaitHints, ::testing::Values(0u, 5000u, 200000u));

TEST_F(ServiceStates, AServiceThatRefusesToStopKeepsRunning) {
  // The second round needs no reset: the spooler never stopped, and the new behaviour replaces the
  // old one.
  for (DWORD refusal :
       {DWORD{ERROR_INVALID_SERVICE_CONTROL}, DWORD{ERROR_SERVICE_CANNOT_ACCEPT_CTRL}}) {
    SCOPED_TRACE(refusal);
    Behave("Spooler", {.refuse_stop = refusal});
    Sc s(Open("Spooler"));
    SERVICE_STATUS st{};
    SetLastError(0);
    EXPECT_FALSE(ControlService(s, SERVICE_CONTROL_STOP, &st));
    EXPECT_EQ(GetLastError(), refusal);
    // A minute passes to show that the refused control did not leave a stop under way.
    platform::clock::Advance(60000);
    EXPECT_EQ(State(s), DWORD{SERVICE_RUNNING});
    // The refusal also shows beforehand: the service no longer announces that it accepts a stop.
    EXPECT_EQ(Status(s).dwControlsAccepted, 0u);
    EXPECT_TRUE(platform::services::IsRunning("Spooler"));
  }
}

// The poll of a caller that waits for a state, moving the clock by its poll interval: it gives
// up once an interval passes without the check point rising. Returns the state it ended on.
DWORD WaitLikeACaller(SC_HANDLE s, DWORD wanted, int* polls) {
  SERVICE_STATUS st{};
  // 0 is not a service state, so a caller can tell a failed first query from a state reached. In
  // that case *polls is left as it was.
  if (!QueryServiceStatus(s, &st)) return 0;
  std::uint64_t progress = platform::clock::TickMs();
  DWORD check_point = st.dwCheckPoint;
  *polls = 0;
  // The cap of 1000 polls ends the loop even if the check point rises for ever.
  while (st.dwCurrentState != wanted && *polls < 1000) {
    // A tenth of the wait hint, kept between 1 and 10 seconds: a hint of 30000 gives 3000, 200000
    // gives 10000 and 0 gives 1000.
    const DWORD interval = std::clamp<DWORD>(st.dwWaitHint / 10, 1000, 10000);
    platform::clock::Advance(interval);
    ++*polls;
    if (!QueryServiceStatus(s, &st)) break;
    // The clock has just moved by a whole interval, so a single poll without a rise is enough to
    // give up. Reaching the wanted state is exempt, because the check point falls back to 0 there
    // and would look like a lack of progress.
    if (st.dwCheckPoint > check_point) {
      check_point = st.dwCheckPoint;
      progress = platform::clock::TickMs();
    } else if (platform::clock::TickMs() - progress >= interval && st.dwCurrentState != wanted) {
      break;
    }
  }
  return st.dwCurrentState;
}

TEST_F(ServiceStates, AServiceHangingInStartPendingNeverMovesItsCheckPoint) {
  Make("Stuck");
  // The 100 ms step would raise the check point long before the first poll; hanging must hold it
  // at 1.
  Behave("Stuck", {.wait_hint = 30000, .check_point_ms = 100, .hang_starting = true});
  Sc s(Open("Stuck"));
  ASSERT_TRUE(StartServiceA(s, 0, nullptr));
  int polls = 0;
  EXPECT_EQ(WaitLikeACaller(s, SERVICE_RUNNING, &polls), DWORD{SERVICE_START_PENDING});
  // The interval is 30000 / 10 = 3000 ms, and the first poll finds no rise.
  EXPECT_EQ(polls, 1);
  platform::clock::Advance(24u * 3600 * 1000);
  const SERVICE_STATUS st = Status(s);
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_START_PENDING});
  EXPECT_EQ(st.dwCheckPoint, 1u);
  SERVICE_STATUS control{};
  EXPECT_FALSE(ControlService(s, SERVICE_CONTROL_STOP, &control));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_CANNOT_ACCEPT_CTRL});
  // A start that is still pending already counts as running for a second start.
  EXPECT_FALSE(StartServiceA(s, 0, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_ALREADY_RUNNING});
  // Once the service stops hanging it finishes its start.
  Behave("Stuck", {});
  // No Advance is needed, because the time that passed while it hung counts towards the start.
  EXPECT_EQ(State(s), DWORD{SERVICE_RUNNING});
}

TEST_F(ServiceStates, AServiceHangingInStopPendingIsGivenUpOn) {
  Make("Stuck");
  Run("Stuck");
  // Set after Run, so that the service is up before it begins to hang.
  Behave("Stuck", {.hang_stopping = true});
  Sc s(Open("Stuck"));
  SERVICE_STATUS st{};
  ASSERT_TRUE(ControlService(s, SERVICE_CONTROL_STOP, &st));
  int polls = 0;
  EXPECT_EQ(WaitLikeACaller(s, SERVICE_STOPPED, &polls), DWORD{SERVICE_STOP_PENDING});
  EXPECT_EQ(polls, 1);
  // Pending counts as not running here, although the service has not stopped either.
  EXPECT_FALSE(platform::services::IsRunning("Stuck"));
}

TEST_F(ServiceStates, AWaitFollowsACheckPointThatKeepsRising) {
  Make("Slow");
  // The hint gives 200 ms, raised to the minimum of 1000, which equals the check point step. So
  // each poll before the end sees a rise, and 45000 / 1000 makes 45 polls. A slower check point
  // would make the caller give up early.
  Behave("Slow", {.start_ms = 45000, .wait_hint = 2000, .check_point_ms = 1000});
  Sc s(Open("Slow"));
  ASSERT_TRUE(StartServiceA(s, 0, nullptr));
  int polls = 0;
  EXPECT_EQ(WaitLikeACaller(s, SERVICE_RUNNING, &polls), DWORD{SERVICE_RUNNING});
  EXPECT_EQ(polls, 45);
}

TEST_F(ServiceStates, AStateReachedStaysWhenTheBehaviourChangesLater) {
  Make("Alpha");
  Behave("Alpha", {.start_ms = 1000});
  Sc s(Open("Alpha"));
  ASSERT_TRUE(StartServiceA(s, 0, nullptr));
  // The start ended at 1000 ms though nobody asked for the state. The change of behaviour must
  // keep that result; measured against the new 100000 ms, the service would fall back to pending.
  platform::clock::Advance(1500);
  Behave("Alpha", {.start_ms = 100000});
  EXPECT_EQ(State(s), DWORD{SERVICE_RUNNING});
}

TEST_F(ServiceStates, ControlsThatDoNotFitTheStateAreRefused) {
  Make("Alpha");
  Make("Beta", {"Alpha"});
  Sc alpha(Open("Alpha"));
  SERVICE_STATUS st{};
  EXPECT_FALSE(ControlService(alpha, SERVICE_CONTROL_STOP, &st));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_NOT_ACTIVE});
  // Even a refused control fills in the current status.
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_STOPPED});

  Run("Beta");  // starts Alpha first
  EXPECT_EQ(State(alpha), DWORD{SERVICE_RUNNING});
  EXPECT_FALSE(StartServiceA(alpha, 0, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_ALREADY_RUNNING});
  // Beta runs and depends on Alpha, so Alpha may not be stopped beneath it.
  EXPECT_FALSE(ControlService(alpha, SERVICE_CONTROL_STOP, &st));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_DEPENDENT_SERVICES_RUNNING});
  // Pausing is a known control that this service does not accept, whereas 77 below is neither a
  // standard code nor in the user-defined range 128 to 255. Hence the two different errors.
  EXPECT_FALSE(ControlService(alpha, SERVICE_CONTROL_PAUSE, &st));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_SERVICE_CONTROL});
  EXPECT_FALSE(ControlService(alpha, 77, &st));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
  // The missing status pointer is reported ahead of the running dependent, so arguments are
  // checked before the state.
  EXPECT_FALSE(ControlService(alpha, SERVICE_CONTROL_STOP, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_PARAMETER});
  // Interrogating changes nothing and works while a dependent runs.
  EXPECT_TRUE(ControlService(alpha, SERVICE_CONTROL_INTERROGATE, &st));
  EXPECT_EQ(st.dwCurrentState, DWORD{SERVICE_RUNNING});

  Sc beta(Open("Beta"));
  // With Beta down, the same stop of Alpha that was refused above goes through.
  ASSERT_TRUE(ControlService(beta, SERVICE_CONTROL_STOP, &st));
  EXPECT_TRUE(ControlService(alpha, SERVICE_CONTROL_STOP, &st)) << GetLastError();
}

TEST_F(ServiceStates, ADisabledServiceDoesNotStart) {
  Sc manager(Manager());
  // Created directly because Make sets up demand-start services.
  Sc s(CreateServiceA(manager, "Off", nullptr, SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
                      SERVICE_DISABLED, SERVICE_ERROR_NORMAL, "C:\\off.exe", nullptr, nullptr,
                      nullptr, nullptr, nullptr));
  ASSERT_TRUE(s);
  EXPECT_FALSE(StartServiceA(s, 0, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_DISABLED});
}

TEST_F(ServiceStates, StartingTheSpoolerStartsRpcSsFirst) {
  Sc spooler(Open("Spooler"));
  Sc rpc(Open("RpcSs"));
  SERVICE_STATUS st{};
  // The spooler goes first, since RpcSs would refuse to stop while a dependent runs.
  ASSERT_TRUE(ControlService(spooler, SERVICE_CONTROL_STOP, &st)) << GetLastError();
  ASSERT_TRUE(ControlService(rpc, SERVICE_CONTROL_STOP, &st)) << GetLastError();
  EXPECT_FALSE(platform::services::IsRunning("Spooler"));
  ASSERT_TRUE(StartServiceA(spooler, 0, nullptr)) << GetLastError();
  EXPECT_EQ(State(rpc), DWORD{SERVICE_RUNNING});
  EXPECT_EQ(State(spooler), DWORD{SERVICE_RUNNING});
  EXPECT_TRUE(platform::services::IsRunning("Spooler"));
}

TEST_F(ServiceStates, ADependencyThatIsMissingOrHangsFailsTheStart) {
  // A dependency on a service that does not exist is accepted at creation and found out at the
  // start.
  Make("Orphan", {"Gone"});
  Sc orphan(Open("Orphan"));
  EXPECT_FALSE(StartServiceA(orphan, 0, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_DEPENDENCY_DELETED});

  Make("Base");
  Make("Top", {"Base"});
  Behave("Base", {.hang_starting = true});
  Sc top(Open("Top"));
  // Starting Top starts Base, which hangs. Top fails and stays stopped, but Base is not rolled
  // back and remains in its pending start.
  EXPECT_FALSE(StartServiceA(top, 0, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_DEPENDENCY_FAIL});
  EXPECT_EQ(State(top), DWORD{SERVICE_STOPPED});
  EXPECT_EQ(State("Base"), DWORD{SERVICE_START_PENDING});
}

TEST_F(ServiceStates, SetServiceStatePutsAServiceStraightIntoItsState) {
  ASSERT_TRUE(platform::services::SetServiceState("Spooler", SERVICE_STOPPED));
  EXPECT_FALSE(platform::services::IsRunning("Spooler"));
  EXPECT_EQ(State("Spooler"), DWORD{SERVICE_STOPPED});
  ASSERT_TRUE(platform::services::SetServiceState("Spooler", SERVICE_RUNNING));
  EXPECT_TRUE(platform::services::IsRunning("Spooler"));
  // A known service is still refused a state such as paused.
  EXPECT_FALSE(platform::services::SetServiceState("Spooler", SERVICE_PAUSED));
  EXPECT_FALSE(platform::services::SetServiceState("Nothing", SERVICE_STOPPED));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_DOES_NOT_EXIST});
  EXPECT_FALSE(platform::services::SetServiceBehaviour("Nothing", {}));
  ServiceBehaviour b;
  // The refusal is held as a plain Windows error number; 1052 is ERROR_INVALID_SERVICE_CONTROL. It
  // is read back under another spelling, so the lookup ignores case.
  Behave("Spooler", {.stop_ms = 7, .refuse_stop = 1052});
  ASSERT_TRUE(platform::services::GetServiceBehaviour("SPOOLER", &b));
  EXPECT_EQ(b.stop_ms, 7u);
  EXPECT_EQ(b.refuse_stop, 1052u);
}

TEST_F(ServiceStates, TheFaultSwitchFailsTheNextCalls) {
  Make("Alpha");
  Sc s(Open("Alpha"));
  // The count of 1 fails just the next call, and before it changes anything: the service stays
  // stopped, and the same call then succeeds.
  platform::InjectFault("StartServiceA", 1, ERROR_SERVICE_REQUEST_TIMEOUT);
  EXPECT_FALSE(StartServiceA(s, 0, nullptr));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_SERVICE_REQUEST_TIMEOUT});
  EXPECT_EQ(State(s), DWORD{SERVICE_STOPPED});
  EXPECT_TRUE(StartServiceA(s, 0, nullptr));
  platform::InjectFault("QueryServiceStatus", 1, ERROR_ACCESS_DENIED);
  SERVICE_STATUS st{};
  EXPECT_FALSE(QueryServiceStatus(s, &st));
  EXPECT_EQ(GetLastError(), DWORD{ERROR_ACCESS_DENIED});
  // As with the start, the failed stop has no effect and the service keeps running.
  platform::InjectFault("ControlService", 1, ERROR_SERVICE_REQUEST_TIMEOUT);
  EXPECT_FALSE(ControlService(s, SERVICE_CONTROL_STOP, &st));
  EXPECT_EQ(State(s), DWORD{SERVICE_RUNNING});
}

}  // namespace
}  // namespace services_test
