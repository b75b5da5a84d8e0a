// The job-status window options: the defaults an empty registry gets, the skins found in the
// driver folder and the alternate folder, what OK and Cancel write, help on the controls, and
// skins that are programs, no modules, gone or named with a path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afxext.h"
#include "controls_machine.h"
#include "htmlhelp.h"
#include "platform/records/help_record.h"
#include "platform/testing/faults.h"
#include "utilities/jsw_options_dlg.h"
#include "utilities/registry.h"

namespace {

using controls_testing::ControlsTest;
using controls_testing::kDriverFolder;
using controls_testing::UsageMachine;

constexpr char kPrinter[] = "Quorvex Demo Printer";
constexpr char kAltFolder[] = "C:\\WINDOWS\\Zarn Skins\\";

class JswOptionsTest : public ControlsTest {
 protected:
  JswOptionsTest() {
    resources_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnures.dll").c_str());
    EXPECT_NE(resources_, nullptr);
    chain_ = std::make_unique<CDynLinkLibrary>(resources_, resources_);
    ::unsetenv("QVX_SKIN_CODE_RAN");
  }
  ~JswOptionsTest() override {
    platform::ui::RunUntilIdle();
    chain_.reset();
    if (resources_) ::FreeLibrary(resources_);
  }
  // The demo machine's skins: 0, 1 and 3 in the driver folder, 0 among the alternate ones.
  static void InstallDemoSkins() {
    UsageMachine::Install("jsw_skin_a", "zarnskin0.dll");
    UsageMachine::Install("jsw_skin_b", "zarnskin1.dll");
    UsageMachine::Install("jsw_skin_c", "zarnskin3.dll");
    UsageMachine::Install("jsw_skin_d", std::string(kAltFolder) + "zarnaltskin0.dll");
  }
  // Opens the modal dialog, runs `during` once it is idle, then presses `button`.
  INT_PTR Run(const std::function<void(JSWOptionsDlg&)>& during, UINT button = IDCANCEL) {
    dialog_.Init(const_cast<char*>("SN42"));
    dialog_.InitModal(kPrinter, std::string(kDriverFolder) + "\\");
    platform::ui::WhenIdle([this, during, button] {
      during(dialog_);
      ::SendMessageA(dialog_.m_hWnd, WM_COMMAND, button, 0);
    });
    return dialog_.DoModal();
  }
  static CRegistry PrinterKey() {
    CRegistry key;
    key.SetFriendlyName(kPrinter);
    return key;
  }
  // A value of the printer's key; `found` false when it cannot be read.
  static std::string Value(const char* subkey, const char* name, bool* found = nullptr) {
    CRegistry key = PrinterKey();
    DWORD disposition = 0;
    key.Create(disposition, nullptr, subkey, 0, KEY_ALL_ACCESS, nullptr);
    char data[256] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    bool read = true;
    try {
      key.Read(reinterpret_cast<BYTE*>(data), &size, &type, const_cast<char*>(name));
    } catch (CRegistryException* e) {
      e->Delete();
      read = false;
    }
    key.Close();
    if (found) *found = read;
    if (!read) return "";
    if (type == REG_DWORD) return std::to_string(*reinterpret_cast<DWORD*>(data));
    return std::string(data, size);
  }
  // A text as the registry keeps one written sized by its length: with the NUL that follows it.
  static std::string Sz(const char* text) { return std::string(text) + '\0'; }
  static void SetNumber(const char* subkey, const char* name, DWORD value) {
    CRegistry key = PrinterKey();
    DWORD disposition = 0;
    key.Create(disposition, nullptr, subkey, 0, KEY_ALL_ACCESS, nullptr);
    key.Write(const_cast<char*>(name), reinterpret_cast<BYTE*>(&value), sizeof value, REG_DWORD);
    key.Close();
  }
  // Written as OK writes it, sized by the text; `bare`: with no NUL after the text at all.
  static void SetSkin(const std::string& name, bool bare = false) {
    CRegistry key = PrinterKey();
    DWORD disposition = 0;
    key.Create(disposition, nullptr, "JSW", 0, KEY_ALL_ACCESS, nullptr);
    const std::string bytes = name + (bare ? "x" : "");
    key.Write(const_cast<char*>("JSW Skin"), reinterpret_cast<const BYTE*>(bytes.data()),
              static_cast<DWORD>(name.size()), REG_SZ);
    key.Close();
  }
  static bool Checked(HWND dialog, UINT id) {
    return ::SendDlgItemMessageA(dialog, static_cast<int>(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  static bool Disabled(HWND dialog, UINT id) {
    return (::GetWindowLongA(::GetDlgItem(dialog, static_cast<int>(id)), GWL_STYLE) &
            WS_DISABLED) != 0;
  }
  static std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    for (const auto& box : platform::ui::MessageBoxes())
      boxes.push_back(box.caption + ": " + box.text);
    return boxes;
  }

  HMODULE resources_ = nullptr;
  std::unique_ptr<CDynLinkLibrary> chain_;
  JSWOptionsDlg dialog_;
};

TEST_F(JswOptionsTest, AnEmptyRegistryGetsTheDefaultsAndTheSkinsListInOrder) {
  InstallDemoSkins();
  const INT_PTR result = Run([](JSWOptionsDlg& d) {
    EXPECT_TRUE(Checked(d.m_hWnd, 8031));
    EXPECT_FALSE(Checked(d.m_hWnd, 8030));
    EXPECT_EQ(d.GetDisplayChoice(), 1);
    EXPECT_TRUE(Checked(d.m_hWnd, 8034));
    EXPECT_EQ(d.GetFolderSkinCount(), 3);
    EXPECT_EQ(d.GetLastSkin(), 3);
    EXPECT_EQ(std::string(d.GetSkinName(0)), "zarnskin0.dll");
    EXPECT_EQ(std::string(d.GetSkinName(1)), "zarnskin1.dll");
    EXPECT_EQ(std::string(d.GetSkinName(2)), "zarnskin3.dll");
    EXPECT_EQ(std::string(d.GetSkinName(3)), "zarnaltskin0.dll");
    EXPECT_EQ(d.GetCurrentSkin(), 0);
    EXPECT_TRUE(Disabled(d.m_hWnd, 8026));
    EXPECT_FALSE(Disabled(d.m_hWnd, 8027));
    char text[128] = {};
    ::GetDlgItemTextA(d.m_hWnd, 8035, text, sizeof text);
    EXPECT_STREQ(text, "Warn when the ink runs low");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Value("JSW", "Job Progress Minimized"), "1");
  EXPECT_EQ(Value("JSW", "Show Process Window"), "1");
  EXPECT_EQ(Value("QWA", "Sound"), "1");
  EXPECT_EQ(Value("JSW", "JSW Skin"), Sz("zarnskin0.dll"));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(JswOptionsTest, CancelAfterNextWritesNothing) {
  InstallDemoSkins();
  SetNumber("JSW", "Show Process Window", 0);
  SetNumber("JSW", "Job Progress Minimized", 0);
  SetSkin("zarnskin1.dll");
  const INT_PTR result = Run([](JSWOptionsDlg& d) {
    EXPECT_TRUE(Checked(d.m_hWnd, 8032));
    EXPECT_EQ(d.GetCurrentSkin(), 1);
    ::SendMessageA(d.m_hWnd, WM_COMMAND, 8027, 0);
    EXPECT_EQ(d.GetCurrentSkin(), 2);
    ::SendMessageA(d.m_hWnd, WM_COMMAND, 8030, 0);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Value("JSW", "Show Process Window"), "0");
  EXPECT_EQ(Value("JSW", "Job Progress Minimized"), "0");
  EXPECT_EQ(Value("JSW", "JSW Skin"), Sz("zarnskin1.dll"));
  bool found = true;
  Value("JSW", "JSW Skin Change", &found);
  EXPECT_FALSE(found);
}

TEST_F(JswOptionsTest, OkWritesTheChoicesAndTheSkinChosen) {
  InstallDemoSkins();
  SetNumber("JSW", "Show Process Window", 0);
  SetNumber("JSW", "Job Progress Minimized", 1);
  SetSkin("zarnskin3.dll");
  const INT_PTR result = Run(
      [](JSWOptionsDlg& d) {
        EXPECT_TRUE(Checked(d.m_hWnd, 8031));
        EXPECT_EQ(d.GetCurrentSkin(), 2);
        ::SendMessageA(d.m_hWnd, WM_COMMAND, 8027, 0);
        EXPECT_EQ(d.GetCurrentSkin(), 3);
        EXPECT_TRUE(Disabled(d.m_hWnd, 8027));
        EXPECT_FALSE(Disabled(d.m_hWnd, 8026));
        ::SendMessageA(d.m_hWnd, WM_COMMAND, 8027, 0);  // at the last skin: stays
        EXPECT_EQ(d.GetCurrentSkin(), 3);
        ::SendMessageA(d.m_hWnd, WM_COMMAND, 8034, 0);
      },
      IDOK);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Value("JSW", "Show Process Window"), "1");
  EXPECT_EQ(Value("JSW", "Job Progress Minimized"), "1");
  EXPECT_EQ(Value("QWA", "Sound"), "0");
  EXPECT_EQ(Value("JSW", "JSW Skin"), Sz("zarnaltskin0.dll"));
  EXPECT_EQ(Value("JSW", "JSW Skin Change"), "1");
}

TEST_F(JswOptionsTest, PreviousDownToTheFirstSkinDisablesPrevious) {
  InstallDemoSkins();
  SetSkin("zarnskin1.dll");
  Run([](JSWOptionsDlg& d) {
    EXPECT_FALSE(Disabled(d.m_hWnd, 8026));
    ::SendMessageA(d.m_hWnd, WM_COMMAND, 8026, 0);
    EXPECT_EQ(d.GetCurrentSkin(), 0);
    EXPECT_TRUE(Disabled(d.m_hWnd, 8026));
    EXPECT_EQ(std::string(d.GetSkinText()), "zarnskin0.dll");
  });
}

TEST_F(JswOptionsTest, HelpOnTheChoicesAndTheAppearanceText) {
  InstallDemoSkins();
  Run([](JSWOptionsDlg& d) {
    const size_t before = platform::help::Read().size();
    ::SetFocus(::GetDlgItem(d.m_hWnd, 8031));
    platform::ui::PressKey(VK_F1);
    platform::ui::RunUntilIdle();
    auto calls = platform::help::Read();
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().command, static_cast<DWORD>(HH_HELP_CONTEXT));
    EXPECT_EQ(calls.back().data, 303u);
    EXPECT_NE(calls.back().file.find("zarnpsw.chm"), std::string::npos) << calls.back().file;

    HWND appearance = ::GetDlgItem(d.m_hWnd, 8022);
    HELPINFO info{sizeof info, HELPINFO_WINDOW, 8022, appearance, 0, {}};
    ::SendMessageA(d.m_hWnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(platform::help::Read().size(), before + 1);
    ::SendMessageA(d.m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(appearance), 0);
    calls = platform::help::Read();
    ASSERT_EQ(calls.size(), before + 2);
    EXPECT_EQ(calls.back().data, 305u);
  });
}

TEST_F(JswOptionsTest, ASkinThatIsAProgramIsReadAsDataOnly) {
  UsageMachine::Install("jsw_skin_program", "zarnskin0.dll");
  Run([](JSWOptionsDlg& d) { EXPECT_NE(d.GetPalette()->GetPalette()->m_hObject, nullptr); });
  EXPECT_EQ(std::getenv("QVX_SKIN_CODE_RAN"), nullptr);
  EXPECT_TRUE(Boxes().empty());
}

// Stored names that are not taken, and skins that cannot be read.
TEST_F(JswOptionsTest, StoredNamesWithAPathGiveTheDefault) {
  InstallDemoSkins();
  for (const char* stored : {"..\\zarnskin1.dll", "C:zarnskin1.dll", "x/zarnskin1.dll"}) {
    SCOPED_TRACE(stored);
    SetSkin(stored);
    JSWOptionsDlg dialog;
    dialog.InitModal(kPrinter, std::string(kDriverFolder) + "\\");
    platform::ui::WhenIdle([&dialog] {
      EXPECT_EQ(dialog.GetCurrentSkin(), 0);
      ::SendMessageA(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(Value("JSW", "JSW Skin"), Sz("zarnskin0.dll"));
  }
}

// As OK writes it (stored with the NUL after its text) and as another writer may (without).
TEST_F(JswOptionsTest, ANameOfFiftyFiveCharactersIsKept) {
  InstallDemoSkins();
  const std::string name = std::string(51, 'k') + ".dll";
  const std::string path = std::string(kDriverFolder) + "\\" + name;
  for (bool bare : {false, true}) {
    SCOPED_TRACE(bare);
    platform::ui::ClearMessageBoxes();
    SetSkin(name, bare);
    JSWOptionsDlg dialog;
    dialog.InitModal(kPrinter, std::string(kDriverFolder) + "\\");
    platform::ui::WhenIdle([&dialog, &path] {
      // Not in the list: the index stays 1, and the folder has no file of that name.
      EXPECT_EQ(dialog.GetCurrentSkin(), 1);
      EXPECT_EQ(std::string(dialog.GetSkinText()), path);
      ::SendMessageA(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(Value("JSW", "JSW Skin").substr(0, name.size()), name);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Skin LoadLibrary Failed: " + path);
  }
}

// Read as a data file, a file that is no module opens; it has no preview to give.
TEST_F(JswOptionsTest, ASkinThatIsNoModuleLeavesThePreviewEmpty) {
  UsageMachine::WriteFile(std::string(kDriverFolder) + "\\zarnskin0.dll", "no module here");
  const INT_PTR result = Run([](JSWOptionsDlg& d) {
    EXPECT_EQ(d.GetLastSkin(), 0);
    EXPECT_EQ(std::string(d.GetSkinText()), std::string(kDriverFolder) + "\\zarnskin0.dll");
  });
  EXPECT_EQ(std::getenv("QVX_SKIN_CODE_RAN"), nullptr);
  EXPECT_EQ(result, 1);
}

TEST_F(JswOptionsTest, AVanishedSkinKeepsNextWhereItIs) {
  InstallDemoSkins();
  Run([](JSWOptionsDlg& d) {
    std::filesystem::remove(UsageMachine::Host(std::string(kDriverFolder) + "\\zarnskin1.dll"));
    ::SendMessageA(d.m_hWnd, WM_COMMAND, 8027, 0);
    EXPECT_EQ(d.GetCurrentSkin(), 0);
    EXPECT_EQ(std::string(d.GetSkinText()), std::string(kDriverFolder) + "\\zarnskin0.dll");
  });
}

TEST_F(JswOptionsTest, WithoutTheWindowsFolderNoAlternateSkinIsListed) {
  InstallDemoSkins();
  UsageMachine::TraceToLog();
  platform::FaultScope fault("GetWindowsDirectoryA", 1, ERROR_ACCESS_DENIED);
  Run([](JSWOptionsDlg& d) {
    EXPECT_EQ(d.GetLastSkin(), 2);
    EXPECT_EQ(std::string(d.GetSkinName(3)), "");
  });
  EXPECT_NE(
      UsageMachine::TraceLog().find("JSWOptionsDlg::OnInitDialog1: GetWindowsDirectory failed."),
      std::string::npos);
}

}  // namespace
