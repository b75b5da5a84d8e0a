// A wizard page and a dialog built on the frame, as the maintenance windows are: the frame's
// picture, heading, number boxes, picture buttons and an owner-drawn button, an end step on
// Next (or Close), help on the help button, and what the tests look at afterwards.
#pragma once

#include "afxcmn.h"
#include "assistant/maintenance/qwa_dialog.h"
#include "assistant/maintenance/qwa_page.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"

namespace maintenance_testing {

inline constexpr int kFrameTopic = 7;
inline constexpr int kPageResult = 5;

// The picture button with its picture ids in sight.
class CTestGUIButton : public CGUIButton {
 public:
  using CGUIButton::m_nNormalId;
};

// The owner-drawn button, counting its drawings.
class CCountingOwnButton : public COwnButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
    ++draws;
    COwnButton::DrawItem(lpDrawItemStruct);
  }
  int draws = 0;
};

// What the two windows share: their controls, their set-up and what they saw.
template <class Base>
class FrameTestWindow : public Base {
 public:
  using Base::Base;

  CTransStaticBmp m_Banner;
  transbkstatic m_Heading;
  CEdit m_Number1;
  CEdit m_Number2;
  CTestGUIButton m_HelpButton;
  CTestGUIButton m_CloseButton;
  CCountingOwnButton m_OwnButton;

  // The palette selected into the context the background pass drew on, at its last run.
  HGDIOBJ palette_in_erase = nullptr;
  int erases = 0;
  int own_clicks = 0;
  int finish_clicks = 0;
  // Whether the window was top-most at the end of its set-up.
  bool topmost_at_init = false;
  CQWAFrame::BringToFront bring_to_front = CQWAFrame::kNoBringToFront;

  CQWAFrame& Frame() { return this->m_Frame; }
  void SetKeyRules(int nRules) { this->m_nKeyRules = nRules; }
  HPALETTE Palette() {
    return static_cast<HPALETTE>(this->m_Frame.Palette().GetPalette()->m_hObject);
  }

 protected:
  void Register() {
    this->m_Frame.AddPicture(m_Banner);
    this->m_Frame.AddButton(m_HelpButton);
    this->m_Frame.AddButton(m_CloseButton);
    this->m_Frame.AddOwnButton(m_OwnButton);
    this->m_Frame.AddDrawing([this](CDC* pDC) {
      palette_in_erase = ::GetCurrentObject(pDC->m_hDC, OBJ_PAL);
      ++erases;
    });
  }
  void Exchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_FRAME_BANNER, m_Banner);
    DDX_Control(pDX, IDC_FRAME_HEADING, m_Heading);
    DDX_Control(pDX, IDC_HELP_BUTTON, m_HelpButton);
    DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
    DDX_Control(pDX, IDC_FRAME_OWN_BUTTON, m_OwnButton);
  }
  void SetUp() {
    this->m_Frame.CreatePalette();
    m_Banner.Initialize(IDB_BUTTON2, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
    m_CloseButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
    CQWAFrame::InitHelpButton(m_HelpButton);
    CQWAFrame::InitHeading(m_Heading, IDS_STATE_BUSY, 0);
    m_OwnButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0xFFFFFF);
    m_OwnButton.SetTextBold();
    this->m_Frame.BringToFrontAtInit(bring_to_front);
    topmost_at_init = (::GetWindowLongA(this->m_hWnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  }
};

class CFrameTestPage : public FrameTestWindow<CQWAPage> {
  DECLARE_DYNCREATE(CFrameTestPage)
 public:
  CFrameTestPage() : FrameTestWindow<CQWAPage>(IDD_FRAME_TEST_PAGE) {
    Register();
    m_nKeyRules =
        CQWAFrame::kSwallowPageKeys | CQWAFrame::kSwallowAltF4 | CQWAFrame::kReturnAsSpace;
  }

  // The end step that Next takes.
  int m_nCallerId = kCallerAlignWizard;
  BOOL m_bCancelWaitingJob = TRUE;
  CWnd** m_ppHeldSheet = nullptr;
  int spin_lower = -1;
  int spin_upper = -1;
  int number_limit = -1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CQWAPage::DoDataExchange(pDX);
    Exchange(pDX);
    DDX_Control(pDX, IDC_FRAME_NUMBER1, m_Number1);
    DDX_Control(pDX, IDC_FRAME_NUMBER2, m_Number2);
  }
  BOOL OnInitDialog() override {
    CQWAPage::OnInitDialog();
    SetUp();
    CQWAFrame::InitNumberBox(m_Number1);
    CQWAFrame::InitNumberBox(m_Number2);
    CQWAFrame::SetSpinRange(*this, IDC_FRAME_SPIN, 1, 19);
    const LRESULT range = ::SendDlgItemMessageA(m_hWnd, IDC_FRAME_SPIN, UDM_GETRANGE, 0, 0);
    spin_upper = static_cast<short>(LOWORD(range));
    spin_lower = static_cast<short>(HIWORD(range));
    number_limit = static_cast<int>(::SendMessageA(m_Number1.m_hWnd, EM_GETLIMITTEXT, 0, 0));
    return TRUE;
  }
  afx_msg void OnNext() { EndStep(kPageResult, m_nCallerId, m_bCancelWaitingJob, m_ppHeldSheet); }
  afx_msg void OnHelpButton() { CQWAFrame::ShowHelp(kFrameTopic); }
  afx_msg void OnOwnButton() { ++own_clicks; }
  afx_msg void OnFinish() { ++finish_clicks; }
  DECLARE_MESSAGE_MAP()
};

class CFrameTestDialog : public FrameTestWindow<CQWADialog> {
 public:
  CFrameTestDialog() : FrameTestWindow<CQWADialog>(IDD_FRAME_TEST_DIALOG, nullptr) {
    Register();
    m_nKeyRules = CQWAFrame::kReturnAsSpace;
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CQWADialog::DoDataExchange(pDX);
    Exchange(pDX);
  }
  BOOL OnInitDialog() override {
    CQWADialog::OnInitDialog();
    SetUp();
    return TRUE;
  }
  afx_msg void OnClose() {
    if (g_pQWATabDlg) EndStep(IDCANCEL, kCallerCalibration, &g_pQWATabDlg->m_pCalibrationDlg);
  }
  afx_msg void OnHelpButton() { CQWAFrame::ShowHelp(kFrameTopic); }
  DECLARE_MESSAGE_MAP()
};

}  // namespace maintenance_testing
