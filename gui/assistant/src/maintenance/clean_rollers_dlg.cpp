// The roller cleaning dialog.
#include "assistant/maintenance/clean_rollers_dlg.h"

#include <cstdlib>

#include "assistant/qwa_globals.h"
#include "assistant/resource_ids.h"

namespace {

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

bool On(const char* key) {
  return QWANumberSetting(key) == 1;
}

}  // namespace

FeedButtonTexts ChooseFeedButtonTexts() {
  FeedButtonTexts texts;
  if (On("IDO_SELECT_BUTTON"))
    texts = {IDS_FEED_SELECT1, IDS_FEED_SELECT2, false};
  else if (On("IDO_PAPERFEED_ARROW_BUTTON"))
    texts = {IDS_FEED_ARROW1, IDS_FEED_ARROW2, false};
  else
    texts = {IDS_FEED_BUTTON1, IDS_FEED_BUTTON2, false};
  if (On("IDO_PAPERFEED_POWERRESUME")) texts = {IDS_FEED_POWER1, IDS_FEED_POWER2, true};
  return texts;
}

BEGIN_MESSAGE_MAP(CCleanRollersDlg, CQWADialog)
ON_BN_CLICKED(IDC_CLOSE, OnDone)
END_MESSAGE_MAP()

CCleanRollersDlg::CCleanRollersDlg(CWnd* pParentWnd) : CQWADialog(IDD_CLEAN_ROLLERS, pParentWnd) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
  m_Frame.SetDirectErase(true);
  m_Frame.AddPicture(m_TopPicture);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddPicture(m_RollerPicture);
  m_Frame.AddOwnButton(m_DoneButton);
}

CCleanRollersDlg::~CCleanRollersDlg() = default;

void CCleanRollersDlg::DoDataExchange(CDataExchange* pDX) {
  CQWADialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_CLOSE, m_DoneButton);
  DDX_Control(pDX, IDC_NOTICE_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_ROLLER_PICTURE, m_RollerPicture);
  DDX_Control(pDX, IDC_ROLLER_HEADING, m_Heading);
  DDX_Control(pDX, IDC_ROLLER_SUBHEADING, m_SubHeading);
  DDX_Control(pDX, IDC_STEP_TEXT1, m_Step1);
  DDX_Control(pDX, IDC_STEP_TEXT2, m_Step2);
  DDX_Control(pDX, IDC_STEP_TEXT3, m_FeedSecond);
  DDX_Control(pDX, IDC_ROLLER_FEED_TEXT, m_FeedFirst);
  DDX_Control(pDX, IDC_ROLLER_STEP4, m_Step4);
}

BOOL CCleanRollersDlg::OnInitDialog() {
  CQWADialog::OnInitDialog();
  m_Frame.CreatePalette();
  const FeedButtonTexts feed = ChooseFeedButtonTexts();
  m_Picture.Initialize(IDB_NOTICE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_TopPicture.Initialize(IDB_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_RollerPicture.Initialize(feed.power_resume ? IDB_ROLLER_POWER : IDB_ROLLER,
                             qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  SetWindowText(ResourceText(IDS_ROLLER_TITLE));

  m_DoneButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_DoneButton.SetWindowText(ResourceText(IDS_FINISH));
  m_Heading.SetWindowText(ResourceText(IDS_ROLLER_HEADING));
  m_Heading.SetSize(10 * std::atoi(ResourceText(IDS_HEADING_SIZE_SMALL)));
  m_Heading.SetBold();
  m_SubHeading.SetWindowText(ResourceText(IDS_ROLLER_SUBHEADING));
  m_SubHeading.SetBold();
  m_Step1.SetWindowText(ResourceText(IDS_ROLLER_STEP1));
  m_Step2.SetWindowText(ResourceText(IDS_ROLLER_STEP2));
  m_Step4.SetWindowText(ResourceText(IDS_ROLLER_STEP4));

  if (On("IDO_MANUALFEED_PAPEROUT")) {
    m_Step2.SetWindowText(ResourceText(IDS_ROLLER_STEP2_MANUAL));
    m_FeedSecond.SetWindowText(ResourceText(IDS_ROLLER_PAPER_OUT));
    m_Step4.ShowWindow(SW_HIDE);
    m_FeedFirst.ShowWindow(SW_HIDE);
  }
  if (QWANumberSetting("IDO_CLEANROLLER_STEP4") == 0) m_Step4.ShowWindow(SW_HIDE);

  m_FeedFirst.SetWindowText(ResourceText(feed.first));
  // In the paper-out layout the pair's first text is hidden and 6086 keeps the paper-out text.
  if (!On("IDO_MANUALFEED_PAPEROUT")) m_FeedSecond.SetWindowText(ResourceText(feed.second));
  m_Frame.BringToFrontAtInit(CQWAFrame::kOnce);
  return TRUE;
}

void CCleanRollersDlg::OnDone() {
  EndDialog(0);
}
