// The registry class: roots, reading and writing by kind, creating and deleting keys.
#include "engine/foundation/registry.h"

#include <gtest/gtest.h>

#include <sddl.h>

#include "engine_test_util.h"

namespace {

using engine_test::MachineWithLog;
using engine_test::RegKeyExists;
using engine_test::RegString;
using engine_test::SetRegString;
using engine_test::SetRegValue;

const char kKey[] = "SOFTWARE\\QvxTest";

TEST(RegistryTest, ReadsByKind) {
  MachineWithLog m;
  const DWORD all_ones = 4294967295u;
  SetRegValue(HKEY_LOCAL_MACHINE, kKey, "dword", REG_DWORD, &all_ones, 4);
  const char multi[] = "a\0\0b\0";
  SetRegValue(HKEY_LOCAL_MACHINE, kKey, "multi", REG_MULTI_SZ, multi, sizeof(multi));
  SetRegValue(HKEY_LOCAL_MACHINE, kKey, "expand", REG_EXPAND_SZ, "%TEMP%\\x", 9);
  SetRegValue(HKEY_LOCAL_MACHINE, kKey, "binary", REG_BINARY, "\x01\x02", 2);
  SetRegValue(HKEY_LOCAL_MACHINE, kKey, "unterminated", REG_SZ, "abc", 3);
  SetRegString(HKEY_LOCAL_MACHINE, kKey, "", "default");
  SetRegValue(HKEY_LOCAL_MACHINE, kKey, "empty", REG_SZ, "", 0);

  Registry registry;
  EXPECT_EQ(registry.ReadString("HKLM", kKey, "dword"), "-1");
  EXPECT_EQ(registry.ReadString("hKlM", kKey, "multi"), "|a|b");
  EXPECT_EQ(registry.ReadString("HKLM", kKey, "expand"), "%TEMP%\\x");
  EXPECT_EQ(registry.ReadString("HKLM", kKey, "unterminated"), "abc");
  EXPECT_EQ(registry.ReadString("HKLM", kKey, nullptr), "default");
  EXPECT_EQ(registry.ReadString("HKLM", kKey, "missing"), "");
  EXPECT_EQ(registry.ReadString("HKLM", "SOFTWARE\\Nowhere", "x"), "");
  RegistryValue value;
  EXPECT_TRUE(registry.ReadValue("HKLM", kKey, "multi", value));
  EXPECT_EQ(value.kind, RegistryValue::kMultiString);
  EXPECT_EQ(value.list, (std::vector<CStdString>{"a", "b"}));
  EXPECT_TRUE(registry.ReadValue("HKLM", kKey, "expand", value));
  EXPECT_EQ(value.kind, RegistryValue::kExpandString);
  EXPECT_FALSE(registry.ReadValue("HKLM", kKey, "binary", value));
  EXPECT_TRUE(
      m.LogHas("Registry::ReadValue: registry entry binary had unsupported data type 3\r\n"));
  EXPECT_FALSE(registry.ValueExists("HKLM", kKey, "empty"));
  EXPECT_TRUE(registry.ValueExists("HKLM", kKey, "dword"));
  EXPECT_TRUE(registry.KeyExists("HKLM", kKey));
  EXPECT_FALSE(registry.KeyExists("HKLM", "SOFTWARE\\Nowhere"));
}

TEST(RegistryTest, RootNames) {
  MachineWithLog m;
  Registry registry;
  EXPECT_FALSE(registry.KeyExists("HKEY_LOCAL_MACHINE", "SOFTWARE"));
  EXPECT_TRUE(m.LogHas("Registry::getRootKey: invalid root key HKEY_LOCAL_MACHINE\r\n"));
  EXPECT_TRUE(registry.KeyExists("hkcu", "Software"));
  EXPECT_TRUE(registry.KeyExists("HKU", ".Default"));
  SetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Classes\\.qvx", "", "QvxFile");
  EXPECT_EQ(registry.ReadString("HKCR", ".qvx", ""), "QvxFile");
}

TEST(RegistryTest, WritesByKind) {
  MachineWithLog m;
  Registry registry;
  ASSERT_TRUE(registry.CreateKey("HKLM", kKey, true));
  struct {
    std::int32_t kind;
    const char* text;
    DWORD number;
    bool ok;
    std::string stored;
  } cases[] = {
      {RegistryValue::kString, "a b", 0, true, std::string("a b\0", 4)},
      {RegistryValue::kExpandString, "%x%", 0, true, std::string("%x%\0", 4)},
      {RegistryValue::kNumber, "", 7, true, std::string("\x07\0\0\0", 4)},
      {RegistryValue::kBinary, "0102ff", 0, true, "\x01\x02\xff"},
      {RegistryValue::kBinary, "123", 0, true, "\x12\x30"},
      {RegistryValue::kMultiString, "x", 0, false, "<no value>"},
      {9, "x", 0, false, "<no value>"},
  };
  int index = 0;
  for (const auto& c : cases) {
    const std::string name = "v" + std::to_string(index++);
    RegistryValue value;
    value.kind = c.kind;
    value.text = c.text;
    value.number = c.number;
    EXPECT_EQ(registry.WriteValue("HKLM", kKey, name.c_str(), value), c.ok) << name;
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kKey, name.c_str()), c.stored) << name;
  }
  EXPECT_TRUE(m.LogHas("Registry::WriteValue: unsupported registry type Reg_Multi_String\r\n"));
  EXPECT_TRUE(m.LogHas("Registry::WriteValue: unsupported registry type 9\r\n"));
  RegistryValue value;
  value.kind = RegistryValue::kString;
  EXPECT_FALSE(registry.WriteValue("HKLM", "SOFTWARE\\Nowhere", "x", value));
  EXPECT_TRUE(registry.DeleteValue("HKLM", kKey, "v0"));
  EXPECT_FALSE(registry.DeleteValue("HKLM", kKey, "v0"));
  EXPECT_TRUE(m.LogHas("Registry::DeleteValue: RegDeleteValue returned error code2\r\n"));
  EXPECT_EQ(Registry::hexToBinary("ABC"), (std::vector<BYTE>{0xAB, 0xC0}));
  EXPECT_EQ(Registry::hexToBinary("zz01"), (std::vector<BYTE>{0x00, 0x01}));
}

TEST(RegistryTest, CreateAndDeleteKeys) {
  MachineWithLog m;
  Registry registry;
  EXPECT_TRUE(registry.CreateKey("HKLM", "SOFTWARE\\Qvx\\A\\B\\C\\", true));
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\A\\B\\C"));
  EXPECT_TRUE(registry.CreateKey("HKLM", "SOFTWARE\\Qvx\\Open", false));
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\Open"));
  EXPECT_FALSE(registry.CreateKey("HKXX", "SOFTWARE\\Qvx", true));

  // Walking up stops at a key that holds a value.
  SetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\A", "keep", "1");
  EXPECT_TRUE(registry.DeleteEmptyKey("HKLM", "SOFTWARE\\Qvx\\A\\B\\C", true));
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\A\\B"));
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\A"));
  EXPECT_FALSE(registry.DeleteEmptyKey("HKLM", "SOFTWARE\\Qvx\\A", false));

  // Only the default value still counts as empty.
  registry.CreateKey("HKLM", "SOFTWARE\\Qvx\\D", true);
  SetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\D", "", "default");
  EXPECT_TRUE(registry.DeleteEmptyKey("HKLM", "SOFTWARE\\Qvx\\D", false));

  // CleanKey removes the empty keys of a tree, DeleteKey the whole tree.
  registry.CreateKey("HKLM", "SOFTWARE\\Qvx\\T\\e1\\e2", true);
  registry.CreateKey("HKLM", "SOFTWARE\\Qvx\\T\\full", true);
  SetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\T\\full", "v", "1");
  registry.CleanKey("HKLM", "SOFTWARE\\Qvx\\T");
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\T\\e1"));
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\T\\full"));
  registry.CreateKey("HKLM", "SOFTWARE\\Qvx\\T\\x\\y\\z", true);
  registry.DeleteKey("HKLM", "SOFTWARE\\Qvx\\T");
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\T"));
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Qvx\\A"));
}

}  // namespace

namespace {

// The access list of a key as (SID text, mask) pairs.
std::vector<std::pair<std::string, DWORD>> AccessList(const char* key) {
  std::vector<std::pair<std::string, DWORD>> entries;
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return entries;
  DWORD size = 0;
  RegGetKeySecurity(opened, DACL_SECURITY_INFORMATION, nullptr, &size);
  std::vector<BYTE> descriptor(size + 1, 0);
  if (size && RegGetKeySecurity(opened, DACL_SECURITY_INFORMATION, descriptor.data(), &size) ==
                  ERROR_SUCCESS) {
    BOOL present = FALSE, defaulted = FALSE;
    PACL acl = nullptr;
    if (GetSecurityDescriptorDacl(descriptor.data(), &present, &acl, &defaulted) && present &&
        acl) {
      for (DWORD i = 0; i < acl->AceCount; ++i) {
        ACCESS_ALLOWED_ACE* ace = nullptr;
        if (!GetAce(acl, i, reinterpret_cast<LPVOID*>(&ace))) break;
        LPSTR text = nullptr;
        ConvertSidToStringSidA(reinterpret_cast<PSID>(&ace->SidStart), &text);
        entries.emplace_back(text ? text : "?", ace->Mask);
        if (text) LocalFree(text);
      }
    }
  }
  RegCloseKey(opened);
  return entries;
}

TEST(RegistryTest, NewKeysGetEveryoneOrTheirParentsAccess) {
  MachineWithLog m;
  Registry registry;
  ASSERT_TRUE(registry.CreateKey("HKLM", "SOFTWARE\\QvxAcl\\Open\\Deeper", false));
  const auto open = AccessList("SOFTWARE\\QvxAcl\\Open\\Deeper");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0], (std::pair<std::string, DWORD>{"S-1-1-0", 0xF003F}));
  EXPECT_EQ(AccessList("SOFTWARE\\QvxAcl\\Open"), open);
  EXPECT_FALSE(m.LogHas("Can't find ADVAPI32.dll")) << m.Log();

  ASSERT_TRUE(registry.CreateKey("HKLM", "SOFTWARE\\QvxAcl\\Open\\Child", true));
  EXPECT_EQ(AccessList("SOFTWARE\\QvxAcl\\Open\\Child"), open);
  ASSERT_TRUE(registry.CreateKey("HKLM", "SOFTWARE\\QvxInherited", true));
  EXPECT_EQ(AccessList("SOFTWARE\\QvxInherited"), AccessList("SOFTWARE"));
}

}  // namespace

namespace {

TEST(RegistryTest, AnUnreachableComputerIsLoggedOnce) {
  MachineWithLog m;
  Registry registry("NOSUCHPC");
  EXPECT_FALSE(registry.KeyExists("HKLM", "SOFTWARE"));
  EXPECT_TRUE(m.LogHas("Registry::getRemoteKey: could not access computer NOSUCHPC (error "));
  const std::string before = m.Log();
  EXPECT_FALSE(registry.KeyExists("HKCU", "Software"));  // no handle on a remote computer
  EXPECT_FALSE(registry.KeyExists("HKCC", "Software"));
  EXPECT_EQ(m.Log(), before);
  registry.setComputer("");
  EXPECT_TRUE(registry.KeyExists("HKLM", "SOFTWARE"));
  EXPECT_TRUE(registry.KeyExists("HKCU", "Software"));
}

}  // namespace
