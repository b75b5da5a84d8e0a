/*
 * Pins down how device information sets are built and read, and how the configuration manager
 * answers for the same devices. Every test starts from the four devices of SetUp, picks elements
 * with the fixture's Find or by index, and checks properties, keys or dev-node status through the
 * record's DevInst. Failures are checked as exactly as successes, since callers choose their next
 * step by the error code. Most expected sizes count the closing NULs, and the comparisons depend
 * on that.
 */
#include <cstring>

#include "devguid.h"
#include "device_fixture.h"

namespace {

using platform::devices::DeviceSpec;
using qvx_devices::DeviceTest;

class DeviceSets : public DeviceTest {
 protected:
  // The counts in the tests rest on this mix: three devices are present and one is remembered,
  // three are printers and one is an image device, and one printer is root-enumerated. The root
  // device gets no driver and no port name, which the key tests need.
  void SetUp() override {
    Add(Printer());
    DeviceSpec root;
    root.instance_id = "ROOT\\PRINTER\\0000";
    root.hardware_ids = {"USB\\VID_1&PID_2"};
    root.class_name = "Printer";
    Add(root);
    DeviceSpec gone = Printer("USB\\VID_1&PID_2\\5&1&0&2");
    gone.present = false;
    Add(gone);
    DeviceSpec scanner;
    scanner.instance_id = "USB\\VID_1&PID_3\\5&1&0&3";
    scanner.hardware_ids = {"USB\\VID_1&PID_3"};
    scanner.class_name = "Image";
    Add(scanner);
  }
};

TEST_F(DeviceSets, PresentAllClassesSkipsTheDeviceThatIsNotPresent) {
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  ASSERT_NE(set, INVALID_HANDLE_VALUE);
  // Ids also checks that the walk ended with ERROR_NO_MORE_ITEMS, so a walk cut short by another
  // error does not pass as a smaller set.
  std::vector<std::string> ids = Ids(set);
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "USB\\VID_1&PID_2\\5&1&0&1"), 1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "ROOT\\PRINTER\\0000"), 1);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "USB\\VID_1&PID_2\\5&1&0&2"), 0);
  EXPECT_TRUE(SetupDiDestroyDeviceInfoList(set));

  set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  EXPECT_EQ(Ids(set).size(), 4u);  // remembered devices too
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceSets, AClassOrAnEnumeratorNarrowsTheSet) {
  // With a class given, DIGCF_ALLCLASSES is not needed. The scanner is the one Image device, so it
  // stands alone.
  HDEVINFO set = SetupDiGetClassDevsA(&GUID_DEVCLASS_IMAGE, nullptr, nullptr, 0);
  EXPECT_EQ(Ids(set), std::vector<std::string>{"USB\\VID_1&PID_3\\5&1&0&3"});
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &data));
  // The record itself carries the class GUID, although the device was described by its class name.
  EXPECT_EQ(std::memcmp(&data.ClassGuid, &GUID_DEVCLASS_IMAGE, sizeof(GUID)), 0);
  SetupDiDestroyDeviceInfoList(set);

  // The enumerator is the first part of the instance ID, and it is matched without regard to case.
  set = SetupDiGetClassDevsA(nullptr, "root", nullptr, DIGCF_ALLCLASSES);
  EXPECT_EQ(Ids(set), std::vector<std::string>{"ROOT\\PRINTER\\0000"});
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceSets, PropertiesOfAPresentUsbDevice) {
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data;
  data.cbSize = sizeof data;
  ASSERT_TRUE(Find(set, "USB\\VID_1&PID_2\\5&1&0&1", &data));
  std::string bytes;
  DWORD type = 0;
  ASSERT_TRUE(Property(set, &data, SPDRP_HARDWAREID, &bytes, &type));
  EXPECT_EQ(type, static_cast<DWORD>(REG_MULTI_SZ));
  // 24 characters and a NUL, 15 and a NUL, then the list's NUL: 42 bytes.
  EXPECT_EQ(bytes, std::string("USB\\VID_1&PID_2&REV_0100\0USB\\VID_1&PID_2\0\0", 42));
  ASSERT_TRUE(Property(set, &data, SPDRP_COMPATIBLEIDS, &bytes));
  // Just the first string is compared, 12 characters and its NUL; that the NUL comes right there
  // shows that the list is split at the correct place.
  EXPECT_EQ(bytes.substr(0, 13), std::string("USB\\Class_07\0", 13));
  ASSERT_TRUE(Property(set, &data, SPDRP_CLASS, &bytes, &type));
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(bytes, std::string("Printer\0", 8));
  ASSERT_TRUE(Property(set, &data, SPDRP_CLASSGUID, &bytes));
  // Found from the class name "Printer", as the description sets no GUID: 38 characters with the
  // braces, and a NUL.
  EXPECT_EQ(bytes, std::string("{4D36E979-E325-11CE-BFC1-08002BE10318}\0", 39));
  ASSERT_TRUE(Property(set, &data, SPDRP_DEVICEDESC, &bytes));
  EXPECT_EQ(bytes, std::string("Quorvex Inkjet\0", 15));
  ASSERT_TRUE(Property(set, &data, SPDRP_MFG, &bytes));
  EXPECT_EQ(bytes, std::string("Quorvex\0", 8));
  ASSERT_TRUE(Property(set, &data, SPDRP_ENUMERATOR_NAME, &bytes));
  // Taken from the instance ID, since the description has no enumerator of its own set.
  EXPECT_EQ(bytes, std::string("USB\0", 4));

  SP_DEVINFO_DATA root{sizeof root};
  ASSERT_TRUE(Find(set, "ROOT\\PRINTER\\0000", &root));
  ASSERT_TRUE(Property(set, &root, SPDRP_ENUMERATOR_NAME, &bytes));
  EXPECT_EQ(bytes, std::string("ROOT\0", 5));
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceSets, SizeFirstProtocol) {
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(Find(set, "USB\\VID_1&PID_2\\5&1&0&1", &data));
  DWORD needed = 0, type = 0;
  SetLastError(0);
  // The size query fails by design, yet it must fill in both the size and the type: "Quorvex
  // Inkjet" is 14 characters, so 15 bytes are needed.
  EXPECT_FALSE(
      SetupDiGetDeviceRegistryPropertyA(set, &data, SPDRP_DEVICEDESC, &type, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(needed, 15u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  // One byte short: the text would fit but its NUL would not, and the call must refuse rather than
  // return an unterminated string.
  BYTE small[14];
  EXPECT_FALSE(SetupDiGetDeviceRegistryPropertyA(set, &data, SPDRP_DEVICEDESC, nullptr, small,
                                                 sizeof small, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  BYTE exact[15];
  // Cleared, so that the 15 checked below must come from the successful call and not from the
  // failed one before it.
  needed = 0;
  EXPECT_TRUE(SetupDiGetDeviceRegistryPropertyA(set, &data, SPDRP_DEVICEDESC, nullptr, exact,
                                                sizeof exact, &needed));
  EXPECT_EQ(needed, 15u);
  EXPECT_STREQ(reinterpret_cast<char*>(exact), "Quorvex Inkjet");

  // The instance ID follows the same protocol.
  char id[8];
  EXPECT_FALSE(SetupDiGetDeviceInstanceIdA(set, &data, nullptr, 0, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // 23 characters of instance ID and the NUL.
  EXPECT_EQ(needed, 24u);
  EXPECT_FALSE(SetupDiGetDeviceInstanceIdA(set, &data, id, sizeof id, &needed));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceSets, MissingPropertiesAreInvalidData) {
  DeviceSpec bare;
  bare.instance_id = "PCI\\VEN_1&DEV_2\\3&0&0";  // no IDs, no class, no description
  Add(bare);
  // Limiting the set to PCI leaves the bare device alone in it, so index 0 is certain to be that
  // one.
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, "PCI", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &data));
  for (DWORD property : {SPDRP_HARDWAREID, SPDRP_COMPATIBLEIDS, SPDRP_CLASS, SPDRP_DEVICEDESC,
                         SPDRP_MFG, SPDRP_DRIVER, SPDRP_FRIENDLYNAME}) {
    // A value no call would return. It must stay as it is, because a caller that saw a new size
    // would allocate a buffer and ask again for something that is not there.
    DWORD needed = 12345;
    SetLastError(0);
    EXPECT_FALSE(
        SetupDiGetDeviceRegistryPropertyA(set, &data, property, nullptr, nullptr, 0, &needed))
        << property;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << property;
    EXPECT_EQ(needed, 12345u) << "no more room is asked for";
  }
  // Its enumerator is still known, and no class means a GUID of zeros.
  std::string bytes;
  ASSERT_TRUE(Property(set, &data, SPDRP_ENUMERATOR_NAME, &bytes));
  EXPECT_EQ(bytes, std::string("PCI\0", 4));
  const GUID zero{};
  EXPECT_EQ(std::memcmp(&data.ClassGuid, &zero, sizeof zero), 0);
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceSets, BadRecordsSetsAndCodes) {
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data{};
  // In a 64-bit build the record is 32 bytes, since its last member is as wide as a pointer. A
  // record of 28 is refused before anything is written to it.
  data.cbSize = 28;  // the 32-bit record
  EXPECT_FALSE(SetupDiEnumDeviceInfo(set, 0, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_USER_BUFFER));
  data.cbSize = sizeof data;
  // The four devices have the indexes 0 to 3, so 4 is the first past the end; with a good record
  // this is the normal end of a walk.
  EXPECT_FALSE(SetupDiEnumDeviceInfo(set, 4, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_ITEMS));
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &data));
  // The record was filled properly a line earlier; its size alone is spoiled, and the property
  // call checks that as the enumeration does.
  data.cbSize = 0;
  EXPECT_FALSE(
      SetupDiGetDeviceRegistryPropertyA(set, &data, SPDRP_CLASS, nullptr, nullptr, 0, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_USER_BUFFER));
  data.cbSize = sizeof data;
  for (DWORD bad : {DWORD{SPDRP_UNUSED0}, DWORD{SPDRP_MAXIMUM_PROPERTY}, DWORD{0x1000}}) {
    EXPECT_FALSE(SetupDiGetDeviceRegistryPropertyA(set, &data, bad, nullptr, nullptr, 0, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_REG_PROPERTY));
  }
  // A copy with a correct size but naming no element of the set, so it gets past the size check
  // and fails on the lookup.
  SP_DEVINFO_DATA stranger = data;
  stranger.DevInst = 9999;
  stranger.Reserved = 0;
  EXPECT_FALSE(SetupDiGetDeviceInstanceIdA(set, &stranger, nullptr, 0, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_TRUE(SetupDiDestroyDeviceInfoList(set));

  // The handle is dead after the first destroy. Using it again must give an error, for destroying
  // as well as for enumerating.
  EXPECT_FALSE(SetupDiDestroyDeviceInfoList(set));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(SetupDiEnumDeviceInfo(set, 0, &data));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // Without a class, an enumerator or DIGCF_ALLCLASSES, the call has nothing to select by.
  EXPECT_EQ(SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES | 0x100),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

TEST_F(DeviceSets, PortNameFromTheHardwareKey) {
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(Find(set, "USB\\VID_1&PID_2\\5&1&0&1", &data));
  // DIREG_DEV opens the device's own hardware key, where the port name that Printer() sets is
  // stored as a value.
  HKEY key = SetupDiOpenDevRegKey(set, &data, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
  ASSERT_NE(key, reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE));
  char port[260];
  DWORD size = sizeof port, type = 0;
  EXPECT_EQ(RegQueryValueExA(key, "PortName", nullptr, &type, reinterpret_cast<BYTE*>(port), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(port, "USB001");
  RegCloseKey(key);

  SP_DEVINFO_DATA root{sizeof root};
  ASSERT_TRUE(Find(set, "ROOT\\PRINTER\\0000", &root));
  // The root device was added with neither a port name nor a driver, so its hardware key and its
  // driver key are both missing. The result is INVALID_HANDLE_VALUE, with the reason in the last
  // error.
  EXPECT_EQ(SetupDiOpenDevRegKey(set, &root, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ),
            reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_KEY_DOES_NOT_EXIST));
  EXPECT_EQ(SetupDiOpenDevRegKey(set, &root, DICS_FLAG_GLOBAL, 0, DIREG_DRV, KEY_READ),
            reinterpret_cast<HKEY>(INVALID_HANDLE_VALUE));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_KEY_DOES_NOT_EXIST));
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceSets, DevNodeStatusOnlyForPresentDevices) {
  // Built without DIGCF_PRESENT, because the third case needs the element of a device that is not
  // plugged in.
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  struct Case {
    const char* id;
    CONFIGRET result;
    ULONG status_bits;
    ULONG problem;
  } cases[] = {
      {"USB\\VID_1&PID_2\\5&1&0&1", CR_SUCCESS, DN_STARTED | DN_DRIVER_LOADED, 0},
      {"ROOT\\PRINTER\\0000", CR_SUCCESS, DN_ROOT_ENUMERATED | DN_HAS_PROBLEM,
       CM_PROB_FAILED_INSTALL},
      {"USB\\VID_1&PID_2\\5&1&0&2", CR_NO_SUCH_DEVINST, 0, 0},
  };
  for (const Case& c : cases) {
    SP_DEVINFO_DATA data{sizeof data};
    ASSERT_TRUE(Find(set, c.id, &data)) << c.id;
    ULONG status = 0, problem = 0;
    EXPECT_EQ(CM_Get_DevNode_Status(&status, &problem, data.DevInst, 0), c.result) << c.id;
    // Checks that the listed bits are set and lets others be set as well. For the absent device
    // the mask is 0, so there the result code and the problem carry the test.
    EXPECT_EQ(status & c.status_bits, c.status_bits) << c.id;
    EXPECT_EQ(problem, c.problem) << c.id;
  }
  ULONG status, problem;
  // A DevInst that belongs to no device, in contrast to the absent device above, which is known
  // but not running and gives a different code.
  EXPECT_EQ(CM_Get_DevNode_Status(&status, &problem, 0xBAD, 0), CR_INVALID_DEVNODE);
  EXPECT_EQ(CM_Get_DevNode_Status(nullptr, &problem, 1, 0), CR_INVALID_POINTER);
  SetupDiDestroyDeviceInfoList(set);
}

TEST_F(DeviceSets, DevNodesByInstanceId) {
  DEVINST node = 0, parent = 0, root = 0;
  // A null ID means the root of the tree, kept here to compare with the printer's parent.
  EXPECT_EQ(CM_Locate_DevNodeA(&root, nullptr, 0), CR_SUCCESS);
  // Asked for in lower case; the ID read back from the node below has the spelling it was added
  // with.
  EXPECT_EQ(CM_Locate_DevNodeA(&node, const_cast<char*>("usb\\vid_1&pid_2\\5&1&0&1"), 0),
            CR_SUCCESS);
  char id[MAX_DEVICE_ID_LEN];
  EXPECT_EQ(CM_Get_Device_IDA(node, id, sizeof id, 0), CR_SUCCESS);
  EXPECT_STREQ(id, "USB\\VID_1&PID_2\\5&1&0&1");
  EXPECT_EQ(CM_Get_Parent(&parent, node, 0), CR_SUCCESS);
  EXPECT_EQ(parent, root);
  // The root is the top of the tree, so a caller that climbs from parent to parent ends on this
  // code.
  EXPECT_EQ(CM_Get_Parent(&parent, root, 0), CR_NO_SUCH_DEVNODE);

  // A remembered device has no dev-node unless phantoms are asked for.
  char* gone = const_cast<char*>("USB\\VID_1&PID_2\\5&1&0&2");
  EXPECT_EQ(CM_Locate_DevNodeA(&node, gone, CM_LOCATE_DEVNODE_NORMAL), CR_NO_SUCH_DEVNODE);
  EXPECT_EQ(CM_Locate_DevNodeA(&node, gone, CM_LOCATE_DEVNODE_PHANTOM), CR_SUCCESS);
  // Text without the backslash-separated parts of an instance ID is malformed, which is told apart
  // from a well-formed ID that is not found.
  EXPECT_EQ(CM_Locate_DevNodeA(&node, const_cast<char*>("NOT AN ID"), 0), CR_INVALID_DEVICE_ID);
}

TEST_F(DeviceSets, PluggingAndStatusFromTheTestApi) {
  ASSERT_EQ(platform::devices::SetPresent("USB\\VID_1&PID_2\\5&1&0&1", false), 0u);
  EXPECT_FALSE(platform::devices::IsPresent("USB\\VID_1&PID_2\\5&1&0&1"));
  DeviceSpec stopped = Printer("USB\\VID_1&PID_2\\5&1&0&9");
  // A status given in the description is reported exactly as it stands. The check below is for
  // equality and not for a mask, so no started or driver bits may be mixed in.
  stopped.status = DN_HAS_PROBLEM;
  stopped.problem = CM_PROB_DISABLED;
  Add(stopped);
  DEVINST node = 0;
  ASSERT_EQ(CM_Locate_DevNodeA(&node, const_cast<char*>("USB\\VID_1&PID_2\\5&1&0&9"), 0),
            CR_SUCCESS);
  ULONG status = 0, problem = 0;
  EXPECT_EQ(CM_Get_DevNode_Status(&status, &problem, node, 0), CR_SUCCESS);
  EXPECT_EQ(status, static_cast<ULONG>(DN_HAS_PROBLEM));
  EXPECT_EQ(problem, static_cast<ULONG>(CM_PROB_DISABLED));
  // The ID has an enumerator and a device but no third part for the instance, so it is refused
  // before it gets into the tree.
  EXPECT_EQ(platform::devices::AddDevice(DeviceSpec{"USB\\NOINSTANCE"}),
            static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(DeviceSets, FaultsReachEachFunction) {
  platform::InjectFault("SetupDiGetClassDevsA", 1, ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
  // The same call now succeeds, so the fault was used up by one call and the rest of the test has
  // a real set to work on.
  HDEVINFO set = SetupDiGetClassDevsA(nullptr, nullptr, nullptr, DIGCF_ALLCLASSES);
  ASSERT_NE(set, INVALID_HANDLE_VALUE);
  SP_DEVINFO_DATA data{sizeof data};
  ASSERT_TRUE(SetupDiEnumDeviceInfo(set, 0, &data));
  // Without the fault, a null buffer would give ERROR_INSUFFICIENT_BUFFER; the other code shows
  // that the injected one came through.
  platform::InjectFault("SetupDiGetDeviceRegistryPropertyA", 1, ERROR_GEN_FAILURE);
  EXPECT_FALSE(
      SetupDiGetDeviceRegistryPropertyA(set, &data, SPDRP_CLASS, nullptr, nullptr, 0, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_GEN_FAILURE));
  // This function returns its result directly and not through the last error, so the injected code
  // is a CONFIGRET value.
  platform::InjectFault("CM_Get_DevNode_Status", 1, CR_FAILURE);
  ULONG status, problem;
  EXPECT_EQ(CM_Get_DevNode_Status(&status, &problem, data.DevInst, 0), CR_FAILURE);
  SetupDiDestroyDeviceInfoList(set);
}

}  // namespace
