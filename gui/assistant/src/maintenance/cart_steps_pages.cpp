// The cartridge installation steps pages.
#include "assistant/maintenance/cart_steps_pages.h"

#include <cstdlib>
#include <initializer_list>

#include "assistant/maintenance/cart_verification_sheet.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/wizard_sheet.h"

namespace {

// Shows the cartridge installation steps on two alternative pages and passes the user on to the
// wizard's next stage. Each page registers its pictures and buttons with the frame, binds its
// controls in DoDataExchange, then words itself in OnInitDialog from string resources picked by
// product settings. InitContinue hides Next and puts Continue in its place, so a press normally
// runs from OnContinuebutton through HoldsCartWizard to OnNextbutton and GoOn. GoOn then asks the
// parent sheet for a cartridge test or for another page.
constexpr int kHelpTopic = 516;

bool Setting(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

// The separator goes between parts, not before the first or after the last: three ids with "\n"
// give two line breaks. A string that cannot be loaded counts as an empty part and still gets its
// separator.
CString Joined(std::initializer_list<int> ids, const char* separator) {
  CString text;
  bool first = true;
  for (int id : ids) {
    CString part;
    part.LoadString(static_cast<UINT>(id));
    if (!first) text += separator;
    text += part;
    first = false;
  }
  return text;
}

void SetText(transbkstatic& text, UINT nTextId) {
  CString value;
  value.LoadString(nTextId);
  text.SetWindowText(value);
}

// The size is a string resource holding a number, passed on times ten: "9" gives 90. Text that
// does not start with a number gives 0, as atoi does.
void SetSubtitle(transbkstatic& subtitle) {
  SetText(subtitle, IDS_STEPS_SUBTITLE);
  CString size;
  size.LoadString(IDS_CART_INFO_TITLE_SIZE);
  subtitle.SetSize(10 * std::atoi(size));
}

// Next is hidden rather than removed, so its window and click handler stay in place for
// OnContinuebutton to share.
void InitContinue(CGUIButton& next, CGUIButton& go_on) {
  next.ShowWindow(SW_HIDE);
  go_on.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  CString caption;
  caption.LoadString(IDS_BUTTON_OK);
  go_on.SetWindowText(caption);
  next.SetOverlap(1);
  go_on.SetOverlap(1);
}

// Null when the page has no window or when its parent is not a CWizardSheet. FromHandlePermanent
// finds an existing MFC object and does not make a temporary one, which could not pass the
// downcast.
CWizardSheet* SheetOf(CWnd& page) {
  return page.m_hWnd
             ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(page.m_hWnd)))
             : nullptr;
}

// Next of both pages. A trusted cartridge report is tested by the verification sheet; in
// another sheet the pages then stay.
void GoOn(CWnd& page) {
  CWizardSheet* sheet = SheetOf(page);
  if (!sheet) return;
  if (Setting("IDO_TRUST_CARTINFO_FROM_PRINTER", 1)) {
    if (auto* verification = dynamic_cast<CCartVerificationSheet*>(sheet))
      verification->TestCartStatus();
    // The return stands outside the inner test, so a sheet of another kind does not fall through
    // to the page change below.
    return;
  }
  // Without the trust setting the sheet changes page directly, and no cartridge test is run.
  sheet->ShowPageNumber(1);
}

// Whether the assistant window holds a cartridge wizard, for which the continue button works.
bool HoldsCartWizard() {
  // A verification sheet is enough by itself, but a change sheet counts only while a printer job
  // is active. Without an assistant window the answer is false.
  const CQWAServices* window = g_pQWATabDlg;
  return window && (window->m_pCartVerifySheet ||
                    (window->m_bPrinterJobActive && window->m_pCartChangeSheet));
}

}  // namespace

// Builds six steps parted by blank lines, from one of two lists. The two-cover list is fixed,
// while the other varies four of its six steps by the settings read below.
CString AllInOneInstallationSteps() {
  CString text;
  if (Setting("IDO_TWO_COVERS_CART_INSTALL", 1)) {
    text = Joined({IDS_STEP_TWO_COVERS1, IDS_STEP_TWO_COVERS2, IDS_STEP_TWO_COVERS3,
                   IDS_STEP_INSERT, IDS_STEP_TWO_COVERS5, IDS_STEP_TWO_COVERS6},
                  "\n\n");
  } else {
    // The test is inverted: a setting that matches 0 gives the plain wording, and otherwise the
    // AIO wording is used for the first and last steps.
    const bool aio = !Setting("IDO_AIO_FAMILY", 0);
    const bool latch = Setting("IDO_CARTWITHLATCH", 1);
    text = Joined({aio ? IDS_STEP_OPEN_AIO : IDS_STEP_OPEN, IDS_STEP_WAIT,
                   latch ? IDS_STEP_REMOVE_LATCH : IDS_STEP_REMOVE, IDS_STEP_INSERT,
                   latch ? IDS_STEP_CLOSE_LATCH : IDS_STEP_CLOSE,
                   aio ? IDS_STEP_FINISH_AIO : IDS_STEP_FINISH},
                  "\n\n");
  }
  // The blank line is added by hand because Joined with a single id never uses its separator.
  if (Setting("IDO_OPPANEL_INFODLG", 0)) text += "\n\n" + Joined({IDS_STEP_PANEL}, "");
  return text;
}

// Four lines with single line breaks, where the latch setting swaps the wording of the second and
// fourth.
CString InstallationSteps() {
  const bool latch = Setting("IDO_CARTWITHLATCH", 1);
  return Joined({IDS_STEP_LINE1, latch ? IDS_STEP_LINE2_LATCH : IDS_STEP_LINE2, IDS_STEP_LINE3,
                 latch ? IDS_STEP_LINE4_LATCH : IDS_STEP_LINE4},
                "\n");
}

// ---- The page of one cover -------------------------------------------------------------

IMPLEMENT_DYNCREATE(CCartVerificationPage1, CQWAPage)

BEGIN_MESSAGE_MAP(CCartVerificationPage1, CQWAPage)
ON_BN_CLICKED(IDC_STEPS_CONTINUE, OnContinuebutton)
ON_BN_CLICKED(IDC_STEPS_NEXT, OnNextbutton)
ON_BN_CLICKED(IDC_STEPS_HELP, OnHelpbutton)
END_MESSAGE_MAP()

CCartVerificationPage1::CCartVerificationPage1() : CQWAPage(IDD_CART_STEPS) {
  m_Frame.AddPicture(m_Banner);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_ContinueButton);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddOwnButton(m_HelpButton);
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

// DDX_Control attaches each member to the dialog control with that id, so an id listed here must
// exist in the template or MFC raises an exception.
void CCartVerificationPage1::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_STEPS_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_STEPS_CONTINUE, m_ContinueButton);
  DDX_Control(pDX, IDC_STEPS_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_STEPS_BANNER, m_Banner);
  DDX_Control(pDX, IDC_STEPS_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_STEPS_TITLE, m_Title);
  DDX_Control(pDX, IDC_STEPS_SUBTITLE, m_Subtitle);
  DDX_Control(pDX, IDC_STEPS_TEXT, m_Steps);
  DDX_Control(pDX, IDC_STEPS_HELP_TEXT, m_HelpText);
}

BOOL CCartVerificationPage1::OnInitDialog() {
  // The base call comes first because MFC's dialog set-up runs DoDataExchange, and the control
  // members used below have no window until then.
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  m_Banner.Initialize(IDB_CART_INFO_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_Picture.Initialize(IDB_CART_STEPS, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  InitContinue(m_NextButton, m_ContinueButton);
  SetText(m_Title, IDS_STEPS_TITLE);
  m_Title.SetBold();
  SetSubtitle(m_Subtitle);
  m_Subtitle.SetBold();
  m_Steps.SetWindowText(InstallationSteps());
  const bool print_style1 = Setting("IDO_PRINTSTYLE", 1);
  // Help is offered for print style 1 only. For other styles the button and its text are both
  // hidden, so neither is left standing alone.
  if (print_style1) {
    m_HelpButton.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    SetText(m_HelpText, IDS_CART_INFO_NOTE);
  } else {
    m_HelpText.ShowWindow(SW_HIDE);
    m_HelpButton.ShowWindow(SW_HIDE);
  }
  // Runs after the normal set-up so that the unavailable picture replaces the one just given. The
  // style test keeps this from touching a button that was hidden above.
  if (Setting("IDO_SUPPORT_CHM", 0) && print_style1) {
    m_HelpButton.Initialize(IDB_HELP_UNAVAILABLE, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    m_HelpButton.ModifyStyle(0, WS_DISABLED);
  }
  return TRUE;
}

void CCartVerificationPage1::OnContinuebutton() {
  // The press is ignored when the assistant window holds no cartridge wizard. OnNextbutton has no
  // such guard of its own.
  if (HoldsCartWizard()) OnNextbutton();
}

void CCartVerificationPage1::OnNextbutton() {
  GoOn(*this);
}

void CCartVerificationPage1::OnHelpbutton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}

// ---- The all-in-one page ---------------------------------------------------------------

IMPLEMENT_DYNCREATE(CCartVerificationPage1AIO, CQWAPage)

BEGIN_MESSAGE_MAP(CCartVerificationPage1AIO, CQWAPage)
ON_BN_CLICKED(IDC_STEPS_AIO_CONTINUE, OnContinuebutton)
ON_BN_CLICKED(IDC_STEPS_AIO_NEXT, OnNextbutton)
ON_BN_CLICKED(IDC_STEPS_AIO_HELP, OnHelpbutton)
END_MESSAGE_MAP()

CCartVerificationPage1AIO::CCartVerificationPage1AIO() : CQWAPage(IDD_CART_STEPS_AIO) {
  m_Frame.AddPicture(m_Banner);
  m_Frame.AddPicture(m_Picture);
  m_Frame.AddButton(m_ContinueButton);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_HelpButton);
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

// Binds the controls of the all-in-one template, which has its own ids and, unlike the other page,
// no title control.
void CCartVerificationPage1AIO::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_STEPS_AIO_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_STEPS_AIO_CONTINUE, m_ContinueButton);
  DDX_Control(pDX, IDC_STEPS_AIO_HELP, m_HelpButton);
  DDX_Control(pDX, IDC_STEPS_AIO_BANNER, m_Banner);
  DDX_Control(pDX, IDC_STEPS_AIO_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_STEPS_AIO_SUBTITLE, m_Subtitle);
  DDX_Control(pDX, IDC_STEPS_AIO_TEXT, m_Steps);
  DDX_Control(pDX, IDC_STEPS_AIO_HELP_TEXT, m_HelpText);
}

BOOL CCartVerificationPage1AIO::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  m_Banner.Initialize(IDB_CART_INFO_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_Picture.Initialize(IDB_CART_STEPS, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  InitContinue(m_NextButton, m_ContinueButton);
  // The subtitle gets its text and size but is not made bold, unlike on the one-cover page.
  SetSubtitle(m_Subtitle);
  m_Steps.SetWindowText(AllInOneInstallationSteps());
  const bool print_style1 = Setting("IDO_PRINTSTYLE", 1);
  if (print_style1) {
    m_HelpButton.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    SetText(m_HelpText, IDS_STEPS_AIO_HELP_TEXT);
  } else {
    m_HelpText.ShowWindow(SW_HIDE);
    m_HelpButton.ShowWindow(SW_HIDE);
  }
  if (Setting("IDO_OPPANEL_INFODLG", 0)) m_NextButton.ShowWindow(SW_HIDE);
  // The same rule as on the one-cover page: the unavailable look goes on last, and only where help
  // is shown at all.
  if (Setting("IDO_SUPPORT_CHM", 0) && print_style1) {
    m_HelpButton.Initialize(IDB_HELP_UNAVAILABLE, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
    m_HelpButton.ModifyStyle(0, WS_DISABLED);
  }
  return TRUE;
}

void CCartVerificationPage1AIO::OnContinuebutton() {
  // Shares its guard with the one-cover page, so both Continue buttons respond under the same
  // conditions.
  if (HoldsCartWizard()) OnNextbutton();
}

void CCartVerificationPage1AIO::OnNextbutton() {
  GoOn(*this);
}

void CCartVerificationPage1AIO::OnHelpbutton() {
  CQWAFrame::ShowHelp(kHelpTopic);
}
