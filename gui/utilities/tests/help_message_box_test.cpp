// The utilities' message box: right-to-left reading by the resource DLLs' language text (exact
// case), the job-status window's resource DLL when it is loaded, the "ERROR" box before every
// box when the utilities' resource DLL is missing, and the caller's resource module kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afxwin.h"
#include "platform/modules.h"
#include "platform/testing/ui_testing.h"
#include "usage_machine.h"
#include "utilities/exports.h"
#include "utilities/product.h"

namespace {

using usage_testing::kDriverFolder;
using usage_testing::UsageMachine;

// Both bits are expected together. The tests compare whole type values, so a box carrying just one
// of them fails.
constexpr UINT kRtl = MB_RTLREADING | MB_RIGHT;

// The list of shown boxes lives outside the fixture object, so it is emptied before and after each
// test; otherwise a box left by one test would be counted by the next.
class MessageBoxTest : public ::testing::Test {
 protected:
  // The settings name goes to the machine, which is built before this body runs, so the clearing
  // also drops anything shown while it was set up.
  explicit MessageBoxTest(const std::string& settings = "zarnjswr") : machine_(settings) {
    platform::ui::ClearMessageBoxes();
  }
  ~MessageBoxTest() override { platform::ui::ClearMessageBoxes(); }

  // Compares the end of each module's path, with exact case, so a bare file name matches whatever
  // the folder. The size test comes first because the unsigned subtraction would wrap for a path
  // shorter than the name.
  static bool IsLoaded(const std::string& file_name) {
    for (const auto& module : platform::modules::Loaded())
      if (module.windows_path.size() >= file_name.size() &&
          module.windows_path.compare(module.windows_path.size() - file_name.size(),
                                      file_name.size(), file_name) == 0)
        return true;
    return false;
  }

  UsageMachine machine_;
};

TEST_F(MessageBoxTest, LanguageTextChoosesRightToLeftWithItsExactCase) {
  const struct {
    const char* resources;
    UINT added;
  } cases[] = {{"zarnures", 0},
               {"zarnures_hebrew", kRtl},
               {"zarnures_arabic", kRtl},
               {"zarnures_hebrew_capital", 0}};
  for (const auto& c : cases) {
    // The file name is the same in each pass, so only the language text inside the DLL differs
    // between the rows.
    UsageMachine::Install(c.resources, "zarnures.dll");
    platform::ui::ClearMessageBoxes();
    // The answer has to be queued before the call, which returns it.
    platform::ui::AnswerMessageBox(IDNO);
    HWND owner = reinterpret_cast<HWND>(0);
    EXPECT_EQ(QvxMessageBox(owner, "Cancel printing?", "Quorvex", MB_YESNO | MB_ICONQUESTION), IDNO)
        << c.resources;
    auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.resources;
    EXPECT_EQ(boxes[0].text, "Cancel printing?");
    EXPECT_EQ(boxes[0].caption, "Quorvex");
    // MB_YESNO | MB_ICONQUESTION is 0x24 and kRtl is 0x180000, so the Hebrew and Arabic rows
    // expect 0x180024 and the other two plain 0x24.
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION) | c.added)
        << c.resources;
    // Loaded for the one box only.
    EXPECT_FALSE(IsLoaded("zarnures.dll")) << c.resources;
  }
}

TEST_F(MessageBoxTest, WithoutTheResourceDllEveryBoxFollowsAnErrorBox) {
  const std::string path = std::string(kDriverFolder) + "\\zarnures.dll";
  // The second pass shows that the missing DLL is reported on a later call as well, not just once
  // per process.
  for (int call = 0; call < 2; ++call) {
    platform::ui::ClearMessageBoxes();
    // Answers are used in order: IDOK closes the error box and IDCANCEL the caller's box. The call
    // must return the second one.
    platform::ui::AnswerMessageBox(IDOK);
    platform::ui::AnswerMessageBox(IDCANCEL);
    EXPECT_EQ(QvxMessageBox(nullptr, "Text", "Caption", MB_OKCANCEL), IDCANCEL);
    auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, path);
    EXPECT_EQ(boxes[0].caption, "ERROR");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes[1].text, "Text");
    // With no language text to read, the caller's type stays as given, without the right-to-left
    // bits.
    EXPECT_EQ(boxes[1].type, static_cast<UINT>(MB_OKCANCEL));
  }
}

TEST_F(MessageBoxTest, JobStatusResourcesInTheProcessAreUsedInstead) {
  // No utilities' resource DLL at all: the job-status window's, already loaded, answers.
  UsageMachine::Install("zarnjres_arabic", "C:\\Program Files\\Quorvex\\zarnjres.dll");
  // The load comes before the call because the DLL is used only when the process already has it.
  // This reference belongs to the test.
  HMODULE jsw = ::LoadLibraryA("C:\\Program Files\\Quorvex\\zarnjres.dll");
  ASSERT_NE(jsw, nullptr);
  EXPECT_EQ(QvxMessageBox(nullptr, "Text", "Caption", MB_OK), IDOK);
  auto boxes = platform::ui::MessageBoxes();
  // A single box means that no "ERROR" box came first, although zarnures.dll was not installed.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK) | kRtl);
  // It stays the job-status window's to release.
  EXPECT_EQ(::GetModuleHandleA("zarnjres.dll"), jsw);
  ::FreeLibrary(jsw);
}

TEST_F(MessageBoxTest, CallersResourceModuleIsKept) {
  UsageMachine::Install("zarnures_hebrew", "zarnures.dll");
  const HINSTANCE before = AfxGetResourceHandle();
  QvxMessageBox(nullptr, "Text", "Caption", MB_OK);
  EXPECT_EQ(AfxGetResourceHandle(), before);
  // Without the DLL too.
  std::filesystem::remove(UsageMachine::Host(std::string(kDriverFolder) + "\\zarnures.dll"));
  // This call takes the path with the error box, which must leave the module handle alone just as
  // the normal path does.
  QvxMessageBox(nullptr, "Text", "Caption", MB_OK);
  EXPECT_EQ(AfxGetResourceHandle(), before);
}

class HebrewProductTest : public MessageBoxTest {
 protected:
  HebrewProductTest() : MessageBoxTest("zarnjswr_hebrew") {}
};

// The product and the box judge the same capitalised text differently, so neither result can stand
// in for the other.
TEST_F(HebrewProductTest, CapitalisedHebrewIsRightToLeftForTheProductButNotForTheBox) {
  UsageMachine::Install("zarnures_hebrew_capital", "zarnures.dll");
  QvxProduct product;
  EXPECT_EQ(product.IsDriverLanguageRTL(), 1);
  QvxMessageBox(nullptr, "Text", "Caption", MB_OK);
  auto boxes = platform::ui::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK));
}

}  // namespace
