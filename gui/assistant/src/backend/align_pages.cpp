// The back-end's alignment pages: the boxes and their correction, the printer check, the record
// sent, and the way on past or to the language page.
#include "assistant/backend/align_pages.h"

#include <cstdlib>
#include <string>

#include "afxcmn.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/select_language.h"
#include "assistant/maintenance/qwa_frame.h"
#include "backend_common.h"
#include "utilities/ink_display.h"

using backend::SettingIs;

namespace {

constexpr COLORREF kGrey = RGB(132, 132, 132);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kHelpTopic = 603;

bool AppFound() {
  return g_bAppFoundOnCD || g_bAppFoundElsewhere;
}

// A name that cannot be loaded stays empty and must not match, since an empty language would
// otherwise compare equal to it.
bool LanguageIsOneOf(UINT first, UINT second) {
  CString language, a, b;
  language.LoadString(IDS_BACKEND_LANGUAGE);
  a.LoadString(first);
  b.LoadString(second);
  return (!a.IsEmpty() && language.CompareNoCase(a) == 0) ||
         (!b.IsEmpty() && language.CompareNoCase(b) == 0);
}

DWORD InkStyle() {
  return g_pQWATabDlg && g_pQWATabDlg->m_InfoStruct.lpInk
             ? g_pQWATabDlg->m_InfoStruct.lpInk->InkStyle
         : g_pQWATabDlg ? g_pQWATabDlg->m_InkInfo.InkStyle
                        : 0;
}

INKINFO* Ink() {
  if (!g_pQWATabDlg) return nullptr;
  return g_pQWATabDlg->m_InfoStruct.lpInk ? g_pQWATabDlg->m_InfoStruct.lpInk
                                          : &g_pQWATabDlg->m_InkInfo;
}

}  // namespace

// ---- The family ------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBackendAlignPage, CBackendPage)

BEGIN_MESSAGE_MAP(CBackendAlignPage, CBackendPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnNextButton)
ON_BN_CLICKED(IDC_BACKEND_CANCEL, OnCancelButton)
ON_BN_CLICKED(IDC_BACKEND_BACK, OnBackButton)
ON_BN_CLICKED(IDC_BACKEND_HELP, OnHelpButton)
END_MESSAGE_MAP()

CBackendAlignPage::CBackendAlignPage(UINT nIDTemplate, std::vector<Box> boxes)
    : CBackendPage(nIDTemplate), m_Boxes(std::move(boxes)) {
  for (size_t i = 0; i < m_Boxes.size(); ++i) m_nValues[i] = m_Boxes[i].nDefault;
}

CBackendAlignPage::~CBackendAlignPage() = default;

// Returns the live record, not a copy: the constructors read their first values from it,
// StoreValues() writes into it and DoCallback sends it. Null means g_pQWATabDlg is not set.
ALIGNINFO* CBackendAlignPage::Alignment() {
  if (!g_pQWATabDlg) return nullptr;
  return g_pQWATabDlg->m_InfoStruct.lpAlign ? g_pQWATabDlg->m_InfoStruct.lpAlign
                                            : &g_pQWATabDlg->m_AlignInfo;
}

// The fields must come in box order. A value above the maximum is replaced by the default, not cut
// to the maximum: with a box of 0 to 14 and default 7, a stored 14 stays and 15 becomes 7. The
// comparison is unsigned, so 0xFFFFFFFF also gives the default instead of -1.
void CBackendAlignPage::TakeInitial(const std::vector<DWORD>& fields) {
  for (size_t i = 0; i < m_Boxes.size() && i < fields.size(); ++i)
    m_nValues[i] = fields[i] > static_cast<DWORD>(m_Boxes[i].nMax) ? m_Boxes[i].nDefault
                                                                   : static_cast<int>(fields[i]);
}

void CBackendAlignPage::DoDataExchange(CDataExchange* pDX) {
  CBackendPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BACKEND_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_BACKEND_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_BACKEND_BACK, m_BackButton);
  if (HasHelp()) DDX_Control(pDX, IDC_BACKEND_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_BACKEND_ALIGN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_BACKEND_BANNER_SIDE, m_BannerSide);
  DDX_Control(pDX, IDC_BACKEND_BANNER_TOP, m_BannerTop);
  DDX_Control(pDX, IDC_BACKEND_BANNER_LOGO, m_BannerLogo);
  // DDX_Control throws when its control is missing, so controls that a template may lack are
  // tested first. A member left unbound keeps a null m_hWnd, which OnInitDialog tests.
  if (::GetDlgItem(m_hWnd, IDC_BACKEND_CARRIER))
    DDX_Control(pDX, IDC_BACKEND_CARRIER, m_BannerCart);
  const int steps[5] = {IDC_BACKEND_STEP1, IDC_BACKEND_STEP2, IDC_BACKEND_STEP3, IDC_BACKEND_STEP4,
                        IDC_BACKEND_STEP5};
  for (int i = 0; i < 5; ++i)
    if (::GetDlgItem(m_hWnd, steps[i])) DDX_Control(pDX, steps[i], m_Steps[i]);
  DDX_Control(pDX, IDC_BACKEND_TITLE, m_Title);
  for (auto [id, text] : {std::pair{IDC_BACKEND_TEXT_INTRO, &m_TextRead},
                          std::pair{IDC_BACKEND_TEXT_BOLD, &m_TextType},
                          std::pair{IDC_BACKEND_TEXT_HELP, &m_TextHelp},
                          std::pair{IDC_BACKEND_TEXT_NOTE, &m_TextNote}})
    if (::GetDlgItem(m_hWnd, id)) DDX_Control(pDX, id, *text);
  for (size_t i = 0; i < m_Boxes.size(); ++i) {
    DDX_Control(pDX, m_Boxes[i].nBox, m_BoxEdits[i]);
    DDX_Text(pDX, m_Boxes[i].nBox, m_nValues[i]);
    // This has to follow the DDX_Text of the same box directly, because MFC returns the focus to
    // the control exchanged last when the check fails. UpdateData(TRUE) then returns FALSE and
    // OnNextButton stops.
    DDV_MinMaxInt(pDX, m_nValues[i], m_Boxes[i].nMin, m_Boxes[i].nMax);
  }
}

// Besides the Next button's caption this decides whether OnInitDialog adds the side banner, the
// picture and the logo to the frame, so an override changes both.
bool CBackendAlignPage::NextTextSized() {
  return SettingIs("IDO_VARO_GUI_OPTION", 0) || SettingIs("IDO_VARO_2STEP_INSTALLWIZARD_OPTION", 0);
}

// Sets up what the family shares and leaves the differences to PictureId(), RightToLeft() and
// NextTextSized(). The base call comes first because its data exchange binds the controls and puts
// m_nValues into the boxes, so a page that works out its first value late must do so before
// calling this method.
BOOL CBackendAlignPage::OnInitDialog() {
  CBackendPage::OnInitDialog();
  const bool rtl = RightToLeft();
  m_Frame.CreatePalette();
  m_bVaroStyle = backend::SellerStyle() ? 1 : 0;
  const auto key = qwa_frame::kKeyColour;
  m_BannerSide.Initialize(rtl ? IDB_BACKEND_ALIGN_SIDE_RTL : IDB_BACKEND_ALIGN_SIDE, key,
                          CTransStaticBmp::InPlace);
  m_BannerTop.Initialize(IDB_BACKEND_BANNER_TOP, key, CTransStaticBmp::AtOrigin);
  m_Picture.Initialize(PictureId(), key, CTransStaticBmp::InPlace);
  m_BannerLogo.Initialize(IDB_BACKEND_LOGO, key, CTransStaticBmp::InPlace);
  if (m_BannerCart.m_hWnd)
    m_BannerCart.Initialize(IDB_BACKEND_CART_BANNER, key, CTransStaticBmp::InPlace);
  for (size_t i = 0; i < m_Boxes.size(); ++i)
    CQWAFrame::SetSpinRange(*this, m_Boxes[i].nSpin, static_cast<short>(m_Boxes[i].nMin),
                            static_cast<short>(m_Boxes[i].nMax));
  InitButton(m_NextButton, IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, IDS_BACKEND_NEXT,
             NextTextSized());
  // Picks the form of the Cancel button. It is true when bundled applications are on and one was
  // found, unless Cancel needs the language page while skipDialog is set; with skipDialog 0,
  // CancelNeedsLanguagePage() makes no difference.
  const bool installs_here =
      SettingIs("IDO_BUNDLED_APPS", 1) && AppFound() && !(CancelNeedsLanguagePage() && skipDialog);
  InitCancelButton(m_CancelButton, installs_here, kWhite);
  if (!installs_here) m_CancelButton.SetTextBold();
  InitButton(m_BackButton, IDB_BACKEND_ALIGN_BACK, IDB_BACKEND_ALIGN_BACK_PRESSED, IDS_BACKEND_BACK,
             false);
  if (HasHelp()) CQWAFrame::InitHelpButton(m_HelpButton);
  if (m_TextHelp.m_hWnd) InitText(m_TextHelp, IDS_BACKEND_HELP_TEXT, false, 0, 0);
  InitText(m_Title, IDS_BACKEND_ALIGN_TITLE, true, IDS_BACKEND_TITLE_SIZE, kGrey);
  if (m_TextRead.m_hWnd) InitText(m_TextRead, IDS_BACKEND_ALIGN_READ, false, 0, 0);
  if (m_TextType.m_hWnd) InitText(m_TextType, IDS_BACKEND_ALIGN_TYPE, false, 0, 0);
  if (m_TextNote.m_hWnd) InitText(m_TextNote, 0, false, 0, kGrey);
  InitStepList(m_Steps, rtl, 1);
  if (m_bVaroStyle)
    ShowSellerLayout(m_NextButton, m_CancelButton, m_BackButton, m_TextNote, m_Steps);
  for (size_t i = 0; i < m_Boxes.size(); ++i) CQWAFrame::InitNumberBox(m_BoxEdits[i]);

  // The frame's drawing order.
  m_Frame.AddPicture(m_BannerTop);
  if (NextTextSized()) {
    m_Frame.AddPicture(m_BannerSide);
    m_Frame.AddPicture(m_Picture);
    m_Frame.AddPicture(m_BannerLogo);
  }
  if (m_BannerCart.m_hWnd) m_Frame.AddPicture(m_BannerCart);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_CancelButton);
  m_Frame.AddButton(m_BackButton);
  if (HasHelp()) m_Frame.AddButton(m_HelpButton);
  return TRUE;
}

// Takes back the disabling that MoveOn() does before an install, so that a user who returns to the
// page can use Next and Back.
BOOL CBackendAlignPage::OnSetActive() {
  if (m_NextButton.m_hWnd) m_NextButton.ModifyStyle(WS_DISABLED, 0);
  if (m_BackButton.m_hWnd) m_BackButton.ModifyStyle(WS_DISABLED, 0);
  return CBackendPage::OnSetActive();
}

BOOL CBackendAlignPage::OnKillActive() {
  m_NextButton.ClearFocus();
  m_BackButton.ClearFocus();
  return CBackendPage::OnKillActive();
}

// The box ids come from m_Boxes and differ by page, so leaving a box is caught here instead of
// through message map entries.
BOOL CBackendAlignPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == EN_KILLFOCUS) {
    for (size_t i = 0; i < m_Boxes.size(); ++i)
      if (m_Boxes[i].nBox == LOWORD(wParam)) ValidateEdit(static_cast<int>(i));
  }
  return CBackendPage::OnCommand(wParam, lParam);
}

// Corrects the box just left and the ones after it; a negative position starts at the first. For a
// box of 0 to 14 with default 7, an empty text becomes 7, "-3" and "00" become 0, and "20" becomes
// 14. A number in range is left alone and reaches m_nValues only at the next UpdateData(TRUE).
void CBackendAlignPage::ValidateEdit(int nPosition) {
  for (size_t i = static_cast<size_t>(std::max(nPosition, 0)); i < m_Boxes.size(); ++i) {
    const Box& box = m_Boxes[i];
    CString text;
    m_BoxEdits[i].GetWindowText(text);
    const long number = std::strtol(text, nullptr, 10);
    if (text.IsEmpty()) {
      m_BoxEdits[i].SetWindowText(std::to_string(box.nDefault).c_str());
      m_nValues[i] = box.nDefault;
    } else if (number < 0 || text == "00") {
      m_BoxEdits[i].SetWindowText("0");
      m_nValues[i] = 0;
    } else if (number > box.nMax) {
      m_BoxEdits[i].SetWindowText(std::to_string(box.nMax).c_str());
      m_nValues[i] = box.nMax;
    }
  }
}

int CBackendAlignPage::CheckPrinterReady() {
  return CQWAFrame::IsPrinterReady();
}

bool CBackendAlignPage::ValuesInRange() {
  for (size_t i = 0; i < m_Boxes.size(); ++i)
    if (m_nValues[i] < m_Boxes[i].nMin || m_nValues[i] > m_Boxes[i].nMax) return false;
  return true;
}

// Null before the page has a window or when its parent is not a CWizardSheet; callers then leave
// the current page showing. FromHandlePermanent avoids casting a temporary wrapper.
CWizardSheet* CBackendAlignPage::Wizard() const {
  return m_hWnd ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd)))
                : nullptr;
}

// Nothing is written to the shared record until the printer, the exchange and the ranges have all
// passed, so a refused click leaves it unchanged. After that the order matters: StoreValues()
// fills the record, the callback sends it, AfterSend() does the page's own closing step, and
// MoveOn() changes the page.
void CBackendAlignPage::OnNextButton() {
  if (!CheckPrinterReady()) return;
  if (!UpdateData(TRUE)) return;
  if (!ValuesInRange()) return;
  ALIGNINFO* align = Alignment();
  if (!align || !g_pQWATabDlg) return;
  StoreValues(*align);
  g_pQWATabDlg->DoCallback(CBSendAlignment, align, 0, 0);
  AfterSend();
  MoveOn();
}

// With the applications already installed it shows page 3, or page 2 under skipDialog, where the
// numbering is one lower. Otherwise it shows page 2, and first installs them from here if
// skipDialog is set, bundling is on and an application was found. The CSelectLanguage object is
// used only for its checks and its install.
void CBackendAlignPage::MoveOn() {
  CWizardSheet* wizard = Wizard();
  if (!wizard) return;
  CInstallBackendWizardSheet* sheet = Sheet();
  CSelectLanguage language;
  if (language.AreAppsInstalled()) {
    if (sheet) sheet->LaunchInstallHelper();
    wizard->ShowPageNumber(skipDialog ? 2 : 3);
    return;
  }
  if (skipDialog && SettingIs("IDO_BUNDLED_APPS", 1) && AppFound()) {
    // The install is started from the click handler, so both buttons are disabled first to keep
    // another click from starting it again or leaving the page. OnSetActive() enables them later.
    m_NextButton.ModifyStyle(0, WS_DISABLED);
    m_BackButton.ModifyStyle(0, WS_DISABLED);
    language.InstallBundledApplications();
  }
  if (sheet) sheet->LaunchInstallHelper();
  wizard->ShowPageNumber(2);
}

void CBackendAlignPage::OnBackButton() {
  if (CWizardSheet* wizard = Wizard()) wizard->ShowPageNumber(0);
}

void CBackendAlignPage::OnHelpButton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}

// ---- Two cartridges --------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CInstallBackendCartPage2, CBackendAlignPage)

CInstallBackendCartPage2::CInstallBackendCartPage2()
    : CBackendAlignPage(IDD_BACKEND_CART_PAGE, {{IDC_BACKEND_BOX1, IDC_BACKEND_SPIN1, 0, 14, 7},
                                                {IDC_BACKEND_BOX2, IDC_BACKEND_SPIN2, 0, 14, 7},
                                                {IDC_BACKEND_BOX3, IDC_BACKEND_SPIN3, 0, 20, 10},
                                                {IDC_BACKEND_BOX4, IDC_BACKEND_SPIN4, 0, 20, 10},
                                                {IDC_BACKEND_BOX5, IDC_BACKEND_SPIN5, 0, 4, 2}}) {
  // The list follows the boxes, not the field numbers: the third box shows iAlign5 and the fifth
  // iAlign12. As the fifth box runs from 0 to 4 with default 2, a stored 5 shows as 2.
  if (const ALIGNINFO* align = Alignment())
    TakeInitial({align->iAlign1, align->iAlign2, align->iAlign5, align->iAlign6, align->iAlign12});
}

UINT CInstallBackendCartPage2::PictureId() {
  return IDB_BACKEND_SHEET_CART;
}

// The third and fourth values each fill two fields: 12 in the third box sets both iAlign3 and
// iAlign5 to 12. Fields not named here keep what they held.
void CInstallBackendCartPage2::StoreValues(ALIGNINFO& align) {
  align.iAlign1 = static_cast<DWORD>(m_nValues[0]);
  align.iAlign2 = static_cast<DWORD>(m_nValues[1]);
  align.iAlign3 = align.iAlign5 = static_cast<DWORD>(m_nValues[2]);
  align.iAlign4 = align.iAlign6 = static_cast<DWORD>(m_nValues[3]);
  align.iAlign12 = static_cast<DWORD>(m_nValues[4]);
}

bool CInstallBackendCartPage2::RightToLeft() {
  return LanguageIsOneOf(IDS_BACKEND_LANG_HEBREW, IDS_BACKEND_LANG_ARABIC);
}

// ---- Ink style 1 -----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CInstallBackendPage2, CBackendAlignPage)

CInstallBackendPage2::CInstallBackendPage2()
    : CBackendAlignPage(IDD_BACKEND_INKSTYLE1_PAGE,
                        {{IDC_BACKEND_BOX1, IDC_BACKEND_SPIN1, 0, 30, 15},
                         {IDC_BACKEND_BOX2, IDC_BACKEND_SPIN2, 0, 30, 15},
                         {IDC_BACKEND_BOX3, IDC_BACKEND_SPIN3, 0, 30, 15},
                         {IDC_BACKEND_BOX4, IDC_BACKEND_SPIN4, 0, 30, 15},
                         {IDC_BACKEND_BOX5_STYLE1, IDC_BACKEND_SPIN5_STYLE1, 0, 30, 15}}) {
  if (const ALIGNINFO* align = Alignment())
    TakeInitial({align->iAlign7, align->iAlign8, align->iAlign9, align->iAlign10, align->iAlign11});
}

// The base set-up has to run first, since it initializes the same buttons and title and would
// overwrite the colours set here.
BOOL CInstallBackendPage2::OnInitDialog() {
  CBackendAlignPage::OnInitDialog();
  // White bold captions on this page's buttons, and its own title colour.
  m_NextButton.Initialize(IDB_BACKEND_NEXT, IDB_BACKEND_NEXT_PRESSED, qwa_frame::kKeyColour,
                          kWhite);
  m_NextButton.SetTextBold();
  m_BackButton.Initialize(IDB_BACKEND_ALIGN_BACK, IDB_BACKEND_ALIGN_BACK_PRESSED,
                          qwa_frame::kKeyColour, kWhite);
  m_BackButton.SetTextBold();
  m_BackButton.SetOverlap(1);
  m_Title.SetTextColor(RGB(0, 140, 115));
  return TRUE;
}

// Calls CBackendPage directly and so leaves out the ClearFocus() calls of CBackendAlignPage.
BOOL CInstallBackendPage2::OnKillActive() {
  return CBackendPage::OnKillActive();
}

UINT CInstallBackendPage2::PictureId() {
  return IDB_BACKEND_SHEET_STYLE1;
}

// Unlike the other pages, this one clears the fields around its own: iAlign1 to iAlign6 and
// iAlign12 to iAlign17 become 0, and iAlign7 to iAlign11 carry the boxes. It also marks the shared
// ink record as style 1, which later InkStyle() calls then return.
void CInstallBackendPage2::StoreValues(ALIGNINFO& align) {
  DWORD* const first[] = {&align.iAlign1, &align.iAlign2, &align.iAlign3,
                          &align.iAlign4, &align.iAlign5, &align.iAlign6};
  for (DWORD* field : first) *field = 0;
  DWORD* const last[] = {&align.iAlign12, &align.iAlign13, &align.iAlign14,
                         &align.iAlign15, &align.iAlign16, &align.iAlign17};
  for (DWORD* field : last) *field = 0;
  DWORD* const values[] = {&align.iAlign7, &align.iAlign8, &align.iAlign9, &align.iAlign10,
                           &align.iAlign11};
  for (int i = 0; i < 5; ++i) *values[i] = static_cast<DWORD>(m_nValues[i]);
  if (INKINFO* ink = Ink()) ink->InkStyle = 1;
}

bool CInstallBackendPage2::RightToLeft() {
  return LanguageIsOneOf(IDS_BACKEND_LANG_HEBREW, IDS_BACKEND_LANG_ARABIC);
}

// ---- A photo cartridge -----------------------------------------------------------------

IMPLEMENT_DYNCREATE(CInstallBackendPhotoCartPage2, CBackendAlignPage)

CInstallBackendPhotoCartPage2::CInstallBackendPhotoCartPage2()
    : CBackendAlignPage(IDD_BACKEND_PHOTO_PAGE,
                        {{IDC_BACKEND_BOX1, IDC_BACKEND_SPIN1, 0, 30, 15},
                         {IDC_BACKEND_BOX2, IDC_BACKEND_SPIN2, 0, 15, 8},
                         {IDC_BACKEND_BOX3, IDC_BACKEND_SPIN3, 0, 30, 15},
                         {IDC_BACKEND_BOX4, IDC_BACKEND_SPIN4, 0, 30, 15}}) {
  // The second box has its own range, 0 to 15 with default 8. An iAlign8 of 20 is therefore shown
  // as 8, while 20 in one of the other three fields is kept.
  if (const ALIGNINFO* align = Alignment())
    TakeInitial({align->iAlign7, align->iAlign8, align->iAlign9, align->iAlign10});
}

UINT CInstallBackendPhotoCartPage2::PictureId() {
  return IDB_BACKEND_SHEET_PHOTO;
}

void CInstallBackendPhotoCartPage2::StoreValues(ALIGNINFO& align) {
  align.iAlign7 = static_cast<DWORD>(m_nValues[0]);
  align.iAlign8 = static_cast<DWORD>(m_nValues[1]);
  align.iAlign9 = static_cast<DWORD>(m_nValues[2]);
  align.iAlign10 = static_cast<DWORD>(m_nValues[3]);
}

bool CInstallBackendPhotoCartPage2::NextTextSized() {
  return SettingIs("IDO_VARO_GUI_OPTION", 0);
}

// ---- One cartridge ---------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CInstallBackendSingleCartPage2, CBackendAlignPage)

bool CInstallBackendSingleCartPage2::TwoCartridgeStyle() {
  // This runs while the constructor is still building the base class's arguments, so it may depend
  // only on globals and not on members of the page.
  const DWORD style = InkStyle();
  return style == 2 || style == 4;
}

// The ink style fixes the box's range here, once: 0 to 20 with default 10 for styles 2 and 4, 0 to
// 14 with default 7 for the others. A later change of style does not alter it.
CInstallBackendSingleCartPage2::CInstallBackendSingleCartPage2()
    : CBackendAlignPage(
          IDD_BACKEND_SINGLE_PAGE,
          {TwoCartridgeStyle() ? Box{IDC_BACKEND_BOX1, IDC_BACKEND_SPIN1, 0, 20, 10}
                               : Box{IDC_BACKEND_BOX1, IDC_BACKEND_SPIN1, 0, 14, 7}}) {}

BOOL CInstallBackendSingleCartPage2::OnInitDialog() {
  // The initial value by the cartridges, in place before the set-up shows the box.
  CGUIInkDisplay display;
  display.SetInkInfo(Ink(), nullptr);
  if (const ALIGNINFO* align = Alignment()) {
    // In style 2 or 4 with a cartridge missing, position 2 decides which field is read; in other
    // cases position 1 does. Black reads iAlign3, anything else iAlign4. A value that is too large
    // gives the default: 21 becomes 10 in the first branch, 15 becomes 7 in the second.
    if (display.AreAnyMissing(CGUIInkDisplay::CART_LOGICAL) && TwoCartridgeStyle()) {
      const DWORD value =
          display.IsItBlack(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION2)
              ? align->iAlign3
              : align->iAlign4;
      m_nValues[0] = value > 20 ? 10 : static_cast<int>(value);
    } else {
      const DWORD value =
          display.IsItBlack(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION1)
              ? align->iAlign3
              : align->iAlign4;
      m_nValues[0] = value > 14 ? 7 : static_cast<int>(value);
    }
  }
  return CBackendAlignPage::OnInitDialog();
}

UINT CInstallBackendSingleCartPage2::PictureId() {
  CGUIInkDisplay display;
  display.SetInkInfo(Ink(), nullptr);
  const auto position =
      InkStyle() == 3 ? CGUIInkDisplay::CART_POSITION1 : CGUIInkDisplay::CART_POSITION2;
  return display.IsItBlack(CGUIInkDisplay::CART_LOGICAL, position) ? IDB_BACKEND_SHEET_BLACK
                                                                   : IDB_BACKEND_SHEET_COLOUR;
}

// Uses the ink style at the click, not the one the constructor saw: 14 for style 3, 20 for other
// styles. UpdateData(TRUE) has already applied the box's own range, so both limits must hold.
bool CInstallBackendSingleCartPage2::ValuesInRange() {
  const int limit = TwoCartridgeStyle() ? 20 : InkStyle() == 3 ? 14 : 20;
  return m_nValues[0] >= 0 && m_nValues[0] <= limit;
}

// One value fills a pair of fields, the same pairs as on the two-cartridge page. The pair that is
// not chosen keeps its old values.
void CInstallBackendSingleCartPage2::StoreValues(ALIGNINFO& align) {
  CGUIInkDisplay display;
  display.SetInkInfo(Ink(), nullptr);
  const DWORD value = static_cast<DWORD>(m_nValues[0]);
  if (display.IsItBlack(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION2))
    align.iAlign3 = align.iAlign5 = value;
  else
    align.iAlign4 = align.iAlign6 = value;
}

// Runs between the send and MoveOn(), so the session is closed only after the record has been
// handed over.
void CInstallBackendSingleCartPage2::AfterSend() {
  if (g_pQWATabDlg) g_pQWATabDlg->DoCallback(CBCloseSession, nullptr, 0, 0);
}

// ---- The scan-back alignment -----------------------------------------------------------

IMPLEMENT_DYNCREATE(CInstallBackendScanCartPage2, CBackendAlignPage)

BEGIN_MESSAGE_MAP(CInstallBackendScanCartPage2, CBackendAlignPage)
ON_BN_CLICKED(IDC_BACKEND_NEXT, OnNextButton)
ON_BN_CLICKED(IDC_BACKEND_BACK, OnBackButton)
END_MESSAGE_MAP()

CInstallBackendScanCartPage2::CInstallBackendScanCartPage2()
    : CBackendAlignPage(IDD_BACKEND_SCAN_PAGE, {}) {}

void CInstallBackendScanCartPage2::DoDataExchange(CDataExchange* pDX) {
  CBackendAlignPage::DoDataExchange(pDX);
  const int texts[3] = {IDC_BACKEND_SCAN_TEXT1, IDC_BACKEND_SCAN_TEXT2, IDC_BACKEND_SCAN_TEXT3};
  for (int i = 0; i < 3; ++i) DDX_Control(pDX, texts[i], m_ScanTexts[i]);
}

bool CInstallBackendScanCartPage2::NextTextSized() {
  return !SettingIs("IDO_VARO_GUI_OPTION", 1);
}

BOOL CInstallBackendScanCartPage2::OnInitDialog() {
  CBackendAlignPage::OnInitDialog();
  // Only the first seller option makes this page the seller's.
  m_bVaroStyle = SettingIs("IDO_VARO_GUI_OPTION", 1) ? 1 : 0;
  CString caption;
  caption.LoadString(m_bVaroStyle ? IDS_BACKEND_NEXT_SELLER : IDS_BACKEND_NEXT);
  m_NextButton.SetWindowText(caption);
  // The base set-up may already have applied the seller layout, because it goes by
  // backend::SellerStyle(). When this page's own test says no, the controls are shown again and
  // the step list is set up anew.
  if (!m_bVaroStyle) {
    m_CancelButton.ShowWindow(SW_SHOW);
    m_BackButton.ShowWindow(SW_SHOW);
    for (auto& step : m_Steps)
      if (step.m_hWnd) step.ShowWindow(SW_SHOW);
    if (m_TextNote.m_hWnd) m_TextNote.ShowWindow(SW_SHOW);
    InitStepList(m_Steps, RightToLeft(), 1);
  }
  InitText(m_Title, IDS_BACKEND_SCAN_TITLE, true, IDS_BACKEND_TITLE_SIZE, kGrey);
  const UINT strings[3] = {IDS_BACKEND_SCAN_TEXT1, IDS_BACKEND_SCAN_TEXT2, IDS_BACKEND_SCAN_TEXT3};
  for (int i = 0; i < 3; ++i) InitText(m_ScanTexts[i], strings[i], false, 0, 0);
  // Stays 1 while the page waits for the user; Back and Next set it to 0 once their printer check
  // has passed.
  g_bScanBackAlignment = 1;
  return TRUE;
}

void CInstallBackendScanCartPage2::OnBackButton() {
  if (!CheckPrinterReady()) return;
  g_bScanBackAlignment = 0;
  if (CWizardSheet* wizard = Wizard()) wizard->ShowPageNumber(0);
}

// This page's message map is searched first, so this runs in place of the base Next. With no boxes
// to check, the result of UpdateData() is not needed and the record goes out as it stands. If
// there is no record nothing is sent, but the wizard still moves on, where the base handler would
// stay.
void CInstallBackendScanCartPage2::OnNextButton() {
  // A printer that is not ready keeps the page, as its Back does.
  if (!CheckPrinterReady()) return;
  g_bScanBackAlignment = 0;
  UpdateData(TRUE);
  if (ALIGNINFO* align = Alignment(); align && g_pQWATabDlg)
    g_pQWATabDlg->DoCallback(CBSendAlignment, align, 0, 0);
  MoveOn();
}

void CInstallBackendScanCartPage2::MoveOn() {
  MoveOnPastAlignment(m_NextButton, m_BackButton);
}
