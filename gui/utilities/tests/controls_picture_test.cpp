// The picture of the test dialog with every shared control bound to it: the bitmap button and
// the link each idle, hovered, pressed and disabled, the texts, the edit text and the static
// bitmap around them, compared with the reference pictures in tests/pictures
// (QVX_UPDATE_PICTURES=1 writes them anew).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "picture_check.h"
#include "utilities/gui_button.h"
#include "utilities/gui_link.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"
#include "utilities/trans_static_edit.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::kKey;
using controls_testing::LooksLike;

class PictureTest : public ControlsTest {
 protected:
  PictureTest()
      : dialog_(
            [this](CDC* dc) {
              // Runs in each background pass, into the off-screen context. The picture comes
              // first, so the controls drawn after it lie on top wherever they overlap. The two
              // plain texts and the edit text have no call here.
              picture_.DrawBmp(dc);
              button_.DrawButton(dc);
              link_.DrawButton(dc);
              paragraph_.DrawButton(dc);
              right_.DrawButton(dc);
            },
            [this](ControlsDialog* d) { Bind(d); }) {}

  // Called from OnInitDialog, because subclassing needs the template's controls to exist already.
  void Bind(ControlsDialog* d) {
    button_.SubclassDlgItem(IDC_STATIC_BUTTON, d);
    button_.Initialize(IDB_BUTTON_NORMAL, IDB_BUTTON_HOVER, IDB_BUTTON_PRESSED, kKey,
                       RGB(255, 255, 255));
    button_.SetDisabledBitmap(IDB_BUTTON_DISABLED, kKey);
    link_.SubclassDlgItem(IDC_LINK, d);
    link_.Initialize(IDB_LINK_NORMAL, IDB_LINK_HOVER, IDB_LINK_PRESSED, kKey, 0xFFFFFF);
    link_.SetDisabledBitmap(IDB_LINK_DISABLED, kKey, 0xA0A0A0);
    link_.SetTextStart(16, 0);
    paragraph_.SubclassDlgItem(IDC_PARAGRAPH_LINK, d);
    // The hover bitmap serves for the pressed state as well.
    paragraph_.Initialize(IDB_LINK_NORMAL, IDB_LINK_HOVER, IDB_LINK_HOVER, kKey, 0xFFFFFF);
    paragraph_.SetTextStart(16, 0);
    paragraph_.SetTextAlignmentFlags(DT_WORDBREAK);
    right_.SubclassDlgItem(IDC_RIGHT_LINK, d);
    right_.Initialize(0, kKey);
    text_.SubclassDlgItem(IDC_TEXT, d);
    text_.SetTextColor(0x848484);
    nowrap_.SubclassDlgItem(IDC_NOWRAP_TEXT, d);
    nowrap_.SetBold();
    nowrap_.SetFillTextBKColor(RGB(255, 255, 255));
    edit_.SubclassDlgItem(IDC_EDIT_TEXT, d);
    edit_.SetUnderline();
    picture_.SubclassDlgItem(IDC_PICTURE, d);
    picture_.Initialize(IDB_FEW_COLOURS, kKey, CTransStaticBmp::InPlace);
  }

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running without a window.
    ASSERT_TRUE(dialog_.Open(IDD_CONTROLS));
    Refresh();
  }
  // Takes the windows down while all the bound control objects still exist.
  void TearDown() override { dialog_.DestroyWindow(); }

  void Refresh() {
    // Invalidating also asks for the background to be erased, and that pass is where the bitmap
    // controls are drawn; without it a changed state would not reach the picture.
    dialog_.Invalidate();
    dialog_.Paint();
  }
  POINT Middle(CWnd& control) {
    CRect client;
    control.GetClientRect(&client);
    return platform::ui::ScreenPoint(control.m_hWnd, client.Width() / 2, client.Height() / 2);
  }
  // Each state of one control: idle, the pointer over it, pressed on it, disabled.
  void States(CWnd& control, POINT on, const std::string& name) {
    // The name is the stem of the reference pictures: "button" is compared with button_idle,
    // button_hovered, button_pressed and button_disabled.
    EXPECT_TRUE(LooksLike(dialog_.m_hWnd, name + "_idle"));
    platform::ui::MoveMouse(on);
    // The move has to reach the control before the repaint, or the picture would still show it
    // idle.
    platform::ui::RunUntilIdle();
    Refresh();
    EXPECT_TRUE(LooksLike(dialog_.m_hWnd, name + "_hovered"));
    platform::ui::MouseDown(on);
    platform::ui::RunUntilIdle();
    Refresh();
    EXPECT_TRUE(LooksLike(dialog_.m_hWnd, name + "_pressed"));
    platform::ui::MouseUp(on);
    // The pointer leaves for the dialog's corner, so that neither the press nor the hover carries
    // over into the disabled picture.
    platform::ui::MoveMouse(platform::ui::ScreenPoint(dialog_.m_hWnd, 1, 1));
    platform::ui::RunUntilIdle();
    control.EnableWindow(FALSE);
    Refresh();
    EXPECT_TRUE(LooksLike(dialog_.m_hWnd, name + "_disabled"));
    control.EnableWindow(TRUE);
  }

  CGUIButton button_;
  CGUIHelpLink link_;
  CGUILink paragraph_;
  CGUIWizardLink right_;
  transbkstatic text_;
  transbkstatic nowrap_;
  TransStaticEdit edit_;
  CTransStaticBmp picture_;
  // Declared last, so it is built after the controls its callbacks use and destroyed before them.
  ControlsDialog dialog_;
};

TEST_F(PictureTest, TheButtonInEachState) {
  States(button_, Middle(button_), "button");
}

TEST_F(PictureTest, TheLinkInEachState) {
  // On the link's picture, at its left.
  States(link_, platform::ui::ScreenPoint(link_.m_hWnd, 6, 6), "link");
}

}  // namespace
