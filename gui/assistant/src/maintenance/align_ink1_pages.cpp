// The two value pages of ink style 1: the first stores its five values, the second its six and
// sends the record with both.
#include "assistant/maintenance/align_intro.h"
#include "assistant/maintenance/align_value_pages.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/wizard_sheet.h"

namespace {

// Five rows for the five entries of kFirstFields, matched by position, each with the range 0 to
// 30.
constexpr AlignBox kFirstBoxes[] = {
    {IDC_ALIGN_BOX1, IDC_ALIGN_SPIN1, 0, 30, 15}, {IDC_ALIGN_BOX2, IDC_ALIGN_SPIN2, 0, 30, 15},
    {IDC_ALIGN_BOX3, IDC_ALIGN_SPIN3, 0, 30, 15}, {IDC_ALIGN_BOX4, IDC_ALIGN_SPIN4, 0, 30, 15},
    {IDC_ALIGN_BOX5, IDC_ALIGN_SPIN5, 0, 30, 15},
};
// The control numbers do not match the field numbers: this list begins with IDC_ALIGN_BOX3, which
// belongs to iAlign1, and ends with IDC_ALIGN_BOX8 for iAlign6. The first three rows start at 0,
// the last three at 1.
constexpr AlignBox kSecondBoxes[] = {
    {IDC_ALIGN_BOX3, IDC_ALIGN_SPIN3, 0, 20, 10}, {IDC_ALIGN_BOX4, IDC_ALIGN_SPIN4, 0, 20, 10},
    {IDC_ALIGN_BOX5, IDC_ALIGN_SPIN5, 0, 20, 10}, {IDC_ALIGN_BOX6, IDC_ALIGN_SPIN6, 1, 20, 10},
    {IDC_ALIGN_BOX7, IDC_ALIGN_SPIN7, 1, 20, 10}, {IDC_ALIGN_BOX8, IDC_ALIGN_SPIN8, 1, 20, 10},
};
// The fields of the first page's boxes and of the second's.
constexpr DWORD ALIGNINFO::*kFirstFields[] = {&ALIGNINFO::iAlign7, &ALIGNINFO::iAlign8,
                                              &ALIGNINFO::iAlign9, &ALIGNINFO::iAlign10,
                                              &ALIGNINFO::iAlign11};
// The order is that of kSecondBoxes. None of these fields appears in kFirstFields, so neither page
// overwrites what the other stored.
constexpr DWORD ALIGNINFO::*kSecondFields[] = {&ALIGNINFO::iAlign1, &ALIGNINFO::iAlign2,
                                               &ALIGNINFO::iAlign3, &ALIGNINFO::iAlign4,
                                               &ALIGNINFO::iAlign5, &ALIGNINFO::iAlign6};

// The white bold captions of this style's buttons.
void InitButton(COwnButton& button, UINT nNormal, UINT nPressed, UINT nCaption) {
  // Unlike the buttons of the two-cartridge pages, each button here names its own pair of bitmaps,
  // so that continue and cancel can look different.
  button.Initialize(nNormal, nPressed, qwa_frame::kKeyColour, RGB(255, 255, 255));
  button.SetTextBold();
  CString text;
  text.LoadString(nCaption);
  button.SetWindowText(text);
}

// Heading and title share one colour, but only the heading is made bold here; the title's look is
// left to InitHeading.
void InitHeadings(transbkstatic& heading, UINT nHeading, transbkstatic& title, UINT nTitle) {
  CAlignIntro::SetText(heading, nHeading);
  heading.SetBold();
  heading.SetTextColor(qwa_frame::kInkStyle1Heading);
  CQWAFrame::InitHeading(title, nTitle, qwa_frame::kInkStyle1Heading);
}

}  // namespace

// ---- The first page ----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CAlignementPage2, CAlignValuePage)

BEGIN_MESSAGE_MAP(CAlignementPage2, CAlignValuePage)
ON_BN_CLICKED(IDC_NEXT, OnNext)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CAlignementPage2::CAlignementPage2() : CAlignValuePage(IDD_ALIGN_INK1_FIRST, kFirstBoxes) {
  m_Frame.AddPicture(m_Banner);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddPicture(m_Picture2);
  m_Frame.AddOwnButton(m_NextButton);
  m_Frame.AddOwnButton(m_CloseButton);
  // The boxes start from the window's saved values, or from a zeroed record when there is no
  // window.
  StartBoxes(g_pQWATabDlg ? g_pQWATabDlg->m_AlignInfo : ALIGNINFO{}, kFirstFields);
}

void CAlignementPage2::DoDataExchange(CDataExchange* pDX) {
  CAlignValuePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_ALIGN_BANNER, m_Banner);
  DDX_Control(pDX, IDC_ALIGN_PICTURE2, m_Picture2);
  DDX_Control(pDX, IDC_ALIGN_TEXT4, m_Text1);
  DDX_Control(pDX, IDC_ALIGN_TEXT5, m_Text2);
  ExchangeBoxes(pDX);
}

BOOL CAlignementPage2::OnInitDialog() {
  // The controls are attached by this call, so the pictures, boxes and texts can be set up only
  // after it.
  CAlignValuePage::OnInitDialog();
  m_Frame.CreatePalette();
  m_Banner.Initialize(IDB_ALIGN_INK1_BANNER, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_Picture.Initialize(IDB_ALIGN_INK1_FIRST, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_Picture2.Initialize(IDB_ALIGN_VALUES, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  InitBoxes();
  InitButton(m_NextButton, IDB_BUTTON, IDB_BUTTON_PRESSED, IDS_ALIGN_CONTINUE);
  InitButton(m_CloseButton, IDB_BUTTON2, IDB_BUTTON2_PRESSED, IDS_ALIGN_CANCEL);
  InitHeadings(m_Heading, IDS_ALIGN_INK1_HEADING1, m_Title, IDS_ALIGN_INK1_TITLE1);
  CAlignIntro::SetText(m_Text1, IDS_ALIGN_INK1_TEXT1);
  CAlignIntro::SetText(m_Text2, IDS_ALIGN_VALUES_TEXT2);
  return TRUE;
}

void CAlignementPage2::OnNext() {
  if (!IsPrinterReady()) return;
  // Without a window there is no record to store into, so the page stays where it is.
  if (!ReadBoxes() || !g_pQWATabDlg) return;
  ALIGNINFO& align = g_pQWATabDlg->m_AlignInfo;
  // The values are only stored here, not sent. They wait in the window's record until the second
  // page sends it whole.
  StoreBoxes(align, kFirstFields);
  // FromHandlePermanent gives null for a window without a lasting MFC object, and the downcast
  // gives null for null or for another class. In either case the page does not change, though the
  // values are already stored.
  CWizardSheet* sheet =
      DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
  if (sheet) sheet->ShowPageNumber(2);
}

void CAlignementPage2::OnClose() {
  // Leaving from this page passes TRUE for the waiting job, while the second page passes FALSE.
  EndStep(0, kCallerAlignWizard, TRUE);
}

// ---- The second page ---------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CAlignementPage3, CAlignValuePage)

BEGIN_MESSAGE_MAP(CAlignementPage3, CAlignValuePage)
ON_BN_CLICKED(IDC_FINISH, OnFinish)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CAlignementPage3::CAlignementPage3() : CAlignValuePage(IDD_ALIGN_INK1_SECOND, kSecondBoxes) {
  // The flag is set in the constructor, so it is already off before the window and its boxes are
  // created.
  m_bCorrectsBoxes = false;
  m_Frame.AddPicture(m_Banner);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddOwnButton(m_FinishButton);
  m_Frame.AddOwnButton(m_CloseButton);
  // It does not matter if this page is constructed before the first one stores its values, because
  // it reads only iAlign1 to iAlign6 and the first page writes iAlign7 to iAlign11.
  StartBoxes(g_pQWATabDlg ? g_pQWATabDlg->m_AlignInfo : ALIGNINFO{}, kSecondFields);
}

void CAlignementPage3::DoDataExchange(CDataExchange* pDX) {
  CAlignValuePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FINISH, m_FinishButton);
  DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_ALIGN_BANNER, m_Banner);
  ExchangeBoxes(pDX);
}

BOOL CAlignementPage3::OnInitDialog() {
  CAlignValuePage::OnInitDialog();
  m_Frame.CreatePalette();
  m_Banner.Initialize(IDB_ALIGN_INK1_BANNER, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_Picture.Initialize(IDB_ALIGN_INK1_SECOND, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  // The six boxes are set up after the base call, which has attached their controls through
  // ExchangeBoxes.
  InitBoxes();
  InitButton(m_FinishButton, IDB_BUTTON, IDB_BUTTON_PRESSED, IDS_ALIGN_FINISH);
  InitButton(m_CloseButton, IDB_BUTTON2, IDB_BUTTON2_PRESSED, IDS_ALIGN_CANCEL);
  InitHeadings(m_Heading, IDS_ALIGN_INK1_HEADING2, m_Title, IDS_ALIGN_INK1_TITLE2);
  return TRUE;
}

void CAlignementPage3::OnFinish() {
  if (!ReadBoxes() || !g_pQWATabDlg) return;
  ALIGNINFO& align = g_pQWATabDlg->m_AlignInfo;
  // From here the record holds all eleven values, five from the first page and six from this one.
  StoreBoxes(align, kSecondFields);
  // The type is part of the record, so it must be set before the callback below passes that record
  // on.
  align.iAlignmentType = 1;
  g_pQWATabDlg->DoCallback(CBSendAlignment, &g_pQWATabDlg->m_AlignInfo, 0, 0);
  // The result is 0 here as it is in OnClose; what sets finishing apart is the record stored and
  // sent before it.
  EndStep(0, kCallerAlignWizard, FALSE);
}

void CAlignementPage3::OnClose() {
  // Nothing is sent on this way out. Values stored by the first page stay in the window's record,
  // while those typed here are dropped.
  EndStep(0, kCallerAlignWizard, FALSE);
}
