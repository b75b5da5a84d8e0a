// The device walk of an installer that finds SetupAPI and the configuration manager by name:
// a present device with the hardware ID, not root-enumerated, whose dev-node status reads.
#include "device_fixture.h"
#include "platform/text.h"

namespace {

using platform::devices::DeviceSpec;
using qvx_devices::DeviceTest;

using GetClassDevs = HDEVINFO(WINAPI*)(const GUID*, PCSTR, HWND, DWORD);
using EnumDeviceInfo = BOOL(WINAPI*)(HDEVINFO, DWORD, PSP_DEVINFO_DATA);
using GetProperty = BOOL(WINAPI*)(HDEVINFO, PSP_DEVINFO_DATA, DWORD, PDWORD, PBYTE, DWORD, PDWORD);
using DestroyList = BOOL(WINAPI*)(HDEVINFO);
using GetStatus = CONFIGRET(WINAPI*)(PULONG, PULONG, DEVINST, ULONG);

// The entry is cast by way of void* to the wanted function type. A name the module does not export
// stays null, which the caller checks for all five entries at once.
template <typename F>
F Entry(HMODULE module, const char* name) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class DeviceLookup : public DeviceTest {
 protected:
  // True when a present device carries `id`; root-enumerated devices count when asked.
  bool Connected(const std::string& id, bool count_root) {
    // Both modules stay loaded until after the last call through the pointers taken from them,
    // because unloading a library would leave its entries dangling.
    HMODULE setupapi = LoadLibraryA("SetupApi.dll");
    HMODULE cfgmgr = LoadLibraryA("cfgmgr32.dll");
    auto get_class_devs = Entry<GetClassDevs>(setupapi, "SetupDiGetClassDevsA");
    auto enum_device = Entry<EnumDeviceInfo>(setupapi, "SetupDiEnumDeviceInfo");
    auto get_property = Entry<GetProperty>(setupapi, "SetupDiGetDeviceRegistryPropertyA");
    auto destroy = Entry<DestroyList>(setupapi, "SetupDiDestroyDeviceInfoList");
    auto get_status = Entry<GetStatus>(cfgmgr, "CM_Get_DevNode_Status");
    EXPECT_TRUE(get_class_devs && enum_device && get_property && destroy && get_status);
    // Returns the property's raw bytes, with their NULs, or an empty string when it cannot be
    // read. Callers therefore treat a missing property like one with no content.
    auto read = [&](HDEVINFO set, SP_DEVINFO_DATA* d, DWORD property) {
      std::string buffer;
      DWORD needed = 0;
      // The first round offers 0 bytes and learns the size; the next one reads into a buffer of
      // that size.
      while (!get_property(set, d, property, nullptr, reinterpret_cast<PBYTE>(buffer.data()),
                           static_cast<DWORD>(buffer.size()), &needed)) {
        // Any other error ends the read, and so does a needed size that is no larger than the
        // buffer, which would otherwise repeat the same call for ever.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed <= buffer.size())
          return std::string();
        buffer.assign(needed, '\0');
      }
      return buffer;
    };
    HDEVINFO set = get_class_devs(nullptr, nullptr, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    bool found = false;
    SP_DEVINFO_DATA data{sizeof data};
    for (DWORD i = 0; !found && enum_device(set, i, &data); ++i) {
      std::string enumerator = read(set, &data, SPDRP_ENUMERATOR_NAME);
      // c_str() drops the NUL that the property's bytes carry; "ROOT" and its NUL are 5 bytes and
      // would not equal the 4-letter word as a whole string.
      if (!count_root && platform::EqualNoCaseAnsi(enumerator.c_str(), "ROOT")) continue;
      std::string ids = read(set, &data, SPDRP_HARDWAREID);
      // Walks the list of strings to its empty one. For Printer() it reads 24 characters at 0,
      // moves to 25, reads 15, moves to 41 and finds the closing NUL. An empty result skips the
      // loop.
      for (size_t at = 0; at < ids.size() && ids[at];) {
        std::string one = ids.c_str() + at;
        at += one.size() + 1;
        ULONG status = 0, problem = 0;
        // The ID alone is not enough: the configuration manager must also know the dev-node.
        if (platform::EqualNoCaseAnsi(one, id) &&
            get_status(&status, &problem, data.DevInst, 0) == CR_SUCCESS)
          found = true;
      }
    }
    destroy(set);
    FreeLibrary(cfgmgr);
    FreeLibrary(setupapi);
    return found;
  }
};

TEST_F(DeviceLookup, APresentUsbDeviceIsConnected) {
  Add(Printer());
  EXPECT_TRUE(Connected("USB\\VID_1&PID_2", false));
  EXPECT_FALSE(Connected("USB\\VID_1&PID_3", false));
}

TEST_F(DeviceLookup, ARootDeviceCountsOnlyWhenAsked) {
  DeviceSpec root;
  root.instance_id = "ROOT\\PRINTER\\0000";
  root.hardware_ids = {"USB\\VID_1&PID_2"};
  Add(root);
  EXPECT_FALSE(Connected("USB\\VID_1&PID_2", false));
  EXPECT_TRUE(Connected("USB\\VID_1&PID_2", true));
}

TEST_F(DeviceLookup, AnUnpluggedDeviceIsNot) {
  DeviceSpec gone = Printer();
  gone.present = false;
  Add(gone);
  // Root devices are allowed here, so being absent is the one reason for no match; plugging the
  // device in turns the answer round.
  EXPECT_FALSE(Connected("USB\\VID_1&PID_2", true));
  ASSERT_EQ(platform::devices::SetPresent(gone.instance_id, true), 0u);
  EXPECT_TRUE(Connected("USB\\VID_1&PID_2", true));
}

// A tree damaged by hand (values missing or of the wrong type) gives no match, never a crash.
TEST_F(DeviceLookup, ADamagedTreeIsReadSafely) {
  DeviceSpec bare;
  bare.instance_id = "USB\\VID_1&PID_2\\bare";
  // Has no hardware IDs, so the read gives an empty string and there is nothing to compare.
  Add(bare);
  HKEY key = nullptr;
  ASSERT_EQ(
      RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Enum\\USB\\VID_1&PID_2\\odd",
                      0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
      ERROR_SUCCESS);
  // Three bytes of the wrong type and without a NUL. Whether the read fails or returns them, they
  // cannot equal the ID.
  RegSetValueExA(key, "HardwareID", 0, REG_BINARY, reinterpret_cast<const BYTE*>("USB"), 3);
  RegCloseKey(key);
  EXPECT_FALSE(Connected("USB\\VID_1&PID_2", true));
  // The key made by hand counts as an instance, so the walk had both damaged devices in the tree.
  EXPECT_EQ(platform::devices::InstanceIds().size(), 2u);
}

}  // namespace
