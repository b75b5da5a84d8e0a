// The printer operations that go through the spooler and printui.
#include "engine/foundation/printer_op.h"

#include <gtest/gtest.h>

#include <winspool.h>

#include "engine_test_util.h"
#include "platform/records/launch_record.h"

namespace {

using engine_test::MachineWithLog;

// Registers drivers and printers through the spooler's public calls, so the operations under test
// read them back as they would on a real machine.
class PrinterOpTest : public ::testing::Test {
 protected:
  // A driver whose files lie in the printer-driver folder.
  bool AddDriver(const char* name) {
    char folder[MAX_PATH] = {};
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<LPBYTE>(folder),
                                    sizeof(folder), &needed))
      return false;
    std::string files[3];
    const char* names[3] = {"drv.dll", "drv.ini", "drvui.dll"};
    for (int i = 0; i < 3; ++i) {
      // The driver's name starts each file name, so two drivers do not share files: "Varo Inkjet"
      // gets "Varo Inkjetdrv.dll".
      files[i] = std::string(folder) + "\\" + name + names[i];
      HANDLE file =
          CreateFileA(files[i].c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      if (file == INVALID_HANDLE_VALUE) return false;
      // An empty file is enough, as only its presence matters here. The handle is closed at once
      // so that the file is not held open when the driver is added.
      CloseHandle(file);
    }
    DRIVER_INFO_2A info{};
    // Version 3 stands for the driver model of Windows 2000 and later.
    info.cVersion = 3;
    info.pName = const_cast<char*>(name);
    // The structure only borrows these pointers; the strings in files stay alive until
    // AddPrinterDriverA returns.
    info.pDriverPath = files[0].data();
    info.pDataFile = files[1].data();
    info.pConfigFile = files[2].data();
    return AddPrinterDriverA(nullptr, 2, reinterpret_cast<LPBYTE>(&info)) != FALSE;
  }
  bool AddPrinter(const char* name, const char* driver, const char* port, const char* share) {
    PRINTER_INFO_2A info{};
    info.pPrinterName = const_cast<char*>(name);
    info.pDriverName = const_cast<char*>(driver);
    info.pPortName = const_cast<char*>(port);
    info.pPrintProcessor = const_cast<char*>("WinPrint");
    info.pDatatype = const_cast<char*>("RAW");
    // A null share leaves both the share name and the shared attribute unset, so the printer is
    // local only.
    if (share) {
      info.pShareName = const_cast<char*>(share);
      info.Attributes = PRINTER_ATTRIBUTE_SHARED;
    }
    HANDLE printer = AddPrinterA(nullptr, 2, reinterpret_cast<LPBYTE>(&info));
    if (!printer) return false;
    // Closes only the handle; the printer stays installed for the test.
    ClosePrinter(printer);
    return true;
  }
  MachineWithLog m_;
};

TEST_F(PrinterOpTest, NoPrinters) {
  std::vector<CStdString> printers{"kept"}, shares;
  EXPECT_TRUE(PrinterOp::GetPrintersAndShares(printers, shares));
  // The lists are added to, not replaced, and having no printers still counts as success.
  // FindPrintersByDriver(), in contrast, returns false when nothing matches.
  EXPECT_EQ(printers, std::vector<CStdString>{"kept"});
  EXPECT_TRUE(shares.empty());
  StringMap found;
  EXPECT_FALSE(PrinterOp::FindPrintersByDriver(found, {"Any"}));
  EXPECT_TRUE(found.empty());
}

TEST_F(PrinterOpTest, PrintersSharesAndDrivers) {
  // Drivers come first, because AddPrinterA refuses a printer whose driver is not installed.
  ASSERT_TRUE(AddDriver("Varo Inkjet"));
  ASSERT_TRUE(AddDriver("Other Laser"));
  ASSERT_TRUE(AddPrinter("Varo One", "Varo Inkjet", "LPT1:", "VaroOne"));
  ASSERT_TRUE(AddPrinter("Laser", "Other Laser", "LPT2:", nullptr));
  ASSERT_TRUE(AddPrinter("Varo Two", "Varo Inkjet", "FILE:", nullptr));

  std::vector<CStdString> printers, shares;
  EXPECT_TRUE(PrinterOp::GetPrintersAndShares(printers, shares));
  EXPECT_EQ(printers.size(), 3u);
  EXPECT_EQ(shares, std::vector<CStdString>{"VaroOne"});

  std::vector<CStdString> drivers;
  EXPECT_TRUE(PrinterOp::GetInstalledDrivers(drivers));
  EXPECT_NE(std::find(drivers.begin(), drivers.end(), "Varo Inkjet"), drivers.end());
  EXPECT_NE(std::find(drivers.begin(), drivers.end(), "Other Laser"), drivers.end());

  StringMap found;
  // An entry from before the call: its value must be replaced by the port and its key must not be
  // doubled, which leaves two entries in all. Keys are found in any case, as "varo one" shows
  // below.
  found["Varo One"] = "old port";
  // One matching driver in the list is enough, and driver names are compared without case.
  EXPECT_TRUE(PrinterOp::FindPrintersByDriver(found, {"none", "VARO INKJET"}));
  EXPECT_EQ(found.size(), 2u);
  EXPECT_EQ(found["varo one"], "LPT1:");
  EXPECT_EQ(found["Varo Two"], "FILE:");
  StringMap none;
  EXPECT_FALSE(PrinterOp::FindPrintersByDriver(none, {"Missing"}));
}

TEST_F(PrinterOpTest, TheTestPageGoesThroughPrintui) {
  PrinterOp::PrintSystemTestPage("Varo One");
  // A quote in the name would end the quoted /n argument early and let the rest be read as further
  // arguments, so this name is refused and logged.
  PrinterOp::PrintSystemTestPage("Bad\" & calc \"x");
  EXPECT_TRUE(
      m_.LogHas("PrinterOp::PrintSystemTestPage(): The printer name Bad\" & calc \"x "
                "holds a double quote; no test page is printed."));
  const auto launches = platform::launches::Read();
  // Only the first name may have led to a launch.
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].verb, "open");
  EXPECT_NE(CStdString(launches[0].program).Find("rundll32.exe"), -1);
  EXPECT_NE(launches[0].command_line.find("printui.dll,PrintUIEntry /k /n\"Varo One\""),
            std::string::npos);
  EXPECT_EQ(launches[0].show, SW_HIDE);
}

TEST(PrinterOpNt4Test, NoTestPageBeforeWindows2000) {
  // Describes an NT 4.0 machine. This test stands outside the fixture because the fixture always
  // builds the default machine.
  MachineWithLog m("[Windows]\nVersion=4.0.1381\nServicePack=Service Pack 6\nBits=32\n");
  PrinterOp::PrintSystemTestPage("Varo One");
  EXPECT_TRUE(platform::launches::Read().empty());
}

}  // namespace
