// Uninstall.exe's own resources: the version that describes it and the main window's icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <windows.h>
#include <winver.h>

#include "app_machine.h"

namespace {

// Copies the built Uninstall.exe into the simulated program folder and inspects its resources
// through the Windows API, without running it. The icon group is looked up by name, then two
// strings are read from the version block.
TEST(ProgramResourcesTest, VersionAndIcon) {
  app_test::AppMachine machine;
  const auto program = machine.Host(std::string(app_test::kProgramFolder) + "/Uninstall.exe");
  std::filesystem::copy_file(QVX_UNINSTALL_PROGRAM, program,
                             std::filesystem::copy_options::overwrite_existing);
  // Loading as a data file maps the resources without running any of the program's code.
  HMODULE module = LoadLibraryExA(app_test::kProgramPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr) << GetLastError();
  // The icon group's name carries its two quotes.
  EXPECT_NE(FindResourceA(module, "\"IDI_ICON1\"", MAKEINTRESOURCEA(14)), nullptr);
  FreeLibrary(module);

  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(app_test::kProgramPath, &handle);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoA(app_test::kProgramPath, 0, size, block.data()));
  struct {
    const char* key;
    const char* value;
  } cases[] = {{"FileDescription", "Uninstaller"}, {"FileVersion", "10.5.0"}};
  for (const auto& c : cases) {
    void* value = nullptr;
    UINT length = 0;
    // 040904b0 names the string table for US English in Unicode; the resource must use the same
    // table or the query fails.
    const std::string path = std::string("\\StringFileInfo\\040904b0\\") + c.key;
    ASSERT_TRUE(VerQueryValueA(block.data(), path.c_str(), &value, &length)) << c.key;
    // The value points into block, so the buffer has to outlive this use.
    EXPECT_STREQ(static_cast<const char*>(value), c.value);
  }
}

}  // namespace
