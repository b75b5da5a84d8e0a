// The demo package's Drivers.ini, read by the uninstaller's engine on the demo machine, names
// the driver of the demo machine's printer and an INF file the package carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_files.h"
#include "engine/drivers/drivers_ini.h"
#include "windows.h"

namespace {

const char kPackage[] = "C:\\Program Files\\Quorvex\\QX-400 Series";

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
  demo_test::DemoMachine demo;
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
