// The network options dialog: the window's two switches shown and stored on OK (the
// peer-to-peer one only where the product key is), the notices of the peer-to-peer box, the
// network utility and the install helper started detached (the helper once while it runs),
// the layouts by the product's switches, help, and the dialog's look.
#include <gtest/gtest.h>

#include <fstream>

#include "assistant/dialogs/network_options_dlg.h"
#include "assistant/resource_ids.h"
#include "dialogs_machine.h"
#include "platform/testing/faults.h"

namespace dialogs_testing {
namespace {

// The dialog's two check boxes are followed between the window's members, which they are filled
// from, and two registry places: a value of the printer and a value of the machine-wide product
// key. Tests set the members and the registry to different values, so it shows which one the
// dialog used or left alone. For the buttons that start programs, small shell scripts are put into
// the system folder under the expected names, and the recorded launches are read back. The derived
// fixtures repeat the setup on a product without network configuration and on Windows 98.
constexpr const char* kTitle = "Network Options";
constexpr const char* kIdentKey = "SOFTWARE\\QuorvexInkjet";

// This is the path as Windows code sees it; WriteProgram turns it into a host path where it sets
// permissions.
std::string SystemFolder() {
  char folder[MAX_PATH] = {};
  ::GetSystemDirectoryA(folder, MAX_PATH);
  return folder;
}

// A program of the system folder that ends at once, or that runs until `release` exists.
void WriteProgram(const std::string& name, const std::filesystem::path& release = {}) {
  const std::string path = SystemFolder() + "\\" + name;
  // The program is a shell script under an .exe name. With `release` given it polls every
  // hundredth of a second, which lets a test decide when the process ends.
  std::string script = "#!/bin/sh\n";
  if (!release.empty())
    script += "while [ ! -e '" + release.string() + "' ]; do sleep 0.01; done\n";
  script += "exit 0\n";
  AssistantMachine::WriteFile(path, script);
  // The file needs the execute right to be started; `add` keeps the rights it already has.
  std::filesystem::permissions(AssistantMachine::Host(path), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add);
}

// Matches anywhere in the command line, so arguments and folder do not matter, and keeps the
// recorded order.
std::vector<platform::launches::LaunchRecord> LaunchesOf(const std::string& program) {
  std::vector<platform::launches::LaunchRecord> found;
  for (const platform::launches::LaunchRecord& launch : platform::launches::Read())
    if (launch.command_line.find(program) != std::string::npos) found.push_back(launch);
  return found;
}

class NetworkOptionsTest : public DialogTest {
 protected:
  explicit NetworkOptionsTest(const MachineParts& parts = {}) : DialogTest(parts) {}
  // With `button` 0 nothing is pressed, and `look` has to end the dialog itself or DoModal does
  // not return.
  int Run(const std::function<void(HWND)>& look, int button) {
    return RunDialog<CNetworkOptionsDialog>(dialogs_, kTitle, look, button);
  }
};

// The boxes are changed with BM_SETCHECK, which sends no click notification, so the peer-to-peer
// notice does not come up and no message box needs an answer. Both switches start opposite to what
// OK has to store.
TEST_F(NetworkOptionsTest, OKStoresBothSwitchesAsDwordsAndTheWindowTakesThem) {
  window_->m_bShowNetworkErrors = 1;
  window_->m_bEnableP2P = 0;
  EXPECT_EQ(Run(
                [](HWND dialog) {
                  EXPECT_TRUE(Checked(dialog, IDC_NET_SHOW_ERRORS));
                  EXPECT_FALSE(Checked(dialog, IDC_NET_P2P));
                  ::SendMessageA(::GetDlgItem(dialog, IDC_NET_SHOW_ERRORS), BM_SETCHECK, 0, 0);
                  ::SendMessageA(::GetDlgItem(dialog, IDC_NET_P2P), BM_SETCHECK, 1, 0);
                },
                IDC_NET_OK),
            0);
  std::string bytes;
  ASSERT_TRUE(ReadPrinterValue("QWA", "Show Network Errors", &bytes));
  // The length is given because the text would otherwise end at its first zero byte. A DWORD is
  // stored low byte first, so 0 is four zero bytes and 1 is a one followed by three zeros.
  EXPECT_EQ(bytes, std::string("\0\0\0\0", 4));
  ASSERT_TRUE(AssistantMachine::GetValue(kIdentKey, "Enable P2P", &bytes));
  EXPECT_EQ(bytes, std::string("\1\0\0\0", 4));
  EXPECT_EQ(window_->m_bShowNetworkErrors, 0);
  EXPECT_EQ(window_->m_bEnableP2P, 1);
}

TEST_F(NetworkOptionsTest, OKStoresBothEvenUntouchedAndTheCloseWaysStoreNothing) {
  // The dialog stores 0 or 1, so a 7 that is still there proves that nothing was written. The
  // members hold 1, and it is that 1, not the 7, that an untouched OK stores at the end.
  AssistantMachine::SetDword(kIdentKey, "Enable P2P", 7);
  WritePrinterDword("QWA", "Show Network Errors", 7);
  window_->m_bShowNetworkErrors = 1;
  window_->m_bEnableP2P = 1;
  for (int way : {IDC_CLOSE, 0}) {
    EXPECT_EQ(Run(
                  [way](HWND dialog) {
                    ::SendMessageA(::GetDlgItem(dialog, IDC_NET_P2P), BM_SETCHECK, 0, 0);
                    // The close is posted, not sent, so it is handled after this callback has
                    // returned.
                    if (!way) ::PostMessageA(dialog, WM_CLOSE, 0, 0);
                  },
                  way),
              0);
    EXPECT_EQ(PrinterDword("QWA", "Show Network Errors"), 7u);
    EXPECT_EQ(window_->m_bEnableP2P, 1);
  }
  Run(nullptr, IDC_NET_OK);
  EXPECT_EQ(PrinterDword("QWA", "Show Network Errors"), 1u);
  std::string bytes;
  ASSERT_TRUE(AssistantMachine::GetValue(kIdentKey, "Enable P2P", &bytes));
  EXPECT_EQ(bytes, std::string("\1\0\0\0", 4));
}

// The members may change only once the values are stored. The errors box is unticked when OK
// fails, so a member set too early would show as 0.
TEST_F(NetworkOptionsTest, ARegistryRefusingWritesKeepsTheDialogOpenAndTheMembersAsTheyWere) {
  window_->m_bShowNetworkErrors = 1;
  window_->m_bEnableP2P = 1;
  platform::FaultScope refused("RegSetValueExA", -1, ERROR_ACCESS_DENIED);
  dialogs_.OnDialog(kTitle, [](HWND dialog) {
    ::SendMessageA(::GetDlgItem(dialog, IDC_NET_SHOW_ERRORS), BM_SETCHECK, 0, 0);
    Press(dialog, IDC_NET_OK);
  });
  // A second step is reached only if the refused OK left the dialog open; its Close ends the run.
  dialogs_.OnDialog(kTitle, [](HWND dialog) { Press(dialog, IDC_CLOSE); });
  CNetworkOptionsDialog dialog;
  EXPECT_EQ(dialog.DoModal(), 0);
  EXPECT_EQ(window_->m_bShowNetworkErrors, 1);
  EXPECT_EQ(window_->m_bEnableP2P, 1);
}

TEST_F(NetworkOptionsTest, ThePeerToPeerBoxShowsItsNoticeAndStoresNothing) {
  window_->m_bEnableP2P = 0;
  // The value must exist for the read at the end to succeed.
  AssistantMachine::SetDword(kIdentKey, "Enable P2P", 0);
  // Each click opens a modal message box, so both answers have to be waiting before the dialog
  // runs.
  DllHost::AnswerMessageBox(IDOK);
  DllHost::AnswerMessageBox(IDOK);
  Run(
      [](HWND dialog) {
        // A real click is needed here, since the notice answers the click notification. The first
        // click ticks the box and gives the "on" text, the second gives the "off" text.
        DllHost::Click(dialog, IDC_NET_P2P);
        platform::ui::RunUntilIdle();
        DllHost::Click(dialog, IDC_NET_P2P);
        platform::ui::RunUntilIdle();
      },
      IDC_CLOSE);
  const std::vector<platform::ui::MessageBoxRecord> boxes = DllHost::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, LoadedString(IDS_NET_P2P_ON));
  EXPECT_EQ(boxes[1].text, LoadedString(IDS_NET_P2P_OFF));
  for (const auto& box : boxes) {
    EXPECT_EQ(box.caption, LoadedString(IDS_NET_NOTICE_TITLE));
    EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  }
  std::string bytes;
  ASSERT_TRUE(AssistantMachine::GetValue(kIdentKey, "Enable P2P", &bytes));
  EXPECT_EQ(bytes, std::string("\0\0\0\0", 4));
  EXPECT_EQ(window_->m_bEnableP2P, 0);
}

// The dialog keeps the helper's process handle and asks whether it is still running before it
// starts another. Three presses therefore give two launches: the first starts one, the second is
// turned down, and the third comes after the first process has ended.
TEST_F(NetworkOptionsTest, TheInstallHelperStartsOnceWhileItRunsAndAgainAfterItEnds) {
  const std::filesystem::path release = platform::MachineRoot() / "helper_release";
  WriteProgram("zarnihlp.exe", release);
  // The callback is queued before the dialog object exists, so it reaches the object through this
  // pointer, which is set just before DoModal.
  CNetworkOptionsDialog* shown = nullptr;
  dialogs_.OnDialog(kTitle, [&](HWND dialog) {
    Press(dialog, IDC_NET_PCNAME_PIN);
    // Clearing the trace ties the message checked below to the second press.
    AssistantMachine::ClearTrace();
    Press(dialog, IDC_NET_PCNAME_PIN);
    EXPECT_TRUE(AssistantMachine::Traced(
        "CNetworkOptionsDialog::OnPCNamePIN()-->Process is still active!"));
    EXPECT_EQ(LaunchesOf("zarnihlp.exe").size(), 1u);
    std::ofstream(release) << "go";
    // The script notices the file only at its next poll. A press made before the exit code has
    // left STILL_ACTIVE would be refused like the second one.
    EXPECT_TRUE(platform::ui::RunUntil([&] {
      DWORD code = 0;
      return ::GetExitCodeProcess(shown->m_hHelperProcess, &code) && code != STILL_ACTIVE;
    }));
    Press(dialog, IDC_NET_PCNAME_PIN);
    EXPECT_EQ(LaunchesOf("zarnihlp.exe").size(), 2u);
    Press(dialog, IDC_CLOSE);
  });
  CNetworkOptionsDialog dialog;
  shown = &dialog;
  dialog.DoModal();
  const std::vector<platform::launches::LaunchRecord> launches = LaunchesOf("zarnihlp.exe");
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_EQ(launches[0].command_line, SystemFolder() + "\\zarnihlp.exe /pin");
  EXPECT_EQ(launches[0].flags, static_cast<DWORD>(NORMAL_PRIORITY_CLASS | DETACHED_PROCESS));
  EXPECT_EQ(launches[0].startup_flags, static_cast<DWORD>(STARTF_USESHOWWINDOW));
  EXPECT_EQ(launches[0].show, SW_SHOW);
}

// No script is written, so both starts fail. The helper's trace says "no longer active" although
// none has run: having no process and having an ended one take the same way to a new start. A
// failed start adds no launch record.
TEST_F(NetworkOptionsTest, AProgramThatCannotStartLeavesTheDialogOpenWithATrace) {
  Run(
      [](HWND dialog) {
        Press(dialog, IDC_NET_UTILITY);
        Press(dialog, IDC_NET_PCNAME_PIN);
        EXPECT_TRUE(::IsWindowVisible(dialog));
      },
      IDC_CLOSE);
  const std::vector<std::string> trace = AssistantMachine::Trace();
  EXPECT_TRUE(AssistantMachine::Traced("launch Network Configutil program"));
  EXPECT_TRUE(AssistantMachine::Traced("CreateProcess() Return Code"));
  EXPECT_TRUE(AssistantMachine::Traced(
      "CNetworkOptionsDialog::OnPCNamePIN()-->Process is no longer active!"));
  EXPECT_TRUE(LaunchesOf("zarnihlp.exe").empty());
}

TEST_F(NetworkOptionsTest, TheNetworkUtilityIsStartedDetachedFromTheSystemFolder) {
  WriteProgram("zarnnetc.exe");
  Run([](HWND dialog) { Press(dialog, IDC_NET_UTILITY); }, IDC_CLOSE);
  const std::vector<platform::launches::LaunchRecord> launches = LaunchesOf("zarnnetc.exe");
  ASSERT_EQ(launches.size(), 1u);
  // The full path is used and no argument follows, unlike the helper, which gets /pin.
  EXPECT_EQ(launches[0].command_line, SystemFolder() + "\\zarnnetc.exe");
  EXPECT_EQ(launches[0].flags, static_cast<DWORD>(NORMAL_PRIORITY_CLASS | DETACHED_PROCESS));
}

TEST_F(NetworkOptionsTest, TheFullLayoutShowsTheUtilityAndThePinLinkAndHelpOpensItsTopics) {
  Run(
      [](HWND dialog) {
        for (int id : {IDC_NET_UTILITY, IDC_NET_HELP, IDC_NET_TEXT1, IDC_NET_TEXT2, IDC_NET_TEXT3,
                       IDC_NET_PCNAME_PIN, IDC_NET_HEADING, IDC_NET_CONFIG_TEXT})
          EXPECT_TRUE(Visible(dialog, id)) << id;
        EXPECT_EQ(DllHost::Text(dialog, IDC_NET_PCNAME_PIN), LoadedString(IDS_NET_PCNAME_PIN));
        EXPECT_EQ(DllHost::Text(dialog, IDC_NET_P2P), LoadedString(IDS_NET_P2P));
        Press(dialog, IDC_NET_HELP_TOPIC);
        Press(dialog, IDC_NET_HELP);
        SavePicture(dialog, "network_options");
      },
      IDC_CLOSE);
  // Both presses are made before the records are read, so the order of the two topics is not
  // checked.
  EXPECT_TRUE(HelpOpened(522, "\\zarnlpa.chm"));
  EXPECT_TRUE(HelpOpened(524, "\\zarnlpa.chm"));
}

TEST_F(NetworkOptionsTest, EnterPressesTheFocusedCheckBoxNotOK) {
  // The 7 would be overwritten if Enter reached OK. The member's 0 leaves the box unticked, so the
  // key has to tick it.
  WritePrinterDword("QWA", "Show Network Errors", 7);
  window_->m_bShowNetworkErrors = 0;
  // The key goes through the dialog's own loop; the next step finds the dialog still open.
  dialogs_.OnDialog(kTitle, [](HWND dialog) {
    ::SetFocus(::GetDlgItem(dialog, IDC_NET_SHOW_ERRORS));
    platform::ui::PressKey(VK_RETURN);
  });
  dialogs_.OnDialog(kTitle, [](HWND dialog) {
    EXPECT_TRUE(Checked(dialog, IDC_NET_SHOW_ERRORS));
    Press(dialog, IDC_CLOSE);
  });
  CNetworkOptionsDialog dialog;
  dialog.DoModal();
  EXPECT_EQ(PrinterDword("QWA", "Show Network Errors"), 7u);
  EXPECT_EQ(window_->m_bShowNetworkErrors, 0);
}

class NetworkOptionsNoConfigTest : public NetworkOptionsTest {
 protected:
  NetworkOptionsNoConfigTest() : NetworkOptionsTest(MachineParts{"zarnjswr_dlg_no_netconfig"}) {}
};

// The controls are hidden, not just disabled. The help button for the dialog's own topic stays,
// and the configuration text changes to say that there is none.
TEST_F(NetworkOptionsNoConfigTest, WithoutNetworkConfigurationItsControlsAndTheLinkAreHidden) {
  Run(
      [](HWND dialog) {
        for (int id : {IDC_NET_UTILITY, IDC_NET_HELP, IDC_NET_TEXT1, IDC_NET_TEXT2, IDC_NET_TEXT3,
                       IDC_NET_PCNAME_PIN})
          EXPECT_FALSE(Visible(dialog, id)) << id;
        EXPECT_TRUE(Visible(dialog, IDC_NET_HELP_TOPIC));
        EXPECT_EQ(DllHost::Text(dialog, IDC_NET_CONFIG_TEXT), LoadedString(IDS_NET_NO_CONFIG));
      },
      IDC_CLOSE);
}

// Windows 98: the printer's settings lie outside the product key, which may then be missing.
class NetworkOptions98Test : public NetworkOptionsTest {
 protected:
  NetworkOptions98Test()
      : NetworkOptionsTest(MachineParts{"zarnjswr", "zarnlres", "zarnlbmp",
                                        "[Windows]\nVersion=4.10.2222\nFamily=9x\nBits=32\n"}) {}
};

TEST_F(NetworkOptions98Test,
       WithoutTheProductKeyOnlyTheNetworkErrorsAreStoredAndBothMembersChange) {
  // This checks the starting condition: the product key must be missing. The open is expected to
  // fail, so there is no handle to close.
  HKEY key = nullptr;
  ASSERT_NE(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kIdentKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  window_->m_bShowNetworkErrors = 1;
  window_->m_bEnableP2P = 1;
  Run(
      [](HWND dialog) {
        ::SendMessageA(::GetDlgItem(dialog, IDC_NET_SHOW_ERRORS), BM_SETCHECK, 0, 0);
        ::SendMessageA(::GetDlgItem(dialog, IDC_NET_P2P), BM_SETCHECK, 0, 0);
      },
      IDC_NET_OK);
  EXPECT_EQ(PrinterDword("QWA", "Show Network Errors"), 0u);
  // OK must not create the key as a side effect. The peer-to-peer choice then lives only in the
  // window's member, which still changes from 1 to 0.
  EXPECT_NE(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, kIdentKey, 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(window_->m_bShowNetworkErrors, 0);
  EXPECT_EQ(window_->m_bEnableP2P, 0);
}

}  // namespace
}  // namespace dialogs_testing
