// Bubble help: the bubble's first place, its activation by "EnableBubbleHelp", the title that
// a bubble made later does not take, the bubble's shape and picture, and the inset window's
// large bubble after a wide message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/inset_wind.h"
#include "utilities/popup_window.h"
#include "picture_check.h"
#include "winreg.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::kDriverFolder;

constexpr const char* kProductKey = "SOFTWARE\\QuorvexInkjet";

// The mouse handlers the inset window keeps outside its message map, for the test to call.
class ProbeInset : public InsetWind {
 public:
  using InsetWind::OnMouseMove;
};

class BubbleTest : public ControlsTest {
 protected:
  BubbleTest() {
    resources_ = ::LoadLibraryA((std::string(kDriverFolder) + "\\zarnures.dll").c_str());
    EXPECT_NE(resources_, nullptr);
    chain_ = std::make_unique<CDynLinkLibrary>(resources_, resources_);
    dialog_ = std::make_unique<ControlsDialog>();
    EXPECT_TRUE(dialog_->Open(IDD_CONTROLS));
  }
  ~BubbleTest() override {
    bubble_.DestroyWindow();
    dialog_.reset();
    platform::ui::RunUntilIdle();
    chain_.reset();
    if (resources_) ::FreeLibrary(resources_);
  }
  static void EnableBubbleHelp(DWORD value) {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, "EnableBubbleHelp", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value),
                     sizeof value);
    ::RegCloseKey(key);
  }
  static std::string TextOf(HWND dialog, UINT id) {
    char text[256] = {};
    ::GetDlgItemTextA(dialog, static_cast<int>(id), text, sizeof text);
    return text;
  }
  CRect BubbleRect() {
    CRect r;
    bubble_.GetDialog()->GetWindowRect(r);
    return r;
  }

  HMODULE resources_ = nullptr;
  std::unique_ptr<CDynLinkLibrary> chain_;
  std::unique_ptr<ControlsDialog> dialog_;
  PopupWindow bubble_;
};

TEST_F(BubbleTest, APositionBeforeTheFirstShowMovesTwiceAndAfterOnce) {
  RECT corner{300, 200, 300, 240};
  bubble_.SetPosition(&corner);
  bubble_.ShowWindow(1, dialog_.get(), 0);
  ASSERT_NE(bubble_.GetDialog(), nullptr);
  EXPECT_EQ(BubbleRect().TopLeft(), CPoint(280, 188));
  bubble_.SetPosition(&corner);
  EXPECT_EQ(BubbleRect().TopLeft(), CPoint(290, 194));
}

TEST_F(BubbleTest, WithoutEnableBubbleHelpTheBubbleShowsWithoutTheActivation) {
  HWND active = ::GetActiveWindow();
  bubble_.ShowWindow(1, dialog_.get(), 0);
  ASSERT_NE(bubble_.GetDialog(), nullptr);
  EXPECT_TRUE(::IsWindowVisible(bubble_.GetDialog()->m_hWnd));
  EXPECT_NE(::GetActiveWindow(), bubble_.GetDialog()->m_hWnd);
  EXPECT_EQ(::GetActiveWindow(), active);
  bubble_.ShowWindow(0, dialog_.get(), 0);
  EXPECT_FALSE(::IsWindowVisible(bubble_.GetDialog()->m_hWnd));
}

TEST_F(BubbleTest, EnableBubbleHelpOneLetsTheBubbleTakeTheActivation) {
  EnableBubbleHelp(1);
  bubble_.ShowWindow(1, dialog_.get(), 0);
  ASSERT_NE(bubble_.GetDialog(), nullptr);
  EXPECT_EQ(::GetActiveWindow(), bubble_.GetDialog()->m_hWnd);
}

TEST_F(BubbleTest, ATitleBeforeTheFirstShowIsNotShown) {
  bubble_.SetTitle("Cartridges");
  bubble_.SetMessage("Replace the black cartridge.");
  bubble_.ShowWindow(1, dialog_.get(), 0);
  HWND shown = bubble_.GetDialog()->m_hWnd;
  EXPECT_EQ(TextOf(shown, PopupDialog::kTitleId), "");
  EXPECT_EQ(TextOf(shown, PopupDialog::kMessageId), "Replace the black cartridge.");
  bubble_.SetTitle("Ink");
  EXPECT_EQ(TextOf(shown, PopupDialog::kTitleId), "Ink");
  platform::ui::RunUntilIdle();
  EXPECT_TRUE(controls_testing::LooksLike(shown, "bubble_normal"));
}

TEST_F(BubbleTest, TheBubbleTakesThePicturesShape) {
  bubble_.ShowWindow(1, dialog_.get(), 0);
  HWND shown = bubble_.GetDialog()->m_hWnd;
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(::GetWindowRgn(shown, region), ERROR);
  EXPECT_FALSE(::PtInRegion(region, 0, 0));  // a corner of the key
  CRect client;
  ::GetClientRect(shown, client);
  EXPECT_TRUE(::PtInRegion(region, client.Width() / 2, client.Height() / 2));
  ::DeleteObject(region);
  platform::ui::RunUntilIdle();
  // The bubble's body, which the background pass draws.
  EXPECT_EQ(controls_testing::PixelOf(shown, client.Width() - 6, client.Height() / 2),
            RGB(255, 255, 225));
}

TEST_F(BubbleTest, AWideMessageMakesTheInsetWindowsBubbleLarge) {
  ProbeInset inset;
  ASSERT_TRUE(
      inset.Create("Status", WS_CHILD | WS_VISIBLE, CRect(10, 150, 200, 200), dialog_.get(), 3201));
  inset.Initialize("Status", "Ink", "Short");
  ::InvalidateRect(inset.m_hWnd, nullptr, TRUE);
  dialog_->Paint();
  EXPECT_FALSE(inset.IsLarge());
  inset.Initialize("Status", "Ink", CString('W', 200));
  ::InvalidateRect(inset.m_hWnd, nullptr, TRUE);
  dialog_->Paint();
  EXPECT_TRUE(inset.IsLarge());
  // Anywhere over the window counts as its border.
  inset.OnMouseMove(0, CPoint(90, 25));
  EXPECT_TRUE(inset.IsInside());
  EXPECT_FALSE(inset.IsNormal());
  ASSERT_NE(inset.Bubble().GetDialog(), nullptr);
  CRect large;
  inset.Bubble().GetDialog()->GetClientRect(large);
  PopupWindow normal;
  normal.ShowWindow(1, dialog_.get(), 0);
  CRect small;
  normal.GetDialog()->GetClientRect(small);
  EXPECT_GT(large.Width(), small.Width());
  inset.OnMouseMove(0, CPoint(-5, -5));
  EXPECT_FALSE(inset.IsInside());
  EXPECT_FALSE(::IsWindowVisible(inset.Bubble().GetDialog()->m_hWnd));
}

TEST_F(BubbleTest, AnInsetWindowWithoutAMessageShowsNoBubble) {
  InsetWind inset;
  ASSERT_TRUE(
      inset.Create("Status", WS_CHILD | WS_VISIBLE, CRect(10, 150, 200, 200), dialog_.get(), 3202));
  inset.Initialize("Status");
  inset.Highlight();
  EXPECT_EQ(inset.Bubble().GetDialog(), nullptr);
  EXPECT_FALSE(inset.IsNormal());
  inset.UnHighlight();
  EXPECT_TRUE(inset.IsNormal());
}

}  // namespace
