// The bidirectional-communication removal action with the engine's stand-ins: the calls into
// the engine and the service stop on the manual clock, an engine without its entry points or
// whose uninstall fails, a missing DLL, and the USB printer that stops it on Windows 98.
#include "engine/actions/bidi_unst_action.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winsvc.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/service_control.h"
#include "engine_test_util.h"
#include "manual_clock_util.h"
#include "platform/records/record_file.h"
#include "platform/testing/clock.h"
#include "platform/testing/services.h"
#include "platform/testing/spooler_testing.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::OnManualClock;

constexpr const char kEngine[] = "C:\\Program Files\\Quorvex\\Bidi\\qorkov.dll";

class BidiUnstActionTest : public ::testing::Test {
 protected:
  explicit BidiUnstActionTest(const std::string& machine_ini = "") : m_(machine_ini) {}
  // Puts the stand-in `built` on the machine as the engine's DLL.
  void InstallEngine(const std::string& built) {
    const auto target = m_.host("Program Files/Quorvex/Bidi/qorkov.dll");
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(std::filesystem::path(QVX_OUTSIDE_DIR) / (built + ".so"), target,
                               std::filesystem::copy_options::overwrite_existing);
  }
  void MakeService() {
    ServiceControl control("qorkovs", "", kServiceManagerCreateAccess);
    ASSERT_TRUE(control.Create("", "C:\\WINDOWS\\system32\\qorkovs.exe", SERVICE_ALL_ACCESS,
                               SERVICE_WIN32_OWN_PROCESS, SERVICE_AUTO_START, "\0"));
    ASSERT_TRUE(platform::services::SetServiceState("qorkovs", SERVICE_RUNNING));
  }
  std::vector<std::string> EngineCalls() const {
    return platform::records::ReadLines(m_.machine().root() / "bidi_engine.txt");
  }
  MachineWithLog m_;
};

TEST_F(BidiUnstActionTest, UnregistersThenStopsTheService) {
  InstallEngine("bidi_engine");
  MakeService();
  ActionParams params{kEngine, "extra"};
  BidiUnstAction action(params);
  EXPECT_TRUE(params.empty());
  EXPECT_EQ(action.mWeight, 20u);
  bool result = false;
  std::uint64_t took = 0;
  {
    platform::clock::ManualClock clock;
    took = OnManualClock([&] { result = action.Perform(); });
  }
  EXPECT_TRUE(result);
  EXPECT_FALSE(action.StopOnFail());
  EXPECT_GE(took, 3000u);  // a second before the stop, two after it
  EXPECT_LT(took, 3500u);
  EXPECT_EQ(EngineCalls(), (std::vector<std::string>{
                               "KovRegisterApp\tapp=-1\tresult=42",
                               "KovUninstallBRN\tapp=42\targ2=0\targ3=0\tresult=0",
                               "KovUnregisterApp\tapp=42",
                           }));
  EXPECT_FALSE(platform::services::IsRunning("qorkovs"));
}

TEST_F(BidiUnstActionTest, EngineThatFailsLeavesTheServiceAndStopsTheSet) {
  struct Case {
    const char* built;
    const char* line;
    size_t calls;
  };
  const Case cases[] = {
      {"bidi_engine_no_exports", "BidiUnstAction::Perform: KovUninstall returned code -1\r\n", 0},
      {"bidi_engine_uninstall_fails", "BidiUnstAction::Perform: KovUninstall returned code 5\r\n",
       3},
  };
  MakeService();
  for (const Case& c : cases) {
    std::filesystem::remove(m_.machine().root() / "bidi_engine.txt");
    InstallEngine(c.built);
    ActionParams params{kEngine};
    BidiUnstAction action(params);
    EXPECT_FALSE(action.StopOnFail());
    EXPECT_FALSE(action.Perform()) << c.built;
    EXPECT_TRUE(m_.LogHas(c.line)) << c.built;
    EXPECT_TRUE(action.StopOnFail()) << c.built;
    EXPECT_EQ(EngineCalls().size(), c.calls) << c.built;
    EXPECT_TRUE(platform::services::IsRunning("qorkovs")) << c.built;
    // It stays set.
    EXPECT_FALSE(action.Perform());
    EXPECT_TRUE(action.StopOnFail());
  }
}

TEST_F(BidiUnstActionTest, MissingDllIsLoggedWithItsPathAndError) {
  ActionParams params{"C:\\Nowhere\\qorkov.dll"};
  BidiUnstAction action(params);
  EXPECT_FALSE(action.Perform());
  EXPECT_TRUE(action.StopOnFail());
  EXPECT_TRUE(
      m_.LogHas("BidiUnstAction::Perform: Failed to find KOV DLL.\r\n"
                "\tDLL Path: C:\\Nowhere\\qorkov.dll\r\n"
                "\tLoadLibraryEx error: "));
  ActionParams empty;
  BidiUnstAction nothing(empty);
  EXPECT_FALSE(nothing.Perform());
}

TEST_F(BidiUnstActionTest, NoServiceToStopIsNoFailureAndUsbPrintersDoNotMatterHere) {
  InstallEngine("bidi_engine");
  platform::spooler::testing::TestPrinter printer;
  printer.name = "QX-400";
  printer.port = "USB001";
  ASSERT_EQ(platform::spooler::testing::AddPrinter(printer), 0u);
  ActionParams params{kEngine};
  BidiUnstAction action(params);
  bool result = false;
  {
    platform::clock::ManualClock clock;
    OnManualClock([&] { result = action.Perform(); });
  }
  EXPECT_TRUE(result);
  EXPECT_EQ(EngineCalls().size(), 3u);
}

TEST_F(BidiUnstActionTest, AlwaysEqual) {
  ActionParams a_params{kEngine}, b_params{"C:\\other.dll"};
  BidiUnstAction a(a_params), b(b_params);
  EXPECT_TRUE(a.IsEqual(b));
}

class BidiUnstActionOn98Test : public BidiUnstActionTest {
 protected:
  BidiUnstActionOn98Test()
      : BidiUnstActionTest("[Windows]\nVersion=4.10.2222\nFamily=9x\nServicePack=\n") {}
};

TEST_F(BidiUnstActionOn98Test, UsbPrinterStopsItBeforeTheEngineIsLoaded) {
  InstallEngine("bidi_engine");
  platform::spooler::testing::TestPrinter lpt;
  lpt.name = "Office";
  ASSERT_EQ(platform::spooler::testing::AddPrinter(lpt), 0u);
  platform::spooler::testing::TestPrinter usb;
  usb.name = "QX-400";
  usb.port = "usb001";
  ASSERT_EQ(platform::spooler::testing::AddPrinter(usb), 0u);
  ActionParams params{kEngine};
  BidiUnstAction action(params);
  EXPECT_FALSE(action.Perform());
  EXPECT_TRUE(action.StopOnFail());
  EXPECT_TRUE(m_.LogHas(
      "BidiUnstAction::Perform: cannot uninstall Bidi becuase of USB printer: QX-400\r\n"));
  EXPECT_TRUE(EngineCalls().empty());
}

TEST_F(BidiUnstActionOn98Test, WithoutUsbPrintersTheEngineIsAsked) {
  InstallEngine("bidi_engine");
  // No printer at all, then one on a parallel port.
  for (bool with_printer : {false, true}) {
    if (with_printer) {
      platform::spooler::testing::TestPrinter lpt;
      lpt.name = "Office";
      ASSERT_EQ(platform::spooler::testing::AddPrinter(lpt), 0u);
    }
    std::filesystem::remove(m_.machine().root() / "bidi_engine.txt");
    ActionParams params{kEngine};
    BidiUnstAction action(params);
    bool result = false;
    {
      platform::clock::ManualClock clock;
      OnManualClock([&] { result = action.Perform(); });
    }
    EXPECT_TRUE(result) << with_printer;
    EXPECT_EQ(EngineCalls().size(), 3u) << with_printer;
  }
}

}  // namespace
