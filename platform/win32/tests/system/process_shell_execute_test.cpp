// ShellExecute(Ex): programs run directly, documents through their associations in
// HKEY_CLASSES_ROOT, and the shell's error results.
#include <gtest/gtest.h>

#include "modules_test_support.h"
#include "platform/modules.h"
#include "shellapi.h"

namespace {

using qvx_test::ReadText;
using qvx_test::WaitExit;
using qvx_test::WriteText;

// Only appends, so a second run in the same folder would add to the earlier output. Without
// arguments it creates no out.txt at all.
const char kArgsScript[] =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> out.txt; done\n"
    "exit 0\n";

// Writes the default value of a key under HKEY_CLASSES_ROOT, creating the key when needed. A
// failed ASSERT here leaves only this helper, and the calling test goes on.
void SetClassValue(const std::string& key, const std::string& value, DWORD type = REG_SZ) {
  HKEY hkey = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &hkey, nullptr),
            ERROR_SUCCESS)
      << key;
  // The null name selects the default value, and the size includes the terminating null, as
  // registry strings require.
  ASSERT_EQ(RegSetValueExA(hkey, nullptr, 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>(value.size() + 1)),
            ERROR_SUCCESS);
  RegCloseKey(hkey);
}

// Sets up a viewer program, a document and the association between them, so that a test only has
// to name the document. Tests add or replace class values for the other cases.
class ShellExecuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::modules::SetProgramPath(std::string("C:\\Program Files\\Parent\\parent.exe"));
    ASSERT_EQ(platform::paths::SetCurrent("C:\\"), 0u);
    WriteText("C:\\Program Files\\Viewer\\viewer.exe", kArgsScript, true);
    WriteText("C:\\Docs\\My Report.qvxdoc", "a document");
    // The lookup takes two steps: the extension names a class, and the class holds the command for
    // each verb. In that command %1 becomes the document's path and %* the caller's parameters.
    SetClassValue(".qvxdoc", "QvxDoc.Document");
    SetClassValue("QvxDoc.Document\\shell\\open\\command",
                  "\"C:\\Program Files\\Viewer\\viewer.exe\" /view \"%1\" %*");
  }

  // Runs ShellExecuteEx keeping the process, waits for it; the result (hInstApp) or the error.
  bool RunEx(SHELLEXECUTEINFOA* info) {
    info->cbSize = sizeof *info;
    // Without this flag no process handle is returned, and there would be nothing to wait for.
    info->fMask |= SEE_MASK_NOCLOSEPROCESS;
    if (!ShellExecuteExA(info)) return false;
    EXPECT_NE(info->hProcess, nullptr);
    EXPECT_EQ(WaitExit(info->hProcess), 0u);
    // The structure still holds the handle value after this, so callers may read hInstApp but must
    // not use hProcess.
    CloseHandle(info->hProcess);
    return true;
  }

  platform::testing::TestMachine machine_;
};

TEST_F(ShellExecuteTest, OpensADocumentWithItsAssociation) {
  SHELLEXECUTEINFOA info{};
  info.lpVerb = "open";
  // A relative name is resolved against lpDirectory. The program receives the full path, while the
  // launch record keeps the name as given.
  info.lpFile = "My Report.qvxdoc";
  info.lpDirectory = "C:\\Docs";
  info.lpParameters = "/fast";
  info.nShow = SW_SHOWNORMAL;
  ASSERT_TRUE(RunEx(&info)) << GetLastError();
  // A value above 32 means success, as the shell functions keep the lower ones for errors.
  EXPECT_GT(reinterpret_cast<INT_PTR>(info.hInstApp), 32);
  EXPECT_EQ(ReadText("C:\\Docs\\out.txt"), "[/view]\n[C:\\Docs\\My Report.qvxdoc]\n[/fast]\n");
  auto record = platform::launches::Read().back();
  EXPECT_EQ(record.api, "ShellExecuteExA");
  EXPECT_EQ(record.program, "C:\\Program Files\\Viewer\\viewer.exe");
  EXPECT_EQ(record.command_line,
            "\"C:\\Program Files\\Viewer\\viewer.exe\" /view \"C:\\Docs\\My Report.qvxdoc\" /fast");
  EXPECT_EQ(record.folder, "C:\\Docs");
  EXPECT_EQ(record.verb, "open");
  EXPECT_EQ(record.file, "My Report.qvxdoc");
  EXPECT_EQ(record.show, SW_SHOWNORMAL);
}

TEST_F(ShellExecuteTest, ANullVerbIsOpenAndTheExtensionIgnoresCase) {
  WriteText("C:\\Docs\\UPPER.QVXDOC", "x");
  // Replaces the command from SetUp. The REG_EXPAND_SZ type makes %SystemRoot% expand, giving
  // C:\WINDOWS\viewer.exe.
  SetClassValue("QvxDoc.Document\\shell\\open\\command", "%SystemRoot%\\viewer.exe \"%1\"",
                REG_EXPAND_SZ);
  WriteText("C:\\WINDOWS\\viewer.exe", kArgsScript, true);
  SHELLEXECUTEINFOA info{};
  // The class was registered as .qvxdoc in lower case, and lpVerb stays null from the zero
  // initialisation.
  info.lpFile = "C:\\Docs\\UPPER.QVXDOC";
  info.lpDirectory = "C:\\Docs";
  ASSERT_TRUE(RunEx(&info)) << GetLastError();
  EXPECT_EQ(ReadText("C:\\Docs\\out.txt"), "[C:\\Docs\\UPPER.QVXDOC]\n");
  EXPECT_EQ(platform::launches::Read().back().program, "C:\\WINDOWS\\viewer.exe");
}

TEST_F(ShellExecuteTest, RunsAProgramDirectly) {
  WriteText("C:\\T\\run.exe", kArgsScript, true);
  HINSTANCE result =
      ShellExecuteA(nullptr, "open", "C:\\T\\run.exe", "/x \"y z\"", "C:\\T", SW_SHOW);
  EXPECT_GT(reinterpret_cast<INT_PTR>(result), 32);
  auto record = platform::launches::Read().back();
  EXPECT_EQ(record.api, "ShellExecuteA");
  // The shell builds the line itself: the program in quotes, then the parameters unchanged.
  EXPECT_EQ(record.command_line, "\"C:\\T\\run.exe\" /x \"y z\"");
  EXPECT_EQ(record.show, SW_SHOW);
  // Bounded wait for the script's output: ShellExecute gives no process handle.
  for (int i = 0; i < 1000 && ReadText("C:\\T\\out.txt") != "[/x]\n[y z]\n"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(ReadText("C:\\T\\out.txt"), "[/x]\n[y z]\n");
}

TEST_F(ShellExecuteTest, AUrlGoesToItsProtocolsCommand) {
  WriteText("C:\\T\\browser.exe", kArgsScript, true);
  // The part of the URL before the colon is the class name, and the whole URL is passed on as %1.
  SetClassValue("qvxweb\\shell\\open\\command", "C:\\T\\browser.exe \"%1\"");
  SHELLEXECUTEINFOA info{};
  info.lpFile = "qvxweb://printer/status?a=1";
  info.lpDirectory = "C:\\T";
  ASSERT_TRUE(RunEx(&info)) << GetLastError();
  EXPECT_EQ(ReadText("C:\\T\\out.txt"), "[qvxweb://printer/status?a=1]\n");
}

TEST_F(ShellExecuteTest, TheShellsErrors) {
  WriteText("C:\\Docs\\unknown.zzz", "x");
  WriteText("C:\\Docs\\plain.exe", "#!/bin/sh\n", false);
  SetClassValue(".half", "Half.Document");  // a ProgID without a command
  WriteText("C:\\Docs\\a.half", "x");
  // The same failure shows in two codes: a result of 32 or less and the last error. For plain.exe
  // they differ, ERROR_BAD_FORMAT against ERROR_BAD_EXE_FORMAT. The print case has a class, but
  // one with a command for open only.
  struct Case {
    const char* verb;
    const char* file;
    INT_PTR result;
    DWORD error;
  } cases[] = {
      {"open", "C:\\Docs\\missing.qvxdoc", SE_ERR_FNF, ERROR_FILE_NOT_FOUND},
      {"open", "C:\\Nowhere\\x.qvxdoc", SE_ERR_PNF, ERROR_PATH_NOT_FOUND},
      {"open", "C:\\Docs\\unknown.zzz", SE_ERR_NOASSOC, ERROR_NO_ASSOCIATION},
      {"open", "C:\\Docs\\a.half", SE_ERR_NOASSOC, ERROR_NO_ASSOCIATION},
      {"print", "C:\\Docs\\My Report.qvxdoc", SE_ERR_NOASSOC, ERROR_NO_ASSOCIATION},
      {"open", "C:\\Docs\\plain.exe", ERROR_BAD_FORMAT, ERROR_BAD_EXE_FORMAT},
      {"open", "nourl:thing", SE_ERR_NOASSOC, ERROR_NO_ASSOCIATION},
      {"open", "", SE_ERR_FNF, ERROR_FILE_NOT_FOUND},
  };
  // Both functions must agree on each case: ShellExecuteA returns the result code as its
  // HINSTANCE, while ShellExecuteExA returns FALSE and leaves it in hInstApp.
  for (const Case& c : cases) {
    SetLastError(0);
    HINSTANCE result = ShellExecuteA(nullptr, c.verb, c.file, nullptr, nullptr, SW_SHOW);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(result), c.result) << c.file;
    EXPECT_EQ(GetLastError(), c.error) << c.file;
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.lpVerb = c.verb;
    info.lpFile = c.file;
    EXPECT_FALSE(ShellExecuteExA(&info)) << c.file;
    EXPECT_EQ(GetLastError(), c.error) << c.file;
    EXPECT_EQ(reinterpret_cast<INT_PTR>(info.hInstApp), c.result) << c.file;
    EXPECT_EQ(info.hProcess, nullptr);
  }
  // None of the failures may leave a launch record behind.
  EXPECT_TRUE(platform::launches::Read().empty());
  SHELLEXECUTEINFOA bad{};
  // The size is checked first: the document is a valid one, yet the call is refused.
  bad.cbSize = 12;
  bad.lpFile = "C:\\Docs\\My Report.qvxdoc";
  EXPECT_FALSE(ShellExecuteExA(&bad));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_FALSE(ShellExecuteExA(nullptr));
}

}  // namespace
