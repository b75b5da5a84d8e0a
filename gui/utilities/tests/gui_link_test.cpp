// The links on the test dialog: the help link's topic, the hover colour and hand cursor over a
// paragraph's text (outside the picture), the right alignment a WS_EX_RIGHT link keeps, the
// text-only link's place, and the font a link takes from another.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls_dialog.h"
#include "controls_machine.h"
#include "utilities/gui_link.h"

namespace {

using controls_testing::ControlsDialog;
using controls_testing::ControlsTest;
using controls_testing::kKey;

constexpr COLORREF kHoverColour = 0xFF0000;

class ProbeLink : public CGUILink {
 public:
  UINT Alignment() const { return m_nAlignment; }
  RECT TextHit() const { return m_rcTextHit; }
  CRect ButtonRect() const { return m_rcButton; }
  CGUIFont& Font() { return m_Font; }
};

class HelpApp : public CWinApp {
 public:
  void WinHelp(DWORD_PTR dwData, UINT nCmd) override {
    data = dwData;
    command = nCmd;
  }
  DWORD_PTR data = 0;
  UINT command = 0;
};

class LinkTest : public ControlsTest {
 protected:
  void Open(UINT id, const std::function<void(ProbeLink&)>& init) {
    id_ = id;
    dialog_ = std::make_unique<ControlsDialog>([this](CDC* dc) { link_.DrawButton(dc); },
                                               [this, init](ControlsDialog* d) {
                                                 link_.SubclassDlgItem(id_, d);
                                                 init(link_);
                                               });
    ASSERT_TRUE(dialog_->Open(IDD_CONTROLS));
    Paint();
  }
  ~LinkTest() override {
    dialog_.reset();
    platform::ui::RunUntilIdle();
  }
  void Paint() {
    dialog_->Invalidate();
    dialog_->Paint();
  }
  // Pixels of exactly `colour` in the link's rectangle.
  int PixelsOf(COLORREF colour) {
    Paint();
    const CRect r = link_.ButtonRect();
    int n = 0;
    HDC dc = ::GetDC(dialog_->m_hWnd);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += ::GetPixel(dc, x, y) == colour;
    ::ReleaseDC(dialog_->m_hWnd, dc);
    return n;
  }

  UINT id_ = 0;
  ProbeLink link_;
  std::unique_ptr<ControlsDialog> dialog_;
};

TEST_F(LinkTest, AHelpLinkAsksForTheCommandsHelpContext) {
  HelpApp app;
  ASSERT_EQ(AfxGetApp(), &app);
  CGUIHelpLink link;
  link.FollowLink(1234);
  EXPECT_EQ(app.data, 0x104D2u);
  EXPECT_EQ(app.command, static_cast<UINT>(HELP_CONTEXT));
}

TEST_F(LinkTest, ThePointerOverAParagraphsTextShowsTheHandAndTheHoverColour) {
  Open(IDC_PARAGRAPH_LINK, [](ProbeLink& l) {
    l.Initialize(IDB_LINK_NORMAL, IDB_LINK_HOVER, IDB_LINK_HOVER, kKey, 0xFFFFFF);
    l.SetTextStart(16, 0);
    l.SetTextAlignmentFlags(DT_WORDBREAK);
  });
  EXPECT_EQ(PixelsOf(kHoverColour), 0);
  const RECT hit = link_.TextHit();
  ASSERT_LT(hit.left, hit.right);
  // A point of the text, right of the picture (12 pixels wide).
  CRect window;
  link_.GetWindowRect(&window);
  dialog_->ScreenToClient(&window);
  const int x = hit.left + 20 - window.left, y = hit.top + 4 - window.top;
  ASSERT_GT(x, 12);
  platform::ui::MoveMouse(link_.m_hWnd, x, y);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_HAND));
  EXPECT_GT(PixelsOf(kHoverColour), 0);
  EXPECT_EQ(::GetCapture(), link_.m_hWnd);
  // Off the link: the link colour again, the capture given back.
  platform::ui::MoveMouse(dialog_->m_hWnd, 1, 1);
  platform::ui::RunUntilIdle();
  EXPECT_EQ(PixelsOf(kHoverColour), 0);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(LinkTest, ALinkInAWindowAlignedRightKeepsTheRightAlignment) {
  Open(IDC_RIGHT_LINK, [](ProbeLink& l) {
    l.Initialize(0, kKey);
    l.SetTextAlignmentFlags(DT_SINGLELINE | DT_VCENTER);
  });
  EXPECT_TRUE(link_.Alignment() & DT_RIGHT);
  // The text ends near the link's right edge.
  const RECT hit = link_.TextHit();
  EXPECT_GE(hit.right, link_.ButtonRect().right - 4);
  link_.ModifyStyleEx(WS_EX_RIGHT, 0);
  Paint();
  EXPECT_TRUE(link_.Alignment() & DT_RIGHT);
}

TEST_F(LinkTest, ATextOnlyLinkStartsItsTextAtItsLeftEdge) {
  Open(IDC_LINK, [](ProbeLink& l) {
    l.Initialize(0, kKey);
    l.SetTextAlignmentFlags(0);
  });
  const RECT hit = link_.TextHit();
  // The text rectangle's left is the edge plus 1, the hit rectangle one more to the left.
  EXPECT_EQ(hit.left, link_.ButtonRect().left);
  EXPECT_GT(hit.right, hit.left);
}

TEST_F(LinkTest, ALinkTakesAnotherFontsSizeAndBoldness) {
  Open(IDC_LINK, [](ProbeLink& l) { l.Initialize(IDB_LINK_NORMAL, kKey); });
  CGUIFont other;
  other.SetHeight(120);
  other.SetBold(1);
  other.SetTypeFaceName("DejaVu Serif");
  link_.Font().SetUnderline(1);
  link_.SetFont(&other);
  EXPECT_EQ(link_.Font().GetHeight(), 120);
  EXPECT_EQ(link_.Font().GetBold(), 1);
  EXPECT_EQ(link_.Font().GetTypeFaceName(), "DejaVu Sans");
  LOGFONTA description{};
  link_.Font().GetLogFont(&description);
  EXPECT_EQ(description.lfUnderline, 1);
  EXPECT_EQ(link_.GetBitmapDimension(), CSize(12, 12));
}

TEST_F(LinkTest, OffsetTopLeftMovesOnlyATextStartThatIsSet) {
  Open(IDC_LINK, [](ProbeLink& l) { l.Initialize(IDB_LINK_NORMAL, kKey); });
  const CRect before = link_.ButtonRect();
  link_.OffsetTopLeft(5, 3);
  EXPECT_EQ(link_.ButtonRect(),
            CRect(before.left + 5, before.top + 3, before.right + 5, before.bottom + 3));
}

}  // namespace
