// The scanner removal action over the machine's device tree, present and absent devices, the
// answer to whether a scanner is known, a SetupAPI without its entry points, and the reboot
// alert action.
#include "engine/actions/scan_action.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/actions/reboot_alert_action.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/restart_handling.h"
#include "action_line_fixture.h"
#include "engine_test_util.h"
#include "platform/modules.h"
#include "platform/testing/devices.h"
#include "platform/testing/faults.h"

namespace {

using engine_test::MachineWithLog;
using platform::devices::DeviceSpec;

constexpr const char kScanner[] = "USB\\VID_1&PID_2\\5&1&0&1";
constexpr const char kAbsentScanner[] = "USB\\VID_1&PID_2\\5&1&0&2";
constexpr const char kPrinter[] = "USB\\VID_1&PID_9\\5&1&0&3";

class ScanActionTest : public ::testing::Test {
 protected:
  explicit ScanActionTest(const std::string& machine_ini = "") : m_(machine_ini) {
    DriversIni::GetIniFile().SetValue("Scanners", "Scanner1", "USB\\VID_1&PID_2");
  }
  void AddDevices() {
    DeviceSpec scanner;
    scanner.instance_id = kScanner;
    // Any of its identifiers may be the one listed.
    scanner.hardware_ids = {"USB\\VID_1&PID_2&REV_0100", "USB\\VID_1&PID_2"};
    scanner.class_name = "Image";
    ASSERT_EQ(platform::devices::AddDevice(scanner), 0u);
    DeviceSpec absent = scanner;
    absent.instance_id = kAbsentScanner;
    absent.hardware_ids = {"usb\\vid_1&pid_2"};
    absent.present = false;
    ASSERT_EQ(platform::devices::AddDevice(absent), 0u);
    DeviceSpec printer;
    printer.instance_id = kPrinter;
    printer.hardware_ids = {"USB\\VID_1&PID_9"};
    printer.class_name = "Printer";
    ASSERT_EQ(platform::devices::AddDevice(printer), 0u);
    DeviceSpec bare;  // a device without hardware identifiers matches nothing
    bare.instance_id = "ROOT\\LEGACY\\0000";
    ASSERT_EQ(platform::devices::AddDevice(bare), 0u);
  }
  bool Run(ActionParams params) { return action_test::Perform<ScanAction>(std::move(params)); }
  MachineWithLog m_;
};

TEST_F(ScanActionTest, UninstallRemovesEveryListedDevicePresentOrNot) {
  AddDevices();
  EXPECT_TRUE(ScanAction().IsDevicePresent());
  EXPECT_TRUE(Run({"uninstall"}));
  EXPECT_FALSE(platform::devices::Exists(kScanner));
  EXPECT_FALSE(platform::devices::Exists(kAbsentScanner));
  EXPECT_TRUE(platform::devices::Exists(kPrinter));
  EXPECT_TRUE(m_.LogHas("ScanAction::uninstallCallback: Successfully removed device.\r\n"));
  EXPECT_FALSE(rebootRequired);  // only Windows 9x needs it
  // Nothing left to find or remove.
  EXPECT_FALSE(ScanAction().IsDevicePresent());
  EXPECT_FALSE(Run({"UNINSTALL"}));
}

TEST_F(ScanActionTest, FailedRemovalStillCountsAsFound) {
  AddDevices();
  {
    platform::FaultScope fault("SetupDiCallClassInstaller", -1, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(Run({"UNINSTALL"}));
  }
  EXPECT_TRUE(m_.LogHas("ScanAction::uninstallCallback: Failed to remove device.\r\n"));
  EXPECT_TRUE(platform::devices::Exists(kScanner));
}

TEST_F(ScanActionTest, UnknownOperationTouchesNoDevice) {
  AddDevices();
  for (ActionParams params : {ActionParams{"x"}, ActionParams{}, ActionParams{"remove", "more"}}) {
    EXPECT_FALSE(Run(params));
  }
  EXPECT_TRUE(m_.LogHas("ScanAction::Perform: Unknown action type.\r\n"));
  EXPECT_TRUE(platform::devices::Exists(kScanner));
  EXPECT_TRUE(platform::devices::Exists(kAbsentScanner));
}

TEST_F(ScanActionTest, NoScannersSectionMatchesNothing) {
  AddDevices();
  DriversIni::Reset();
  EXPECT_FALSE(ScanAction().IsDevicePresent());
  EXPECT_FALSE(Run({"UNINSTALL"}));
  EXPECT_TRUE(platform::devices::Exists(kScanner));
}

TEST_F(ScanActionTest, MissingEntryPointOrLibraryMakesItInert) {
  AddDevices();
  platform::modules::HideEntry("setupapi.dll", "SetupDiGetINFClassA");
  {
    ScanAction action;
    EXPECT_FALSE(action.mReady);
    EXPECT_FALSE(action.IsDevicePresent());
  }
  EXPECT_TRUE(m_.LogHas("ScanAction::ctor: no SetupDiGetINFClassA function!\r\n"));
  EXPECT_FALSE(Run({"UNINSTALL"}));
  EXPECT_TRUE(platform::devices::Exists(kScanner));
  platform::modules::HideModule("SetupApi.dll");
  EXPECT_FALSE(ScanAction().IsDevicePresent());
  EXPECT_TRUE(m_.LogHas("ScanAction::ctor: Could not load SetupApi.dll!\r\n"));
  platform::modules::ShowAll();
}

TEST_F(ScanActionTest, FailedDeviceListIsLogged) {
  AddDevices();
  platform::FaultScope fault("SetupDiGetClassDevsA", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_FALSE(Run({"UNINSTALL"}));
  EXPECT_TRUE(m_.LogHas("ScanAction::enumerateDevices: SetupDiGetClassDevs failed.\r\n"));
}

class ScanActionOn98Test : public ScanActionTest {
 protected:
  ScanActionOn98Test()
      : ScanActionTest("[Windows]\nVersion=4.10.2222\nFamily=9x\nServicePack=\n") {}
};

TEST_F(ScanActionOn98Test, RemovalAsksForARestartTestingDoesNot) {
  AddDevices();
  EXPECT_TRUE(ScanAction().IsDevicePresent());
  EXPECT_FALSE(rebootRequired);
  EXPECT_TRUE(Run({"UNINSTALL"}));
  EXPECT_TRUE(rebootRequired);
  EXPECT_TRUE(m_.LogHas(
      "! Reboot Required: 9X scan install needs reboot. Inside ScanAction::enumerateDevices.\r\n"));
}

TEST(ScanAndRebootEquality, ScanEqualsAnythingRebootOnlyReboot) {
  MachineWithLog m;
  ScanAction scan;
  RebootAlertAction reboot, other_reboot;
  EXPECT_TRUE(scan.IsEqual(reboot));
  EXPECT_TRUE(scan.IsEqual(scan));
  EXPECT_TRUE(reboot.IsEqual(other_reboot));
  EXPECT_FALSE(reboot.IsEqual(scan));
}

TEST(RebootAlertActionTest, SetsTheFlagAndSaysWhy) {
  MachineWithLog m;
  ActionParams params{"x", "y"};
  RebootAlertAction reboot(params);
  EXPECT_TRUE(params.empty());
  EXPECT_EQ(reboot.mWeight, 0u);
  EXPECT_TRUE(reboot.Perform());
  EXPECT_TRUE(rebootRequired);
  EXPECT_TRUE(
      m.LogHas("! Reboot Required: Forced reboot by component install - Reboot action. "
               "Inside RebootAlertAction::Perform.\r\n"));
}

}  // namespace
