// The print spooler is the service "Spooler": while it is stopped, or still starting, the
// spooler's functions fail as an RPC server that is not there does; once it runs they answer.
#include "services_test_support.h"
#include "winspool.h"

namespace services_test {
namespace {

class SpoolerService : public ServicesTest {
 protected:
  // The spooler's answer to the size query of the local printers, as a caller that waits
  // for the spooler asks it.
  static DWORD SpoolerAnswer() {
    DWORD needed = 0, count = 0;
    SetLastError(0);
    if (EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count))
      return ERROR_SUCCESS;
    return GetLastError();
  }
};

TEST_F(SpoolerService, ThePrintFunctionsFollowTheSpoolersState) {
  ASSERT_EQ(SpoolerAnswer(), DWORD{ERROR_SUCCESS});  // no printers yet: nothing to return
  Behave("Spooler", {.start_ms = 4000, .stop_ms = 2000});
  Sc spooler(Open("Spooler"));
  SERVICE_STATUS st{};
  ASSERT_TRUE(ControlService(spooler, SERVICE_CONTROL_STOP, &st));
  EXPECT_EQ(SpoolerAnswer(), DWORD{RPC_S_SERVER_UNAVAILABLE});  // stopping
  platform::clock::Advance(2000);
  EXPECT_EQ(SpoolerAnswer(), DWORD{RPC_S_SERVER_UNAVAILABLE});  // stopped

  ASSERT_TRUE(StartServiceA(spooler, 0, nullptr));
  EXPECT_EQ(SpoolerAnswer(), DWORD{RPC_S_SERVER_UNAVAILABLE});  // starting
  platform::clock::Advance(4000);
  EXPECT_EQ(SpoolerAnswer(), DWORD{ERROR_SUCCESS});
}

TEST_F(SpoolerService, ASpoolerThatNeverFinishesStartingNeverAnswers) {
  Behave("Spooler", {.hang_starting = true});
  ASSERT_TRUE(platform::services::SetServiceState("Spooler", SERVICE_STOPPED));
  Sc spooler(Open("Spooler"));
  ASSERT_TRUE(StartServiceA(spooler, 0, nullptr));
  platform::clock::Advance(60000);
  EXPECT_EQ(State(spooler), DWORD{SERVICE_START_PENDING});
  EXPECT_EQ(SpoolerAnswer(), DWORD{RPC_S_SERVER_UNAVAILABLE});
}

}  // namespace
}  // namespace services_test
