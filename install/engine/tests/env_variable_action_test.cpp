// The "EnvVariable" action: the registry values of each scope, appends that find their item
// already there, and exactly one "Environment" broadcast after every change.
#include "engine/actions/env_variable_action.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include <windows.h>

#include "action_line_fixture.h"

namespace {

using action_test::ActionMachine;
using action_test::Fields;
using engine_test::RegString;
using engine_test::SetRegValue;

// The key below HKEY_LOCAL_MACHINE that the AllUsers scope writes to. The CurrentUser scope uses
// the key "Environment" below HKEY_CURRENT_USER.
constexpr char kSystemEnvironment[] =
    "System\\CurrentControlSet\\Control\\Session Manager\\Environment";

// A global because the window procedure is a plain callback without an object. Each
// BroadcastCounter sets it back to zero, so two counters must not be alive at once.
int g_environment_changes = 0;

// Counts a settings message only when its lparam names "Environment"; lparam may be null, so that
// is checked before the string is compared. Every message still goes to DefWindowProcA, without
// which creating the window would fail.
LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_WININICHANGE && lparam &&
      std::strcmp(reinterpret_cast<const char*>(lparam), "Environment") == 0)
    ++g_environment_changes;
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

// A top-level window of the test that counts the environment broadcasts it receives.
class BroadcastCounter {
 public:
  // The count is zeroed last, after the window exists, so that it covers just the lifetime of this
  // counter.
  BroadcastCounter() {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = CountingProc;
    window_class.lpszClassName = "EnvironmentCounter";
    RegisterClassA(&window_class);  // already there after the first test: fine
    // The window has no parent because broadcasts go to top-level windows; a message-only window
    // would not get them. It can stay invisible. No test runs a message loop, so a broadcast is
    // counted when it is sent, not when it is merely posted.
    hwnd_ = CreateWindowExA(0, "EnvironmentCounter", "counter", WS_POPUP, 0, 0, 1, 1, nullptr,
                            nullptr, nullptr, nullptr);
    g_environment_changes = 0;
  }
  ~BroadcastCounter() { DestroyWindow(hwnd_); }
  bool ok() const { return hwnd_ != nullptr; }
  int count() const { return g_environment_changes; }

 private:
  HWND hwnd_ = nullptr;
};

// The size includes the terminating null, as the registry expects for string types.
bool SetExpandString(HKEY root, const char* key, const char* name, const std::string& text) {
  return SetRegValue(root, key, name, REG_EXPAND_SZ, text.c_str(),
                     static_cast<DWORD>(text.size() + 1));
}

// Passes no data buffer, so only the type is read. A key that can't be opened gives REG_NONE.
DWORD TypeOf(HKEY root, const char* key, const char* name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS) return REG_NONE;
  DWORD type = REG_NONE;
  RegQueryValueExA(opened, name, nullptr, &type, nullptr, nullptr);
  RegCloseKey(opened);
  return type;
}

std::unique_ptr<EnvVariableAction> Make(const std::string& line) {
  return action_test::Make<EnvVariableAction>(line);
}

// The fields are mode, name, value, scope and separator. With the separator ";" the action looks
// for the item C:\Tools in the present value and adds ";C:\Tools" only when it isn't there.
TEST(EnvVariableActionTest, AppendAddsToTheSystemPathOnceAndBroadcastsEachSuccess) {
  ActionMachine m;
  BroadcastCounter counter;
  ASSERT_TRUE(counter.ok());
  ASSERT_TRUE(SetExpandString(HKEY_LOCAL_MACHINE, kSystemEnvironment, "Path", "C:\\WINDOWS"));
  auto action = Make("APPEND,Path,;C:\\Tools,AllUsers,;");
  EXPECT_EQ(action->mWeight, 1u);
  EXPECT_TRUE(action->Perform());
  // RegString returns the stored bytes with the terminator, so the length is given: 10 for
  // C:\WINDOWS, 9 for ;C:\Tools and 1 for the null make 20. A plain literal would end before the
  // null and not compare equal.
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kSystemEnvironment, "Path"),
            std::string("C:\\WINDOWS;C:\\Tools\0", 20));
  EXPECT_EQ(TypeOf(HKEY_LOCAL_MACHINE, kSystemEnvironment, "Path"), DWORD{REG_EXPAND_SZ});
  EXPECT_EQ(counter.count(), 1);
  // Both repeats, one of them in other letter case, find the item and leave the value alone. They
  // still succeed and broadcast, which brings the count from 1 to 3.
  EXPECT_TRUE(action->Perform());
  EXPECT_TRUE(Make("append,PATH,;c:\\tools,allusers,;")->Perform());
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, kSystemEnvironment, "Path"),
            std::string("C:\\WINDOWS;C:\\Tools\0", 20));
  EXPECT_EQ(counter.count(), 3);
  EXPECT_EQ(m.Recorded(), "");
}

// Without a separator there is nothing to split the value by, so no search takes place and ";X"
// grows to ";X;X". The missing variable is created as REG_EXPAND_SZ with the text exactly as
// given, leading semicolon included.
TEST(EnvVariableActionTest, AppendWithoutASeparatorAppendsEveryTimeAndCreatesAMissingVariable) {
  ActionMachine m;
  auto action = Make("APPEND,QVX_LIST,;X,CurrentUser");
  EXPECT_TRUE(action->Perform());
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, "Environment", "QVX_LIST"), std::string(";X\0", 3));
  EXPECT_EQ(TypeOf(HKEY_CURRENT_USER, "Environment", "QVX_LIST"), DWORD{REG_EXPAND_SZ});
  EXPECT_TRUE(action->Perform());
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, "Environment", "QVX_LIST"), std::string(";X;X\0", 5));
}

TEST(EnvVariableActionTest, UpdateWritesAnExpandableStringAndRecordsIt) {
  struct Case {
    const char* scope;
    HKEY root;
    const char* key;
    const char* recorded;
  } cases[] = {
      {"CurrentUser", HKEY_CURRENT_USER, "Environment",
       "[Comp_Reg]\nHKCU,Environment,QVX_HOME=1\n"},
      {"allusers", HKEY_LOCAL_MACHINE, kSystemEnvironment,
       "[Comp_Reg]\nHKLM,System\\CurrentControlSet\\Control\\Session Manager\\Environment,"
       "QVX_HOME=1\n"},
  };
  for (const Case& c : cases) {
    ActionMachine m;
    BroadcastCounter counter;
    // The old value is a plain REG_SZ, so the type check below shows that an update also turns it
    // into an expandable string.
    ASSERT_TRUE(engine_test::SetRegString(c.root, c.key, "QVX_HOME", "old"));
    EXPECT_TRUE(Make(std::string("UPDATE,QVX_HOME,%ProgramFiles%\\Q,") + c.scope)->Perform());
    // The text is stored unexpanded: 16 characters and the null make 17.
    EXPECT_EQ(RegString(c.root, c.key, "QVX_HOME"), std::string("%ProgramFiles%\\Q\0", 17));
    EXPECT_EQ(TypeOf(c.root, c.key, "QVX_HOME"), DWORD{REG_EXPAND_SZ}) << c.scope;
    EXPECT_EQ(m.Recorded(), c.recorded);
    EXPECT_EQ(counter.count(), 1);
  }
}

TEST(EnvVariableActionTest, ClearRemovesTheVariableAndAMissingOneStillSucceeds) {
  ActionMachine m;
  BroadcastCounter counter;
  ASSERT_TRUE(engine_test::SetRegString(HKEY_CURRENT_USER, "Environment", "QVX_GONE", "x"));
  ASSERT_TRUE(engine_test::SetRegString(HKEY_CURRENT_USER, "Environment", "OTHER", "y"));
  EXPECT_TRUE(Make("CLEAR,QVX_GONE,,CurrentUser")->Perform());
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, "Environment", "QVX_GONE"), "<no value>");
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, "Environment", "OTHER"), std::string("y\0", 2));
  // The variable is already gone, so the deletion fails and is logged, yet the action succeeds and
  // broadcasts a second time.
  EXPECT_TRUE(Make("CLEAR,QVX_GONE,,CurrentUser")->Perform());
  EXPECT_TRUE(m.LogHas("RegistryAction::deleteKey: Could not delete the value QVX_GONE.\r\n"));
  EXPECT_EQ(counter.count(), 2);
  EXPECT_EQ(m.Recorded(), "");
}

TEST(EnvVariableActionTest, AnUnknownScopeFailsToWriteButClearStillSucceeds) {
  ActionMachine m;
  BroadcastCounter counter;
  EXPECT_FALSE(Make("APPEND,Path,;C:\\X,Everybody,;")->Perform());
  EXPECT_TRUE(m.LogHas("Could not append ;C:\\X to the variable Path.\r\n"));
  // The scope field is empty here, which is refused just like the unknown "Everybody". Neither
  // failed write broadcasts.
  EXPECT_FALSE(Make("UPDATE,Path,C:\\X,")->Perform());
  EXPECT_TRUE(m.LogHas("Could not update the value of the variable Path.\r\n"));
  EXPECT_EQ(counter.count(), 0);
  EXPECT_TRUE(Make("CLEAR,Path,,Everybody")->Perform());
  EXPECT_EQ(counter.count(), 1);
  EXPECT_EQ(m.Recorded(), "");
}

TEST(EnvVariableActionTest, AnUnknownModeOrNoFieldsFailWithoutABroadcast) {
  ActionMachine m;
  BroadcastCounter counter;
  EXPECT_FALSE(Make("PREPEND,Path,C:\\X,AllUsers")->Perform());
  ActionParams none;
  EXPECT_FALSE(EnvVariableAction(none).Perform());
  EXPECT_EQ(counter.count(), 0);
}

// The last field differs, ";" against nothing, and the actions are still equal: the separator
// takes no part in the comparison.
TEST(EnvVariableActionTest, EqualityIsModeNameValueAndScopeWithoutCase) {
  auto a = Make("APPEND,Path,;C:\\Tools,AllUsers,;");
  EXPECT_TRUE(a->IsEqual(*Make("append,PATH,;c:\\tools,allusers,,")));
  EXPECT_FALSE(a->IsEqual(*Make("UPDATE,Path,;C:\\Tools,AllUsers,;")));
  EXPECT_FALSE(a->IsEqual(*Make("APPEND,Path,;C:\\Tools,CurrentUser,;")));
}

}  // namespace
