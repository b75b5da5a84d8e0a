// The picture button on the test dialog: presses on transparent pixels that nobody sees, the
// click of the bound static at the press and of the bound button at the release, no click
// after a drag off the picture, hover through the capture, the disabled and hidden looks.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/gui_button.h"

namespace {

using controls_testing::Command;
using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::kKey;
using controls_testing::PixelOf;

constexpr COLORREF kNormal = RGB(40, 80, 200);
constexpr COLORREF kHover = RGB(90, 150, 255);
constexpr COLORREF kPressed = RGB(20, 30, 110);
constexpr COLORREF kDisabled = RGB(150, 150, 150);

class ProbeButton : public CGUIButton {
 public:
  CRect ButtonRect() const { return m_rcButton; }
  CGUIFont& Font() { return m_Font; }
};

class ButtonTest : public ControlsTest {
 protected:
  // Binds the button to control `id` of the dialog; `init` loads its pictures.
  void Open(UINT id, const std::function<void(ProbeButton&)>& init, UINT dialog_id = IDD_CONTROLS) {
    id_ = id;
    dialog_ = std::make_unique<ControlsDialog>([this](CDC* dc) { button_.DrawButton(dc); },
                                               [this, init](ControlsDialog* d) {
                                                 button_.SubclassDlgItem(id_, d);
                                                 init(button_);
                                               });
    ASSERT_TRUE(dialog_->Open(dialog_id));
    dialog_->Paint();
  }
  ~ButtonTest() override {
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }

  // The picture's colour at the middle of the button, as the dialog shows it now.
  COLORREF Look() {
    dialog_->Paint();
    const CRect r = button_.ButtonRect();
    return PixelOf(dialog_->m_hWnd, (r.left + r.right) / 2 + 10, r.top + 3);
  }
  POINT Middle() {
    CRect client;
    button_.GetClientRect(&client);
    return dialog_->ScreenPointOf(id_, client.Width() / 2, client.Height() / 2);
  }
  POINT Corner() { return dialog_->ScreenPointOf(id_, 0, 0); }
  POINT Outside() { return dialog_->ScreenPointOf(id_, -20, -5); }
  int Clicks(UINT code = 0) {
    return static_cast<int>(
        std::count_if(dialog_->commands.begin(), dialog_->commands.end(),
                      [&](const Command& c) { return c.id == id_ && c.code == code; }));
  }
  static void Run() { platform::ui::RunUntilIdle(); }

  UINT id_ = 0;
  ProbeButton button_;
  std::unique_ptr<ControlsDialog> dialog_;
};

void TwoPictures(ProbeButton& b) {
  b.Initialize(IDB_BUTTON_NORMAL, IDB_BUTTON_PRESSED, kKey, 0);
}

TEST_F(ButtonTest, APressOnATransparentPixelIsNobodys) {
  Open(IDC_STATIC_BUTTON, TwoPictures);
  EXPECT_EQ(Look(), kNormal);
  platform::ui::MouseDown(Corner());
  Run();
  EXPECT_EQ(Look(), kNormal);
  EXPECT_EQ(::GetCapture(), nullptr);
  platform::ui::MouseUp(Corner());
  Run();
  EXPECT_TRUE(dialog_->commands.empty());
}

TEST_F(ButtonTest, APressOnThePictureIsOneClickOfTheStatic) {
  Open(IDC_STATIC_BUTTON, TwoPictures);
  platform::ui::MouseDown(Middle());
  Run();
  EXPECT_EQ(Look(), kPressed);
  EXPECT_EQ(Clicks(STN_CLICKED), 1);
  EXPECT_EQ(::GetCapture(), button_.m_hWnd);
  platform::ui::MouseUp(Middle());
  Run();
  EXPECT_EQ(Look(), kNormal);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(dialog_->commands.size(), 1u);
}

TEST_F(ButtonTest, DraggingOffAndReleasingRestoresTheNormalLook) {
  Open(IDC_STATIC_BUTTON, TwoPictures);
  platform::ui::MouseDown(Middle());
  Run();
  platform::ui::MoveMouse(Outside());
  Run();
  EXPECT_EQ(Look(), kNormal);
  // Coming back while held shows the press again.
  platform::ui::MoveMouse(Middle());
  Run();
  EXPECT_EQ(Look(), kPressed);
  platform::ui::MoveMouse(Outside());
  platform::ui::MouseUp(Outside());
  Run();
  EXPECT_EQ(Look(), kNormal);
  EXPECT_EQ(::GetCapture(), nullptr);
  // The static told of the press, and of nothing after it.
  EXPECT_EQ(dialog_->commands.size(), 1u);
}

TEST_F(ButtonTest, BoundToAButtonNoClickFollowsADragOff) {
  Open(IDC_OWNERDRAW_BUTTON, TwoPictures);
  platform::ui::MouseDown(Middle());
  platform::ui::MoveMouse(Outside());
  platform::ui::MouseUp(Outside());
  Run();
  EXPECT_EQ(Clicks(BN_CLICKED), 0);
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(Look(), kNormal);
}

TEST_F(ButtonTest, BoundToAButtonAReleaseOnThePictureClicks) {
  Open(IDC_OWNERDRAW_BUTTON, TwoPictures);
  platform::ui::MouseDown(Middle());
  Run();
  EXPECT_EQ(Look(), kPressed);
  EXPECT_EQ(Clicks(BN_CLICKED), 0);
  platform::ui::MouseUp(Middle());
  Run();
  EXPECT_EQ(Clicks(BN_CLICKED), 1);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ButtonTest, AnOwnerSetsThePressedLookWithSetState) {
  Open(IDC_STATIC_BUTTON, TwoPictures);
  button_.SendMessage(BM_SETSTATE, TRUE);
  EXPECT_EQ(Look(), kPressed);
  button_.SendMessage(BM_SETSTATE, FALSE);
  EXPECT_EQ(Look(), kNormal);
}

TEST_F(ButtonTest, HoverHoldsTheCaptureWhileThePointerIsOnThePicture) {
  Open(IDC_STATIC_BUTTON, [](ProbeButton& b) {
    b.Initialize(IDB_BUTTON_NORMAL, IDB_BUTTON_HOVER, IDB_BUTTON_PRESSED, kKey, 0);
  });
  platform::ui::MoveMouse(Middle());
  Run();
  EXPECT_EQ(Look(), kHover);
  EXPECT_EQ(::GetCapture(), button_.m_hWnd);
  platform::ui::MoveMouse(Outside());
  Run();
  EXPECT_EQ(Look(), kNormal);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ButtonTest, DisabledAndHiddenLooks) {
  Open(IDC_STATIC_BUTTON, [](ProbeButton& b) {
    TwoPictures(b);
    b.SetDisabledBitmap(IDB_BUTTON_DISABLED, kKey);
  });
  button_.EnableWindow(FALSE);
  dialog_->Invalidate();
  EXPECT_EQ(Look(), kDisabled);
  button_.EnableWindow(TRUE);
  button_.ShowWindow(SW_HIDE);
  dialog_->Invalidate();
  EXPECT_EQ(Look(), ControlsDialog::kBackground);
}

TEST_F(ButtonTest, AMissingPictureDrawsNothingAndIgnoresPresses) {
  Open(IDC_STATIC_BUTTON, [](ProbeButton& b) { b.Initialize(IDB_MISSING, IDB_MISSING, kKey, 0); });
  EXPECT_EQ(Look(), ControlsDialog::kBackground);
  platform::ui::MouseDown(Middle());
  platform::ui::MouseUp(Middle());
  Run();
  EXPECT_TRUE(dialog_->commands.empty());
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ButtonTest, TheRectangleKeepsLeftBelowRightInAMirroredDialog) {
  Open(IDC_STATIC_BUTTON, TwoPictures, IDD_CONTROLS_RTL);
  const CRect r = button_.ButtonRect();
  EXPECT_LT(r.left, r.right);
  CRect window;
  button_.GetWindowRect(&window);
  EXPECT_EQ(r.Width(), window.Width());
  // The 0x0B the binding ORs in.
  EXPECT_EQ(button_.GetStyle() & 0x0F, 0x0Bu);
}

TEST_F(ButtonTest, APlainNotifyStaticClicksAtThePressOnThePictureOnly) {
  Open(IDC_STATIC_BUTTON, TwoPictures, IDD_CONTROLS_RTL);
  // The mirrored control's client corner (0, 0) is a cut corner too.
  platform::ui::MouseDown(Corner());
  platform::ui::MouseUp(Corner());
  Run();
  EXPECT_TRUE(dialog_->commands.empty());
  platform::ui::MouseDown(Middle());
  Run();
  EXPECT_EQ(Clicks(STN_CLICKED), 1);
  platform::ui::MouseUp(Middle());
  Run();
  EXPECT_EQ(dialog_->commands.size(), 1u);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ButtonTest, TextSizesAreTenthsOfAPoint) {
  Open(IDC_STATIC_BUTTON, TwoPictures);
  button_.SetTextSize(100);
  EXPECT_EQ(button_.Font().GetHeight(), 100);
  LOGFONTA created{};
  button_.Font().GetFont()->GetLogFont(&created);
  HDC screen = ::GetDC(nullptr);
  EXPECT_EQ(created.lfHeight, -::GetDeviceCaps(screen, LOGPIXELSY) * 100 / 720);
  ::ReleaseDC(nullptr, screen);
}

}  // namespace
