// The wrapper that never raises: its results, and the one trace line per failure that it
// writes to c:\zarngui.log when GUILOG is 1.
#include "utilities/safe_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "utilities_machine.h"
#include "winreg.h"

using utilities_testing::UtilitiesMachine;

namespace {

constexpr const char* kTestKey = "SOFTWARE\\QUORVEX\\Test";

class SafeRegistryTest : public ::testing::Test {
 protected:
  // The member machine_ is constructed before this body runs, so the switch is set on the test's
  // machine, and before a test creates its first wrapper.
  SafeRegistryTest() {
    // The trace switch: entries go to the log file.
    UtilitiesMachine::SetTraceSwitch(1);
    UtilitiesMachine::Install("zarnjswr", "zarnjswr.dll");
  }

  std::string LogPath() { return UtilitiesMachine::TraceLogPath().string(); }

  // The wrapper's failure lines in the log, in order (settings lookups trace lines of their own).
  std::vector<std::string> Traced() {
    // When no log exists the stream fails to open, the loop does not run and the result is empty.
    // Tests can therefore use an empty vector to mean that no failure was traced.
    std::vector<std::string> out;
    std::ifstream in(LogPath());
    std::string line;
    while (std::getline(in, line)) {
      // The tag is 8 characters long, two spaces and "(char)", so the message starts at tag + 8.
      // The next 15 characters must be "CSafeRegistry::", which drops the lines of other writers;
      // whatever stands before the tag is cut off.
      const size_t tag = line.find("  (char)");
      if (tag != std::string::npos && line.compare(tag + 8, 15, "CSafeRegistry::") == 0)
        out.push_back(line.substr(tag + 8));
    }
    return out;
  }

  UtilitiesMachine machine_;
};

TEST_F(SafeRegistryTest, ReadOfAMissingValueAnswersZeroAndTracesTheKeyAndName) {
  CSafeRegistry reg;
  DWORD disposition = 0;
  ASSERT_EQ(reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr), 1);
  BYTE data[8];
  DWORD size = sizeof data;
  // Where CRegistry raises 2, this wrapper answers 0 and keeps the code in GetLastError. No Raised
  // helper is needed in these tests, since an escaping exception would fail them.
  EXPECT_EQ(reg.Read(data, &size, nullptr, const_cast<char*>("missing")), 0);
  EXPECT_EQ(reg.GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Traced(), (std::vector<std::string>{
                          "CSafeRegistry::Read failed to read \"SOFTWARE\\QUORVEX\\Test\" "
                          "\"missing\""}));
}

TEST_F(SafeRegistryTest, SuccessesAnswerOneAndTraceNothing) {
  CSafeRegistry reg;
  DWORD disposition = 0;
  ASSERT_EQ(reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr), 1);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  const DWORD value = 7;
  EXPECT_EQ(reg.Write(const_cast<char*>("v"), reinterpret_cast<const BYTE*>(&value), 4, REG_DWORD),
            1);
  DWORD read = 0, size = 4, type = 0;
  EXPECT_EQ(reg.Read(reinterpret_cast<BYTE*>(&read), &size, &type, const_cast<char*>("v")), 1);
  EXPECT_EQ(read, 7u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(reg.DeleteValue("v"), 1);
  // Open replaces the key that Create left open, so the handle changes hands without an explicit
  // Close and without a trace line.
  EXPECT_EQ(reg.Open(HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_READ), 1);
  reg.Close();
  EXPECT_EQ(reg.GetLastError(), ERROR_SUCCESS);
  EXPECT_TRUE(Traced().empty());
}

TEST_F(SafeRegistryTest, EnumeratingThreeValuesGivesZeroThreeTimesThen259) {
  CSafeRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  for (const char* name : {"a", "b", "c"})
    reg.Write(const_cast<char*>(name), reinterpret_cast<const BYTE*>("x"), 2, REG_SZ);
  std::vector<LONG> results;
  for (DWORD index = 0; index < 4; ++index) {
    char name[16];
    DWORD length = sizeof name;
    BYTE data[16];
    DWORD size = sizeof data;
    // The two enumerations answer the system's code, 0 for an item, while the other operations
    // answer 1 for success. A loop written for CRegistry, which runs while the result is nonzero,
    // would stop at the first item here.
    results.push_back(reg.EnumValue(index, name, &length, nullptr, data, &size));
  }
  EXPECT_EQ(results, (std::vector<LONG>{0, 0, 0, ERROR_NO_MORE_ITEMS}));
  char name[16];
  DWORD length = sizeof name;
  // The key has values but no subkeys, so the very first index is already past the end.
  EXPECT_EQ(reg.EnumKey(0, name, &length, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  // The end of a list is no failure: 259 came back twice and nothing was traced.
  EXPECT_TRUE(Traced().empty());
}

TEST_F(SafeRegistryTest, EachFailureWritesItsOwnLine) {
  CSafeRegistry reg;
  // A failed open leaves the wrapper without a key: every operation fails with 6.
  EXPECT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing", 0, KEY_READ), 0);
  char name[16];
  DWORD length = sizeof name;
  BYTE data[16];
  DWORD size = sizeof data;
  // The eight plain operations answer 0 on failure, but the two enumerations answer the code
  // itself, 6. For them 0 would mean that an item was found.
  const struct {
    std::function<LONG()> call;
    LONG result;
    const char* line;
  } cases[] = {
      {[&] { return reg.Remove("Sub"); }, 0,
       "CSafeRegistry::Remove failed to remove \"SOFTWARE\\Missing\" \"Sub\""},
      {[&] { return reg.DeleteValue("Name"); }, 0,
       "CSafeRegistry::DeleteValue failed to delete \"SOFTWARE\\Missing\" \"Name\""},
      {[&] {
         return reg.Write(const_cast<char*>("Name"), reinterpret_cast<const BYTE*>("x"), 2, REG_SZ);
       },
       0, "CSafeRegistry::Write failed to write \"SOFTWARE\\Missing\" \"Name\""},
      {[&] { return reg.Read(data, &size, nullptr, const_cast<char*>("Name")); }, 0,
       "CSafeRegistry::Read failed to read \"SOFTWARE\\Missing\" \"Name\""},
      {[&] { return reg.SaveKey("C:\\saved.reg", nullptr); }, 0,
       "CSafeRegistry::SaveKey failed to write \"SOFTWARE\\Missing\" to \"C:\\saved.reg\""},
      {[&] { return reg.LoadKey("Mounted", "C:\\saved.reg"); }, 0,
       "CSafeRegistry::LoadKey failed to create \"SOFTWARE\\Missing\" \"Mounted\" from "
       "\"C:\\saved.reg\""},
      {[&] { return reg.UnloadKey("Mounted"); }, 0,
       "CSafeRegistry::UnloadKey failed to unload \"SOFTWARE\\Missing\" \"Mounted\""},
      {[&] { return reg.RestoreKey("C:\\saved.reg", 0); }, 0,
       "CSafeRegistry::RestoreKey failed to restore \"SOFTWARE\\Missing\" from \"C:\\saved.reg\""},
      {[&] { return reg.EnumValue(2, name, &length, nullptr, data, &size); }, ERROR_INVALID_HANDLE,
       "CSafeRegistry::EnumValue failed on index: 2"},
      {[&] { return reg.EnumKey(3, name, &length, nullptr, nullptr, nullptr); },
       ERROR_INVALID_HANDLE, "CSafeRegistry::EnumKey failed on index 3"},
  };
  // The log already holds the line of the failed open. With an explicit root the path in use
  // equals the caller's path, so the same text appears twice in it.
  std::vector<std::string> expected = {
      "CSafeRegistry::Open failed to open \"SOFTWARE\\Missing\" \"SOFTWARE\\Missing\""};
  for (const auto& c : cases) {
    // The calls run in table order, and Traced gives the lines in log order, so the whole log can
    // be compared once at the end. An extra or a missing line fails as well.
    EXPECT_EQ(c.call(), c.result) << c.line;
    EXPECT_EQ(reg.GetLastError(), ERROR_INVALID_HANDLE) << c.line;
    expected.push_back(c.line);
  }
  DWORD disposition = 0;
  // The path is refused for its leading backslash. The wrapper answers 0 instead of raising, and
  // the line names the new path, no longer "SOFTWARE\\Missing".
  EXPECT_EQ(reg.Create(disposition, HKEY_LOCAL_MACHINE, "\\Bad", 0, KEY_ALL_ACCESS, nullptr), 0);
  expected.push_back("CSafeRegistry::Create failed to create \"\\Bad\" \"\\Bad\"");
  EXPECT_EQ(Traced(), expected);
}

TEST_F(SafeRegistryTest, TheLinesNameTheComposedPathAndTheCallersPath) {
  CSafeRegistry reg;
  // The friendly name matters here because the root passed below is null: the wrapper then
  // composes the path itself, and "QWA" becomes "Printers\\Nobody's Printer\\GUI\\QWA".
  reg.SetFriendlyName("Nobody's Printer");
  // No such printer: the per-printer path falls back to the user's key, which is missing too.
  EXPECT_EQ(reg.Open(nullptr, "QWA", 0, KEY_READ), 0);
  // The first quoted text is the composed path and the second the caller's own, so a reader of the
  // log can see both what was asked for and where it was looked up.
  EXPECT_EQ(Traced(),
            (std::vector<std::string>{"CSafeRegistry::Open failed to open "
                                      "\"Printers\\Nobody's Printer\\GUI\\QWA\" \"QWA\""}));
}

TEST_F(SafeRegistryTest, ReadOrCreateWritesTheDefaultOnceAfterOneFailedRead) {
  CSafeRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  char data[32] = {};
  DWORD size = sizeof data;
  DWORD type = 0;
  char fallback[] = "on";
  // The read fails, the default is written, and the caller gets it with its size and type as if it
  // had been stored before. The 3 bytes are "on" and its terminator.
  EXPECT_EQ(reg.ReadOrCreate(const_cast<char*>("Mode"), reinterpret_cast<BYTE*>(data), &size, &type,
                             reinterpret_cast<BYTE*>(fallback), 3, REG_SZ),
            1);
  EXPECT_STREQ(data, "on");
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(Traced(), (std::vector<std::string>{
                          "CSafeRegistry::Read failed to read \"SOFTWARE\\QUORVEX\\Test\" "
                          "\"Mode\""}));
  // Present now: read as it is, nothing written, nothing traced.
  char other[] = "off";
  // The first call left 3 in size. It is set back to the full buffer so that the second call
  // depends on the stored value alone.
  size = sizeof data;
  EXPECT_EQ(reg.ReadOrCreate(const_cast<char*>("Mode"), reinterpret_cast<BYTE*>(data), &size, &type,
                             reinterpret_cast<BYTE*>(other), 4, REG_SZ),
            1);
  EXPECT_STREQ(data, "on");
  // Still the one line from the first call, so the second read succeeded and "off" was ignored.
  EXPECT_EQ(Traced().size(), 1u);
}

TEST_F(SafeRegistryTest, ReadOrCreateKeepsAStoredValueTooLargeForTheBuffer) {
  CSafeRegistry reg;
  DWORD disposition = 0;
  reg.Create(disposition, HKEY_LOCAL_MACHINE, kTestKey, 0, KEY_ALL_ACCESS, nullptr);
  char stored[] = "a value longer than the buffer";
  // sizeof counts the terminator, so 31 bytes are stored, far more than the 4 offered below.
  ASSERT_EQ(
      reg.Write(const_cast<char*>("Mode"), reinterpret_cast<BYTE*>(stored), sizeof stored, REG_SZ),
      1);
  char data[4] = {};
  DWORD size = sizeof data;
  char fallback[] = "on";
  // A read can fail although the value exists. If this failure were treated like a missing value,
  // the default "on" would overwrite what is stored, so the call answers 0 and writes nothing.
  EXPECT_EQ(reg.ReadOrCreate(const_cast<char*>("Mode"), reinterpret_cast<BYTE*>(data), &size,
                             nullptr, reinterpret_cast<BYTE*>(fallback), 3, REG_SZ),
            0);
  char again[64] = {};
  size = sizeof again;
  // Reading again with enough room shows the stored text unchanged. The size had to be reset
  // first, as the failed call used the same variable.
  ASSERT_EQ(reg.Read(reinterpret_cast<BYTE*>(again), &size, nullptr, const_cast<char*>("Mode")), 1);
  EXPECT_STREQ(again, stored);
}

TEST_F(SafeRegistryTest, ReadOrCreateAnswersZeroWhenTheDefaultCannotBeWritten) {
  CSafeRegistry reg;
  BYTE data[8];
  DWORD size = sizeof data;
  BYTE fallback[4] = {1, 0, 0, 0};
  // The wrapper was not opened, so the read fails, the default is tried, and the write fails too.
  // Both attempts leave a line, in that order, with an empty path because no key was named.
  EXPECT_EQ(
      reg.ReadOrCreate(const_cast<char*>("Mode"), data, &size, nullptr, fallback, 4, REG_DWORD), 0);
  EXPECT_EQ(Traced(),
            (std::vector<std::string>{"CSafeRegistry::Read failed to read \"\" \"Mode\"",
                                      "CSafeRegistry::Write failed to write \"\" \"Mode\""}));
}

TEST_F(SafeRegistryTest, WithoutTheTraceFlagNothingIsWritten) {
  // The argument 0 turns tracing off for this one object, even though the fixture has set the
  // machine's switch to 1.
  CSafeRegistry reg(0);
  BYTE data[8];
  DWORD size = sizeof data;
  EXPECT_EQ(reg.Read(data, &size, nullptr, const_cast<char*>("missing")), 0);
  CSafeRegistry opened(HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing", 0, KEY_READ, 0);
  EXPECT_EQ(opened.GetLastError(), ERROR_FILE_NOT_FOUND);
  // The open in the constructor failed, so there is no key to remove from. Results and codes stay
  // the same without tracing; just the lines are missing.
  EXPECT_EQ(opened.Remove("x"), 0);
  // The check is for the file itself, which is stricter than an empty Traced(): not even a line
  // from another writer may have created it.
  EXPECT_FALSE(std::filesystem::exists(LogPath()));
}

TEST_F(SafeRegistryTest, TheConstructorWithARootOpensTheKey) {
  CSafeRegistry reg(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX", 0, KEY_READ);
  DWORD guilog = 0, size = 4;
  // The value read is the trace switch that the fixture set, so a result of 1 shows that the
  // constructor opened the right key.
  EXPECT_EQ(reg.Read(reinterpret_cast<BYTE*>(&guilog), &size, nullptr, const_cast<char*>("GUILOG")),
            1);
  EXPECT_EQ(guilog, 1u);
}

TEST_F(SafeRegistryTest, ACopyTracesThroughItsOwnWriter) {
  auto original =
      std::make_unique<CSafeRegistry>(HKEY_LOCAL_MACHINE, "SOFTWARE\\QUORVEX", 0, KEY_READ);
  CSafeRegistry copy(*original);
  // The original is destroyed before the copy has anything to trace. A copy that borrowed the
  // original's writer or handle could not read the key and log the failure afterwards.
  original.reset();
  BYTE data[8];
  DWORD size = sizeof data;
  EXPECT_EQ(copy.Read(data, &size, nullptr, const_cast<char*>("none")), 0);
  EXPECT_EQ(Traced(), (std::vector<std::string>{
                          "CSafeRegistry::Read failed to read \"SOFTWARE\\QUORVEX\" \"none\""}));
}

TEST_F(SafeRegistryTest, TheForwardersReachTheWrapper) {
  CSafeRegistry reg;
  EXPECT_EQ(reg.GetOSVer(), CRegistry::GetOSVer());
  EXPECT_EQ(reg.GetOSPlatform(), CRegistry::OS_PLATFORM_NT);
  // The descriptor belongs to the caller, who releases it with LocalFree, as with the one from
  // CRegistry.
  PSECURITY_DESCRIPTOR descriptor = reg.CreateSecurityDescriptor();
  EXPECT_NE(descriptor, nullptr);
  LocalFree(descriptor);
  // In mode 2 with a null root, "AIO" is placed under HKEY_LOCAL_MACHINE below two names taken
  // from the product settings. The mode has to be set before Create, which composes the path.
  reg.InitMode(2);
  DWORD disposition = 0;
  ASSERT_EQ(reg.Create(disposition, nullptr, "AIO", 0, KEY_ALL_ACCESS, nullptr), 1);
  HKEY key = nullptr;
  QvxProduct product;
  CString ident, model;
  // The two names are read from the settings and not spelled out, so the expected path follows
  // whatever the machine is set up with. The direct open then shows that the key is really there.
  product.GetSetting("IDO_OEM_INKJET_IDENT", ident);
  product.GetSetting("IDO_MODEL", model);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, ident + "\\" + model + "\\AIO", 0, KEY_READ, &key),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

}  // namespace
