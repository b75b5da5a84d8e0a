// The demo package's Drivers.ini, read by the uninstaller's engine on the demo machine, names
// the driver of the demo machine's printer and an INF file the package carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/drivers/drivers_ini.h"
#include "platform/regfile.h"
#include "platform/testing/test_machine.h"
#include "windows.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::TestMachine;

const fs::path kDemo = fs::path(QVX_TEST_SOURCE_DIR) / "..";
const char kPackage[] = "C:\\Program Files\\Quorvex\\QX-400 Series";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string PrinterDriver() {
  HKEY h = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                    "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Quorvex QX-400 Series", 0,
                    KEY_READ, &h) != ERROR_SUCCESS)
    return "<no key>";
  char data[256] = {};
  DWORD size = sizeof data - 1, type = 0;
  LONG e =
      RegQueryValueExA(h, "Printer Driver", nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(h);
  return e == ERROR_SUCCESS ? std::string(data) : "<no value>";
}

}  // namespace

TEST(DemoDriversIni, NamesThePrintersDriverAndTheInfOfThePackage) {
  TestMachine machine(Read(kDemo / "machine.ini"));
  fs::copy(kDemo / "drives", machine.root() / "drives",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const auto& entry : fs::directory_iterator(kDemo / "registry")) {
    platform::regfile::Problem problem;
    ASSERT_EQ(platform::regfile::ImportFile(entry.path(), &problem), 0u) << problem.message;
  }
  DriversIni::Reset();
  // The folder "Config" beside the uninstaller's folder, Uninstall.
  ASSERT_TRUE(DriversIni::Initialize(std::string(kPackage) + "\\Config\\Drivers.ini"));
  std::vector<CStdString> models;
  DriversIni::GetModels("", models);
  ASSERT_EQ(models, std::vector<CStdString>{"Quorvex QX-400 Series"});

  const std::string driver = PrinterDriver();
  CStdString name, inf;
  EXPECT_TRUE(DriversIni::GetDriverName(models[0], "", name));
  EXPECT_EQ(name, driver);
  EXPECT_TRUE(DriversIni::IsDriverName(driver, nullptr, nullptr));
  EXPECT_TRUE(DriversIni::HasInfForDriver(driver));
  EXPECT_TRUE(DriversIni::GetInfFile(models[0], "", inf));
  EXPECT_EQ(inf, "qx400.inf");
  const std::string carried = std::string(kPackage) + "\\Drivers\\x64\\" + inf.c_str();
  EXPECT_NE(GetFileAttributesA(carried.c_str()), INVALID_FILE_ATTRIBUTES) << carried;
  DriversIni::Reset();
}
