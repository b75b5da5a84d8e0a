// OS facts from the registry and the platform tags.
#include "engine/foundation/os_info.h"

#include <gtest/gtest.h>

#include "engine_test_util.h"

namespace {

using engine_test::DeleteRegValue;
using engine_test::MachineWithLog;
using engine_test::SetRegString;
using Tags = std::vector<CStdString>;

const char kNt[] = "Software\\Microsoft\\Windows NT\\CurrentVersion";
const char k9x[] = "Software\\Microsoft\\Windows\\CurrentVersion";

Tags TagsOf(const OSInfo& os) {
  Tags tags;
  os.GetPlatformList(tags);
  return tags;
}

TEST(OSInfoTest, MachinesAndTheirTags) {
  struct {
    const char* machine_ini;
    OSType type;
    Tags tags;
  } cases[] = {
      {"[Windows]\nVersion=5.1.2600\nServicePack=Service Pack 2\n",
       OSInfo::kWinXP,
       {"XP", "NT_XP", "2K_XP", "NT_VISTA", "2K_VISTA", "X64", "XPX64", "XPSP2"}},
      {"",
       OSInfo::kWin2K3,
       {"2K", "2K3", "NT_XP", "2K_XP", "NT_VISTA", "2K_VISTA", "X64", "2K3X64", "2K3SP2"}},
      {"[Windows]\nFamily=9x\nBits=32\nVersion=4.90.3000\nServicePack=\n",
       OSInfo::kWinME,
       {"ME", "9X", "X86"}},
      {"[Windows]\nVersion=6.1.7600\nServicePack=\n",
       OSInfo::kVista,
       {"VISTA", "NT_VISTA", "2K_VISTA", "VISTA64", "X64"}},
      {"[Windows]\nVersion=5.0.2195\nServicePack=Service Pack 4\n",
       OSInfo::kWin2K,
       {"2K", "2K_ONLY", "NT_XP", "2K_XP", "NT_VISTA", "2K_VISTA", "X86", "2KSP4"}},
  };
  for (const auto& c : cases) {
    MachineWithLog m(c.machine_ini);
    OSInfo os;
    EXPECT_EQ(os.GetType(), c.type) << c.machine_ini;
    EXPECT_EQ(TagsOf(os), c.tags) << c.machine_ini;
  }
}

TEST(OSInfoTest, NineXVersions) {
  struct {
    const char* version;
    const char* sub;
    OSType type;
  } cases[] = {{"4.90.3000", "", OSInfo::kWinME},
               {"4.10.2222", " a ", OSInfo::kWin98SE},
               {"4.03.1214", "", OSInfo::kWin95},
               {"4.10.1998", "", OSInfo::kWin98},
               {"5.0", "", OSInfo::kUnknown}};
  for (const auto& c : cases) {
    MachineWithLog m;
    SetRegString(HKEY_LOCAL_MACHINE, k9x, "VersionNumber", c.version);
    SetRegString(HKEY_LOCAL_MACHINE, k9x, "SubVersionNumber", c.sub);
    OSInfo os;
    EXPECT_EQ(os.GetType(), c.type) << c.version;
    EXPECT_FALSE(os.IsX64()) << c.version;
    if (c.type == OSInfo::kUnknown) {
      EXPECT_TRUE(m.LogHas("OSInfo::initialize: invalid 9X version (major: 5, minor: 0)\r\n"));
    }
  }
}

TEST(OSInfoTest, NtVersionsAndServicePacks) {
  struct {
    const char* version;
    const char* pack;
    OSType type;
    int service_pack;
    Tags tags;
  } cases[] = {
      {"5.2", "Service Pack 1, v.1830", OSInfo::kWin2K3, 1, {}},
      {"5.1", "SP3", OSInfo::kWinXP, 0, {}},
      {"6.1", "", OSInfo::kVista, 0, {}},
      {"5.3", "Service Pack 1", OSInfo::kUnknown, 1, {"SP1"}},
      {"5.3", "", OSInfo::kUnknown, 0, {}},
      {"4.0", "Service Pack 6", OSInfo::kWinNT4, 6, {"NT", "NT_XP", "NT_VISTA", "X86", "NTSP6"}},
  };
  for (const auto& c : cases) {
    MachineWithLog m;
    SetRegString(HKEY_LOCAL_MACHINE, kNt, "CurrentVersion", c.version);
    SetRegString(HKEY_LOCAL_MACHINE, kNt, "CSDVersion", c.pack);
    OSInfo os;
    EXPECT_EQ(os.GetType(), c.type) << c.version << " " << c.pack;
    EXPECT_EQ(os.GetServicePack(), c.service_pack) << c.version << " " << c.pack;
    if (c.type == OSInfo::kUnknown) {
      EXPECT_TRUE(os.IsX64());
      EXPECT_EQ(TagsOf(os), c.tags);
    }
    if (c.type == OSInfo::kWinNT4) {
      EXPECT_EQ(TagsOf(os), c.tags);
    }
  }
}

TEST(OSInfoTest, UnknownVersionsAreLogged) {
  {
    MachineWithLog m;
    SetRegString(HKEY_LOCAL_MACHINE, kNt, "CurrentVersion", "7.0");
    OSInfo os;
    EXPECT_EQ(os.GetType(), OSInfo::kUnknown);
    EXPECT_EQ(os.GetMajorVersion(), 7u);
    EXPECT_EQ(os.GetMinorVersion(), 0u);
    EXPECT_EQ(os.GetServicePack(), 0);
    EXPECT_TRUE(m.LogHas("OSInfo::initialize: invalid NT version (major: 7, minor 0)\r\n"));
  }
  {
    MachineWithLog m;
    DeleteRegValue(HKEY_LOCAL_MACHINE, kNt, "CurrentVersion");
    OSInfo os;
    EXPECT_EQ(os.GetType(), OSInfo::kUnknown);
    EXPECT_TRUE(TagsOf(os).empty());
    EXPECT_TRUE(m.LogHas("OSInfo::initialize: could not locate version info in the registry!\r\n"));
  }
}

TEST(OSInfoTest, TypedObjectsReadNothing) {
  OSInfo x64(OSInfo::kX64);
  EXPECT_TRUE(x64.IsX64());
  EXPECT_FALSE(x64.IsNT());
  EXPECT_EQ(TagsOf(x64), (Tags{"X64"}));
  OSInfo xp(OSInfo::kWinXP);
  EXPECT_EQ(TagsOf(xp), (Tags{"XP", "NT_XP", "2K_XP", "NT_VISTA", "2K_VISTA", "X86", "XPX86"}));
  EXPECT_TRUE(xp.IsXPOrLater());
  EXPECT_TRUE(OSInfo(OSInfo::kWin2K3).IsXPOrLater());
  EXPECT_FALSE(OSInfo(OSInfo::kWin2K).IsXPOrLater());
  Tags kept{"first"};
  OSInfo(OSInfo::kWin95).GetPlatformList(kept);
  EXPECT_EQ(kept, (Tags{"first", "95", "9X", "X86"}));
}

}  // namespace
