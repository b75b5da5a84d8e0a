// The value pages of the two-cartridge printers: black and colour, with a photo cartridge, and
// with one cartridge.
#include <iterator>

#include "assistant/maintenance/align_intro.h"
#include "assistant/maintenance/align_value_pages.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/ink_display.h"

namespace {

constexpr int kHelpTopic = 603;

// The rows pair by position with kCartFields and kPhotoFields, so the third box belongs to iAlign5
// on one page and to iAlign9 on the other. Rows and field lists must be reordered together.
constexpr AlignBox kCartBoxes[] = {
    {IDC_ALIGN_BOX1, IDC_ALIGN_SPIN1, 0, 14, 7},
    {IDC_ALIGN_BOX2, IDC_ALIGN_SPIN2, 0, 14, 7},
    {IDC_ALIGN_BOX3, IDC_ALIGN_SPIN3, 0, 20, 10},
    {IDC_ALIGN_BOX4, IDC_ALIGN_SPIN4, 0, 20, 10},
};
// The fields of the black and colour boxes, and of the photo cartridge's.
constexpr DWORD ALIGNINFO::*kCartFields[] = {&ALIGNINFO::iAlign1, &ALIGNINFO::iAlign2,
                                             &ALIGNINFO::iAlign5, &ALIGNINFO::iAlign6};
// The first page of ink style 1 stores into these same four fields, so the two kinds of page share
// their saved values.
constexpr DWORD ALIGNINFO::*kPhotoFields[] = {&ALIGNINFO::iAlign7, &ALIGNINFO::iAlign8,
                                              &ALIGNINFO::iAlign9, &ALIGNINFO::iAlign10};
// The single page has one box with two possible ranges. The limits written out in its OnNext, 20
// and 14, must stay in step with these two rows.
constexpr AlignBox kSingleBoxTwoCarts = {IDC_ALIGN_BOX1, IDC_ALIGN_SPIN1, 0, 20, 10};
constexpr AlignBox kSingleBoxOneCart = {IDC_ALIGN_BOX1, IDC_ALIGN_SPIN1, 0, 14, 7};

bool TwoCartridges(DWORD dwInkStyle) {
  return dwInkStyle == 2 || dwInkStyle == 4;
}

void SetCaption(CWnd& button, UINT nTextId) {
  CString text;
  text.LoadString(nTextId);
  button.SetWindowText(text);
}

// The pages' own-drawn and picture buttons are set up alike.
template <class Button>
void InitButton(Button& button, UINT nCaption) {
  button.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  SetCaption(button, nCaption);
}

// Sends the window's alignment copy and ends the wizard with `nResult`.
void SendAndEnd(CQWAPage& page, int nResult) {
  // What goes out is the window's own record, so callers must store their values in it first.
  // Without a window nothing is sent, but the step is still ended.
  if (g_pQWATabDlg) g_pQWATabDlg->DoCallback(CBSendAlignment, &g_pQWATabDlg->m_AlignInfo, 0, 0);
  page.EndStep(nResult, kCallerAlignWizard, FALSE);
}

}  // namespace

// ---- Black and colour cartridges -------------------------------------------------------

IMPLEMENT_DYNCREATE(CAlignementCartPage2, CAlignValuePage)

BEGIN_MESSAGE_MAP(CAlignementCartPage2, CAlignValuePage)
ON_BN_CLICKED(IDC_NEXT, OnNext)
ON_BN_CLICKED(IDC_CLOSE, OnCloseButton)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
END_MESSAGE_MAP()

CAlignementCartPage2::CAlignementCartPage2() : CAlignValuePage(IDD_ALIGN_CART, kCartBoxes) {
  m_Frame.AddPicture(m_Logo);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddPicture(m_Picture2);
  m_Frame.AddButton(m_HelpButton);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_CloseButton);
  // The boxes get their starting values here, before any control exists; the base initialisation
  // and the data exchange come later.
  StartBoxesFromWindow(kCartFields);
}

void CAlignementCartPage2::DoDataExchange(CDataExchange* pDX) {
  CAlignValuePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_HELP_BUTTON, m_HelpButton);
  ExchangeCartControls(pDX, m_Logo, m_Picture2, m_Text1, m_Text2);
  DDX_Control(pDX, IDC_ALIGN_TEXT6, m_Footer);
  ExchangeBoxes(pDX);
}

BOOL CAlignementCartPage2::OnInitDialog() {
  // The base call comes first because it attaches the controls that the lines below fill.
  CAlignValuePage::OnInitDialog();
  m_Frame.CreatePalette();
  UINT picture = IDB_ALIGN_TWO_CARTS;
  if (g_pQWATabDlg) {
    // GetCarrierState takes a pointer it could write through, so it is given a copy and the
    // window's ink record stays as it was.
    INKINFO ink = g_pQWATabDlg->m_InkInfo;
    m_Carrier.GetCarrierState(&ink);
    // A carrier in any state other than these two keeps the picture with both cartridges.
    if (m_Carrier.m_CarrierState == DUALHEAD_K_ONLY) picture = IDB_ALIGN_BLACK_CART;
    if (m_Carrier.m_CarrierState == DUALHEAD_CMY_ONLY) picture = IDB_ALIGN_COLOUR_CART;
  }
  InitCartPictures(m_Logo, picture, m_Picture2);
  // This spin has no row in kCartBoxes, so its range has to be set by hand.
  CQWAFrame::SetSpinRange(*this, IDC_ALIGN_SPIN6, 0, 4);
  InitButton(m_CloseButton, IDS_ALIGN_CANCEL);
  InitButton(m_NextButton, IDS_ALIGN_FINISH);
  CQWAFrame::InitHelpButton(m_HelpButton);
  CAlignIntro::SetText(m_Footer, IDS_ALIGN_FOOTER);
  InitCartTexts(m_Text1, m_Text2, true);
  return TRUE;
}

void CAlignementCartPage2::OnNext() {
  // Readiness is asked before anything is read, so a refusal leaves both the page and the window's
  // record as they were.
  if (!IsPrinterReady()) return;
  // A text that is no number leaves its int as it was: nothing typed may go out unread.
  if (!ReadBoxes() || AnyBoxEmpty() || !AllInRange() || !g_pQWATabDlg) return;
  // This is a reference into the window, so the values stored through it are the ones SendAndEnd
  // sends.
  ALIGNINFO& align = g_pQWATabDlg->m_AlignInfo;
  StoreBoxes(align, kCartFields);
  // The third and fourth boxes each fill two fields. With 7, 8, 12 and 9 entered, StoreBoxes puts
  // 12 and 9 into iAlign5 and iAlign6, and these lines repeat them in iAlign3 and iAlign4.
  // BoxValue counts from 1.
  align.iAlign3 = static_cast<DWORD>(BoxValue(3));
  align.iAlign4 = static_cast<DWORD>(BoxValue(4));
  SendAndEnd(*this, 1);
}

void CAlignementCartPage2::OnCloseButton() {
  EndStep(0, kCallerAlignWizard, TRUE);
}

// Closing the window, unlike the button, leaves a waiting job alone.
void CAlignementCartPage2::OnClose() {
  EndStep(0, kCallerAlignWizard, FALSE);
}

void CAlignementCartPage2::OnHelpButton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}

// ---- With a photo cartridge ------------------------------------------------------------

IMPLEMENT_DYNCREATE(CAlignementPhotoCartPage2, CAlignValuePage)

BEGIN_MESSAGE_MAP(CAlignementPhotoCartPage2, CAlignValuePage)
ON_BN_CLICKED(IDC_NEXT, OnNext)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CAlignementPhotoCartPage2::CAlignementPhotoCartPage2()
    : CAlignValuePage(IDD_ALIGN_PHOTO, kCartBoxes) {
  m_Frame.AddPicture(m_Logo);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddPicture(m_Picture2);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_CloseButton);
  StartBoxesFromWindow(kPhotoFields);
}

void CAlignementPhotoCartPage2::DoDataExchange(CDataExchange* pDX) {
  CAlignValuePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
  ExchangeCartControls(pDX, m_Logo, m_Picture2, m_Text1, m_Text2);
  ExchangeBoxes(pDX);
}

BOOL CAlignementPhotoCartPage2::OnInitDialog() {
  CAlignValuePage::OnInitDialog();
  m_Frame.CreatePalette();
  // The picture is fixed here; unlike the black and colour page, the carrier is not consulted.
  InitCartPictures(m_Logo, IDB_ALIGN_PHOTO_CART, m_Picture2);
  InitButton(m_CloseButton, IDS_ALIGN_CANCEL);
  InitButton(m_NextButton, IDS_ALIGN_FINISH);
  InitCartTexts(m_Text1, m_Text2, true);
  return TRUE;
}

void CAlignementPhotoCartPage2::OnNext() {
  if (!IsPrinterReady()) return;
  if (!ReadBoxes() || AnyBoxEmpty() || !AllInRange() || !g_pQWATabDlg) return;
  ALIGNINFO& align = g_pQWATabDlg->m_AlignInfo;
  // Only iAlign7 to iAlign10 change; the other fields are sent with the values the window already
  // holds.
  StoreBoxes(align, kPhotoFields);
  SendAndEnd(*this, 1);
}

// The button and the window's own close both arrive here, so on this page both pass TRUE for the
// waiting job.
void CAlignementPhotoCartPage2::OnClose() {
  EndStep(0, kCallerAlignWizard, TRUE);
}

// ---- One cartridge ---------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CAlignementSingleCartPage2, CAlignValuePage)

BEGIN_MESSAGE_MAP(CAlignementSingleCartPage2, CAlignValuePage)
ON_BN_CLICKED(IDC_NEXT, OnNext)
ON_BN_CLICKED(IDC_CLOSE, OnClose)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
END_MESSAGE_MAP()

CAlignementSingleCartPage2::CAlignementSingleCartPage2()
    : CAlignValuePage(IDD_ALIGN_SINGLE, std::span<const AlignBox>(&m_Box, 1)),
      m_Box(kSingleBoxOneCart) {
  m_Frame.AddPicture(m_Logo);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddPicture(m_Picture2);
  m_Frame.AddOwnButton(m_NextButton);
  m_Frame.AddOwnButton(m_CloseButton);
  m_Frame.AddOwnButton(m_HelpButton);
  // The base constructor was given a span over m_Box before that member was constructed. The
  // defaults can be set only here in the body, once m_Box holds a row.
  DefaultBoxes();
}

void CAlignementSingleCartPage2::DoDataExchange(CDataExchange* pDX) {
  CAlignValuePage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_CLOSE, m_CloseButton);
  DDX_Control(pDX, IDC_HELP_BUTTON, m_HelpButton);
  ExchangeCartControls(pDX, m_Logo, m_Picture2, m_Text1, m_Text2);
  DDX_Control(pDX, IDC_ALIGN_TEXT6, m_Footer);
  DDX_Control(pDX, IDC_ALIGN_LIST, m_List);
  ExchangeBoxes(pDX);
}

BOOL CAlignementSingleCartPage2::OnInitDialog() {
  // The box's range and start follow the cartridges as they are when the window is made.
  INKINFO ink = g_pQWATabDlg ? g_pQWATabDlg->m_InkInfo : INKINFO{};
  // Without a window an empty record stands in, so the start value below can be worked out either
  // way.
  const ALIGNINFO saved = g_pQWATabDlg ? g_pQWATabDlg->m_AlignInfo : ALIGNINFO{};
  CGUIInkDisplay display;
  display.SetInkInfo(&ink, nullptr);
  const bool first_black =
      display.IsItBlack(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION1) != 0;
  // This is kept as a member because OnNext later chooses the fields to store by it.
  m_bSecondIsBlack =
      display.IsItBlack(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION2) != 0;
  // m_Box is rewritten in place, under the span given to the base, so this has to come before the
  // base OnInitDialog.
  m_Box = TwoCartridges(ink.InkStyle) ? kSingleBoxTwoCarts : kSingleBoxOneCart;
  // When a cartridge is missing from a two-cartridge style, the second position decides which
  // saved value is shown; in all other cases the first does.
  const bool missing_two_carts =
      display.AreAnyMissing(CGUIInkDisplay::CART_LOGICAL) && TwoCartridges(ink.InkStyle);
  const bool black = missing_two_carts ? m_bSecondIsBlack : first_black;
  const AlignBox start_box = missing_two_carts ? kSingleBoxTwoCarts : kSingleBoxOneCart;
  // Black starts from iAlign3 and colour from iAlign4, which are among the fields OnNext writes,
  // so a stored value comes back the next time.
  SetBoxValue(1, StartValue(black ? saved.iAlign3 : saved.iAlign4, start_box));
  // The picture follows a rule of its own: the first cartridge for style 3, the second for every
  // other style.
  const bool black_picture = ink.InkStyle == 3 ? first_black : m_bSecondIsBlack;

  CAlignValuePage::OnInitDialog();
  // Copies the start value set above into the box on screen.
  UpdateData(FALSE);
  m_Frame.CreatePalette();
  InitCartPictures(m_Logo, black_picture ? IDB_ALIGN_BLACK_CART : IDB_ALIGN_COLOUR_CART,
                   m_Picture2);
  InitButton(m_CloseButton, IDS_ALIGN_CANCEL);
  InitButton(m_NextButton, IDS_ALIGN_FINISH);
  CQWAFrame::InitHelpButton(m_HelpButton);
  CAlignIntro::SetText(m_Footer, IDS_ALIGN_FOOTER);
  InitCartTexts(m_Text1, m_Text2, false);
  return TRUE;
}

void CAlignementSingleCartPage2::OnNext() {
  if (!IsPrinterReady()) return;
  if (!ReadBoxes() || AnyBoxEmpty() || !g_pQWATabDlg) return;
  const int value = BoxValue(1);
  const DWORD ink_style = g_pQWATabDlg->m_InkInfo.InkStyle;
  // The limit follows the ink style at the moment of the click: 16 is accepted with style 2 or 4
  // and refused with style 3. A refusal returns silently and leaves the page open.
  if (TwoCartridges(ink_style) && (value < 0 || value > 20)) return;
  if (ink_style == 3 && (value < 0 || value > 14)) return;
  ALIGNINFO& align = g_pQWATabDlg->m_AlignInfo;
  // One value fills two fields, in the same pairs as on the black and colour page: a 12 goes to
  // iAlign3 and iAlign5 for black, otherwise to iAlign4 and iAlign6.
  if (m_bSecondIsBlack) {
    align.iAlign3 = static_cast<DWORD>(value);
    align.iAlign5 = static_cast<DWORD>(value);
  } else {
    align.iAlign4 = static_cast<DWORD>(value);
    align.iAlign6 = static_cast<DWORD>(value);
  }
  SendAndEnd(*this, 1);
}

// As on the photo page, the button and the window's close share this handler.
void CAlignementSingleCartPage2::OnClose() {
  EndStep(0, kCallerAlignWizard, TRUE);
}

void CAlignementSingleCartPage2::OnHelpButton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}
