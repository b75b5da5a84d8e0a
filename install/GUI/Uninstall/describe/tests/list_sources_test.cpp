#include "describe/list_sources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/defs.h>

#include "describe_test_util.h"
#include "script_fakes.h"
#include "engine/drivers/drivers_ini.h"
#include "engine/foundation/nls_file.h"
#include "engine/toolkit/wx_string.h"

namespace {

using describe_test::DescribeMachine;

template <typename T>
std::vector<std::string> Values(const T& data) {
  std::vector<std::string> out;
  for (const wxString& value : data.GetValues()) out.push_back(FromWxString(value));
  return out;
}

// Two manufacturers; QX-400 has three streams (PCL its default, GDI without an INF), QX-200
// one, and the Other maker's model no INF.
const char kDriversIni[] =
    "[Manufacturer]\nM1=Quorvex\nM2=Other\n"
    "[Quorvex]\nModel1=QX-400\nModel2=QX-200\n"
    "[Other]\nModel1=OX-1\n"
    "[QX-400]\nStreams=XL,PCL,GDI\nDefaultDriver=PCL\n"
    "PCLName=QX-400 PCL\nPCL.INF=qx400.inf\nPCLDisplay=QX-400 (PCL)\n"
    "XLName=QX-400 XL\nXL.INF=qx400xl.inf\nXLDisplay=QX-400 (XL)\n"
    "GDIName=QX-400 GDI\nGDIDisplay=QX-400 (GDI)\n"
    "[QX-200]\nStreams=PCL\nDefaultDriver=PCL\nPCLName=QX-200 PCL\nPCL.INF=qx200.inf\n"
    "PCLDisplay=QX-200\n"
    "[OX-1]\nStreams=PCL\nDefaultDriver=PCL\nPCLName=OX-1 PCL\n";

class PrinterListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_.Write(m_.Config("Drivers.ini"), kDriversIni);
    DriversIni::Reset();
    ASSERT_TRUE(DriversIni::Initialize(CStdString(describe_test::kConfig) + "\\Drivers.ini"));
  }
  void TearDown() override { DriversIni::Reset(); }
  DescribeMachine m_;
};

TEST_F(PrinterListTest, DefaultStreamOnly) {
  PrinterBoxData printers(1);
  printers.Fill();
  EXPECT_EQ(Values(printers), (std::vector<std::string>{
                                  "QX-400|QX-400 (PCL)|PCL|QX-400 PCL|Printer0",
                                  "QX-200|QX-200|PCL|QX-200 PCL|Printer0",
                              }));
}

TEST_F(PrinterListTest, EveryStreamTheDefaultFirst) {
  PrinterBoxData printers(0);
  printers.AddValue("Other");
  printers.AddValue("Quorvex");  // only the last name is the key
  printers.Fill();
  EXPECT_EQ(Values(printers), (std::vector<std::string>{
                                  "QX-400|QX-400 (PCL)|PCL|QX-400 PCL|Printer0",
                                  "QX-400|QX-400 (XL)|XL|QX-400 XL|Printer1",
                                  "QX-200|QX-200|PCL|QX-200 PCL|Printer0",
                              }));
}

TEST_F(PrinterListTest, Filters) {
  PrinterBoxData printers(1);
  EXPECT_EQ(printers.SetParameters({"~"}), 1);
  printers.Fill();
  EXPECT_EQ(Values(printers).size(), 2u);
  printers.SetParameters({"qx-200", "", "~nothing"});
  printers.Fill();
  EXPECT_EQ(Values(printers), (std::vector<std::string>{"QX-200|QX-200|PCL|QX-200 PCL|Printer0"}));
  printers.SetParameters({"~400"});
  printers.Fill();
  EXPECT_EQ(Values(printers), (std::vector<std::string>{"QX-200|QX-200|PCL|QX-200 PCL|Printer0"}));
  printers.SetParameters({});
  wxArrayString nobody;
  nobody.Add("Nobody");
  printers.FillFor(nobody);
  EXPECT_TRUE(Values(printers).empty());
}

TEST_F(PrinterListTest, Manufacturers) {
  ManufacturerBoxData makers;
  EXPECT_EQ(Values(makers), (std::vector<std::string>{"Quorvex", "Other"}));
  makers.SetValues(wxArrayString());
  EXPECT_EQ(Values(makers).size(), 2u);
}

// Computers the user adds: the local one is refused with a message, a computer listed under
// another name or address is dropped silently, and a dotted address is never looked up.
TEST(ComputerListTest, AddingComputers) {
  DescribeMachine m(
      "[Computer]\nName=HOMEPC\n[Hosts]\nHOMEPC=192.168.1.5\nPC2=10.0.0.2\nPC3=10.1.2.3\n");
  m.LoadLanguage("en", "[Global]\nAddRemoteError=That is this computer\nAddRemoteErrorTitle=Add\n");
  describe_test::ScriptSide script;
  ComputerBoxData computers;
  computers.AddValue("10.1.2.3|x");
  EXPECT_FALSE(m.LogHas("RomoteHost"));
  computers.AddValue("PC3|the same computer by name");
  computers.AddValue("PC2|second");
  computers.AddValue("HOMEPC|this one");
  computers.AddValue("192.168.1.5|this one by address");
  computers.AddValue("10.0.0.2|second again");
  EXPECT_EQ(Values(computers), (std::vector<std::string>{"10.1.2.3|x", "PC2|second"}));
  ASSERT_EQ(script.host.messages.size(), 2u);
  for (const describe_test::Message& message : script.host.messages) {
    EXPECT_EQ(message.text, "That is this computer");
    EXPECT_EQ(message.caption, "Add");
    EXPECT_EQ(message.style, wxOK | wxICON_HAND);
  }
}

TEST(LanguageGridTest, ComponentsTheLanguageLacks) {
  DescribeMachine m;
  m.LoadLanguage("en", "[Components]\nC2=Second component\nC3=Third component\n");
  m.Write(m.Config("install.clm"),
          "[Components]\nC1=\nC2=\nC3=\nC4=\n"
          "[C1]\nLanguages=EN,de\n"
          "[C2]\nLanguages=fr\n"
          "[C3]\nLanguages=fr\nSkipFlag=HKLM,Software\\Quorvex\\Skip,Flag\n"
          "[C4]\n");
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Quorvex\\Skip", 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, "Flag", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
  RegCloseKey(key);
  LanguageGridData grid;
  grid.Fill();
  EXPECT_EQ(Values(grid), (std::vector<std::string>{"Second component;French;C2"}));
  EXPECT_TRUE(m.LogHas("LanguageBoxData::GetLanguageSupported: Component will be skipped C3"));

  std::vector<CStdString> supported;
  LanguageBoxData::GetLanguageSupported(supported);
  EXPECT_EQ(supported, (std::vector<CStdString>{"C1=EN,de", "C2=fr"}));
}

TEST(LanguageGridTest, NoComponentMap) {
  DescribeMachine m;
  LanguageGridData grid;
  grid.Fill();
  EXPECT_TRUE(Values(grid).empty());
  EXPECT_TRUE(
      m.LogHas("LanguageBoxData::GetLanguageSupported: CLM file does not exist: File = "
               "C:\\Program Files\\Quorvex\\Config\\install.clm"));
}

}  // namespace
