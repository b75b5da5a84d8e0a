/*
 * Drives the changes an installer or uninstaller makes to the device tree: creating a root device,
 * setting its properties, registering it and removing devices. Each test works through a device
 * information set, then looks at the tree with the platform's own functions or a new set to see
 * what really stayed. A created device is tied to its set until DIF_REGISTERDEVICE, so the order
 * of registering and destroying the set decides whether it survives. Refused calls are checked
 * twice, by their error code and by the tree being unchanged.
 */
#include <cstring>
#include <fstream>
#include <sstream>

#include "devguid.h"
#include "device_fixture.h"

namespace {

using platform::devices::DeviceSpec;
using qvx_devices::DeviceTest;

class DeviceInstall : public DeviceTest {};

// What an installer does to pre-install a driver: a root device of the INF's class that
// carries the hardware ID.
TEST_F(DeviceInstall, ARootDeviceIsCreatedAndRegistered) {
  HDEVINFO set = SetupDiCreateDeviceInfoList(&GUID_DEVCLASS_PRINTER, nullptr);
  ASSERT_NE(set, INVALID_HANDLE_VALUE);
  // The first member is cbSize, which the SetupDi functions check before they use the record; the
  // rest starts as zeros.
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(SetupDiCreateDeviceInfoA(set, "Printer", &GUID_DEVCLASS_PRINTER, nullptr, nullptr,
                                       DICD_GENERATE_ID, &data));
  char id[MAX_DEVICE_ID_LEN];
  ASSERT_TRUE(SetupDiGetDeviceInstanceIdA(set, &data, id, sizeof id, nullptr));
  EXPECT_STREQ(id, "ROOT\\PRINTER\\0000");
  EXPECT_TRUE(platform::devices::Exists(id));
  EXPECT_FALSE(platform::devices::IsPresent(id)) << "a phantom until it is registered";

  const DWORD manual = CONFIGFLAG_MANUAL_INSTALL;
  // The flags are passed as the 4 raw bytes of a DWORD, and come back below in little-endian order
  // as 04 00 00 00.
  EXPECT_TRUE(SetupDiSetDeviceRegistryPropertyA(set, &data, SPDRP_CONFIGFLAGS,
                                                reinterpret_cast<const BYTE*>(&manual), 4));
  const char ids[] = "USB\\VID_1&PID_2\0";  // the ID, a NUL and the list's NUL
  // strlen stops at the first NUL and gives 15; adding the string's NUL and the list's NUL makes
  // the 17 bytes read back below.
  EXPECT_TRUE(SetupDiSetDeviceRegistryPropertyA(set, &data, SPDRP_HARDWAREID,
                                                reinterpret_cast<const BYTE*>(ids),
                                                static_cast<DWORD>(std::strlen(ids) + 2)));
  EXPECT_TRUE(SetupDiCallClassInstaller(DIF_REGISTERDEVICE, set, &data));
  // Destroying the set comes after registration, so the device stays in the tree. The test after
  // this one leaves registration out and loses the device here.
  EXPECT_TRUE(SetupDiDestroyDeviceInfoList(set));
  EXPECT_TRUE(platform::devices::IsPresent("ROOT\\PRINTER\\0000"));

  // Seen from a new set: present, root-enumerated, of the class, with the ID.
  set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  // The record is filled again from the new set, because the old one belonged to the set just
  // destroyed.
  ASSERT_TRUE(Find(set, "ROOT\\PRINTER\\0000", &data));
  std::string bytes;
  ASSERT_TRUE(Property(set, &data, SPDRP_HARDWAREID, &bytes));
  // The length is given because the value holds NULs; built from the literal alone, the string
  // would end at the first one and lose both terminators.
  EXPECT_EQ(bytes, std::string("USB\\VID_1&PID_2\0\0", 17));
  ASSERT_TRUE(Property(set, &data, SPDRP_CLASS, &bytes));
  EXPECT_EQ(bytes, std::string("Printer\0", 8));
  ASSERT_TRUE(Property(set, &data, SPDRP_CONFIGFLAGS, &bytes));
  EXPECT_EQ(bytes, std::string("\x04\0\0\0", 4));
  ULONG status = 0, problem = 0;
  EXPECT_EQ(CM_Get_DevNode_Status(&status, &problem, data.DevInst, 0), CR_SUCCESS);
  EXPECT_TRUE(status & DN_ROOT_ENUMERATED);
  SetupDiDestroyDeviceInfoList(set);

  // The next generated ID takes the next number.
  set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
  // The lower-case name still yields ROOT\PRINTER, and 0000 is taken by the registered device, so
  // the number is 0001. A set made without a class accepts a device of the Printer class.
  ASSERT_TRUE(SetupDiCreateDeviceInfoA(set, "printer", &GUID_DEVCLASS_PRINTER, "Second", nullptr,
                                       DICD_GENERATE_ID, &data));
  ASSERT_TRUE(SetupDiGetDeviceInstanceIdA(set, &data, id, sizeof id, nullptr));
  EXPECT_STREQ(id, "ROOT\\PRINTER\\0001");
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceInstall, AnUnregisteredDeviceGoesWithItsSet) {
  HDEVINFO set = SetupDiCreateDeviceInfoList(&GUID_DEVCLASS_PRINTER, nullptr);
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(SetupDiCreateDeviceInfoA(set, "Printer", &GUID_DEVCLASS_PRINTER, nullptr, nullptr,
                                       DICD_GENERATE_ID, &data));
  // The phantom is in the tree while its set is open, which makes its absence after the destroy
  // call meaningful.
  EXPECT_TRUE(platform::devices::Exists("ROOT\\PRINTER\\0000"));
  SetupDiDestroyDeviceInfoList(set);
  EXPECT_FALSE(platform::devices::Exists("ROOT\\PRINTER\\0000"));
  EXPECT_TRUE(platform::devices::InstanceIds().empty());
}

TEST_F(DeviceInstall, CreationRefusesWhatWindowsRefuses) {
  // This device is what the ERROR_DEVINST_ALREADY_EXISTS case collides with; its ID is given there
  // in lower case to show that the comparison ignores case.
  Add(Printer());
  HDEVINFO set = SetupDiCreateDeviceInfoList(&GUID_DEVCLASS_PRINTER, nullptr);
  SP_DEVINFO_DATA data{sizeof data};
  // Each case breaks one rule: a class other than the set's, a backslash in a name to generate
  // from, a short name where a full ID is needed, a taken ID, an empty name, a null class, and an
  // unknown flag.
  struct Case {
    const char* name;
    const GUID* guid;
    DWORD flags;
    DWORD error;
  } cases[] = {
      {"Image", &GUID_DEVCLASS_IMAGE, DICD_GENERATE_ID, ERROR_CLASS_MISMATCH},
      {"A\\B", &GUID_DEVCLASS_PRINTER, DICD_GENERATE_ID, ERROR_INVALID_DEVINST_NAME},
      {"NOT-A-FULL-ID", &GUID_DEVCLASS_PRINTER, 0, ERROR_INVALID_DEVINST_NAME},
      {"usb\\vid_1&pid_2\\5&1&0&1", &GUID_DEVCLASS_PRINTER, 0, ERROR_DEVINST_ALREADY_EXISTS},
      {"", &GUID_DEVCLASS_PRINTER, DICD_GENERATE_ID, ERROR_INVALID_PARAMETER},
      {"Printer", nullptr, DICD_GENERATE_ID, ERROR_INVALID_PARAMETER},
      {"Printer", &GUID_DEVCLASS_PRINTER, 0x80, ERROR_INVALID_FLAGS},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a code left by the case before cannot pass for this one's.
    SetLastError(0);
    EXPECT_FALSE(SetupDiCreateDeviceInfoA(set, c.name, c.guid, nullptr, nullptr, c.flags, &data))
        << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
  }
  SetupDiDestroyDeviceInfoList(set);
  // Just the printer added at the start is left, so no refused call put a device into the tree.
  EXPECT_EQ(platform::devices::InstanceIds().size(), 1u);
}

TEST_F(DeviceInstall, OnlyARootDeviceTakesHardwareIdsFromAnInstaller) {
  Add(Printer());
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &data));
  const char ids[] = "OTHER\0";
  // The same kind of write succeeds on the root device in the first test; here the device is
  // enumerated by USB. The 7 bytes are "OTHER", its NUL and the list's NUL, so the format is not
  // the reason for the refusal.
  EXPECT_FALSE(SetupDiSetDeviceRegistryPropertyA(set, &data, SPDRP_HARDWAREID,
                                                 reinterpret_cast<const BYTE*>(ids), 7));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_REG_PROPERTY));
  // These describe the device's identity and driver, and an installer's write to them is refused
  // with the same code as an unsuitable property.
  for (DWORD reserved : {SPDRP_CLASS, SPDRP_DEVICEDESC, SPDRP_DRIVER, SPDRP_ENUMERATOR_NAME}) {
    EXPECT_FALSE(SetupDiSetDeviceRegistryPropertyA(set, &data, reserved,
                                                   reinterpret_cast<const BYTE*>("x"), 2));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_REG_PROPERTY)) << reserved;
  }
  EXPECT_TRUE(SetupDiSetDeviceRegistryPropertyA(set, &data, SPDRP_FRIENDLYNAME,
                                                reinterpret_cast<const BYTE*>("Inkjet"), 7));
  std::string bytes;
  ASSERT_TRUE(Property(set, &data, SPDRP_FRIENDLYNAME, &bytes));
  EXPECT_EQ(bytes, std::string("Inkjet\0", 7));
  // A null buffer of length zero deletes the value. The read after it then fails at its size query
  // with ERROR_INVALID_DATA, the code for a property that is not there.
  EXPECT_TRUE(SetupDiSetDeviceRegistryPropertyA(set, &data, SPDRP_FRIENDLYNAME, nullptr, 0));
  EXPECT_FALSE(Property(set, &data, SPDRP_FRIENDLYNAME, &bytes));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  SetupDiDestroyDeviceInfoList(set);
}

// Removing every device with an ID while walking the set, as uninstallers do: the walk still
// reaches every element, and the removed ones are gone from the tree.
TEST_F(DeviceInstall, RemovalWhileWalkingTheSet) {
  Add(Printer("USB\\VID_1&PID_2\\5&1&0&1"));
  DeviceSpec gone = Printer("USB\\VID_1&PID_2\\5&1&0&2");
  // Not plugged in, but still in the tree; the set below is built without DIGCF_PRESENT so that it
  // is found and removed too.
  gone.present = false;
  Add(gone);
  DeviceSpec other;
  other.instance_id = "USB\\VID_9&PID_9\\1";
  other.hardware_ids = {"USB\\VID_9&PID_9"};
  Add(other);
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data{sizeof data};
  int removed = 0, visited = 0;
  for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &data); ++i) {
    ++visited;
    std::string bytes;
    // The 16 bytes searched for include the NUL, so the ID must end there. The printer's first ID
    // goes on with &REV_0100 and does not match, but its second one does.
    if (Property(set, &data, SPDRP_HARDWAREID, &bytes) &&
        bytes.find(std::string("USB\\VID_1&PID_2\0", 16)) != std::string::npos) {
      // The removal must not shift the later elements. If it did, ++i would step over the next one
      // and fewer than three would be visited.
      EXPECT_TRUE(SetupDiCallClassInstaller(DIF_REMOVE, set, &data));
      ++removed;
      // A removed element stays in the set, but its device is gone.
      EXPECT_FALSE(Property(set, &data, SPDRP_HARDWAREID, &bytes));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SUCH_DEVINST));
      // A second removal of the same element fails cleanly instead of touching another device.
      EXPECT_FALSE(SetupDiRemoveDevice(set, &data));
      EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SUCH_DEVINST));
    }
  }
  EXPECT_EQ(visited, 3);
  EXPECT_EQ(removed, 2);
  SetupDiDestroyDeviceInfoList(set);
  EXPECT_EQ(platform::devices::InstanceIds(), std::vector<std::string>{"USB\\VID_9&PID_9\\1"});
}

TEST_F(DeviceInstall, RemovalTakesTheDriverKeyAlong) {
  Add(Printer());
  HKEY key = nullptr;
  // The tail of this path is the driver value that Printer() sets, which is how the device leads
  // to its driver key.
  const char* driver_key =
      "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E979-E325-11CE-BFC1-08002BE10318}\\0000";
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, driver_key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(key);
  HDEVINFO set = SetupDiGetClassDevsA(&GUID_DEVCLASS_PRINTER, nullptr, nullptr, DIGCF_PRESENT);
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &data));
  // DIREG_DRV follows the device's driver value to the key created above. Failure is
  // INVALID_HANDLE_VALUE and not null, hence the cast in the check.
  key = SetupDiOpenDevRegKey(set, &data, DICS_FLAG_GLOBAL, 0, DIREG_DRV, KEY_READ);
  ASSERT_NE(key, reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE));
  RegCloseKey(key);
  EXPECT_TRUE(SetupDiRemoveDevice(set, &data));
  SetupDiDestroyDeviceInfoList(set);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, driver_key, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // The removed instance was the only one under this hardware ID, so the parent key is left empty.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_1&PID_2",
                          0, KEY_READ, &key),
            ERROR_FILE_NOT_FOUND)
      << "the device key left empty goes too";
}

TEST_F(DeviceInstall, ClassInstallerFunctionsWithoutDefaultHandler) {
  Add(Printer());
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &data));
  // ERROR_DI_DO_DEFAULT comes with a FALSE result, although it means that no installer handled the
  // request and not that something broke.
  EXPECT_FALSE(SetupDiCallClassInstaller(DIF_PROPERTYCHANGE, set, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DI_DO_DEFAULT));
  EXPECT_TRUE(SetupDiCallClassInstaller(DIF_REGISTERDEVICE, set, &data)) << "registered already";
  // Set after the two calls above, so that it hits the removal. The device must still exist
  // afterwards, which shows that the failure comes before any change.
  platform::InjectFault("SetupDiCallClassInstaller", 1, ERROR_ACCESS_DENIED);
  EXPECT_FALSE(SetupDiCallClassInstaller(DIF_REMOVE, set, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(platform::devices::Exists("USB\\VID_1&PID_2\\5&1&0&1"));
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceInstall, ALimitedUserCannotChangeTheTree) {
  DeviceSpec printer;
  printer.instance_id = "USB\\VID_1&PID_2\\1";
  printer.hardware_ids = {"USB\\VID_1&PID_2"};
  ASSERT_EQ(platform::devices::AddDevice(printer), 0u);
  // The same machine, now used by a limited user.
  {
    std::ifstream in(machine_.root() / "machine.ini");
    std::stringstream ini;
    ini << in.rdbuf();
    std::string text = ini.str();
    const size_t at = text.find("Administrator=yes");
    // Stops the test if the setting is missing, since replace would throw on npos.
    // "Administrator=yes" is the 17 characters replaced.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 17, "Administrator=no");
    std::ofstream(machine_.root() / "machine.ini", std::ios::trunc) << text;
  }
  // Must follow the write: the machine is read again from the changed file, as the assertion on
  // the next line confirms.
  platform::ResetMachine();
  ASSERT_FALSE(platform::Machine().administrator);
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data{sizeof data};
  // Listing devices still works for a limited user; just the calls that change the tree are
  // denied.
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &data));
  EXPECT_FALSE(SetupDiCallClassInstaller(DIF_REMOVE, set, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_FALSE(SetupDiCreateDeviceInfoA(set, "Printer", &GUID_DEVCLASS_PRINTER, nullptr, nullptr,
                                        DICD_GENERATE_ID, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  SetupDiDestroyDeviceInfoList(set);
  EXPECT_TRUE(platform::devices::Exists("USB\\VID_1&PID_2\\1"));
}

}  // namespace
