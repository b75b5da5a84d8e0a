// The modal windows: the main update dialog with its proxy and help, the notice and the prompt,
// their results, mnemonics and the proxy read from the product's key.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "aclapi.h"
#include "htmlhelp.h"
#include "platform/records/help_record.h"
#include "platform/testing/ui_testing.h"
#include "update/proxy_settings_dlg.h"
#include "update_machine.h"

namespace {

namespace ui = platform::ui;
using mfc_testing::DllHost;
using update_testing::CallbackCall;
using update_testing::ControlText;
using update_testing::Host;
using update_testing::MachineParts;
using update_testing::UpdateMachine;

// Each test queues steps with OnDialog, a window title and a lambda to run in that window, and
// then calls UpdDisplayDialog, which blocks until the steps have closed the windows and gives the
// result. What the windows tell the host is gathered in Host::Calls(), a static list shared by the
// tests and emptied when an UpdateMachine is built. The steps must be queued before the blocking
// call, in the order in which the windows become active. The check that MissedSteps() is 0 closes
// a sequence, so a window that never opened cannot pass unnoticed.
constexpr const char* kMain = "Quorvex Web Update";
constexpr const char* kProxy = "Proxy Settings";

// The machine is declared before the host, so the DLLs are installed before the host exists and
// the host is destroyed first. Only then does UpdateMachine's destructor terminate the DLL and
// clear its callback.
class DialogsTest : public ::testing::Test {
 protected:
  // The parts are a parameter so that a derived fixture can swap modules. UpdInit runs in the body
  // because it needs the machine already built.
  explicit DialogsTest(const MachineParts& parts = {}) : machine_(parts) {
    UpdInit(&Host::Callback);
  }
  // Opens the proxy dialog from the main one (by `opener`), gives it to `look`, leaves it with
  // `leave_proxy` and the main dialog with Cancel; the main dialog's result.
  int RunProxy(int opener, std::function<void(HWND)> look, int leave_proxy = IDOK) {
    // Two windows need three steps: the main dialog is handled once to open the proxy dialog and
    // once more after that one has closed.
    host_.OnDialog(kMain, [opener](HWND main) { DllHost::Click(main, opener); });
    host_.OnDialog(kProxy, [look, leave_proxy](HWND proxy) {
      if (look) look(proxy);
      // With 0 no button is clicked here, and `look` itself must close the dialog, or
      // UpdDisplayDialog would not return.
      if (leave_proxy) DllHost::Click(proxy, leave_proxy);
    });
    host_.OnDialog(kMain, [](HWND main) { DllHost::Click(main, IDCANCEL); });
    const int result = UpdDisplayDialog(UPD_DIALOG_MAIN);
    EXPECT_EQ(host_.MissedSteps(), 0);
    return result;
  }

  UpdateMachine machine_;
  DllHost host_;
};

TEST_F(DialogsTest, TheMainDialogEndsWithOneOnOkAndZeroOnCancelEscapeOrClose) {
  host_.OnDialog(kMain, [](HWND main) {
    update_testing::ExpectPicture(main, "web_update.png");
    DllHost::Click(main, IDOK);
  });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), 1);
  host_.OnDialog(kMain, [](HWND main) { DllHost::Click(main, IDCANCEL); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), 0);
  host_.OnDialog(kMain, [](HWND) { ui::PressKey(VK_ESCAPE); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), 0);
  // Posted rather than sent, so the step returns before the dialog handles its own closing.
  host_.OnDialog(kMain, [](HWND main) { ::PostMessageA(main, WM_CLOSE, 0, 0); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), 0);
  // Alt with the mnemonics of "&OK" and "&Cancel".
  host_.OnDialog(kMain, [](HWND) { ui::PressKey('O', ui::kAlt); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), 1);
  host_.OnDialog(kMain, [](HWND) { ui::PressKey('C', ui::kAlt); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), 0);
  EXPECT_EQ(host_.MissedSteps(), 0);
  // The main dialog alone reports nothing to the host, not even on OK; its outcome is only the
  // return value.
  EXPECT_TRUE(Host::Calls().empty());
}

// For "[::1]:3128" the last colon is the one after the bracket, which leaves "[::1]" and "3128"; a
// split at the first colon would leave "[" as the host.
TEST_F(DialogsTest, TheStoredProxyIsSplitAtItsLastColon) {
  // The expected port has two forms, the text in the field and the number given to the callback. A
  // readable value without a colon still replaces both fields with empty text, so the port does
  // not stay at the template's "80".
  const struct {
    const char* stored;
    const char* host;
    const char* port;
    int reported;
  } cases[] = {
      {"proxy.example:8080", "proxy.example", "8080", 8080},
      {"[::1]:3128", "[::1]", "3128", 3128},
      {"host:", "host", "", 0},
      {"nocolon", "", "", 0},
      {":", "", "", 0},
  };
  for (const auto& c : cases) {
    // The list outlives a case, so it is emptied here to let the check below demand exactly one
    // report.
    Host::Calls().clear();
    // StoreProxy writes exactly the string's size in bytes, so the terminating NUL has to be part
    // of the string.
    UpdateMachine::StoreProxy(std::string(c.stored) + '\0');
    std::string host, port;
    EXPECT_EQ(RunProxy(IDC_UPD_PROXY_BUTTON,
                       [&](HWND proxy) {
                         host = ControlText(proxy, IDC_UPD_PROXY_HOST);
                         port = ControlText(proxy, IDC_UPD_PROXY_PORT);
                       }),
              0);
    EXPECT_EQ(host, c.host) << c.stored;
    EXPECT_EQ(port, c.port) << c.stored;
    // Reported at once; leaving the main dialog with Cancel takes nothing back.
    EXPECT_EQ(Host::Calls(), (std::vector<CallbackCall>{{1, c.host, c.reported}})) << c.stored;
  }
}

TEST_F(DialogsTest, WithoutAReadableStoredProxyTheFieldsKeepTheirTemplateTexts) {
  // Opens the proxy dialog through the label instead of the button and leaves it with Cancel,
  // which reports nothing. That is why the callback list can still be empty at the end of the
  // test.
  const auto template_texts = [this](const char* what) {
    std::string host, port;
    RunProxy(
        IDC_UPD_PROXY_LABEL,
        [&](HWND proxy) {
          host = ControlText(proxy, IDC_UPD_PROXY_HOST);
          port = ControlText(proxy, IDC_UPD_PROXY_PORT);
        },
        IDCANCEL);
    EXPECT_EQ(host, "") << what;
    EXPECT_EQ(port, "80") << what;
  };
  // This case must come first, because the later ones create the key and nothing here removes it.
  template_texts("no key");
  // 256 bytes without their NUL, and a value longer than the buffer.
  UpdateMachine::StoreProxy(std::string(256, 'a'), REG_BINARY);
  template_texts("unterminated");
  // The text is a well-formed host and port, so only its length of 304 bytes with the NUL can keep
  // it out of the fields.
  UpdateMachine::StoreProxy(std::string(300, 'b') + ":80" + '\0');
  template_texts("overlong");
  // A stored empty text counts as no proxy and leaves "80" standing, unlike a stored ":", which
  // empties the port field.
  UpdateMachine::StoreProxy(std::string(1, '\0'));
  template_texts("empty");
  EXPECT_TRUE(Host::Calls().empty());
}

TEST_F(DialogsTest, AProxyKeyThatGrantsOnlyReadingStillShowsTheStoredProxy) {
  // A key whose access list lets everyone read it and nobody change it: a user without write
  // rights there.
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  ASSERT_TRUE(
      ::AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
  EXPLICIT_ACCESS_A entry{};
  entry.grfAccessPermissions = KEY_READ;
  // With no old list to merge, the new list holds this one entry, and whatever it does not grant
  // is refused.
  entry.grfAccessMode = SET_ACCESS;
  entry.grfInheritance = NO_INHERITANCE;
  entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
  entry.Trustee.ptstrName = static_cast<LPSTR>(everyone);
  PACL acl = nullptr;
  ASSERT_EQ(::SetEntriesInAclA(1, &entry, nullptr, &acl), static_cast<DWORD>(ERROR_SUCCESS));
  PSECURITY_DESCRIPTOR sd = ::LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH);
  ASSERT_TRUE(::InitializeSecurityDescriptor(sd, SECURITY_DESCRIPTOR_REVISION));
  // The descriptor only points to the list, so both must stay allocated until the key has been
  // created.
  ASSERT_TRUE(::SetSecurityDescriptorDacl(sd, TRUE, acl, FALSE));
  SECURITY_ATTRIBUTES sa{sizeof sa, sd, FALSE};
  HKEY key = nullptr;
  // The security attributes take effect only when this call creates the key, so no proxy may be
  // stored earlier in the test. The handle from the creation keeps full access, which lets the
  // value be written below in spite of the list.
  ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QuorvexInkjet\\Merrow", 0, nullptr, 0,
                              KEY_ALL_ACCESS, &sa, &key, nullptr),
            ERROR_SUCCESS);
  // An array and not a pointer, so that sizeof counts the 18 characters and the NUL, 19 bytes in
  // all.
  const char value[] = "proxy.example:8080";
  ASSERT_EQ(::RegSetValueExA(key, "WebUpdProxy", 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                             sizeof value),
            ERROR_SUCCESS);
  ::RegCloseKey(key);
  ::LocalFree(acl);
  ::LocalFree(sd);
  ::FreeSid(everyone);
  // Shows that the restriction really holds. Without this check the test would also pass on a key
  // open to writing, and a dialog that asks for write access would not be noticed.
  HKEY writer = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\QuorvexInkjet\\Merrow", 0,
                            KEY_ALL_ACCESS, &writer),
            ERROR_ACCESS_DENIED);

  std::string host, port;
  RunProxy(IDC_UPD_PROXY_BUTTON, [&](HWND proxy) {
    host = ControlText(proxy, IDC_UPD_PROXY_HOST);
    port = ControlText(proxy, IDC_UPD_PROXY_PORT);
  });
  EXPECT_EQ(host, "proxy.example");
  EXPECT_EQ(port, "8080");
}

// Leading blanks and one sign are accepted, then digits are read up to the first other character:
// "8080abc" gives 8080, while "- 5" gives 0 because a blank follows the sign. Numbers too large
// for 32 bits stop at the limits of int, but 99999 passes, so there is no check against the range
// of real ports. ParsePort is static and needs no machine, hence no fixture.
TEST(ProxyPortTest, ThePortIsTheLeadingDecimalNumber) {
  const struct {
    const char* text;
    int32_t port;
  } cases[] = {
      {"8080", 8080},
      {"8080abc", 8080},
      {"abc", 0},
      {"", 0},
      {"99999", 99999},
      {"  -12", -12},
      {"+7", 7},
      {"\t42 ", 42},
      {"- 5", 0},
      {"--5", 0},
      {"99999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(CProxySettingsDlg::ParsePort(c.text), c.port) << c.text;
}

TEST_F(DialogsTest, TheProxysOkMnemonicReportsLikeItsClick) {
  UpdateMachine::StoreProxy(std::string("proxy.example:8080") + '\0');
  RunProxy(
      IDC_UPD_PROXY_BUTTON,
      [](HWND proxy) {
        update_testing::ExpectPicture(proxy, "proxy_settings.png");
        // The typed text takes the place of the stored "8080", and its trailing letter is dropped
        // on the way to the callback, which gets 3128.
        DllHost::Type(proxy, IDC_UPD_PROXY_PORT, "3128x");
        // The key press closes the dialog, which is why RunProxy is given 0 as its last argument.
        ui::PressKey('O', ui::kAlt);
      },
      0);
  EXPECT_EQ(Host::Calls(), (std::vector<CallbackCall>{{1, "proxy.example", 3128}}));
}

TEST_F(DialogsTest, HelpOpensTheHelpFileBesideTheDllAtEachDialogsContext) {
  // The main dialog's button and label (256), the proxy dialog's button and label (257).
  host_.OnDialog(kMain, [](HWND main) {
    DllHost::Click(main, IDC_UPD_MAIN_HELP);
    DllHost::Click(main, IDC_UPD_MAIN_HELP_LABEL);
    // The proxy dialog opens on top of the main one, so this has to be the last click of the step.
    DllHost::Click(main, IDC_UPD_PROXY_BUTTON);
  });
  host_.OnDialog(kProxy, [](HWND proxy) {
    DllHost::Click(proxy, IDC_UPD_PROXY_HELP);
    DllHost::Click(proxy, IDC_UPD_PROXY_HELP_LABEL);
    DllHost::Click(proxy, IDCANCEL);
  });
  host_.OnDialog(kMain, [](HWND main) { DllHost::Click(main, IDCANCEL); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), 0);
  EXPECT_EQ(host_.MissedSteps(), 0);
  const std::vector<platform::help::HelpRecord> calls = platform::help::Read();
  // Stops the test on a wrong count, since the loop below indexes the four expected contexts by
  // the number of records.
  ASSERT_EQ(calls.size(), 4u);
  const std::string file = std::string(utilities_testing::kDriverFolder) + "\\zarnpsw.chm";
  const uint64_t contexts[] = {256, 256, 257, 257};
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].api, "HtmlHelpA");
    EXPECT_EQ(calls[i].file, file);
    // The help window is opened without an owner.
    EXPECT_EQ(calls[i].window, 0u);
    EXPECT_EQ(calls[i].command, static_cast<DWORD>(HH_HELP_CONTEXT));
    EXPECT_EQ(calls[i].data, contexts[i]) << i;
  }
}

// Runs the dialogs with a settings variant under which the help buttons and the proxy button are
// disabled. Only the settings module differs from the base fixture.
class NoCompiledHelpTest : public DialogsTest {
 protected:
  // Static because it is called to make the base constructor's argument, before the object exists.
  static MachineParts NoChm() {
    MachineParts parts;
    parts.settings = "zarnjswr_no_chm";
    return parts;
  }
  NoCompiledHelpTest() : DialogsTest(NoChm()) {}
};

TEST_F(NoCompiledHelpTest, TheButtonsAreDisabledAndTheirLabelsStillWork) {
  // The flags are set while the windows exist and checked after UpdDisplayDialog has returned,
  // when the controls can no longer be asked.
  bool disabled = false;
  bool help_disabled = false;
  host_.OnDialog(kMain, [&](HWND main) {
    disabled = !::IsWindowEnabled(::GetDlgItem(main, IDC_UPD_PROXY_BUTTON)) &&
               !::IsWindowEnabled(::GetDlgItem(main, IDC_UPD_MAIN_HELP));
    // A click on the disabled button does nothing; its label opens help.
    DllHost::Click(main, IDC_UPD_MAIN_HELP);
    DllHost::Click(main, IDC_UPD_MAIN_HELP_LABEL);
    // With the button disabled, the label is the way into the proxy dialog.
    DllHost::Click(main, IDC_UPD_PROXY_LABEL);
  });
  host_.OnDialog(kProxy, [&](HWND proxy) {
    help_disabled = !::IsWindowEnabled(::GetDlgItem(proxy, IDC_UPD_PROXY_HELP));
    DllHost::Click(proxy, IDC_UPD_PROXY_HELP);
    DllHost::Click(proxy, IDC_UPD_PROXY_HELP_LABEL);
    DllHost::Click(proxy, IDCANCEL);
  });
  host_.OnDialog(kMain, [](HWND main) { DllHost::Click(main, IDCANCEL); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_MAIN), 0);
  EXPECT_EQ(host_.MissedSteps(), 0);
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(help_disabled);
  EXPECT_TRUE(Host::Calls().empty());
  const std::vector<platform::help::HelpRecord> calls = platform::help::Read();
  // Four help clicks leave two records: those on the disabled buttons count for nothing, and each
  // label adds one.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].data, 256u);
  EXPECT_EQ(calls[1].data, 257u);
}

TEST_F(DialogsTest, TheNoticeEndsWithZeroAndAnOkCommandWithOne) {
  host_.OnDialog("Quorvex Web Update Notice", [](HWND notice) {
    update_testing::ExpectPicture(notice, "update_notice.png");
    DllHost::Click(notice, IDCANCEL);
  });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_NOTICE), 0);
  host_.OnDialog("Quorvex Web Update Notice", [](HWND) { ui::PressKey(VK_ESCAPE); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_NOTICE), 0);
  // The notice's template is checked for IDCANCEL but not for IDOK, so the command is posted
  // directly, with no control behind it.
  host_.OnDialog("Quorvex Web Update Notice",
                 [](HWND notice) { ::PostMessageA(notice, WM_COMMAND, IDOK, 0); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_NOTICE), 1);
  EXPECT_EQ(host_.MissedSteps(), 0);
}

// The mnemonic of Cancel and Escape both end the prompt with 0, like the main dialog.
TEST_F(DialogsTest, ThePromptEndsWithOneOnOkAndZeroOnCancel) {
  host_.OnDialog("Install Updates", [](HWND prompt) {
    update_testing::ExpectPicture(prompt, "update_confirm.png");
    DllHost::Click(prompt, IDOK);
  });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_CONFIRM), 1);
  host_.OnDialog("Install Updates", [](HWND) { ui::PressKey(VK_ESCAPE); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_CONFIRM), 0);
  host_.OnDialog("Install Updates", [](HWND) { ui::PressKey('C', ui::kAlt); });
  EXPECT_EQ(UpdDisplayDialog(UPD_DIALOG_CONFIRM), 0);
  EXPECT_EQ(host_.MissedSteps(), 0);
}

}  // namespace
