// Where the wrapper goes without a root key: the printer's settings below its original
// friendly name, the current user's fallback, the 9x printer key, and the product key.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/spooler_testing.h"
#include "utilities/registry.h"
#include "utilities_machine.h"
#include "winreg.h"
#include "winspool.h"

using utilities_testing::UtilitiesMachine;

namespace {

// The demo product's inkjet roots, from the settings DLL.
constexpr const char* kInkjet = "SOFTWARE\\QuorvexInkjet";
// The counterpart of kInkjet under Wow6432Node, where 64-bit Windows keeps the SOFTWARE keys of
// 32-bit programs.
constexpr const char* kInkjet32 = "SOFTWARE\\Wow6432Node\\QuorvexInkjet";

// Tests compare such a value first, so that a settings DLL that is not in place is reported as
// such and not as a wrong registry path.
std::string Setting(const char* key) {
  QvxProduct product;
  CString value;
  product.GetSetting(key, value);
  return value.GetString();
}

// The printer's own data key, as the spooler keeps it.
std::string DriverDataKey(const std::string& printer) {
  return "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\" + printer + "\\PrinterDriverData";
}

// Writes a value straight into the printer's data key.
void WriteDriverData(const std::string& printer, DWORD type, const std::string& bytes) {
  // The bytes are stored exactly as given, with no terminator added. A caller who wants one
  // appends it, which lets tests store unterminated or overlong names.
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, DriverDataKey(printer).c_str(), 0, nullptr, 0,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(
      RegSetValueExA(key, "OriginalFriendlyName", 0, type,
                     reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())),
      ERROR_SUCCESS);
  RegCloseKey(key);
}

bool KeyExists(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  // Any nonzero result counts as absent, so a key that exists but cannot be opened for reading
  // also gives false.
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key)) return false;
  RegCloseKey(key);
  return true;
}

class RegistryPathsTest : public ::testing::Test {
 protected:
  explicit RegistryPathsTest(const std::string& machine_ini = "") : machine_(machine_ini) {
    // The machine is a member and so is ready before this body runs. The DLL has to be in place
    // before a test composes a path, since the inkjet roots come from it.
    UtilitiesMachine::Install("zarnjswr", "zarnjswr.dll");
  }

  // A printer that the driver installed: the spooler knows it, and its printer data holds the
  // original friendly name.
  void AddPrinter(const std::string& name, const std::string& original) {
    platform::spooler::testing::TestPrinter printer;
    printer.name = name;
    printer.driver = "Quorvex QX-400 Series";
    ASSERT_EQ(platform::spooler::testing::AddPrinter(printer), ERROR_SUCCESS);
    // An empty original leaves a printer that the spooler knows but that has no original name
    // stored, the case the fallback tests need.
    if (original.empty()) return;
    HANDLE handle = nullptr;
    PRINTER_DEFAULTSA defaults{};
    // Setting printer data needs more than the default access, so the rights are asked for when
    // the printer is opened.
    defaults.DesiredAccess = PRINTER_ALL_ACCESS;
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>(name.c_str()), &handle, &defaults));
    // The added NUL makes size() count the terminator, which belongs to the stored length of a
    // REG_SZ value.
    std::string text = original + '\0';
    EXPECT_EQ(
        SetPrinterDataA(handle, const_cast<char*>("OriginalFriendlyName"), REG_SZ,
                        reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>(text.size())),
        ERROR_SUCCESS);
    ClosePrinter(handle);
  }

  // Creates `path` for the printer `name` without a root; answers the composed key path.
  std::string CreateFor(const std::string& name, const char* path, DWORD mode = 1, int use32 = 0) {
    // Mode, root flag and printer name must be set before Create, because with a null root the
    // path is composed from them during that call. The result of Create is not passed on, so tests
    // check the key itself with KeyExists.
    CRegistry reg;
    reg.InitMode(mode);
    reg.Use32BitRegPath(use32);
    reg.SetFriendlyName(name.c_str());
    DWORD disposition = 0;
    reg.Create(disposition, nullptr, path, 0, KEY_ALL_ACCESS, nullptr);
    return reg.GetSubKey().GetString();
  }

  UtilitiesMachine machine_;
};

TEST_F(RegistryPathsTest, ThePrinterSettingsLieBelowTheOriginalFriendlyName) {
  ASSERT_EQ(Setting("IDO_OEM_INKJET_IDENT"), kInkjet) << "the settings DLL is not installed";
  AddPrinter("Office", "Model X");
  const std::string expected = std::string(kInkjet) + "\\IJPrtSettings\\Model X\\GUI\\QWA";
  EXPECT_EQ(CreateFor("Office", "QWA"), expected);
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, expected));

  CRegistry reg;
  reg.SetFriendlyName("Office");
  // Open has to compose the same path as Create, or settings written through one could not be
  // found through the other.
  ASSERT_EQ(reg.Open(nullptr, "QWA", 0, KEY_READ), 1);
  EXPECT_EQ(reg.GetSubKey(), expected.c_str());
}

TEST_F(RegistryPathsTest, PrinterDriverDataSitsBesideTheGuiLevelInItsExactCase) {
  AddPrinter("Office", "Model X");
  const std::string base = std::string(kInkjet) + "\\IJPrtSettings\\Model X\\";
  EXPECT_EQ(CreateFor("Office", "PrinterDriverData"), base + "PrinterDriverData");
  // Only the exact spelling leaves out the GUI level. Registry key names ignore case, but this
  // comparison does not, so another spelling leads to a different key.
  EXPECT_EQ(CreateFor("Office", "printerdriverdata"), base + "GUI\\printerdriverdata");
  EXPECT_EQ(CreateFor("Office", "PRINTERDRIVERDATA"), base + "GUI\\PRINTERDRIVERDATA");
}

TEST_F(RegistryPathsTest, TheThirtyTwoBitFlagTakesTheOtherRoot) {
  ASSERT_EQ(Setting("IDO_OEM_INKJET_IDENT32"), kInkjet32) << "the settings DLL is not installed";
  AddPrinter("Office", "Model X");
  const std::string expected = std::string(kInkjet32) + "\\IJPrtSettings\\Model X\\GUI\\QWA";
  // The last argument switches to the 32-bit root; the rest of the path stays the same.
  EXPECT_EQ(CreateFor("Office", "QWA", 1, 1), expected);
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, expected));
}

TEST_F(RegistryPathsTest, APrinterWithoutAnOriginalNameFallsBackToTheUsersKey) {
  AddPrinter("Office", "");
  AddPrinter("Shelf", "");
  // With its terminator the value takes 301 bytes. Such a name is not cut short but treated like a
  // missing one.
  WriteDriverData("Shelf", REG_SZ, std::string(300, 'n') + '\0');  // longer than 256 bytes
  for (const char* printer : {"Office", "Shelf", "No Such Printer"}) {
    for (const char* path : {"QWA", "PrinterDriverData"}) {
      // In the fallback the GUI level is kept even for PrinterDriverData, unlike below the
      // machine's root, and the printer's current name is used because there is no original one.
      const std::string expected = std::string("Printers\\") + printer + "\\GUI\\" + path;
      EXPECT_EQ(CreateFor(printer, path), expected) << printer;
      EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, expected)) << printer;
      EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, expected)) << printer;
    }
  }
}

TEST_F(RegistryPathsTest, TheOriginalNameNeedNotEndInANul) {
  AddPrinter("Office", "");
  // Seven bytes with no terminator and not typed as a string: the name has to be taken by its
  // stored length, whatever the type.
  WriteDriverData("Office", REG_BINARY, "Model X");
  EXPECT_EQ(CreateFor("Office", "QWA"),
            std::string(kInkjet) + "\\IJPrtSettings\\Model X\\GUI\\QWA");
}

TEST_F(RegistryPathsTest, SettingsSurviveARenamingAndAreComposedAfreshEachTime) {
  AddPrinter("Office", "Model X");
  {
    // The block ends this wrapper's life before the renaming, so the value read later comes from
    // the registry and not from state in the object.
    CRegistry reg;
    reg.SetFriendlyName("Office");
    DWORD disposition = 0;
    reg.Create(disposition, nullptr, "QWA", 0, KEY_ALL_ACCESS, nullptr);
    DWORD sound = 0;
    reg.Write(const_cast<char*>("Sound"), reinterpret_cast<BYTE*>(&sound), 4, REG_DWORD);
  }
  // The renamed printer keeps its original name in its printer data.
  AddPrinter("Office (renamed)", "Model X");
  CRegistry reg;
  reg.SetFriendlyName("Office (renamed)");
  ASSERT_EQ(reg.Open(nullptr, "QWA", 0, KEY_READ), 1);
  // Starts at 1, so that the 0 checked below can only come from the stored value.
  DWORD sound = 1, size = 4;
  reg.Read(reinterpret_cast<BYTE*>(&sound), &size, nullptr, const_cast<char*>("Sound"));
  EXPECT_EQ(sound, 0u);

  // Nothing is cached: a changed original name gives another key on the next Open.
  WriteDriverData("Office (renamed)", REG_SZ, std::string("Model Y") + '\0');
  // No key was made for Model Y, so Open answers 0, yet GetSubKey already holds the newly composed
  // path.
  EXPECT_EQ(reg.Open(nullptr, "QWA", 0, KEY_READ), 0);
  EXPECT_EQ(reg.GetSubKey(), (std::string(kInkjet) + "\\IJPrtSettings\\Model Y\\GUI\\QWA").c_str());
}

TEST_F(RegistryPathsTest, TheProductModeNamesTheModelsKey) {
  const std::string model = Setting("IDO_MODEL");
  ASSERT_NE(model, "ERROR") << "the settings DLL is not installed";
  const std::string expected = std::string(kInkjet) + "\\" + model + "\\AIO";
  // No printer was added here: in mode 2 the path comes from the settings DLL's model, and the
  // friendly name plays no part.
  EXPECT_EQ(CreateFor("Office", "AIO", 2), expected);
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, expected));
}

TEST_F(RegistryPathsTest, AnExplicitRootIsNeverComposed) {
  AddPrinter("Office", "Model X");
  for (DWORD mode : {1u, 2u}) {
    CRegistry reg;
    reg.InitMode(mode);
    reg.SetFriendlyName("Office");
    DWORD disposition = 0;
    // A root given by the caller switches the composing off in both modes, even with a friendly
    // name set, and the path is used as it is.
    reg.Create(disposition, HKEY_CURRENT_USER, "QWA", 0, KEY_ALL_ACCESS, nullptr);
    EXPECT_EQ(reg.GetSubKey(), "QWA") << mode;
  }
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "QWA"));
}

TEST_F(RegistryPathsTest, AnotherModeReusesThePreviousRootAndPath) {
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ), 1);
  reg.InitMode(3);
  // In mode 3 a null root means the root and path of the last call: the "QWA" passed here is
  // ignored and SOFTWARE is opened again.
  ASSERT_EQ(reg.Open(nullptr, "QWA", 0, KEY_READ), 1);
  EXPECT_EQ(reg.GetSubKey(), "SOFTWARE");
  // A fresh wrapper has no previous root: the system refuses the null key.
  CRegistry fresh;
  fresh.InitMode(3);
  EXPECT_EQ(fresh.Open(nullptr, "QWA", 0, KEY_READ), 0);
  EXPECT_EQ(fresh.GetLastError(), ERROR_INVALID_HANDLE);
}

class RegistryPaths9xTest : public RegistryPathsTest {
 protected:
  // The INI text makes the test machine report a 9x system; the rest of the fixture stays the
  // same.
  RegistryPaths9xTest() : RegistryPathsTest("[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n") {}
};

TEST_F(RegistryPaths9xTest, The9xPlatformUsesThePrintersOwnKey) {
  const std::string printer = "System\\CurrentControlSet\\control\\Print\\Printers\\Office\\";
  // No printer was added, so the key is built from the friendly name alone, without looking up an
  // original one. The exact-case rule for PrinterDriverData holds here too.
  EXPECT_EQ(CreateFor("Office", "QWA"), printer + "GUI\\QWA");
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, printer + "GUI\\QWA"));
  EXPECT_EQ(CreateFor("Office", "PrinterDriverData"), printer + "PrinterDriverData");
  EXPECT_EQ(CreateFor("Office", "printerdriverdata"), printer + "GUI\\printerdriverdata");
}

}  // namespace
