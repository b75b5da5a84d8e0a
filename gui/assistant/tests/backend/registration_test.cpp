// The registration dialog and the registration reminder: the reminder's first state from the
// preload file, the flag and date its OK keeps, Escape keeping nothing; Register and Later with
// what each asks of the host; the special offer by locale; the creators' modeless forms.
#include <cstring>

#include "assistant/backend/registration_dlgs.h"
#include "backend_fixture.h"
#include "platform/testing/clock.h"
#include "product_values.h"

namespace {

using backend_testing::BackendTest;
using backend_testing::Settings;
using backend_testing::SetUserLocale;
using maintenance_testing::kProductKey;
using maintenance_testing::ProductValue;
namespace ui = platform::ui;

// Both names must match what the dialogs write, because the tests read the values back from the
// product's registry key.
constexpr const char* kFlagName = "ShowRegReminder";
constexpr const char* kDateName = "RegInstallTime";
// 2026-03-07 12:00 UTC.
constexpr std::int64_t kSeventhOfMarch = 1772884800000;

// Sends a button's click to the dialog and returns when it has been handled. If the button opens a
// modal dialog, that is after the dialog has closed.
void Command(CWnd& dialog, int id) {
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(dialog.m_hWnd, id)));
}

// Pending painting is finished first, so the picture shows the complete window.
void SavePicture(HWND hwnd, const char* name) {
  ui::PaintAll();
  std::filesystem::create_directories(QVX_BACKEND_PICTURES);
  EXPECT_TRUE(ui::SaveWindowPicture(hwnd, std::filesystem::path(QVX_BACKEND_PICTURES) / name));
}

class RegistrationTest : public BackendTest {
 protected:
  // The serial number is chosen so that it can be recognised: a later test makes sure it doesn't
  // turn up in the opened address.
  explicit RegistrationTest(const backend_testing::MachineParts& parts = {}) : BackendTest(parts) {
    std::strcpy(host().m_PortInfo.SerialNumber, "SN4711");
  }
  // The preload file with one reminder line ("" for none).
  void Preload(const std::string& line) {
    WriteFile(SystemFolder() + "\\qvxpreld.ini",
              "[Quorvex Preload]\r\n" + (line.empty() ? "" : line + "\r\n"));
  }
  // Runs the reminder modally: `during` sees it up, then Escape or its OK ends it.
  static INT_PTR RunReminder(const std::function<void(CRegistrationReminderDlg&)>& during,
                             bool ok) {
    CRegistrationReminderDlg reminder;
    // Registered before DoModal, which blocks: the callback runs inside the dialog's own message
    // loop, when the window exists. It may refer to the local dialog because DoModal returns
    // before that goes out of scope.
    ui::WhenIdle([&] {
      during(reminder);
      if (ok)
        Command(reminder, IDC_REG_REMINDER_OK);
      else
        ui::PressKey(VK_ESCAPE);
    });
    return reminder.DoModal();
  }
};

// ---- The reminder ----------------------------------------------------------------------------

TEST_F(RegistrationTest, TheRemindMeBoxStartsAsThePreloadFileSays) {
  // A missing file, a missing line and an empty value are three separate cases, and they lead to
  // the same checked box.
  const struct {
    const char* line;  // nullptr: no preload file
    int check;
  } cases[] = {
      {nullptr, BST_CHECKED},
      {"", BST_CHECKED},
      {"RemindMe=Default", BST_CHECKED},
      {"RemindMe=", BST_CHECKED},
      {"RemindMe=0", BST_UNCHECKED},
      {"RemindMe=1", BST_CHECKED},
      // Any other word keeps the template's state, which is clear.
      {"RemindMe=xyz", BST_UNCHECKED},
  };
  for (const auto& c : cases) {
    // Clears the file of the previous case, so that nullptr really means "no file". Removing a
    // file that isn't there is no error.
    std::filesystem::remove(machine_.Host(SystemFolder() + "\\qvxpreld.ini"));
    if (c.line) Preload(c.line);
    // Starts at a value no case expects, so a callback that didn't run makes the comparison fail.
    int check = -1;
    EXPECT_EQ(RunReminder([&](CRegistrationReminderDlg& r) { check = r.m_RemindCheck.GetCheck(); },
                          false),
              IDCANCEL);
    EXPECT_EQ(check, c.check) << (c.line ? c.line : "no file");
  }
  // Escape keeps nothing and lets nothing shut down.
  EXPECT_EQ(ProductValue(kFlagName), "<none>");
  EXPECT_TRUE(host().m_AskedShutDowns.empty());
}

TEST_F(RegistrationTest, OkWithTheBoxCheckedKeepsTheFlagAndTodaysUtcDate) {
  platform::clock::ManualClock clock(kSeventhOfMarch);
  CString title;
  EXPECT_EQ(RunReminder(
                [&](CRegistrationReminderDlg& r) {
                  // The title has to be read here, because the window is gone when RunReminder
                  // returns.
                  r.GetWindowText(title);
                  r.m_RemindCheck.SetCheck(BST_CHECKED);
                  SavePicture(r.m_hWnd, "registration_reminder.png");
                },
                true),
            0);
  EXPECT_EQ(std::string(title), "Reminder");
  EXPECT_EQ(ProductValue(kFlagName), "1");
  // Month, day and year without separators: 7 March 2026 gives 03, 07 and 2026. At noon UTC the
  // clock is well away from the change of day.
  EXPECT_EQ(ProductValue(kDateName), "03072026");
  // OK asks the host once to shut down and names the reminder as the caller.
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerRegReminder});
}

TEST_F(RegistrationTest, OkWithTheBoxClearKeepsFlagZeroAndRemovesTheDate) {
  // Puts a date there first and makes sure of it, since its absence at the end would otherwise
  // prove nothing.
  host().SetSystemDateValue(kDateName, "Office");
  ASSERT_NE(ProductValue(kDateName), "<none>");
  RunReminder([](CRegistrationReminderDlg& r) { r.m_RemindCheck.SetCheck(BST_UNCHECKED); }, true);
  // The flag is written as 0 and not removed, so a later reader can tell "don't remind" from "not
  // asked yet".
  EXPECT_EQ(ProductValue(kFlagName), "0");
  EXPECT_EQ(ProductValue(kDateName), "<none>");
}

TEST_F(RegistrationTest, TheModelessReminderOfTheCreatorsDestroysItsWindowOnOk) {
  QWASubWindowCreators& creators = SubWindowCreators();
  // The test owns the dialog object. OK destroys the window, but the object stays readable until
  // the pointer goes.
  std::unique_ptr<CDialog> reminder(creators.RegReminderDlg());
  ASSERT_TRUE(creators.CreateRegReminderModeless(reminder.get()));
  Command(*reminder, IDC_REG_REMINDER_OK);
  ui::RunUntilIdle();
  // Accepts both outcomes, a cleared handle or one that no longer names a window.
  EXPECT_FALSE(reminder->m_hWnd && ::IsWindow(reminder->m_hWnd));
  EXPECT_EQ(ProductValue(kFlagName), "1");
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerRegReminder});
  // Dialogs of another class are not made modeless.
  CDialog other(IDD_REG_REMINDER, nullptr);
  // This dialog uses the reminder's own template, yet it is turned away: the class decides, not
  // the template.
  EXPECT_FALSE(creators.CreateRegReminderModeless(&other));
  EXPECT_FALSE(creators.CreateRegistrationModeless(&other));
}

// ---- The registration dialog -----------------------------------------------------------------

class RegistrationDlgTest : public RegistrationTest {
 protected:
  using RegistrationTest::RegistrationTest;
  ~RegistrationDlgTest() override {
    // Destroys a window a test left open before the dialog object is freed and before the base
    // fixture goes.
    if (dialog_ && dialog_->m_hWnd) dialog_->DestroyWindow();
  }
  // The dialog as the registration timer shows it: modeless, the assistant window disabled.
  CRegistrationDlg& Open() {
    QWASubWindowCreators& creators = SubWindowCreators();
    // Replaces and frees the dialog of an earlier call, so a test that opens several must destroy
    // each window first.
    dialog_.reset(dynamic_cast<CRegistrationDlg*>(creators.RegistrationDlg()));
    EXPECT_NE(dialog_, nullptr);
    EXPECT_TRUE(creators.CreateRegistrationModeless(dialog_.get()));
    dialog_->ShowWindow(SW_SHOW);
    // With the assistant window disabled here, the tests can see whether closing the dialog
    // enables it again.
    host().EnableWindow(FALSE);
    return *dialog_;
  }
  // True when one and the same traced line begins with the first text and contains the second.
  static bool Traced(const std::string& start, const std::string& part) {
    for (const std::string& line : Trace())
      if (line.rfind(start, 0) == 0 && line.find(part) != std::string::npos) return true;
    return false;
  }
  std::unique_ptr<CRegistrationDlg> dialog_;
};

TEST_F(RegistrationDlgTest, BothDialogsTurnReturnIntoSpaceOnlyInKeyboardMessages) {
  QWASubWindowCreators& creators = SubWindowCreators();
  std::unique_ptr<CDialog> reminder(creators.RegReminderDlg());
  ASSERT_TRUE(creators.CreateRegReminderModeless(reminder.get()));
  CDialog* const dialogs[] = {reminder.get(), &Open()};
  const struct {
    UINT message;
    WPARAM after;
  } cases[] = {
      {WM_KEYUP, VK_SPACE}, {WM_CHAR, VK_SPACE}, {WM_TIMER, VK_RETURN}, {WM_LBUTTONUP, VK_RETURN}};
  // The message is changed in place, so wParam is read back after the call. In key messages it
  // holds the key and Return becomes a space; in a timer or mouse message the same number means
  // something else and must stay.
  for (CDialog* dialog : dialogs) {
    for (const auto& c : cases) {
      // Aimed at the dialog itself, so no control acts on the key.
      MSG msg{dialog->m_hWnd, c.message, VK_RETURN, 0, 0, {}};
      dialog->PreTranslateMessage(&msg);
      EXPECT_EQ(msg.wParam, c.after)
          << dialog->GetRuntimeClass()->m_lpszClassName << " " << c.message;
    }
  }
  reminder->DestroyWindow();
}

TEST_F(RegistrationDlgTest, RegisterClosesTheSessionRemovesTheDateAndOpensTheAddress) {
  // Gives Register a date to remove.
  host().SetSystemDateValue(kDateName, "Office");
  CRegistrationDlg& dialog = Open();
  SavePicture(dialog.m_hWnd, "registration.png");
  host().m_Calls.clear();
  Command(dialog, IDC_REG_REGISTER);
  ui::RunUntilIdle();
  // Closing the session has to come before the other calls; the list was emptied just before the
  // click.
  EXPECT_EQ(host().Codes().front(), CBCloseSession);
  EXPECT_EQ(ProductValue(kDateName), "<none>");
  EXPECT_TRUE(Traced("http://www.quorvex.example/", "registration"));
  // The serial number stays out of the address.
  EXPECT_FALSE(Traced("http://", "SN4711"));
  EXPECT_FALSE(dialog.m_hWnd && ::IsWindow(dialog.m_hWnd));
  EXPECT_TRUE(host().IsWindowEnabled());
  // One request to shut down, in the name of the registration dialog.
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerRegistration});
}

TEST_F(RegistrationDlgTest, LaterRunsTheReminderFirstAndClosesOnlyAfterIt) {
  CRegistrationDlg& dialog = Open();
  bool open_during_reminder = false;
  bool host_disabled_during_reminder = false;
  // The states are noted while the reminder is up, because they are different again once the click
  // returns. Escape then lets the waiting click go on.
  ui::WhenIdle([&] {
    open_during_reminder = dialog.m_hWnd && ::IsWindow(dialog.m_hWnd);
    host_disabled_during_reminder = !host().IsWindowEnabled();
    ui::PressKey(VK_ESCAPE);
  });
  host().m_Calls.clear();
  Command(dialog, IDC_REG_LATER);
  EXPECT_TRUE(open_during_reminder);
  // The assistant stays disabled while the reminder is open and is enabled when the registration
  // dialog closes.
  EXPECT_TRUE(host_disabled_during_reminder);
  EXPECT_EQ(host().Codes().front(), CBCloseSession);
  EXPECT_FALSE(dialog.m_hWnd && ::IsWindow(dialog.m_hWnd));
  EXPECT_TRUE(host().IsWindowEnabled());
  // A single request, from the registration dialog: the reminder left with Escape makes none of
  // its own.
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerRegistration});
}

TEST_F(RegistrationDlgTest, TheCloseBoxActsAsLater) {
  CRegistrationDlg& dialog = Open();
  bool reminder_shown = false;
  ui::WhenIdle([&] {
    reminder_shown = true;
    ui::PressKey(VK_ESCAPE);
  });
  // Returns after the reminder has been closed, so the results can be checked at once without
  // running the message loop again.
  dialog.SendMessage(WM_CLOSE);
  EXPECT_TRUE(reminder_shown);
  EXPECT_FALSE(dialog.m_hWnd && ::IsWindow(dialog.m_hWnd));
  EXPECT_EQ(host().m_AskedShutDowns, std::vector<int>{kCallerRegistration});
}

TEST_F(RegistrationDlgTest, TheSpecialOfferShowsOnEnglishSystemsOfTheUnitedStatesAndCanada) {
  const struct {
    const char* locale;
    bool shown;
  } cases[] = {{"00000409", true}, {"00001009", true}, {"00000407", false}, {"00000C0C", false}};
  for (const auto& c : cases) {
    SetUserLocale(c.locale);
    CRegistrationDlg& dialog = Open();
    EXPECT_EQ(dialog.m_Offer.IsWindowVisible() != FALSE, c.shown) << c.locale;
    // The next Open frees this dialog object, so its window has to go first.
    dialog.DestroyWindow();
  }
  EXPECT_TRUE(SpecialOfferLocale("00001009"));
  // The last digit alone sets this apart from 1009, so the whole identifier has to match.
  EXPECT_TRUE(SpecialOfferLocale("0000100a") == false);
}

class NoOfferTest : public RegistrationDlgTest {
 protected:
  NoOfferTest() : RegistrationDlgTest(Settings("zarnjswr_reg_no_offer")) {}
};

TEST_F(NoOfferTest, TheOfferSwitchedOffHidesTheTextOnTheOfferLocales) {
  // Set before the dialog opens, and to a locale that shows the offer under the default settings,
  // so the hidden text is due to the settings.
  SetUserLocale("00001009");
  EXPECT_FALSE(Open().m_Offer.IsWindowVisible());
}

}  // namespace
