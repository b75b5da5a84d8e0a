// The older link buttons: the text beside the picture and its hit box, a click on the text,
// the class-wide hand cursor, the web link's shell open and browser fallback, and its error
// texts.
#include <gtest/gtest.h>

#include <filesystem>

#include "owner_drawn_fixture.h"
#include "platform/records/launch_record.h"
#include "usage_machine.h"
#include "utilities/link.h"

namespace {

using controls_testing::kKey;
using controls_testing::MemoryTarget;
using controls_testing::OwnerDrawnTest;
using usage_testing::UsageMachine;

constexpr const char* kBrowser = "C:\\b\\b.exe";
constexpr const char* kViewer = "C:\\v\\v.exe";

class OlderLinkTest : public OwnerDrawnTest {
 protected:
  static void Register(const char* extension, const char* program_id, const std::string& command) {
    ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, extension, REG_SZ, program_id, 0), ERROR_SUCCESS);
    const std::string key = std::string(program_id) + "\\shell\\open\\command";
    ASSERT_EQ(::RegSetValueA(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, command.c_str(), 0),
              ERROR_SUCCESS);
  }
  static std::vector<platform::launches::LaunchRecord> Launches() {
    return platform::launches::Read();
  }
};

TEST_F(OlderLinkTest, TheTextStandsBesideThePictureWhileItsHitBoxStartsAtTheLeft) {
  CLink link;
  Open<CLink>(link, [](CLink& l) {
    l.SetWindowText("Link");
    l.Initialize(IDB_LINK_NORMAL, IDB_LINK_PRESSED, kKey, 0);
  });
  CRect client;
  link.GetClientRect(&client);
  MemoryTarget target(client.Width(), client.Height(), RGB(255, 255, 255));
  DRAWITEMSTRUCT item{};
  item.hwndItem = link.m_hWnd;
  item.hDC = target.m_hDC;
  item.rcItem = client;
  link.DrawItem(&item);
  int leftmost_text = client.Width();
  for (int y = 0; y < client.Height(); ++y)
    for (int x = 0; x < client.Width(); ++x)
      if (target.GetPixel(x, y) == RGB(0, 0, 0)) leftmost_text = std::min(leftmost_text, x);
  EXPECT_GE(leftmost_text, 12);  // the bullet is 12 pixels wide
  EXPECT_LT(leftmost_text, 20);

  // A click at x 1 on the text's line, off the picture and left of the drawn text, is a click.
  const POINT off_picture = At(1, client.Height() / 2);
  platform::ui::ClickAt(off_picture);
  Run();
  EXPECT_EQ(Clicks(), 1);
  // Below the text's line nothing answers.
  platform::ui::ClickAt(At(1, client.Height() - 1));
  Run();
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(OlderLinkTest, DestroyingALinkClearsTheCursorTheNextMoveLoadsIt) {
  CLink link;
  Open<CLink>(link, [](CLink& l) {
    l.SetWindowText("Link");
    l.Initialize(IDB_LINK_NORMAL, IDB_LINK_HOVER, IDB_LINK_PRESSED, kKey, 0);
  });
  EXPECT_NE(CLink::g_hLinkCursor, nullptr);
  { CWizardLink other; }
  EXPECT_EQ(CLink::g_hLinkCursor, nullptr);
  platform::ui::MoveMouse(At(4, 4));
  Run();
  EXPECT_NE(CLink::g_hLinkCursor, nullptr);
}

TEST_F(OlderLinkTest, WhenTheShellOpensTheAddressNoBrowserIsLookedUp) {
  UsageMachine::WriteProgram(kViewer);
  UsageMachine::WriteProgram(kBrowser);
  UsageMachine::WriteFile("C:\\page.htm");
  Register(".htm", "QxPage", std::string(kViewer) + " \"%1\"");
  std::filesystem::remove(platform::launches::RecordPath());
  EXPECT_GT(reinterpret_cast<INT_PTR>(CUrlLink::GotoURL("C:\\page.htm", SW_SHOW)), 32);
  const auto starts = Launches();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, kViewer);
}

TEST_F(OlderLinkTest, TheBrowserFallbackGivesTheAddressAsOneArgument) {
  UsageMachine::WriteProgram(kBrowser);
  Register(".htm", "QxPage", std::string("\"") + kBrowser + "\" \"%1\"");
  const struct {
    const char* address;
    const char* line;
  } cases[] = {
      {"http://a/", "\"C:\\b\\b.exe\"  http://a/"},
      {"http://a/?t=x y", "\"C:\\b\\b.exe\"  \"http://a/?t=x y\""},
      {"http://a/\" -evil \"", "\"C:\\b\\b.exe\"  \"http://a/\\\" -evil \\\"\""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(platform::launches::RecordPath());
    // The shell has no way to open an address of an unknown scheme: the fallback starts.
    const INT_PTR result = reinterpret_cast<INT_PTR>(CUrlLink::GotoURL(c.address, SW_SHOW));
    EXPECT_LE(result, 32);
    const auto starts = Launches();
    ASSERT_EQ(starts.size(), 1u) << c.address;
    EXPECT_EQ(starts[0].command_line, c.line);
    EXPECT_EQ(starts[0].program, kBrowser);
  }
}

TEST_F(OlderLinkTest, WithoutABrowserNothingStartsAndNothingIsShown) {
  std::filesystem::remove(platform::launches::RecordPath());
  EXPECT_LE(reinterpret_cast<INT_PTR>(CUrlLink::GotoURL("http://a/", SW_SHOW)), 32);
  EXPECT_TRUE(Launches().empty());
  EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(OlderLinkTest, ReportErrorNamesTheShellsFailure) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {2, "The specified file was not found."},
      {31, "There is no application associated\nwith the given filename extension."},
      {12, "Unknown Error (12) occurred."},
      {-1, "Unknown Error (-1) occurred."},
  };
  for (const auto& c : cases) {
    platform::ui::ClearMessageBoxes();
    CUrlLink::ReportError(c.code);
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string("Can't open link:\n\n") + c.text);
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
  }
}

}  // namespace
