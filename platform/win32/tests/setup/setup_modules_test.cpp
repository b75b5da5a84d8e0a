#include "device_fixture.h"
#include "newdev.h"
#include "platform/modules.h"

namespace {

using qvx_devices::DeviceTest;

class SetupModules : public DeviceTest {};

TEST_F(SetupModules, EveryEntryPointIsFoundByName) {
  struct Module {
    const char* name;
    std::vector<const char*> entries;
  } modules[] = {
      {"SetupApi.dll",
       {"SetupDiEnumDeviceInfo", "SetupDiGetINFClassA", "SetupDiGetClassDevsA",
        "SetupDiDestroyDeviceInfoList", "SetupDiCallClassInstaller",
        "SetupDiGetDeviceRegistryPropertyA", "SetupDiCreateDeviceInfoA",
        "SetupDiCreateDeviceInfoList", "SetupDiSetDeviceRegistryPropertyA", "SetupOpenInfFileA",
        "SetupCloseInfFile", "SetupDiOpenDevRegKey", "SetupDiGetDeviceInstanceIdA",
        "SetupDiRemoveDevice", "SetupCopyOEMInfA", "SetupUninstallOEMInfA",
        "SetupGetFileCompressionInfoA", "SetupGetFileCompressionInfoExA",
        "SetupDecompressOrCopyFileA"}},
      {"cfgmgr32.dll", {"CM_Get_DevNode_Status", "CM_Locate_DevNodeA", "CM_Get_Parent"}},
      {"newdev.dll", {"UpdateDriverForPlugAndPlayDevicesA"}},
  };
  for (const Module& m : modules) {
    HMODULE module = LoadLibraryA(m.name);
    ASSERT_NE(module, nullptr) << m.name;
    for (const char* entry : m.entries) EXPECT_NE(GetProcAddress(module, entry), nullptr) << entry;
    FreeLibrary(module);
  }
  HMODULE newdev = LoadLibraryA("NEWDEV");
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(newdev, "UpdateDriverForPlugAndPlayDevicesA")),
            reinterpret_cast<void*>(&UpdateDriverForPlugAndPlayDevicesA));
}

TEST_F(SetupModules, ATestTakesThemAway) {
  platform::modules::HideEntry("setupapi.dll", "SetupDiOpenDevRegKey");
  HMODULE setupapi = LoadLibraryA("SetupApi.dll");
  ASSERT_NE(setupapi, nullptr);
  EXPECT_EQ(GetProcAddress(setupapi, "SetupDiOpenDevRegKey"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_NE(GetProcAddress(setupapi, "SetupDiEnumDeviceInfo"), nullptr);
  platform::modules::HideModule("newdev.dll");
  EXPECT_EQ(LoadLibraryA("newdev.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

}  // namespace
