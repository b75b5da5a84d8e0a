// The window's registry routines, window services and communication switches on a machine's
// registry: flags and dates of the printer's product key, model texts, the preload file, the
// USB serial number, the sound preset, the caption and folders, and the switches' load and
// write-back.
#include <gtest/gtest.h>

#include <string>

#include "aclapi.h"
#include "assistant_machine.h"
#include "platform/testing/clock.h"
#include "printer_values.h"

namespace assistant_testing {
namespace {

// Tests write here directly where they need a text that did not pass through the window, so the
// key must be the one GetRegValueFromModel reads.
constexpr const char* kModelKey = "SOFTWARE\\Quorvex\\Supplies\\QX-400";

// Copies at most four bytes into a zeroed value, so a stored value that is shorter, or empty,
// still gives a defined number.
DWORD AsDword(const std::string& bytes) {
  DWORD value = 0;
  std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
  return value;
}

// The machine is the first member, so its registry is there before SetUp starts the window object
// and is destroyed after the other members.
class RegistryTest : public ::testing::Test {
 protected:
  explicit RegistryTest(const MachineParts& parts = {}) : machine_(parts) {}
  void SetUp() override {
    window_ = StartWindowObject(host_);
    ASSERT_NE(window_, nullptr);
  }

  AssistantMachine machine_;
  HostStatus host_;
  CQWATabDlg* window_ = nullptr;
};

TEST_F(RegistryTest, FlagsAreZeroOrOneAndAnythingElseIsLeftAlone) {
  AssistantMachine::SetDword(kProductKey, "Reminder", 1);
  EXPECT_EQ(window_->GetPrinterRegFlag("Reminder", kPrinter), 1);
  EXPECT_EQ(window_->GetPrinterRegFlag("Missing", kPrinter), 2);
  // Neither 5 nor 0xFFFFFFFF is a flag. Both read as 2, the same answer as for a missing value, so
  // 2 means "no usable flag" and not "nothing stored".
  for (DWORD stored : {DWORD{5}, static_cast<DWORD>(-1)}) {
    AssistantMachine::SetDword(kProductKey, "Odd", stored);
    EXPECT_EQ(window_->GetPrinterRegFlag("Odd", kPrinter), 2) << stored;
    window_->DeletePrinterRegFlag("Odd", kPrinter);
    std::string bytes;
    // The registry is asked directly, because GetPrinterRegFlag would answer 2 whether the odd
    // value was kept or deleted.
    EXPECT_TRUE(AssistantMachine::GetValue(kProductKey, "Odd", &bytes)) << stored;
  }
  // A flag of 0 is the telling case: it has to read back as 0 and not as the 2 of a missing flag.
  window_->SetPrinterRegFlag("Set", 0, kPrinter);
  EXPECT_EQ(window_->GetPrinterRegFlag("Set", kPrinter), 0);
  window_->DeletePrinterRegFlag("Set", kPrinter);
  std::string bytes;
  EXPECT_FALSE(AssistantMachine::GetValue(kProductKey, "Set", &bytes));
}

TEST_F(RegistryTest, APrinterWithoutItsOriginalNameGetsNothingWritten) {
  const char* other = "Elsewhere";
  // The text is a marker. On failure GetPrinterRegPath returns 0 and must leave the caller's
  // string as it was, not empty it.
  CString path = "unchanged";
  EXPECT_EQ(window_->GetPrinterRegPath(path, other), 0);
  EXPECT_EQ(path, "unchanged");
  window_->SetPrinterRegFlag("Flag", 1, other);
  window_->SetSystemDateValue("Date", other);
  EXPECT_EQ(window_->GetPrinterRegFlag("Flag", other), 2);
  std::string bytes;
  // These two look under the known printer's key: a writer that finds no path must not fall back
  // on another printer's.
  EXPECT_FALSE(AssistantMachine::GetValue(kProductKey, "Flag", &bytes));
  EXPECT_FALSE(AssistantMachine::GetValue(kProductKey, "Date", &bytes));
  // The product key is not made by the writers either.
  HKEY key = nullptr;
  EXPECT_NE(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex\\Printers\\Elsewhere", 0,
                            KEY_READ, &key),
            ERROR_SUCCESS);
}

TEST_F(RegistryTest, TheDateIsTodaysUtcDateAsMonthDayYear) {
  // This puts the product key in place before the date is written to it.
  AssistantMachine::SetDword(kProductKey, "Reminder", 1);
  // The clock is held only around the write. Left on manual, it would stay at this moment for
  // whatever runs later in the same process.
  platform::clock::SetManual(true);
  // 23:30 on the 3rd of March 2007, UTC: a later calendar day east of Greenwich.
  platform::clock::SetUnixTimeMs(1172964600000LL);
  window_->SetSystemDateValue("Installed", kPrinter);
  platform::clock::SetManual(false);
  std::string bytes;
  ASSERT_TRUE(AssistantMachine::GetValue(kProductKey, "Installed", &bytes));
  // The stored bytes may carry a terminator, and going through c_str() compares only the text in
  // front of it.
  EXPECT_EQ(std::string(bytes.c_str()), "03032007");
}

TEST_F(RegistryTest, ModelTextsReadBackUpToWhatTheReadHolds) {
  // 259 characters and the terminator make 260 bytes, the longest text that reads back. The 260
  // characters of "TooLong" need 261 and do not fit.
  const std::string longest(259, 'x');
  window_->WriteRegValueToModel("Text", longest.c_str());
  EXPECT_EQ(std::string(window_->GetRegValueFromModel("Text")), longest);
  AssistantMachine::SetText(kModelKey, "TooLong", std::string(260, 'y'));
  // A text that is too long comes back empty, not cut short, so callers cannot tell it from a
  // missing one.
  EXPECT_EQ(window_->GetRegValueFromModel("TooLong"), "");
  EXPECT_EQ(window_->GetRegValueFromModel("Missing"), "");
  // OrderAppName lies on the Supplies key itself, one level above the model's key.
  // CheckOrderInkApp and GetAnyRegKeyValue both find the same value there.
  AssistantMachine::SetText("SOFTWARE\\Quorvex\\Supplies", "OrderAppName", "order.exe");
  EXPECT_EQ(window_->CheckOrderInkApp(), "order.exe");
  EXPECT_EQ(window_->GetAnyRegKeyValue("SOFTWARE\\Quorvex\\Supplies", "OrderAppName"), "order.exe");
  window_->DeleteAnyRegKey("SOFTWARE\\Quorvex\\Supplies", "OrderAppName");
  EXPECT_EQ(window_->CheckOrderInkApp(), "");
}

TEST_F(RegistryTest, TheSerialNumberIsTheLastDeviceOfTheModel) {
  EXPECT_EQ(window_->GetSerialNumber(), "");
  const std::string usb = "SYSTEM\\CurrentControlSet\\Enum\\USB\\Vid_1f3a&Pid_0400";
  // The value "x" only brings the device's subkey into being. The serial number is the subkey's
  // name, and of AAA111 and BBB222 the later one is returned.
  AssistantMachine::SetDword(usb + "\\AAA111", "x", 1);
  AssistantMachine::SetDword(usb + "\\BBB222", "x", 1);
  EXPECT_EQ(window_->GetSerialNumber(), "BBB222");
}

TEST_F(RegistryTest, ThePreloadFileSetsTheSoundAndAnythingElseKeepsWhatIsStored) {
  const std::string preload = "C:\\WINDOWS\\system32\\qvxpreld.ini";
  const DWORD on = 1;
  // Each row pairs a preload file with an earlier stored value. In the first, the file's 0
  // replaces a stored 1; in the last, there is no file and the stored 1 stays.
  const struct {
    const char* file;  // nullptr: no preload file
    bool stored;       // "Sound" 1 stored before
    DWORD expected;
  } cases[] = {
      {"[Quorvex Preload]\nSoundSetting=0\n", true, 0},
      {"[Quorvex Preload]\nSoundSetting=1\n", false, 1},
      {"[Quorvex Preload]\nSoundSetting=yes\n", false, 1},  // the product's default
      {nullptr, true, 1},
  };
  for (const auto& c : cases) {
    // The file of the previous row goes first, so that the row with nullptr really runs without
    // one.
    std::filesystem::remove(AssistantMachine::Host(preload));
    if (c.file) AssistantMachine::WriteFile(preload, c.file);
    CRegistry registry;
    registry.SetFriendlyName(kPrinter);
    // Dropping the whole "QWA" key clears the "Sound" left by start-up or by the previous row.
    // Remove reports failure by throwing, which is let pass here; the exception is caught by
    // pointer and has to be released with Delete.
    try {
      registry.Remove("QWA");
    } catch (CRegistryException* e) {
      e->Delete();
    }
    if (c.stored) WritePrinterValue("QWA", "Sound", REG_DWORD, &on, sizeof on);
    // The same window object serves all rows, so the file and the stored value must both be in
    // place before this call.
    window_->InitSoundSetting();
    std::string bytes;
    ASSERT_TRUE(ReadPrinterValue("QWA", "Sound", &bytes)) << (c.file ? c.file : "none");
    EXPECT_EQ(AsDword(bytes), c.expected) << (c.file ? c.file : "none");
  }
}

// An unknown printer counts as sound on. A stored number is handed back as it is: 7 stays 7,
// whereas GetPrinterRegFlag would turn an odd number into 2.
TEST_F(RegistryTest, TheSoundSwitchReadsWhatIsStoredElseOn) {
  EXPECT_EQ(GetSoundSetting("Nobody"), 1);
  const DWORD seven = 7;
  WritePrinterValue("QWA", "Sound", REG_DWORD, &seven, sizeof seven);
  EXPECT_EQ(GetSoundSetting(kPrinter), 7);
  const DWORD off = 0;
  WritePrinterValue("QWA", "Sound", REG_DWORD, &off, sizeof off);
  EXPECT_EQ(GetSoundSetting(kPrinter), 0);
}

TEST_F(RegistryTest, TheCaptionNamesThePortAndTheFoldersEndInABackslash) {
  const struct {
    DWORD port;
    const char* caption;
  } cases[] = {{1, "Office on LPT"},         {3, "Office on USB"}, {4, "Office on COM"},
               {6, "Office on the network"}, {8, "Office "},       {9, "Office (not connected)"}};
  for (const auto& c : cases) {
    // The port type is set on the window object directly, and GetPrinterCaption works from it at
    // each call. Type 8 has no text of its own, which leaves the name with its trailing space.
    window_->m_PortInfo.iPortType = c.port;
    EXPECT_EQ(window_->GetPrinterCaption(), c.caption) << c.port;
  }
  EXPECT_EQ(window_->GetModuleFolder(), std::string(kDriverFolder) + "\\");
  // The loop ended with type 9, yet the title still names USB, so it is not simply the last
  // caption asked for.
  EXPECT_EQ(std::string(g_strPrinterTitle), "Office on USB");
  const std::string driver = std::string(window_->GetDriverPath());
  // Only the end of the path is compared, which needs a path of at least two characters: substr
  // throws when the start lies beyond the end.
  EXPECT_EQ(driver.substr(driver.size() - 2), "3\\");
}

TEST_F(RegistryTest, ANewPrinterGetsItsSwitchesAndApplyWritesTheChoiceAndWhatWasLoaded) {
  std::string bytes;
  // Nothing in the test body has written yet, so the switches read here were stored during set-up.
  ASSERT_TRUE(ReadPrinterValue("QWA", "Bidi", &bytes));
  EXPECT_EQ(AsDword(bytes), 1u);
  ASSERT_TRUE(ReadPrinterValue("QWA", "Show Network Errors", &bytes));
  EXPECT_EQ(AsDword(bytes), 1u);
  // One character written; the registry adds the terminator that follows it, as Windows does.
  ASSERT_TRUE(ReadPrinterValue("PrinterDriverData", "DisableDOS", &bytes));
  // The length is given because a std::string built from the literal alone would stop at the null
  // and hold one byte instead of two.
  EXPECT_EQ(bytes, std::string("0\0", 2));
  // The stored switch is the reverse of the member: DisableDOS "0" loads as m_bDosEnabled 1, and a
  // text starting with "1" loads as 0 further down.
  EXPECT_EQ(window_->m_bDosEnabled, 1);

  // DOS printing off as the DOS printing dialog stores it, and peer-to-peer off.
  const char dos_off[] = "1 (from DOS dialog)";
  WritePrinterValue("PrinterDriverData", "DisableDOS", REG_SZ, dos_off, sizeof dos_off);
  // Both values now change behind the window's back, so the members stay as they were until
  // LoadCommSettings reads them again.
  AssistantMachine::SetDword("SOFTWARE\\QuorvexInkjet", "Enable P2P", 0);
  window_->LoadCommSettings(kPrinter);
  EXPECT_EQ(window_->m_bDosEnabled, 0);
  EXPECT_EQ(window_->m_bEnableP2P, 0);
  // The user's choice goes into its own member. The switch stored as 1 now differs from the chosen
  // 0, and that is what UpdateCommSettingsChanged marks.
  window_->m_bBidiNew = 0;
  window_->UpdateCommSettingsChanged();
  EXPECT_EQ(window_->m_bBidiChanged, 1);
  // With 1 the choice is written, so Bidi becomes 0. The DOS and peer-to-peer switches go back as
  // loaded, the DOS one shortened from the dialog's long text to a plain "1".
  window_->SaveCommSettings(1);
  ASSERT_TRUE(ReadPrinterValue("QWA", "Bidi", &bytes));
  EXPECT_EQ(AsDword(bytes), 0u);
  ASSERT_TRUE(ReadPrinterValue("PrinterDriverData", "DisableDOS", &bytes));
  EXPECT_EQ(bytes, std::string("1\0", 2));
  ASSERT_TRUE(AssistantMachine::GetValue("SOFTWARE\\QuorvexInkjet", "Enable P2P", &bytes));
  EXPECT_EQ(AsDword(bytes), 0u);
  // Restore writes the switch in force.
  window_->SaveCommSettings(0);
  // Bidi returns to 1 although the apply has just stored 0, so applying did not alter the switch
  // in force that a restore writes.
  ASSERT_TRUE(ReadPrinterValue("QWA", "Bidi", &bytes));
  EXPECT_EQ(AsDword(bytes), 1u);
}

// The key's own access list lets everyone read it and no one write it: what a user without
// write rights under HKEY_LOCAL_MACHINE is given.
void ReadOnlyForEveryone(const std::string& path) {
  // The SID for everyone is built from its well-known numbers, which avoids looking up a group
  // name that differs between Windows languages.
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  // A failed ASSERT leaves only this helper, not the test that called it, which would go on with
  // the key still writable.
  ASSERT_TRUE(
      ::AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
  EXPLICIT_ACCESS_A entry{};
  entry.grfAccessPermissions = KEY_READ;
  entry.grfAccessMode = SET_ACCESS;
  // Subkeys do not receive this entry, so a caller has to name every key it wants restricted.
  entry.grfInheritance = NO_INHERITANCE;
  entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
  // With TRUSTEE_IS_SID the name field carries the SID pointer itself, hence the cast.
  entry.Trustee.ptstrName = static_cast<LPSTR>(everyone);
  PACL acl = nullptr;
  // No old list is passed in, so the new one holds this single entry. The call allocates the list,
  // and it is the caller's to release with LocalFree.
  ASSERT_EQ(::SetEntriesInAclA(1, &entry, nullptr, &acl), static_cast<DWORD>(ERROR_SUCCESS));
  SECURITY_DESCRIPTOR descriptor{};
  ASSERT_TRUE(::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
  // The descriptor only points at the list, which must therefore stay allocated until
  // RegSetKeySecurity has run.
  ASSERT_TRUE(::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE));
  HKEY key = nullptr;
  // Full access must be obtained before the list is in place: afterwards the same open is refused,
  // so a second call for one key would fail here.
  ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS, &key),
            ERROR_SUCCESS)
      << path;
  // Only the access list is replaced; the owner stays. A failure is noted without leaving, so that
  // the key, the list and the SID are still released.
  EXPECT_EQ(::RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor), ERROR_SUCCESS);
  ::RegCloseKey(key);
  ::LocalFree(acl);
  ::FreeSid(everyone);
}

TEST_F(RegistryTest, AUserWithoutWriteRightsReadsWhatIsStoredAndWritesNothing) {
  // Everything the readers are to find has to be stored now, because the keys take no more writes
  // once they are restricted.
  AssistantMachine::SetDword(kProductKey, "Reminder", 1);
  AssistantMachine::SetText(kModelKey, "Text", "kept");
  AssistantMachine::SetText("SOFTWARE\\Quorvex\\Supplies", "OrderAppName", "order.exe");
  AssistantMachine::SetDword("SYSTEM\\CurrentControlSet\\Enum\\USB\\Vid_1f3a&Pid_0400\\AAA111", "x",
                             1);
  const std::string usb = "SYSTEM\\CurrentControlSet\\Enum\\USB\\Vid_1f3a&Pid_0400";
  for (const std::string& path :
       {std::string("SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\") + kPrinter +
            "\\PrinterDriverData",
        std::string(kProductKey), std::string(kModelKey),
        std::string("SOFTWARE\\Quorvex\\Supplies"), usb + "\\AAA111", usb})
    ReadOnlyForEveryone(path);
  HKEY key = nullptr;
  // This shows that the restriction bites. If full access were still granted, the unchanged values
  // below would prove nothing.
  ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_ALL_ACCESS, &key),
            ERROR_ACCESS_DENIED);

  CString path;
  // From here the readers have to manage with read access alone and give the same answers as on a
  // writable key.
  EXPECT_EQ(window_->GetPrinterRegPath(path, kPrinter), 1);
  EXPECT_EQ(std::string(path), kProductKey);
  EXPECT_EQ(window_->GetPrinterRegFlag("Reminder", kPrinter), 1);
  EXPECT_EQ(window_->GetRegValueFromModel("Text"), "kept");
  EXPECT_EQ(window_->CheckOrderInkApp(), "order.exe");
  EXPECT_EQ(window_->GetAnyRegKeyValue("SOFTWARE\\Quorvex\\Supplies", "OrderAppName"), "order.exe");
  EXPECT_EQ(window_->GetSerialNumber(), "AAA111");

  // The writers find no key they may write: nothing changes, nothing escapes.
  window_->SetPrinterRegFlag("Reminder", 0, kPrinter);
  window_->DeletePrinterRegFlag("Reminder", kPrinter);
  window_->SetSystemDateValue("Installed", kPrinter);
  window_->DeleteAnyRegKey("SOFTWARE\\Quorvex\\Supplies", "OrderAppName");
  // One check covers two writers: a flag that had been set would read 0, and a deleted one would
  // read 2.
  EXPECT_EQ(window_->GetPrinterRegFlag("Reminder", kPrinter), 1);
  std::string bytes;
  EXPECT_FALSE(AssistantMachine::GetValue(kProductKey, "Installed", &bytes));
  EXPECT_EQ(window_->CheckOrderInkApp(), "order.exe");
}

// The DLL names are given along with the system description, which here reports Windows NT 4.0;
// the tests use the inherited window object.
class RegistryNt4Test : public RegistryTest {
 protected:
  RegistryNt4Test()
      : RegistryTest(MachineParts{"zarnjswr", "zarnlres", "zarnlbmp",
                                  "[Windows]\nVersion=4.0.1381\nFamily=NT\nBits=32\n"}) {}
};

TEST_F(RegistryNt4Test, TheDriverPathOfNt4EndsInTwo) {
  const std::string driver = std::string(window_->GetDriverPath());
  EXPECT_EQ(driver.substr(driver.size() - 2), "2\\");
}

}  // namespace
}  // namespace assistant_testing
