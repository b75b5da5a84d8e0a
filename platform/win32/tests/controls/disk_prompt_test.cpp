// SetupPromptForDiskA: found at once with IDF_CHECKFIRST, else asked for and answered as a person
// would, and the path's size told when the caller's buffer is too small.
#include "controls_test_support.h"
#include "setupapi.h"

using namespace controls_test;
using platform::ui::WhenIdle;

namespace {

// Runs the Win32 disk prompt against a small marker file and checks its result code, the returned
// folder and the reported size. Prompt opens a modal window and returns only when that window
// ends, so a test that answers it queues the button press with WhenIdle before the call. Prompt
// fixes the disk name, the suggested folder C:\disk and the file sought; the tests vary the style
// flags and the buffer.
constexpr int kPathEdit = 101;
constexpr int kSkip = 102;
constexpr int kBrowse = 103;

class DiskPromptTest : public ControlsTest {
 protected:
  // Returns void because ASSERT_NE needs that; a failure leaves only this helper, and the calling
  // test goes on.
  static void MakeFile(const std::string& path) {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << path;
    CloseHandle(f);
  }
  static void Press(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  static UINT Prompt(DWORD style, char* buffer, DWORD size, DWORD* required) {
    return SetupPromptForDiskA(nullptr, nullptr, "Disk 2", "C:\\disk", "marker.id", nullptr, style,
                               buffer, size, required);
  }
};

TEST_F(DiskPromptTest, CheckFirstFindsTheFileWithoutAWindowAndTellsTheSize) {
  CreateDirectoryA("C:\\disk", nullptr);
  MakeFile("C:\\disk\\marker.id");
  char path[MAX_PATH] = {};
  DWORD required = 0;
  EXPECT_EQ(Prompt(IDF_CHECKFIRST, path, MAX_PATH, &required), UINT{DPROMPT_SUCCESS});
  EXPECT_STREQ(path, "C:\\disk");
  // Seven characters of C:\disk plus the terminating null make 8.
  EXPECT_EQ(required, 8u);
  char small[4] = "abc";
  // Four bytes cannot hold the 8 needed: the size is still told and the buffer keeps its old text.
  EXPECT_EQ(Prompt(IDF_CHECKFIRST, small, sizeof small, &required), UINT{DPROMPT_BUFFERTOOSMALL});
  EXPECT_EQ(required, 8u);
  EXPECT_STREQ(small, "abc");
}

TEST_F(DiskPromptTest, ThePromptLooksAtTheTypedPathOnOk) {
  CreateDirectoryA("C:\\other", nullptr);
  MakeFile("C:\\other\\marker.id");
  // Both start true, so the false values expected below also prove that the queued action ran.
  bool browse = true, skip = true;
  WhenIdle([&] {
    HWND prompt = GetActiveWindow();
    browse = GetDlgItem(prompt, kBrowse) != nullptr;
    skip = GetDlgItem(prompt, kSkip) != nullptr;
    SetDlgItemTextA(prompt, kPathEdit, "C:\\other");
    Press(prompt, IDOK);
  });
  char path[MAX_PATH] = {};
  DWORD required = 0;
  EXPECT_EQ(Prompt(IDF_CHECKFIRST | IDF_NOBROWSE | IDF_NOSKIP, path, MAX_PATH, &required),
            UINT{DPROMPT_SUCCESS});
  EXPECT_STREQ(path, "C:\\other");
  EXPECT_FALSE(browse);
  EXPECT_FALSE(skip);
  EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(DiskPromptTest, CancelAndSkipEndThePromptWithTheirResults) {
  const struct {
    int button;
    UINT result;
  } cases[] = {{IDCANCEL, DPROMPT_CANCEL}, {kSkip, DPROMPT_SKIPFILE}};
  for (const auto& c : cases) {
    WhenIdle([&] { Press(GetActiveWindow(), c.button); });
    // The filled buffer shows that neither button writes a path.
    char path[MAX_PATH] = "unchanged";
    EXPECT_EQ(Prompt(0, path, MAX_PATH, nullptr), c.result);
    EXPECT_STREQ(path, "unchanged");
  }
  EXPECT_EQ(SetupPromptForDiskA(nullptr, nullptr, "Disk 2", "C:\\", nullptr, nullptr, 0, nullptr, 0,
                                nullptr),
            UINT{DPROMPT_CANCEL});
}

}  // namespace
