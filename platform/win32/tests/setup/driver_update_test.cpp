#include <filesystem>
#include <fstream>

#include "device_fixture.h"
#include "newdev.h"

namespace {

using platform::devices::DeviceSpec;
using qvx_devices::DeviceTest;

const char kInf[] =
    "[Version]\r\n"
    "Signature=\"$Windows NT$\"\r\n"
    "Class=Printer\r\n"
    "ClassGUID={4D36E979-E325-11CE-BFC1-08002BE10318}\r\n"
    "Provider=%Maker%\r\n"
    "DriverVer=01/02/2006,1.2.3.4\r\n"
    "\r\n"
    "[Manufacturer]\r\n"
    "%Maker%=Models,NTamd64\r\n"
    "\r\n"
    "[Models.NTamd64]\r\n"
    "%Model% = Install64, USB\\VID_1&PID_2 ; the USB printer\r\n"
    "\r\n"
    "[Models]\r\n"
    "%Model% = Install32, USB\\VID_1&PID_2\r\n"
    "\r\n"
    "[Strings]\r\n"
    "Maker=\"Quorvex\"\r\n"
    "Model=\"Quorvex Inkjet 500\"\r\n";

class DriverUpdate : public DeviceTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(machine_.drive('C') / "drv");
    std::ofstream(machine_.drive('C') / "drv" / "printer.inf", std::ios::binary) << kInf;
    DeviceSpec d;
    d.instance_id = "USB\\VID_1&PID_2\\5&1&0&1";
    d.hardware_ids = {"USB\\VID_1&PID_2&REV_0100", "USB\\VID_1&PID_2"};
    d.class_name = "Unknown";
    Add(d);
  }
  std::string Value(const char* name) {
    HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
    SP_DEVINFO_DATA data{sizeof data};
    std::string bytes;
    Find(set, "USB\\VID_1&PID_2\\5&1&0&1", &data);
    const DWORD property = std::string(name) == "Class"  ? SPDRP_CLASS
                           : std::string(name) == "Mfg"  ? SPDRP_MFG
                           : std::string(name) == "Desc" ? SPDRP_DEVICEDESC
                                                         : SPDRP_DRIVER;
    Property(set, &data, property, &bytes);
    SetupDiDestroyDeviceInfoList(set);
    return bytes.substr(0, bytes.find('\0'));
  }
};

TEST_F(DriverUpdate, InstallsTheDriverOnTheDevicesWithTheId) {
  BOOL reboot = TRUE;
  ASSERT_TRUE(UpdateDriverForPlugAndPlayDevicesA(nullptr, "usb\\vid_1&pid_2",
                                                 "C:\\drv\\printer.inf", 0, &reboot));
  EXPECT_FALSE(reboot);
  EXPECT_EQ(Value("Class"), "Printer");
  EXPECT_EQ(Value("Mfg"), "Quorvex");
  EXPECT_EQ(Value("Desc"), "Quorvex Inkjet 500");
  EXPECT_EQ(Value("Driver"), "{4D36E979-E325-11CE-BFC1-08002BE10318}\\0000");
  // The driver key names the store's copy and the platform's own models section.
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                          "SYSTEM\\CurrentControlSet\\Control\\Class\\"
                          "{4D36E979-E325-11CE-BFC1-08002BE10318}\\0000",
                          0, KEY_READ, &key),
            ERROR_SUCCESS);
  char text[64];
  DWORD size = sizeof text;
  ASSERT_EQ(
      RegQueryValueExA(key, "InfPath", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size),
      ERROR_SUCCESS);
  EXPECT_STREQ(text, "oem0.inf");
  size = sizeof text;
  ASSERT_EQ(
      RegQueryValueExA(key, "InfSection", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size),
      ERROR_SUCCESS);
  EXPECT_STREQ(text, "Install64");
  RegCloseKey(key);
  EXPECT_TRUE(std::filesystem::exists(machine_.drive('C') / "WINDOWS" / "inf" / "oem0.inf"));

  // The same driver again is no better: nothing to do without INSTALLFLAG_FORCE.
  EXPECT_FALSE(UpdateDriverForPlugAndPlayDevicesA(nullptr, "USB\\VID_1&PID_2",
                                                  "C:\\drv\\printer.inf", 0, &reboot));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_ITEMS));
  EXPECT_TRUE(UpdateDriverForPlugAndPlayDevicesA(
      nullptr, "USB\\VID_1&PID_2", "C:\\drv\\printer.inf", INSTALLFLAG_FORCE, &reboot));
  // Removing the OEM INF in use needs the force flag.
  EXPECT_FALSE(SetupUninstallOEMInfA("oem0.inf", 0, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INF_IN_USE_BY_DEVICES));
  EXPECT_TRUE(SetupUninstallOEMInfA("oem0.inf", SUOI_FORCEDELETE, nullptr));
}

TEST_F(DriverUpdate, InjectedCancelAndUnknownPort) {
  for (DWORD error :
       {static_cast<DWORD>(ERROR_CANCELLED), static_cast<DWORD>(ERROR_UNKNOWN_PORT)}) {
    platform::InjectFault("UpdateDriverForPlugAndPlayDevicesA", 1, error);
    BOOL reboot = FALSE;
    SetLastError(0);
    EXPECT_FALSE(UpdateDriverForPlugAndPlayDevicesA(nullptr, "USB\\VID_1&PID_2",
                                                    "C:\\drv\\printer.inf", 0, &reboot));
    EXPECT_EQ(GetLastError(), error);
    EXPECT_EQ(Value("Driver"), "") << "nothing was installed";
  }
}

TEST_F(DriverUpdate, RestartAskedByTheTest) {
  platform::devices::SetDriverUpdateNeedsRestart(true);
  BOOL reboot = FALSE;
  ASSERT_TRUE(UpdateDriverForPlugAndPlayDevicesA(nullptr, "USB\\VID_1&PID_2",
                                                 "C:\\drv\\printer.inf", 0, &reboot));
  EXPECT_TRUE(reboot);
}

TEST_F(DriverUpdate, FailuresOfTheUpdate) {
  std::ofstream(machine_.drive('C') / "drv" / "noclass.inf")
      << "[Version]\nSignature=\"$Windows NT$\"\n";
  struct Case {
    const char* id;
    const char* inf;
    DWORD flags;
    DWORD error;
  } cases[] = {
      {"USB\\VID_7&PID_7", "C:\\drv\\printer.inf", 0, ERROR_NO_SUCH_DEVINST},
      {"USB\\VID_1&PID_2", "C:\\drv\\missing.inf", 0, ERROR_FILE_NOT_FOUND},
      {"USB\\VID_1&PID_2", "C:\\drv\\noclass.inf", 0, ERROR_INVALID_CLASS},
      {"USB\\VID_1&PID_2&REV_0100", "C:\\drv\\printer.inf", 0, ERROR_NO_COMPAT_DRIVERS},
      {"", "C:\\drv\\printer.inf", 0, ERROR_INVALID_PARAMETER},
      {"USB\\VID_1&PID_2", "C:\\drv\\printer.inf", 0x100, ERROR_INVALID_FLAGS},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(UpdateDriverForPlugAndPlayDevicesA(nullptr, c.id, c.inf, c.flags, nullptr))
        << c.id << " " << c.inf;
    EXPECT_EQ(GetLastError(), c.error) << c.id << " " << c.inf;
  }
  // A device that is unplugged gets no driver.
  ASSERT_EQ(platform::devices::SetPresent("USB\\VID_1&PID_2\\5&1&0&1", false), 0u);
  EXPECT_FALSE(UpdateDriverForPlugAndPlayDevicesA(nullptr, "USB\\VID_1&PID_2",
                                                  "C:\\drv\\printer.inf", 0, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SUCH_DEVINST));
}

TEST_F(DriverUpdate, TheInfsClass) {
  GUID guid{};
  DWORD needed = 0;
  EXPECT_FALSE(SetupDiGetINFClassA("C:\\drv\\printer.inf", &guid, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(needed, 8u);
  char name[8];
  ASSERT_TRUE(SetupDiGetINFClassA("C:\\drv\\printer.inf", &guid, name, needed, &needed));
  EXPECT_STREQ(name, "Printer");
  EXPECT_EQ(guid.Data1, 0x4D36E979u);
  EXPECT_FALSE(SetupDiGetINFClassA("C:\\drv\\none.inf", &guid, name, sizeof name, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  UINT line = 99;
  HINF inf = SetupOpenInfFileA("C:\\drv\\printer.inf", "Printer", INF_STYLE_WIN4, &line);
  ASSERT_NE(inf, INVALID_HANDLE_VALUE);
  SetupCloseInfFile(inf);
  EXPECT_EQ(SetupOpenInfFileA("C:\\drv\\printer.inf", "Image", INF_STYLE_WIN4, &line),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_MISMATCH));
  std::ofstream(machine_.drive('C') / "drv" / "broken.inf")
      << "[Version]\nSignature=\"$Windows NT$\"\n[Models\n";
  EXPECT_EQ(SetupOpenInfFileA("C:\\drv\\broken.inf", nullptr, INF_STYLE_WIN4, &line),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_SECTION_NAME_LINE));
  EXPECT_EQ(line, 3u);
  std::ofstream(machine_.drive('C') / "drv" / "old.inf") << "[Version]\n";
  EXPECT_EQ(SetupOpenInfFileA("C:\\drv\\old.inf", nullptr, INF_STYLE_WIN4, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WRONG_INF_STYLE));
}

}  // namespace
