// The web link: the addresses of the product's pages, the store and the plain form, the
// browser's command line from the registered command (one argument for the address), the
// user it runs as, the visit's usage items and the error texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/records/launch_record.h"
#include "platform/testing/ui_testing.h"
#include "usage_machine.h"
#include "utilities/exports.h"
#include "utilities/gui_url_link.h"

namespace {

using usage_testing::kDriverFolder;
using usage_testing::UsageMachine;

// The console user differs from "Owner", the user of the default machine, so the name in a launch
// record tells whose token started the browser.
constexpr char kServiceMachine[] = "[Session]\nConsoleUser=Operator\nService=yes\n";
constexpr char kBrowser[] = "C:\\b\\b.exe";

// Opens the stored serial number to the tests, which check where a long one is cut.
class ProbeUrlLink : public CGUIUrlLink {
 public:
  const char* Serial() const { return m_szSerialNumber; }
};

class UrlLinkTest : public ::testing::Test {
 protected:
  // Derived fixtures choose the settings DLL and the machine description here, because machine_ is
  // built before any test body runs and the installs below need it.
  explicit UrlLinkTest(const std::string& settings = "zarnjswr", const std::string& ini = "")
      : machine_(settings, ini) {
    UsageMachine::Install("zarnures", "zarnures.dll");
    UsageMachine::Install("data_recorder",
                          std::string(kDriverFolder) + "\\" + usage_testing::kPortalLibrary);
    UsageMachine::WriteFile(std::string(kDriverFolder) + "\\" + usage_testing::kRecorderFile);
    UsageMachine::TraceToLog();
    // Boxes are counted from zero in each test, so one left by an earlier test can't fail this
    // one.
    platform::ui::ClearMessageBoxes();
  }
  ~UrlLinkTest() override { platform::ui::ClearMessageBoxes(); }

  // Registers the browser for web pages with `command` and puts a program file there.
  static void RegisterBrowser(const std::string& command) {
    // The browser is found in two steps: the extension's default value names the class QxPage, and
    // that class holds the open command. The ASSERT macros leave only this helper, so the calling
    // test goes on after a failure here.
    ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, ".htm", REG_SZ, "QxPage", 6), ERROR_SUCCESS);
    ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, "QxPage\\shell\\open\\command", REG_SZ,
                             command.c_str(), DWORD(command.size())),
              ERROR_SUCCESS);
    // The file is written at kBrowser whatever the command says, so a command under test has to
    // name that same path.
    UsageMachine::WriteProgram(kBrowser);
  }
  static void RegisterBrowser() { RegisterBrowser("\"C:\\b\\b.exe\" \"%1\""); }
  static std::vector<platform::launches::LaunchRecord> Launches() {
    return platform::launches::Read();
  }
  static bool Traced(const std::string& text) {
    return UsageMachine::TraceLog().find(text) != std::string::npos;
  }
  // Counts the record lines of one item. The tab closes the number, so a longer number that begins
  // with the same digits doesn't match. Lines add up over a test, so a later check sees the
  // earlier visits too.
  static int Items(const std::string& item) {
    int n = 0;
    for (const std::string& line : UsageMachine::Record("data_recorder.txt"))
      n += line.find("item=" + item + "\t") != std::string::npos;
    return n;
  }
  // The page address of the demo product for `value`, with this machine's language and locale.
  static std::string StandardAddress(const std::string& value) {
    char locale[16] = {}, language[32] = {};
    // The number for "lang" is the return value and "ctry" is the locale text; the language name
    // is filled in but not used. Asking the export keeps the expected address right on a machine
    // with another locale.
    const int number = Get32CountryLanguage(locale, language);
    return "http://www.quorvex.example/?func=" + value + "&lang=" + std::to_string(number) +
           "&prtr=qx400&ctry=" + locale + "&os=wxp&src=qwa";
  }

  UsageMachine machine_;
};

TEST_F(UrlLinkTest, AProductPageCarriesItsParametersAndOpensInTheBrowser) {
  RegisterBrowser();
  ProbeUrlLink link;
  link.FollowLink("support", "SN1", 0);
  EXPECT_EQ(std::string(link.GetAddress()), StandardAddress("support"));
  const auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  // Two blanks stand before the address: one is left from the registered command, which is cut
  // just before its marker, and one is added with the address.
  EXPECT_EQ(starts[0].command_line, "\"C:\\b\\b.exe\"  " + StandardAddress("support"));
  EXPECT_EQ(starts[0].program, kBrowser);
  EXPECT_EQ(starts[0].startup_flags, DWORD{STARTF_USESHOWWINDOW});
  EXPECT_EQ(starts[0].show, SW_SHOW);
  EXPECT_TRUE(Traced("CGUIUrlLink::ConstructStandardURL"));
}

TEST_F(UrlLinkTest, TheRegisteredCommandIsCutAtItsMarker) {
  // A command is kept up to its marker and the rest is dropped, so "-new" disappears, while a
  // command without a marker is kept whole and gets the address after one blank. An address
  // without blanks stays bare. One with a blank is quoted: its inner quotes become \" and a
  // backslash at the end is doubled, since it would otherwise escape the closing quote and run the
  // argument on.
  struct {
    const char* command;
    const char* address;
    const char* line;
  } const cases[] = {
      {"\"C:\\b\\b.exe\" \"%1\"", "http://a/", "\"C:\\b\\b.exe\"  http://a/"},
      {"C:\\b\\b.exe %1 -new", "http://a/", "C:\\b\\b.exe  http://a/"},
      {"C:\\b\\b.exe -nohome", "http://a/", "C:\\b\\b.exe -nohome http://a/"},
      // The address is one argument, whatever it holds.
      {"C:\\b\\b.exe \"%1\"", "http://a/?t=x y", "C:\\b\\b.exe  \"http://a/?t=x y\""},
      {"C:\\b\\b.exe \"%1\"", "C:\\o\\x\" -evil \"y", "C:\\b\\b.exe  \"C:\\o\\x\\\" -evil \\\"y\""},
      {"C:\\b\\b.exe \"%1\"", "C:\\o\\dir \\", "C:\\b\\b.exe  \"C:\\o\\dir \\\\\""},
  };
  for (const auto& c : cases) {
    RegisterBrowser(c.command);
    // Launch records add up, so the file is removed to make the single start below belong to this
    // case.
    std::filesystem::remove(platform::launches::RecordPath());
    CGUIUrlLink link;
    EXPECT_NE(link.GotoURLManually(c.address, SW_SHOW), nullptr) << c.command;
    const auto starts = Launches();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].command_line, c.line) << c.command;
    EXPECT_EQ(starts[0].program, kBrowser);
  }
}

TEST_F(UrlLinkTest, WithoutAnAssociationNothingStarts) {
  CGUIUrlLink link;
  // Null is the result for no start. No browser is registered in this test, so neither way of
  // opening the address finds a command.
  EXPECT_EQ(link.GotoURLManually("http://a/", SW_SHOW), nullptr);
  EXPECT_EQ(link.GotoURL("http://a/", SW_SHOW), nullptr);
  EXPECT_TRUE(Launches().empty());
  // Any box is unexpected here, and its text becomes the failure message.
  for (const auto& box : platform::ui::MessageBoxes()) ADD_FAILURE() << box.text;
}

TEST_F(UrlLinkTest, AProgramOfTheUserStartsTheBrowserAsItsOwnUser) {
  RegisterBrowser();
  CGUIUrlLink link;
  link.GotoURLManually("http://a/", SW_HIDE);
  const auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  // The same API is recorded for a service, so only the user's name below tells the two cases
  // apart.
  EXPECT_EQ(starts[0].api, "CreateProcessAsUserA");
  EXPECT_EQ(starts[0].user, "Owner");
  EXPECT_EQ(starts[0].show, SW_SHOW) << "shown whatever the caller asked";
}

class UrlLinkServiceTest : public UrlLinkTest {
 protected:
  // The settings are the fixture's default, repeated only because the machine description is the
  // second argument.
  UrlLinkServiceTest() : UrlLinkTest("zarnjswr", kServiceMachine) {}
};

TEST_F(UrlLinkServiceTest, AServiceStartsTheBrowserAsTheConsoleUser) {
  RegisterBrowser();
  CGUIUrlLink link;
  link.GotoURLManually("http://a/", SW_SHOW);
  const auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].api, "CreateProcessAsUserA");
  EXPECT_EQ(starts[0].user, "Operator");
  EXPECT_EQ(starts[0].command_line, "\"C:\\b\\b.exe\"  http://a/");
  // The trace shows that the console user's environment block was made for this start.
  EXPECT_TRUE(Traced("CGUIUrlLink:: Calling CreateEnvironmentBlock() successful"));
}

TEST_F(UrlLinkTest, AVisitWritesTheItemOfEverySettingWithThatValue) {
  RegisterBrowser();
  const std::string serial(31, '7');
  ProbeUrlLink link;
  // The serial number passed has 34 characters; the link keeps the first 31 and drops "890".
  link.FollowLink("support", (serial + "890").c_str(), 0);
  EXPECT_EQ(std::string(link.Serial()), serial);
  // The support and the technical-contact pages share the value.
  EXPECT_EQ(Items("0x6002"), 1);
  EXPECT_EQ(Items("0x6007"), 1);
  link.FollowLink("privacy", "SN1", 0);
  EXPECT_EQ(Launches().size(), 2u);
  EXPECT_EQ(Items("0x6002"), 1) << "the privacy page writes no item";
  // This overload takes no serial number, and without one the visit leaves no usage item.
  link.FollowLink("homepage", 0);
  EXPECT_EQ(Items("0x6000"), 0) << "the forms without serial number record nothing";
}

TEST_F(UrlLinkTest, AValueThatNamesNoPageOpensNothing) {
  RegisterBrowser();
  CGUIUrlLink link;
  // A good visit comes first on the same link, so an address left over from it would show up below
  // as a second start or a second item.
  link.FollowLink("support", "SN1", 0);
  link.FollowLink("nosuchpage", "SN1", 0);
  EXPECT_EQ(Launches().size(), 1u);
  EXPECT_TRUE(Traced("CGUIUrlLink::FollowLink() no address for"));
  EXPECT_EQ(Items("0x6002"), 1);
}

TEST_F(UrlLinkTest, TheErrorTextsGoToTheTraceAndNoBoxWithoutDebugMessages) {
  CGUIUrlLink link;
  link.ReportError(31);
  link.ReportError(26);
  // A code without a text of its own falls to the general message, which carries the number.
  link.ReportError(99);
  EXPECT_TRUE(
      Traced("Can't open link:\n\nThere is no application associated\nwith the given "
             "filename extension."));
  EXPECT_TRUE(Traced("Can't open link:\n\nA sharing violation occurred. "));
  EXPECT_TRUE(Traced("Can't open link:\n\nUnknown Error (99) occurred."));
  for (const auto& box : platform::ui::MessageBoxes()) ADD_FAILURE() << box.text;
}

class UrlLinkDebugTest : public UrlLinkTest {
 protected:
  UrlLinkDebugTest() : UrlLinkTest("zarnjswr_debug") {}
};

TEST_F(UrlLinkDebugTest, DebugMessagesShowTheErrorBox) {
  // The answer is set before ReportError, which shows the box before it returns.
  platform::ui::AnswerMessageBox(IDOK);
  CGUIUrlLink link;
  link.ReportError(2);
  const auto boxes = platform::ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Can't open link:\n\nThe specified file was not found.");
}

class UrlLinkOemTest : public UrlLinkTest {
 protected:
  UrlLinkOemTest() : UrlLinkTest("zarnjswr_oem_url") {}
};

TEST_F(UrlLinkOemTest, ThePlainFormIsBaseAndValueWithoutParameters) {
  CGUIUrlLink link;
  // GetURL only builds the address, so this test needs no browser.
  link.GetURL("supplies");
  EXPECT_EQ(std::string(link.GetAddress()), "http://www.quorvex.example/supplies");
}

class UrlLinkOverrideTest : public UrlLinkTest {
 protected:
  UrlLinkOverrideTest() : UrlLinkTest("zarnjswr_url_override") {}
};

TEST_F(UrlLinkOverrideTest, AnOverrideAddressOpensUnchanged) {
  RegisterBrowser();
  CGUIUrlLink link;
  link.FollowLink("support", "SN1", 0);
  // None of the usual parameters (func, lang, prtr and the rest) is added, although the page value
  // was passed as usual.
  EXPECT_EQ(std::string(link.GetAddress()), "http://help.example/page?x=1");
  const auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].command_line, "\"C:\\b\\b.exe\"  http://help.example/page?x=1");
}

class UrlLinkStoreTest : public UrlLinkTest {
 protected:
  UrlLinkStoreTest() : UrlLinkTest("zarnjswr_store") {}
  // Creating a key that exists just opens it, so repeated calls collect their values under one key
  // or replace a value of the same name. The stored length includes the terminator.
  static void SetSupplyValue(const char* name, const char* value) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quorvex\\Supplies\\QX-400", 0,
                                nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                     DWORD(strlen(value) + 1));
    ::RegCloseKey(key);
  }
  // The beginning shared by the store addresses; the service tag, the printer and, for supplies,
  // the cartridges follow it.
  static std::string Head() {
    char locale[16] = {}, language[32] = {};
    Get32CountryLanguage(locale, language);
    return std::string("http://store.example/&ctry=") + locale;
  }
};

TEST_F(UrlLinkStoreTest, TheSuppliesPageCarriesTheCartridgesAndLevels) {
  // Each row gives two cartridge numbers, seven levels and the expected end of the address. In
  // rows two to four L1 is 25, the lowest of p2 to p4 (40, 25, 60), but the 255 of row one comes
  // through as L1 although 25 is lower. L2 is p1, except in row three, where second is 0x72 and L2
  // is 10, the lowest of p5 to p7 (80, 10, 50). Row four shows both numbers sent as 00 and a level
  // of -1 passed on unchanged.
  struct {
    DWORD colour, second;
    LONG p1, p2, p3, p4, p5, p6, p7;
    const char* parameters;
  } const cases[] = {
      {0x8F, 0x30, 70, 40, 25, 255, 0, 0, 0, "&C1=90&L1=255&C2=30&L2=70"},
      {0x8F, 0x30, 70, 40, 25, 60, 0, 0, 0, "&C1=90&L1=25&C2=30&L2=70"},
      {0x5F, 0x72, 70, 40, 25, 60, 80, 10, 50, "&C1=50&L1=25&C2=72&L2=10"},
      {0x33, 0x20, -1, 40, 25, 60, 0, 0, 0, "&C1=00&L1=25&C2=00&L2=-1"},
  };
  for (const auto& c : cases) {
    INKINFO r{};
    r.iLogCartID1 = c.colour, r.iLogCartID2 = c.second;
    r.InkPercent1 = c.p1, r.InkPercent2 = c.p2, r.InkPercent3 = c.p3, r.InkPercent4 = c.p4;
    r.InkPercent5 = c.p5, r.InkPercent6 = c.p6, r.InkPercent7 = c.p7;
    CGUIUrlLink link;
    link.FollowLink("supplies", &r, "SN1", 0);
    // This test sets no ServiceTag value, and the address then carries 00000.
    EXPECT_EQ(std::string(link.GetAddress()), Head() + "&ST=00000&prtr=qx400" + c.parameters);
  }
}

TEST_F(UrlLinkStoreTest, OtherPagesAndARecordlessSuppliesPageCarryNoLevels) {
  SetSupplyValue("ServiceTag", "TAG 1");
  INKINFO r{};
  r.iLogCartID1 = 0x50;
  CGUIUrlLink link;
  link.FollowLink("support", &r, "SN1", 0);
  // The record was passed, but only the supplies page uses it. The blank in the tag goes into the
  // address as it is.
  EXPECT_EQ(std::string(link.GetAddress()), Head() + "&ST=TAG 1&prtr=qx400");
  // A new link, so the record given to the first one can't reach this address.
  CGUIUrlLink fresh;
  fresh.FollowLink("supplies", "SN1", 0);
  EXPECT_EQ(std::string(fresh.GetAddress()), Head() + "&ST=TAG 1&prtr=qx400");
}

TEST_F(UrlLinkStoreTest, AnInformationOnlyInstitutionOpensItsOrderFile) {
  RegisterBrowser();
  SetSupplyValue("InformationOnly", "Yes");
  SetSupplyValue("OrderInformationFile", "C:\\Order Info\\order.htm");
  CGUIUrlLink link;
  link.FollowLink("supplies", "SN1", 0);
  EXPECT_EQ(std::string(link.GetAddress()), "C:\\Order Info\\order.htm");
  const auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  // The file's path contains a blank, so it is quoted to stay one argument.
  EXPECT_EQ(starts[0].command_line, "\"C:\\b\\b.exe\"  \"C:\\Order Info\\order.htm\"");
  SetSupplyValue("InformationOnly", "yes");
  // The same link reads the registry again for each address, so the changed value counts at once
  // and the store address returns. Searching backwards from position 0 tests whether the address
  // begins with Head().
  link.GetURL("supplies");
  EXPECT_EQ(std::string(link.GetAddress()).rfind(Head(), 0), 0u) << "only \"Yes\" counts";
}

}  // namespace
