// The "RegistryEntry" action: values written by type with their records, appends that keep
// the value's kind and skip items already there, deletions of values and of the keys they
// leave empty, whole trees, and the refusal to touch a hive itself.
#include "engine/actions/registry_action.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "action_line_fixture.h"

namespace {

using action_test::ActionMachine;
using action_test::Fields;
using engine_test::RegKeyExists;
using engine_test::SetRegString;
using engine_test::SetRegValue;

// A value's type and bytes, or type REG_NONE and "<none>".
struct Stored {
  DWORD type = REG_NONE;
  std::string bytes = "<none>";
  bool operator==(const Stored&) const = default;
};

Stored Read(HKEY root, const char* key, const char* name) {
  Stored stored;
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return stored;
  char buffer[1024] = {};
  DWORD size = sizeof(buffer), type = 0;
  if (RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) ==
      ERROR_SUCCESS)
    stored = Stored{type, std::string(buffer, size)};
  RegCloseKey(opened);
  return stored;
}

Stored Text(DWORD type, const std::string& text) {
  return Stored{type, text + std::string(1, '\0')};
}
Stored Number(DWORD number) {
  return Stored{REG_DWORD, std::string(reinterpret_cast<const char*>(&number), 4)};
}

bool Perform(const std::string& line) {
  return action_test::Perform<RegistryAction>(line);
}

// The names of a key's sub-keys.
std::vector<std::string> SubKeys(HKEY root, const char* key) {
  std::vector<std::string> names;
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return names;
  char name[256];
  for (DWORD i = 0;; ++i) {
    DWORD size = sizeof(name);
    if (RegEnumKeyExA(opened, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    names.emplace_back(name, size);
  }
  RegCloseKey(opened);
  return names;
}

std::vector<BYTE> AccessOf(const char* key) {
  std::vector<BYTE> descriptor;
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
    return descriptor;
  DWORD size = 0;
  RegGetKeySecurity(opened, DACL_SECURITY_INFORMATION, nullptr, &size);
  descriptor.resize(size);
  if (size) RegGetKeySecurity(opened, DACL_SECURITY_INFORMATION, descriptor.data(), &size);
  RegCloseKey(opened);
  return descriptor;
}

TEST(RegistryActionTest, AddCreatesTheKeyWritesTheValueByTypeAndRecordsIt) {
  struct Case {
    const char* type_and_data;  // p5,p6
    Stored stored;
  } cases[] = {
      {",12", Number(12)},
      {",0x10", Number(0)},
      {"DWORD,-1", Number(0xFFFFFFFF)},
      {"NUMBER,", Number(0)},
      {",99999999999", Number(0x7FFFFFFF)},
      {"STR,C:\\A", Text(REG_SZ, "C:\\A")},
      {"str,", Text(REG_SZ, "")},
      {"STRX,%SystemRoot%\\x", Text(REG_EXPAND_SZ, "%SystemRoot%\\x")},
      {"BINARY,0A0b1", Stored{REG_BINARY, std::string("\x0A\x0B\x10", 3)}},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    ASSERT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\X"));
    EXPECT_TRUE(Perform(std::string("ADD,HKLM,Software\\X\\Y,N,") + c.type_and_data))
        << c.type_and_data;
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "Software\\X\\Y", "N"), c.stored) << c.type_and_data;
    EXPECT_EQ(m.Recorded(), "[Comp_Reg]\nHKLM,Software\\X\\Y,N=1\n") << c.type_and_data;
  }
}

TEST(RegistryActionTest, AddOverwritesAndWritesTheDefaultValueForAnEmptyName) {
  ActionMachine m;
  ASSERT_TRUE(SetRegString(HKEY_CURRENT_USER, "Software\\Q", "N", "old"));
  EXPECT_TRUE(Perform("add,hkcu,Software\\Q,N,STR,new"));
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Q", "N"), Text(REG_SZ, "new"));
  EXPECT_TRUE(Perform("ADD,HKCU,Software\\Q,,STR,default"));
  EXPECT_EQ(Read(HKEY_CURRENT_USER, "Software\\Q", ""), Text(REG_SZ, "default"));
  EXPECT_EQ(m.Recorded(), "[Comp_Reg]\nhkcu,Software\\Q,N=1\nHKCU,Software\\Q,=1\n");
}

TEST(RegistryActionTest, SpecialPermitGivesCreatedKeysOpenAccess) {
  ActionMachine m;
  EXPECT_TRUE(Perform("ADD,HKLM,SOFTWARE\\Open\\Deep,N,,1,,SP_PERMIT"));
  EXPECT_TRUE(Perform("ADD,HKLM,SOFTWARE\\Inherited,N,,1"));
  Registry registry;
  ASSERT_TRUE(registry.CreateKey("HKLM", "SOFTWARE\\Reference", false));
  EXPECT_EQ(AccessOf("SOFTWARE\\Open\\Deep"), AccessOf("SOFTWARE\\Reference"));
  EXPECT_EQ(AccessOf("SOFTWARE\\Inherited"), AccessOf("SOFTWARE"));
  EXPECT_NE(AccessOf("SOFTWARE\\Inherited"), AccessOf("SOFTWARE\\Reference"));
  EXPECT_TRUE(
      m.LogHas("RegistryAction::addKey: Using specialFlag: SP_PERMIT. mKey= HKLM, "
               "mSubKey= SOFTWARE\\Open\\Deep, mValueName= N.\r\n"));
}

TEST(RegistryActionTest, AddUnderAnUnknownRootFails) {
  ActionMachine m;
  EXPECT_FALSE(Perform("ADD,HKXX,Software\\X,N,,1"));
  EXPECT_TRUE(m.LogHas("RegistryAction::addKey: Could not create key Software\\X.\r\n"));
  EXPECT_EQ(m.Recorded(), "");
}

TEST(RegistryActionTest, AppendAddsToTheValueKeepingItsKindAndSkipsAnItemAlreadyThere) {
  struct Case {
    const char* what;
    Stored before;       // REG_NONE: no value
    const char* fields;  // p5 to p8
    Stored after;
    bool result;
  } cases[] = {
      {"present item", Text(REG_SZ, "c:\\a;C:\\B"), ",;C:\\B,;", Text(REG_SZ, "c:\\a;C:\\B"), true},
      {"padded item", Text(REG_SZ, "C:\\B ; C:\\A"), ",;C:\\B,;", Text(REG_SZ, "C:\\B ; C:\\A"),
       true},
      {"expandable", Text(REG_EXPAND_SZ, "C:\\A"), ",;C:\\B,;", Text(REG_EXPAND_SZ, "C:\\A;C:\\B"),
       true},
      {"no separator", Text(REG_SZ, "C:\\A;C:\\B"), ",;C:\\B,", Text(REG_SZ, "C:\\A;C:\\B;C:\\B"),
       true},
      {"missing value", Stored{}, "STRX,;C:\\B,;", Text(REG_EXPAND_SZ, ";C:\\B"), true},
      {"number", Number(12), "STR,3,", Number(123), true},
      {"unreadable", Stored{REG_BINARY, "\x01"}, "STR,C:\\B,;", Text(REG_SZ, "C:\\B"), true},
      {"string list", Stored{REG_MULTI_SZ, std::string("a\0b\0\0", 5)}, "STR,;c,;",
       Stored{REG_MULTI_SZ, std::string("a\0b\0\0", 5)}, false},
      {"not create, no value", Stored{}, "STRX,C:\\B,;,SP_APPEND_NOT_CREATE",
       Text(REG_EXPAND_SZ, "C:\\B"), true},
      {"not create, value", Text(REG_SZ, "C:\\A"), "STRX,;C:\\B,;,SP_APPEND_NOT_CREATE",
       Text(REG_SZ, "C:\\A;C:\\B"), true},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\L", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    if (c.before.type != REG_NONE) {
      ASSERT_TRUE(SetRegValue(HKEY_LOCAL_MACHINE, "Software\\L", "V", c.before.type,
                              c.before.bytes.data(), static_cast<DWORD>(c.before.bytes.size())));
    }
    EXPECT_EQ(Perform(std::string("APPEND,HKLM,Software\\L,V,") + c.fields), c.result) << c.what;
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "Software\\L", "V"), c.after) << c.what;
    EXPECT_EQ(m.Recorded(), "") << c.what;
  }
}

TEST(RegistryActionTest, AppendCreatesAMissingKeyUnlessToldNotTo) {
  ActionMachine m;
  EXPECT_TRUE(Perform("APPEND,HKLM,Software\\New\\Key,V,STR,C:\\A,;"));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "Software\\New\\Key", "V"), Text(REG_SZ, "C:\\A"));

  EXPECT_FALSE(Perform("APPEND,HKLM,Software\\Never,V,STR,C:\\A,;,SP_APPEND_NOT_CREATE"));
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\Never"));
  EXPECT_TRUE(
      m.LogHas("RegistryAction::appendKey: Using specialFlag: SP_APPEND_NOT_CREATE. "
               "mKey= HKLM, mSubKey= Software\\Never, mValueName= V.\r\n"));
  EXPECT_TRUE(
      m.LogHas("RegistryAction::appendValue(Environment variable): Could not write the "
               "value of key Software\\Never.\r\n"));
}

TEST(RegistryActionTest, ASecondAppendAddsToTheCombinedText) {
  ActionMachine m;
  ASSERT_TRUE(SetRegString(HKEY_LOCAL_MACHINE, "Software\\L", "V", "A"));
  ActionParams fields = Fields("APPEND,HKLM,Software\\L,V,STR,;B");
  RegistryAction action(fields);
  EXPECT_TRUE(action.Perform());
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "Software\\L", "V"), Text(REG_SZ, "A;B"));
  EXPECT_TRUE(action.Perform());
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "Software\\L", "V"), Text(REG_SZ, "A;BA;B"));
}

TEST(RegistryActionTest, DeleteRemovesTheValueAndTheKeysLeftEmpty) {
  ActionMachine m;
  ASSERT_TRUE(SetRegString(HKEY_LOCAL_MACHINE, "Software\\P\\K", "V", "x"));
  ASSERT_TRUE(SetRegString(HKEY_LOCAL_MACHINE, "Software\\P\\K\\Full", "W", "y"));
  HKEY empty = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\P\\K\\Empty\\Deeper", &empty),
            ERROR_SUCCESS);
  RegCloseKey(empty);
  EXPECT_TRUE(Perform("DELETE,HKLM,Software\\P\\K,V"));
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "Software\\P\\K", "V"), Stored{});
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\P\\K\\Empty"));
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\P\\K\\Full"));

  engine_test::DeleteRegValue(HKEY_LOCAL_MACHINE, "Software\\P\\K\\Full", "W");
  EXPECT_TRUE(Perform("DELETE,HKLM,Software\\P\\K,V"));  // the value is gone already
  EXPECT_TRUE(m.LogHas("RegistryAction::deleteKey: Could not delete the value V.\r\n"));
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\P\\K"));
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\P"));
  EXPECT_EQ(m.Recorded(), "");
}

TEST(RegistryActionTest, WipeOutRemovesTheWholeTreeAndAMissingKeyIsNoFailure) {
  ActionMachine m;
  ASSERT_TRUE(SetRegString(HKEY_LOCAL_MACHINE, "Software\\W\\A\\B", "V", "x"));
  ASSERT_TRUE(SetRegString(HKEY_LOCAL_MACHINE, "Software\\W", "V", "x"));
  EXPECT_TRUE(Perform("WIPEOUT,HKLM,Software\\W"));
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\W"));
  EXPECT_TRUE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software"));
  EXPECT_TRUE(Perform("WIPEOUT,HKLM,Software\\W"));
}

TEST(RegistryActionTest, WipeOutAndDeleteRefuseARootWithoutAKeyPath) {
  struct Case {
    const char* line;
    const char* refusal;
  } cases[] = {
      {"WIPEOUT,HKLM,", "RegistryAction::wipeOutKey: refused for the root key HKLM.\r\n"},
      {"WIPEOUT,hklm,\\\\", "RegistryAction::wipeOutKey: refused for the root key hklm.\r\n"},
      {"DELETE,HKLM,,V", "RegistryAction::deleteKey: refused for the root key HKLM.\r\n"},
      {"DELETE,HKLM,\\,V", "RegistryAction::deleteKey: refused for the root key HKLM.\r\n"},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    HKEY empty = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "EmptyTop", &empty), ERROR_SUCCESS);
    RegCloseKey(empty);
    ASSERT_TRUE(SetRegString(HKEY_LOCAL_MACHINE, "", "V", "root value"));
    const std::vector<std::string> before = SubKeys(HKEY_LOCAL_MACHINE, "");
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(Perform(c.line)) << c.line;
    EXPECT_EQ(SubKeys(HKEY_LOCAL_MACHINE, ""), before) << c.line;
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, "", "V"), Text(REG_SZ, "root value")) << c.line;
    EXPECT_TRUE(m.LogHas(c.refusal)) << c.line;
  }
}

TEST(RegistryActionTest, AnUnknownModeOrNoFieldsFail) {
  ActionMachine m;
  for (const char* line : {"RENAME,HKLM,Software\\X,N,,1", ""}) {
    ActionParams fields = line[0] ? Fields(line) : ActionParams{};
    RegistryAction action(fields);
    EXPECT_TRUE(fields.empty());
    EXPECT_EQ(action.mWeight, 1u);
    EXPECT_FALSE(action.Perform()) << line;
  }
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, "Software\\X"));
}

TEST(RegistryActionTest, EqualityIsModeAndValueWithoutCaseIgnoringSeparatorAndFlags) {
  auto a = action_test::Make<RegistryAction>("APPEND,HKLM,Software\\X,Path,STR,;C:\\A,;,SP_PERMIT");
  EXPECT_TRUE(
      a->IsEqual(*action_test::Make<RegistryAction>("append,hklm,SOFTWARE\\x,PATH,str,;c:\\a")));
  EXPECT_FALSE(
      a->IsEqual(*action_test::Make<RegistryAction>("ADD,HKLM,Software\\X,Path,STR,;C:\\A")));
  EXPECT_FALSE(
      a->IsEqual(*action_test::Make<RegistryAction>("APPEND,HKLM,Software\\X,Path,STRX,;C:\\A")));
  EXPECT_FALSE(
      a->IsEqual(*action_test::Make<RegistryAction>("APPEND,HKLM,Software\\X,Path,STR,;C:\\B")));
}

}  // namespace
