// Devices in the machine's device tree: connection checks from the product settings, the
// driver pre-install through a root device, the driver update's errors, and removal with the
// OEM INF.
#include "engine/foundation/device.h"

#include <gtest/gtest.h>

#include "engine/foundation/file_op.h"
#include "engine/foundation/restart_handling.h"
#include "engine/foundation/system_path.h"
#include "engine_test_util.h"
#include "platform/testing/devices.h"
#include "platform/testing/faults.h"
#include "platform/modules.h"

namespace {

using engine_test::MachineWithLog;
using platform::devices::DeviceSpec;

constexpr char kId[] = "USB\\VID_1&PID_2";
constexpr char kPrinterGuid[] = "{4D36E979-E325-11CE-BFC1-08002BE10318}";

DeviceSpec UsbDevice(const std::string& instance, bool present = true) {
  DeviceSpec d;
  d.instance_id = instance;
  d.hardware_ids = {"USB\\VID_9&PID_9", kId};
  d.class_name = "Printer";
  d.class_guid = kPrinterGuid;
  d.driver = std::string(kPrinterGuid) + "\\0000";
  d.present = present;
  return d;
}

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(machine_.host("Product/bin"));
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\Product\\bin"));
  }
  void TearDown() override { platform::ClearFaults(); }
  void WriteProductIni(const std::string& devices) {
    engine_test::WriteHostFile(machine_.host("Product/config/product.ini"),
                               "[Devices]\r\n" + devices);
  }
  // Written through the platform, so that the folders are the machine's own whatever their case.
  static void WriteFile(const std::string& path, const std::string& bytes) {
    PathObject folder;
    folder.SetDirectory(PathObject(path.c_str()).GetDirectory().c_str());
    ASSERT_TRUE(FileOp::IsDirectory(folder, true));
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
  }
  std::string WriteInf(const std::string& relative_to_c) {
    CStdString path = "C:\\" + relative_to_c;
    path.Replace('/', '\\');
    WriteFile(path, std::string("[Version]\r\nSignature=\"$Windows NT$\"\r\n"
                                "Class=Printer\r\nClassGUID=") +
                        kPrinterGuid +
                        "\r\n[Manufacturer]\r\nMaker=Models\r\n"
                        "[Models]\r\nPrinter=Install,USB\\VID_1&PID_2\r\n");
    return path;
  }
  MachineWithLog machine_;
};

TEST_F(DeviceTest, IsConnectedTakesTheFirstPieceAndWantsAPresentNonRootDevice) {
  struct Case {
    const char* name;
    std::vector<DeviceSpec> devices;
    bool expected;
  };
  DeviceSpec root = UsbDevice("ROOT\\PRINTER\\0000");
  const std::vector<Case> cases = {
      {"present usb", {UsbDevice("USB\\VID_1&PID_2\\5&1")}, true},
      {"not present", {UsbDevice("USB\\VID_1&PID_2\\5&1", false)}, false},
      {"root only", {root}, false},
      {"none", {}, false},
  };
  WriteProductIni("Device1=\"USB\\VID_1&PID_2, extra\"\r\nDevice2=\r\nDevice3=\", x\"\r\n");
  for (const Case& c : cases) {
    for (const std::string& id : platform::devices::InstanceIds())
      platform::devices::RemoveDevice(id);
    for (const DeviceSpec& d : c.devices) ASSERT_EQ(platform::devices::AddDevice(d), 0u);
    Device device;
    EXPECT_EQ(device.isConnected(1), c.expected) << c.name;
    EXPECT_FALSE(device.isConnected(2)) << c.name;
    EXPECT_FALSE(device.isConnected(3)) << c.name;
    EXPECT_FALSE(device.isConnected(4)) << c.name;
  }
}

TEST_F(DeviceTest, DeviceWithMissingPropertiesIsPassedOver) {
  DeviceSpec bare;
  bare.instance_id = "USB\\BARE\\1";
  ASSERT_EQ(platform::devices::AddDevice(bare), 0u);
  ASSERT_EQ(platform::devices::AddDevice(UsbDevice("USB\\VID_1&PID_2\\7")), 0u);
  WriteProductIni("Device1=USB\\VID_1&PID_2\r\n");
  Device device;
  EXPECT_TRUE(device.isConnected(1));
  CStdString ports;
  device.enumerateDevices(Device::kAllPortNames, kId, Device::kIncludeRoot, nullptr, nullptr,
                          &ports);
  EXPECT_EQ(ports, "");
}

TEST_F(DeviceTest, PortNamesJoinWithABar) {
  DeviceSpec a = UsbDevice("USB\\VID_1&PID_2\\A");
  a.port_name = "A";
  DeviceSpec b = UsbDevice("USB\\VID_1&PID_2\\B");
  b.port_name = "B";
  ASSERT_EQ(platform::devices::AddDevice(a), 0u);
  ASSERT_EQ(platform::devices::AddDevice(b), 0u);
  Device device;
  CStdString ports;
  device.enumerateDevices(Device::kAllPortNames, kId, Device::kPresentOnly, nullptr, nullptr,
                          &ports);
  EXPECT_EQ(ports, "A|B");
  CStdString first;
  device.enumerateDevices(Device::kPortName, kId, Device::kPresentOnly, nullptr, nullptr, &first);
  EXPECT_EQ(first, "A");
}

TEST_F(DeviceTest, UpdatePnPErrors) {
  struct Case {
    DWORD error;
    bool expected;
    const char* line;
  };
  const Case cases[] = {
      {1223, false, "User has cancelled the UpdatePnP and uninstaller will be launched. "},
      {1796, true, "UpdatePnP returned code 1796. Ingnore it."},
      {5, true, "UpdatePnP failed with error 5. Installation will continue."},
  };
  ASSERT_EQ(platform::devices::AddDevice(UsbDevice("USB\\VID_1&PID_2\\5")), 0u);
  for (const Case& c : cases) {
    Device device;
    device.hardware_id = kId;
    device.inf_path = WriteInf("drv/printer.inf");
    platform::InjectFault("UpdateDriverForPlugAndPlayDevicesA", 1, c.error);
    BOOL reboot = FALSE;
    EXPECT_EQ(device.updatePnP(&reboot, nullptr), c.expected) << c.error;
    EXPECT_TRUE(machine_.LogHas(c.line)) << c.error;
  }
}

TEST_F(DeviceTest, InstallCancelledGivesFalseAndLeavesNoRootDevice) {
  Device device;
  device.hardware_id = kId;
  device.inf_path = WriteInf("drv/printer.inf");
  platform::InjectFault("UpdateDriverForPlugAndPlayDevicesA", 1, 1223);
  EXPECT_FALSE(device.install());
  EXPECT_FALSE(device.isPresent(true));
}

TEST_F(DeviceTest, InstallMakesARootDeviceAndRemovesItAgain) {
  Device device;
  device.hardware_id = kId;
  device.inf_path = WriteInf("drv/printer.inf");
  platform::devices::SetDriverUpdateNeedsRestart(true);
  EXPECT_TRUE(device.install());
  EXPECT_TRUE(rebootRequired);
  EXPECT_FALSE(device.isPresent(true));
}

TEST_F(DeviceTest, CreateRootDeviceRegistersOneRootDeviceOnlyOnce) {
  Device device;
  device.hardware_id = kId;
  device.inf_path = WriteInf("drv/printer.inf");
  ASSERT_TRUE(device.createRootDevice());
  EXPECT_TRUE(device.isPresent(true));
  EXPECT_FALSE(device.isPresent(false));
  ASSERT_TRUE(device.createRootDevice());
  int roots = 0;
  for (const std::string& id : platform::devices::InstanceIds())
    if (platform::devices::EnumeratorOf(id) == "ROOT") ++roots;
  EXPECT_EQ(roots, 1);
}

TEST_F(DeviceTest, InstallWithoutInfRemovesUnknownLeftOvers) {
  DeviceSpec unknown = UsbDevice("USB\\VID_1&PID_2\\OLD");
  unknown.class_name = "Unknown";
  unknown.class_guid = "";
  unknown.driver = "";
  ASSERT_EQ(platform::devices::AddDevice(unknown), 0u);
  ASSERT_EQ(platform::devices::AddDevice(UsbDevice("USB\\VID_1&PID_2\\KEEP")), 0u);
  Device device;
  device.hardware_id = kId;
  EXPECT_TRUE(device.install());
  EXPECT_TRUE(machine_.LogHas("Device::install: No inf for this device. Stop."));
  EXPECT_FALSE(platform::devices::Exists("USB\\VID_1&PID_2\\OLD"));
  EXPECT_TRUE(platform::devices::Exists("USB\\VID_1&PID_2\\KEEP"));
}

TEST_F(DeviceTest, UninstallRemovesDevicesAndTheOemInfWithItsPnf) {
  const SystemPath inf_dir(SystemPath::kInfDir, true);
  CStdString relative = inf_dir.GetDirectory().Mid(3);
  relative.Replace('\\', '/');
  WriteInf(relative + "/oem7.inf");
  WriteFile(inf_dir.GetDirectory() + "\\oem7.PNF", "pnf");
  ASSERT_EQ(platform::devices::AddDevice(UsbDevice("USB\\VID_1&PID_2\\5")), 0u);
  ASSERT_EQ(platform::devices::AddDevice(UsbDevice("USB\\VID_1&PID_2\\6", false)), 0u);
  Device device;
  device.hardware_id = kId;
  EXPECT_EQ(device.findOemInf().MakeUpper(), (inf_dir.GetDirectory() + "\\OEM7.INF").MakeUpper());
  EXPECT_FALSE(device.uninstall());
  EXPECT_FALSE(platform::devices::Exists("USB\\VID_1&PID_2\\5"));
  EXPECT_FALSE(platform::devices::Exists("USB\\VID_1&PID_2\\6"));
  EXPECT_TRUE(machine_.LogHas("Device was removed successfully: USB\\VID_1&PID_2"));
  EXPECT_FALSE(FileOp::Exists(PathObject((inf_dir.GetDirectory() + "\\oem7.inf").c_str())));
  EXPECT_FALSE(FileOp::Exists(PathObject((inf_dir.GetDirectory() + "\\oem7.PNF").c_str())));
}

TEST_F(DeviceTest, MissingSetupApiIsLoggedAndNothingIsCalled) {
  platform::modules::HideEntry("SetupApi.dll", "SetupDiOpenDevRegKey");
  {
    Device device;
    EXPECT_FALSE(device.setup_api_loaded);
    EXPECT_TRUE(machine_.LogHas("Device::ctor: no SetupDiOpenDevRegKey function!"));
    device.hardware_id = kId;
    EXPECT_FALSE(device.install());
    EXPECT_TRUE(machine_.LogHas("Device::install: SetupAPI library was not loaded. Stop."));
    EXPECT_FALSE(device.isPresent(true));
  }
  platform::modules::HideModule("SetupApi.dll");
  Device device;
  EXPECT_TRUE(machine_.LogHas("Device::ctor: Could not load SetupApi.dll!"));
  EXPECT_FALSE(device.isConnected(1));
  platform::modules::ShowAll();
}

}  // namespace
