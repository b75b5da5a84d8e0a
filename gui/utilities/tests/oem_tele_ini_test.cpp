// The support phone numbers: the stored country and its fall-backs, the INI keys of the
// locales, the no-number marker, the country names, the country list and the country dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/testing/ui_testing.h"
#include "usage_machine.h"
#include "utilities/oem_tele_ini.h"
#include "utilities/select_country_dlg.h"

namespace {

using usage_testing::kDriverFolder;
using usage_testing::UsageMachine;

constexpr char kSupplies[] = "SOFTWARE\\Quorvex\\Supplies\\QX-400";
constexpr char kValueName[] = "MyLocale";
constexpr char kNoNumberText[] = "No number available";

// The using-declaration makes the inherited method public here, so the tests can call it directly.
class ProbeTeleIni : public OEMTeleIni {
 public:
  using OEMTeleIni::GetLocalizedCountryString;
};

// Each test starts with a fresh machine, an installed driver and a German user locale. The tests
// then write the phone file and the stored country they need, and read the registry back to see
// what the code under test stored.
class TeleIniTest : public ::testing::Test {
 protected:
  // Derived fixtures pass other settings through this parameter, so the base sets up the machine
  // once with the right ones.
  explicit TeleIniTest(const std::string& settings = "zarnjswr") : machine_(settings) {
    UsageMachine::Install("zarnures", "zarnures.dll");
    UsageMachine::TraceToLog();
    platform::ui::ClearMessageBoxes();
    // 0407 is German (Germany). It differs from the United States fall-back 0409, so a test can
    // tell which of the two sources was used.
    UserLocale("00000407");
  }
  ~TeleIniTest() override { platform::ui::ClearMessageBoxes(); }

  // ASSERT macros need a function that returns void. A failure here leaves only this function, and
  // the calling constructor goes on.
  static void UserLocale(const std::string& value) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, "Control Panel\\International", 0, nullptr, 0,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size counts the closing NUL, as a REG_SZ value expects.
    ASSERT_EQ(
        ::RegSetValueExA(key, "Locale", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>(value.size() + 1)),
        ERROR_SUCCESS);
    ::RegCloseKey(key);
  }
  // The section header is added here, so callers pass only the key lines. The second parameter
  // lets a test write a differently named file into the same folder.
  static void PhoneFile(const std::string& lines, const char* name = "zarntele.ini") {
    UsageMachine::WriteFile(std::string(kDriverFolder) + "\\" + name, "[PhoneNumbers]\r\n" + lines);
  }
  static void Store(const std::string& locale) {
    usage_testing::SetText(kSupplies, kValueName, locale);
  }
  static std::string Stored() {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSupplies, 0, KEY_READ, &key) != ERROR_SUCCESS)
      return "<none>";
    char data[300] = {};
    // One byte of the zeroed buffer is held back, so the text stays terminated even when the
    // stored value has no NUL. strnlen then cuts at the first NUL or at the size read.
    DWORD size = sizeof data - 1;
    const LONG result =
        ::RegQueryValueExA(key, kValueName, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS ? std::string(data, ::strnlen(data, size)) : "<none>";
  }

  UsageMachine machine_;
};

TEST_F(TeleIniTest, WithoutAStoredValueTheUserLocaleIsStoredAndUsed) {
  PhoneFile("  0x0407=0180 1111\r\n  0x0409=1-800-2222\r\n");
  // The empty string stands for a deleted value. The second pass stores the value's own name as
  // its text, which must be treated as if no country were stored.
  for (const std::string stored : {"", kValueName}) {
    if (stored.empty()) {
      HKEY key = nullptr;
      if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSupplies, 0, KEY_ALL_ACCESS, &key) ==
          ERROR_SUCCESS) {
        ::RegDeleteValueA(key, kValueName);
        ::RegCloseKey(key);
      }
    } else {
      Store(stored);
    }
    // A new object in each pass keeps anything remembered from the pass before out of the result.
    OEMTeleIni tele;
    CString country;
    EXPECT_STREQ(tele.GetDefaultPhoneNumber(country), "0180 1111") << stored;
    EXPECT_STREQ(country, "Germany");
    // The lookup also writes: the locale taken from the user settings ends up in the registry.
    EXPECT_EQ(Stored(), "00000407");
  }
}

// The country is written sized by its text, which Windows stores with the NUL that follows it.
TEST_F(TeleIniTest, TheStoredCountryReadsBackWithItsNul) {
  for (const char* locale : {"00000407", "0000040D", ""}) {
    SCOPED_TRACE(locale);
    OEMTeleIni tele;
    // The text is written through the class and then inspected with the plain registry calls, so
    // an error in the class's own reading can't hide one in its writing.
    tele.WriteMyLocaleKey(locale);
    HKEY key = nullptr;
    ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSupplies, 0, KEY_READ, &key), ERROR_SUCCESS);
    // Asking with a null data pointer returns only the type and size, which is all the next checks
    // need.
    DWORD size = 0, type = 0;
    EXPECT_EQ(::RegQueryValueExA(key, kValueName, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    ::RegCloseKey(key);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // An empty text is given as no bytes at all, and stays so.
    EXPECT_EQ(size, *locale ? std::strlen(locale) + 1 : 0u);
    EXPECT_EQ(Stored(), locale);
  }
}

TEST_F(TeleIniTest, ALocaleIsReadUnderItsShortKeyInTheSection) {
  PhoneFile("  0x2C0A=54 11 3333\r\n");
  OEMTeleIni tele;
  CString phone;
  // The eight-digit locale 00002C0A is looked up as 0x2C0A: the leading zeros are dropped and 0x
  // is put in front. The result 1 means that a number was found.
  EXPECT_EQ(tele.GetPhoneNumber("00002C0A", phone), 1);
  EXPECT_STREQ(phone, "54 11 3333");
  // A missing key returns 0 but still overwrites the text, so callers have to go by the result and
  // not by whether the text is empty.
  EXPECT_EQ(tele.GetPhoneNumber("00000409", phone), 0);
  EXPECT_STREQ(phone, "Default");  // the missing-value text
  const std::string log = UsageMachine::TraceLog();
  EXPECT_NE(log.find("OEMTeleIni:: TeleIni filename:"), std::string::npos);
  EXPECT_NE(log.find("zarntele.ini"), std::string::npos);
}

TEST_F(TeleIniTest, ACountryWithoutANumberFallsBackToTheUnitedStates) {
  struct Case {
    const char* file;  // nullptr: no phone file
    const char* phone;
    const char* country;
  };
  // Germany is stored in each case. It stays only when its key exists, even if the key holds the
  // no-number marker. Otherwise the country becomes the United States, whether or not that has a
  // number: with only an 0x0410 entry the text is "Default", and without a file it is empty.
  const Case cases[] = {
      {"  0x0409=1-800-2222\r\n", "1-800-2222", "United States"},
      {"  0x0407=none\r\n", kNoNumberText, "Germany"},  // the marker in another case
      {"  0x0410=39 4444\r\n", "Default", "United States"},
      {nullptr, "", "United States"},
  };
  for (const Case& c : cases) {
    // The file of the previous case is removed first, or the case without a phone file would still
    // find one.
    std::filesystem::remove(UsageMachine::Host(std::string(kDriverFolder) + "\\zarntele.ini"));
    if (c.file) PhoneFile(c.file);
    // The country is stored anew in each pass, because a fall-back replaces it with 00000409.
    Store("00000407");
    OEMTeleIni tele;
    CString country;
    EXPECT_STREQ(tele.GetDefaultPhoneNumber(country), c.phone) << c.phone;
    EXPECT_STREQ(country, c.country);
    // The registry must agree with the country name handed back, so the fall-back is remembered as
    // the new choice.
    EXPECT_EQ(Stored(), std::string(c.country) == "Germany" ? "00000407" : "00000409");
  }
}

TEST_F(TeleIniTest, CountryNamesComeFromTheLocaleOrFromTheUnitedStates) {
  ProbeTeleIni tele;
  EXPECT_STREQ(tele.GetLocalizedCountryString("0000040D"), "Israel");
  // Lower-case hex digits are accepted, and 040A and 0C0A, two locales of Spanish, give the same
  // country name.
  EXPECT_STREQ(tele.GetLocalizedCountryString("0000040a"), "Spain");
  EXPECT_STREQ(tele.GetLocalizedCountryString("00000C0A"), "Spain");
  // Text that names no locale doesn't fail; it gives the fall-back country.
  EXPECT_STREQ(tele.GetLocalizedCountryString("Klingon"), "United States");
}

TEST_F(TeleIniTest, TheListPutsTheCurrentCountryFirstAndNamesEachCountryOnce) {
  PhoneFile(
      "  0x0409=1-800-2222\r\n  0x0407=0180 1111\r\n  0x040A=91 5555\r\n"
      "  0x0C0A=91 6666\r\n  0x040D=03 7777\r\n");
  Store("00000409");
  OEMTeleIni tele;
  tele.GetPhoneNumberList();
  // Five numbers give four entries, because the two Spanish locales share one display text.
  ASSERT_EQ(tele.m_nEntries, 4);
  EXPECT_STREQ(tele.m_strLocale[0], "00000409");
  EXPECT_STREQ(tele.m_strDisplay[0], "United States");
  EXPECT_STREQ(tele.m_strLocale[1], "00000407");
  // Israel comes before Spain although the file lists them the other way round, so the order after
  // the first entry isn't that of the file.
  EXPECT_STREQ(tele.m_strLocale[2], "0000040D");
  EXPECT_STREQ(tele.m_strLocale[3], "0000040A");  // 00000C0A, also "Spain", is left out
  EXPECT_EQ(Stored(), "00000409");

  Store("00000410");  // a country without a number
  // The second call on the same object must start the list again; adding to the old one would give
  // more than 4 entries.
  tele.GetPhoneNumberList();
  EXPECT_EQ(tele.m_nEntries, 4);
  // Listing has the same side effect as the lookup: a stored country without a number is replaced
  // by the United States.
  EXPECT_EQ(Stored(), "00000409");
}

class AttachedTeleIniTest : public TeleIniTest {
 protected:
  // These settings put the phone number in front of the country name in the list.
  AttachedTeleIniTest() : TeleIniTest("zarnjswr_phone_attach") {}
};

TEST_F(AttachedTeleIniTest, NumbersShownInTheListKeepCountriesOfOneName) {
  PhoneFile("  0x040A=91 5555\r\n  0x0C0A=91 6666\r\n");
  Store("0000040A");
  OEMTeleIni tele;
  tele.GetPhoneNumberList();
  // Duplicates are judged by the displayed text. With the number in it the two Spanish entries
  // differ, so both stay.
  ASSERT_EQ(tele.m_nEntries, 2);
  EXPECT_STREQ(tele.m_strDisplay[0], "91 5555 - Spain");
  EXPECT_STREQ(tele.m_strDisplay[1], "91 6666 - Spain");
}

class WinUpdateTeleIniTest : public TeleIniTest {
 protected:
  WinUpdateTeleIniTest() : TeleIniTest("zarnjswr_phone_winupdate") {}
};

TEST_F(WinUpdateTeleIniTest, AMissingPhoneFileGivesWayToTheDefaultFileForGood) {
  // Only the default file exists at first, so a number can come from nowhere else.
  PhoneFile("  0x0409=1-800-9999\r\n", "zarntelx.ini");
  OEMTeleIni tele;
  CString phone;
  EXPECT_EQ(tele.GetPhoneNumber("00000409", phone), 1);
  EXPECT_STREQ(phone, "1-800-9999");
  PhoneFile("  0x0409=1-800-2222\r\n");  // the configured file appears later
  // The same object keeps the default file once it has switched, even though the configured file
  // now exists and holds another number.
  EXPECT_EQ(tele.GetPhoneNumber("00000409", phone), 1);
  EXPECT_STREQ(phone, "1-800-9999");
}

// The country dialog, run through the link as the status window does.
class CountryDialogTest : public TeleIniTest {
 protected:
  // The base constructor has already prepared the machine, so the files written here are in place
  // before a test opens the dialog.
  CountryDialogTest() {
    PhoneFile("  0x0409=1-800-2222\r\n  0x0407=0180 1111\r\n  0x040D=03 7777\r\n");
    Store("00000407");
  }
  // Runs the dialog and does `action` with its window once it is up.
  static void Run(const std::function<void(HWND)>& action) {
    bool seen = false;
    // The callback has to be registered before the link is called, because the dialog runs inside
    // that call and the action has to close it.
    platform::ui::WhenIdle([&] {
      HWND dialog = ::FindWindowA(nullptr, "Select Country");
      seen = dialog != nullptr;
      // Without a window the action is skipped and the check of seen reports it, so no action runs
      // on a null handle.
      if (dialog) action(dialog);
    });
    OEMTeleIni tele;
    tele.OnSelectCountryLink();
    EXPECT_TRUE(seen);
  }
};

TEST_F(CountryDialogTest, ShowsTheCountriesWithTheCurrentOneSelected) {
  // The values are copied out while the dialog is up and checked once it has closed, when its
  // controls are gone.
  std::string current, choose;
  int count = 0, selection = -1;
  Run([&](HWND dialog) {
    char text[200] = {};
    ::GetDlgItemTextA(dialog, 10071, text, sizeof text);
    current = text;
    ::GetDlgItemTextA(dialog, 10072, text, sizeof text);
    choose = text;
    HWND combo = ::GetDlgItem(dialog, 10073);
    count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    selection = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
    ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(current, "Current country:  Germany");
  EXPECT_EQ(choose, "Choose the country whose support you call:");
  EXPECT_EQ(count, 3);
  // The current country is first in the list, so selection 0 is Germany.
  EXPECT_EQ(selection, 0);
  EXPECT_EQ(Stored(), "00000407");
}

TEST_F(CountryDialogTest, OkStoresTheChosenCountry) {
  Run([](HWND dialog) {
    HWND combo = ::GetDlgItem(dialog, 10073);
    // The start index -1 searches the whole list. Looking the entry up by its text keeps the test
    // independent of the list order.
    const LRESULT israel =
        ::SendMessageA(combo, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("Israel"));
    ::SendMessageA(combo, CB_SETCURSEL, israel, 0);
    // CB_SETCURSEL sends the dialog no selection notification, so the choice has to be read from
    // the combo box when OK is handled.
    platform::ui::Click(::GetDlgItem(dialog, IDOK));
  });
  EXPECT_EQ(Stored(), "0000040D");
}

TEST_F(CountryDialogTest, ReturnOnCancelCancelsAndStoresNothing) {
  Run([](HWND dialog) {
    // Entry 2 isn't the stored country, which is entry 0, so a wrong store would show in the
    // registry.
    HWND combo = ::GetDlgItem(dialog, 10073);
    ::SendMessageA(combo, CB_SETCURSEL, 2, 0);
    ::SetFocus(::GetDlgItem(dialog, IDCANCEL));
    // The focus is on Cancel, so Return has to act on that button and not on OK.
    platform::ui::PressKey(VK_RETURN);
  });
  EXPECT_EQ(Stored(), "00000407");
}

// wParam 13 is the Return key only in keyboard messages; a timer or mouse flags keep it.
TEST_F(CountryDialogTest, OnlyKeyMessagesTurnReturnIntoSpace) {
  struct Case {
    UINT message;
    WPARAM after;
  };
  const Case cases[] = {{WM_KEYDOWN, 32},    {WM_KEYUP, 32},       {WM_CHAR, 32},
                        {WM_SYSKEYDOWN, 32}, {WM_SYSCHAR, 32},     {WM_TIMER, 13},
                        {WM_MOUSEMOVE, 13},  {WM_LBUTTONDOWN, 13}, {WM_COMMAND, 13}};
  // The dialog is never created; the translation works on the message alone and needs no window.
  CSelectCountryDlg dialog;
  for (const Case& c : cases) {
    MSG msg{};
    msg.message = c.message;
    // Each case starts from 13, so a result of 32 proves the change and 13 proves that the message
    // was left alone.
    msg.wParam = 13;
    dialog.PreTranslateMessage(&msg);
    EXPECT_EQ(msg.wParam, c.after) << c.message;
  }
}

}  // namespace

namespace {

// The combo box grows by half of what its widest text exceeds its drop-down list.
TEST_F(TeleIniTest, AComboBoxGrowsByHalfTheExcessOfItsWidestText) {
  // The parent is a plain hidden window, so the test needs neither the country dialog nor a phone
  // file.
  HWND parent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr,
                                  nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  HWND box = ::CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 10, 20, 100, 100,
                               parent, reinterpret_cast<HMENU>(10073), nullptr, nullptr);
  ASSERT_NE(box, nullptr);
  CComboBox combo;
  combo.Attach(box);
  const char* texts[] = {"Short", "A country name far wider than the list of the combo box"};
  for (const char* text : texts) combo.AddString(text);
  const int dropped = combo.GetDroppedWidth();
  // The text is measured with the font the device context comes with, since none is selected here.
  HDC dc = ::GetDC(combo.m_hWnd);
  SIZE wide{};
  ::GetTextExtentPoint32A(dc, texts[1], int(std::strlen(texts[1])), &wide);
  ::ReleaseDC(combo.m_hWnd, dc);
  // Without a real excess the box would have no reason to grow, and the checks below would prove
  // nothing.
  ASSERT_GT(wide.cx, dropped);
  RECT before{};
  ::GetWindowRect(combo.m_hWnd, &before);

  OEMTeleIni tele;
  tele.ExpandCombobox(&combo);
  RECT after{};
  ::GetWindowRect(combo.m_hWnd, &after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  // The division is between integers: an excess of 61 pixels widens the box by 30.
  EXPECT_EQ(after.right - after.left, before.right - before.left + (wide.cx - dropped) / 2);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  // Detaching first takes the handle from the wrapper, so the combo box is destroyed once, with
  // its parent.
  combo.Detach();
  ::DestroyWindow(parent);
}

}  // namespace
