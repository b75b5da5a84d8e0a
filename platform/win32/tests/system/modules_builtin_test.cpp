// The platform's own system DLLs: found by name in any spelling, their entries, and the
// modules and entries a test takes away to reach the callers' "missing" paths.
#include <gtest/gtest.h>

#include "modules_test_support.h"
#include "platform/modules.h"

namespace {

// GoogleTest builds a new fixture object for each test, so a test starts on a machine of its own.
// Modules and entries hidden by an earlier test are visible again because a new machine resets
// them.
class BuiltinModules : public ::testing::Test {
 protected:
  platform::testing::TestMachine machine_;
};

// The value matters to the registration test: calling the looked-up pointer must give 1234, so a
// non-null pointer to some other function would not pass.
extern "C" int WINAPI QvxTestBuiltinEntry() {
  return 1234;
}

TEST_F(BuiltinModules, EverySpellingNamesOneModule) {
  HMODULE kernel32 = GetModuleHandleA("kernel32");
  ASSERT_NE(kernel32, nullptr);
  // Letter case, the ".dll" ending and the system folder may vary independently. Lookup and load
  // must agree on one handle, because callers compare handles to tell modules apart.
  for (const char* name :
       {"KERNEL32.DLL", "kernel32.dll", "Kernel32", "C:\\WINDOWS\\system32\\kernel32.dll",
        "c:\\windows\\SYSTEM32\\KERNEL32"}) {
    EXPECT_EQ(GetModuleHandleA(name), kernel32) << name;
    EXPECT_EQ(LoadLibraryA(name), kernel32) << name;
  }
  EXPECT_EQ(LoadLibraryA("C:\\Other\\kernel32.dll"), nullptr);  // not the system's
  EXPECT_NE(GetModuleHandleA("ADVAPI32.DLL"), nullptr);
  EXPECT_NE(GetModuleHandleA("advapi32.dll"), kernel32);
  char path[MAX_PATH];
  // The path comes back in the module's own spelling, with the folder and extension filled in,
  // even though the handle was obtained with plain "kernel32".
  ASSERT_GT(GetModuleFileNameA(kernel32, path, MAX_PATH), 0u);
  EXPECT_STREQ(path, "C:\\WINDOWS\\system32\\kernel32.dll");
  EXPECT_TRUE(FreeLibrary(kernel32));
  EXPECT_EQ(GetModuleHandleA("kernel32"), kernel32);  // system DLLs stay
}

TEST_F(BuiltinModules, TheNamesCallersLookUpAreThere) {
  // WINSPOOL.DRV has an extension of its own, so the lookup can't treat ".dll" as the ending of
  // all system modules.
  for (const char* name : {"Advapi32.dll", "SetupApi.dll", "WINSPOOL.DRV", "kernel32", "user32.dll",
                           "shell32.dll", "UserEnv.dll", "wtsapi32.dll"})
    EXPECT_NE(LoadLibraryA(name), nullptr) << name;
}

TEST_F(BuiltinModules, EntriesAreThePlatformsFunctions) {
  HMODULE kernel32 = LoadLibraryA("kernel32.dll");
  // Addresses are compared instead of results: a caller that looks a function up at run time must
  // reach the same function as code that is linked to it.
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(kernel32, "GetLastError")),
            reinterpret_cast<void*>(&GetLastError));
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(kernel32, "LoadLibraryA")),
            reinterpret_cast<void*>(&LoadLibraryA));
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(kernel32, "CreateProcessA")),
            reinterpret_cast<void*>(&CreateProcessA));
  HMODULE advapi32 = LoadLibraryA("ADVAPI32.DLL");
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(advapi32, "RegOpenKeyExA")),
            reinterpret_cast<void*>(&RegOpenKeyExA));
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(advapi32, "CreateProcessAsUserA")),
            reinterpret_cast<void*>(&CreateProcessAsUserA));
  // Clearing the last error first proves that the code read below was set by the failed lookup and
  // is not left over.
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(kernel32, "NoSuchFunction"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(kernel32, "getlasterror"), nullptr);  // entry names keep their case
}

TEST_F(BuiltinModules, ALayerRegistersItsOwn) {
  // Registered in lower case and loaded in upper case below, so registered names follow the same
  // matching as the platform's own.
  platform::modules::RegisterBuiltin("qvxtest.drv", {QVX_BUILTIN(QvxTestBuiltinEntry)});
  HMODULE m = LoadLibraryA("QVXTEST.DRV");
  ASSERT_NE(m, nullptr);
  auto entry = qvx_test::As<int (*)()>(GetProcAddress(m, "QvxTestBuiltinEntry"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(), 1234);
  // A registered entry also answers to an ordinal: the first in the list is number 1.
  EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(m, MAKEINTRESOURCEA(1))),
            reinterpret_cast<void*>(entry));
}

TEST_F(BuiltinModules, ATestTakesAModuleOrAnEntryAway) {
  // The hidden name has no extension and is in lower case, yet it must also block the spellings
  // "SetupApi.dll" and "SETUPAPI.DLL".
  platform::modules::HideModule("setupapi");
  SetLastError(0);
  EXPECT_EQ(LoadLibraryA("SetupApi.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_EQ(GetModuleHandleA("SETUPAPI.DLL"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_NE(LoadLibraryA("kernel32.dll"), nullptr);

  // Hiding an entry is narrower than hiding a module: advapi32 still loads and RegCloseKey is
  // still found.
  platform::modules::HideEntry("Advapi32.dll", "RegOpenKeyExA");
  HMODULE advapi32 = LoadLibraryA("advapi32");
  ASSERT_NE(advapi32, nullptr);
  SetLastError(0);
  EXPECT_EQ(GetProcAddress(advapi32, "RegOpenKeyExA"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_NE(GetProcAddress(advapi32, "RegCloseKey"), nullptr);
}

TEST_F(BuiltinModules, AMachineResetShowsEverythingAgain) {
  platform::modules::HideModule("SetupApi.dll");
  platform::modules::HideEntry("kernel32", "GetLastError");
  {
    // Constructing a second machine is the reset. The fixture's machine still exists here, so it
    // is the construction, not the end of the old one, that clears the hidden names.
    platform::testing::TestMachine next;
    EXPECT_NE(LoadLibraryA("SetupApi.dll"), nullptr);
    EXPECT_NE(GetProcAddress(LoadLibraryA("kernel32"), "GetLastError"), nullptr);
  }
}

}  // namespace
