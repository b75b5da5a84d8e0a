// The cleaning and test wizard: its sheet and three pages.
#include "assistant/maintenance/clean_and_test_wizard.h"

#include <cstdlib>

#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "utilities/exports.h"

namespace {

// Sent for a carrier the product has no cleaning page for; the host knows the name.
constexpr const char* kNoCleaningFile = "dummyfile.out";
// The cleaning mode of CBSendFile.
constexpr DWORD kCleaningMode = 2;
// These are the item numbers that SendCleaningPage passes to the tracker. None of them is 0,
// because 0 marks an unused place in CleaningChoice.
constexpr WORD kColourCartUsage = 8238;
constexpr WORD kBlackCartUsage = 12334;
constexpr WORD kPhotoCartUsage = 16430;
// With these flags SetWindowPos changes only the stacking order and ignores the zero position and
// size passed with it.
constexpr UINT kOnceFlags = SWP_NOSIZE | SWP_NOMOVE;

bool UsageRecorded() {
  // Only the value 1 turns recording on, whereas Ramps below accepts any non-zero value.
  return QWANumberSetting("IDO_SOFTWARE_PLOVA_INK_SUPPORT") == 1;
}

bool Ramps() {
  return QWANumberSetting("IDO_CLEANPAGE_RAMPS") != 0;
}

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

// A changed cartridge the user has not confirmed yet: nothing may be printed for it.
bool CartChangeUnconfirmed(const INKINFO& ink) {
  // When the printer's own cartridge report is relied on, no confirmation by the user is needed
  // and the counts are not looked at.
  if (QWANumberSetting("IDO_TRUST_CARTINFO_FROM_PRINTER") == 1) return false;
  // Styles 2 and 4 check both counts, so counts of 0 and 1 block printing here. For style 3 the
  // same pair passes, because only the first count matters.
  if (ink.InkStyle == 2 || ink.InkStyle == 4)
    return ink.iChangedCartCount1 != 0 || ink.iChangedCartCount2 != 0;
  if (ink.InkStyle == 3) return ink.iChangedCartCount1 != 0;
  // Any other ink style never blocks printing.
  return false;
}

}  // namespace

// Maps the carrier state to a cleaning file setting, up to two usage items and a picture.
// SendCleaningPage uses the first two and the page set-up uses the picture, so a new state needs
// only a case here.
CleaningChoice CleaningChoiceFor(int nCarrierState, DWORD dwInkStyle) {
  switch (nCarrierState) {
    case DUALHEAD_CMY_AND_K:
    // The two orders of the same pair of cartridges share one file, one picture and the same
    // items.
    case DUALHEAD_K_AND_CMY:
      return {"IDO_QWA_CLEANFILE_DUALHEAD_CMYCART",
              {kColourCartUsage, kBlackCartUsage},
              IDB_CLEAN_DUAL};
    case DUALHEAD_CMY_AND_KCM:
      return {"IDO_QWA_CLEANFILE_DUALHEAD_KCMCART",
              {kColourCartUsage, kPhotoCartUsage},
              IDB_CLEAN_PHOTO};
    case DUALHEAD_K_ONLY:
      // With one cartridge the second item is 0, which SendCleaningPage skips when it records
      // usage.
      return {"IDO_QWA_CLEANFILE_DUALHEADSINGLE_KCART", {kBlackCartUsage, 0}, IDB_CLEAN_DUAL_K};
    case DUALHEAD_CMY_ONLY:
      return {
          "IDO_QWA_CLEANFILE_DUALHEADSINGLE_CMYCART", {kColourCartUsage, 0}, IDB_CLEAN_DUAL_CMY};
    case SINGLEHEAD_K:
      return {"IDO_QWA_CLEANFILE_SINGLEHEAD_KCART", {kBlackCartUsage, 0}, IDB_CLEAN_SINGLE_K};
    case SINGLEHEAD_CMY:
      return {"IDO_QWA_CLEANFILE_SINGLEHEAD_CMYCART", {kColourCartUsage, 0}, IDB_CLEAN_SINGLE_CMY};
    default:
      // An unlisted state has no file setting, so SendCleaningPage falls back to kNoCleaningFile
      // and records nothing. The picture still follows the ink style: 4 gives IDB_CLEAN_DUAL, 3
      // gives IDB_CLEAN_SINGLE_CMY.
      return {
          nullptr,
          {0, 0},
          (dwInkStyle == 2 || dwInkStyle == 4) ? UINT{IDB_CLEAN_DUAL} : UINT{IDB_CLEAN_SINGLE_CMY}};
  }
}

// ---- What the pages share ------------------------------------------------------------------

CCleanAndTestPageBase::CCleanAndTestPageBase(UINT nIDTemplate) : CQWAPage(nIDTemplate) {
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
  // Both pictures are common to the three pages. Each derived constructor then adds its own
  // buttons to the same frame.
  m_Frame.AddPicture(m_SidePicture);
  m_Frame.AddPicture(m_Picture);
}

CCleanAndTestPageBase::~CCleanAndTestPageBase() = default;

// Besides answering, this brings the host's m_InkInfo up to date. It therefore has to run before
// SendCleaningPage and CartChangeUnconfirmed, which both read that record.
int CCleanAndTestPageBase::IsPrinterReadyForCleaning() {
  int ready = 0;
  CQWAServices* window = CQWAFrame::FreshStatus(&ready);
  // Without a window the answer is whatever FreshStatus left in ready, which starts at 0.
  if (!window) return ready;
  // The record is copied only when lpInk points somewhere else. If it already points at m_InkInfo
  // there is nothing to copy.
  if (window->m_InfoStruct.lpInk && window->m_InfoStruct.lpInk != &window->m_InkInfo)
    window->m_InkInfo = *window->m_InfoStruct.lpInk;
  return window->CheckPrinterState() ? 1 : 0;
}

// Works out the carrier state from the current ink record, has the host send the matching file and
// then records the usage. It reports no result, so the handlers go on to the next page in any
// case.
void CCleanAndTestPageBase::SendCleaningPage() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  const bool recorded = UsageRecorded();
  // GetCarrierState takes a non-const pointer, so it works on a copy and the host's record stays
  // as it is.
  INKINFO ink = window->m_InkInfo;
  m_InkCarrier.GetCarrierState(&ink);
  const CleaningChoice choice = CleaningChoiceFor(m_InkCarrier.m_CarrierState, ink.InkStyle);
  CString file =
      choice.file_setting ? QWAStringSetting(choice.file_setting) : CString(kNoCleaningFile);
  // The callback takes an untyped pointer, hence the cast. The local CString keeps the name alive
  // for the whole call.
  window->DoCallback(CBSendFile, const_cast<char*>(static_cast<const char*>(file)), kCleaningMode,
                     0);
  // The callback may have changed the host pointer, so it is fetched again before the serial
  // number is read through it.
  window = g_pQWATabDlg;
  if (!window || !recorded) return;
  const CString serial = window->m_PortInfo.SerialNumber;
  // A colour and black pair writes two entries, 8238 and 12334. A black cartridge alone is {12334,
  // 0} and writes one.
  for (WORD item : choice.items)
    if (item) g_QWATracker.WriteData(item, serial);
}

void CCleanAndTestPageBase::ShowPage(int nIndex) {
  // Does nothing once the page has no window, so a handler may call it after a callback that
  // closed the wizard.
  if (!m_hWnd) return;
  // FromHandlePermanent returns only objects that MFC already holds for the handle, and the cast
  // gives null for any other class, so a foreign parent is simply ignored.
  if (CWizardSheet* sheet =
          DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
    sheet->ShowPageNumber(nIndex);
}

void CCleanAndTestPageBase::InitHeading(transbkstatic& heading) {
  heading.SetWindowText(ResourceText(IDS_CLEAN_HEADING));
  heading.SetBold();
  // The size is stored as text in the resources and multiplied by ten, so "12" becomes 120. Text
  // that does not start with a number gives 0.
  heading.SetSize(10 * std::atoi(ResourceText(IDS_HEADING_SIZE_SMALL)));
}

// With ramps all five lines are shown. Without them only indexes 0 and 2 are, and the other three
// are hidden. The caller chooses the text of index 2, which differs between pages 2 and 3.
void CCleanAndTestPageBase::InitSteps(UINT nThirdText) {
  const bool ramps = Ramps();
  m_Steps[0].SetWindowText(ResourceText(ramps ? IDS_CLEAN_RAMPS1 : IDS_CLEAN_PLAIN1));
  m_Steps[2].SetWindowText(ResourceText(nThirdText));
  const int hidden[] = {1, 3, 4};
  const UINT ramp_texts[] = {IDS_CLEAN_RAMPS2, IDS_CLEAN_RAMPS4, IDS_CLEAN_RAMPS5};
  // The two arrays run in parallel: i = 1 puts IDS_CLEAN_RAMPS4 into m_Steps[3], the fourth line.
  for (int i = 0; i < 3; ++i) {
    if (ramps)
      m_Steps[hidden[i]].SetWindowText(ResourceText(ramp_texts[i]));
    else
      m_Steps[hidden[i]].ShowWindow(SW_HIDE);
  }
}

void CCleanAndTestPageBase::InitPicture(UINT nPicture) {
  // The controls must already be attached to their windows, so the pages call this after the base
  // OnInitDialog has run DoDataExchange.
  m_Picture.Initialize(nPicture, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_SidePicture.Initialize(IDB_SIDE, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
}

void CCleanAndTestPageBase::InitButton(CGUIButton& button, UINT nTextId) {
  button.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  button.SetWindowText(ResourceText(nTextId));
}

// ---- Page 1: start and print ---------------------------------------------------------------

IMPLEMENT_DYNCREATE(CCleanAndTestCartPage1, CQWAPage)

BEGIN_MESSAGE_MAP(CCleanAndTestCartPage1, CQWAPage)
ON_BN_CLICKED(IDC_PRINT, OnPrint)
ON_BN_CLICKED(IDC_CLOSE, OnCancelCleaning)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CCleanAndTestCartPage1::CCleanAndTestCartPage1() : CCleanAndTestPageBase(IDD_CLEAN_PAGE1) {
  m_Frame.AddButton(m_PrintButton);
  m_Frame.AddButton(m_CancelButton);
}

CCleanAndTestCartPage1::~CCleanAndTestCartPage1() = default;

void CCleanAndTestCartPage1::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PRINT, m_PrintButton);
  DDX_Control(pDX, IDC_CLOSE, m_CancelButton);
  DDX_Control(pDX, IDC_CLEAN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_SIDE_PICTURE, m_SidePicture);
  DDX_Control(pDX, IDC_CLEAN_HEADING, m_Heading);
  DDX_Control(pDX, IDC_CLEAN_TEXT1, m_Text1);
  DDX_Control(pDX, IDC_CLEAN_TEXT2, m_Text2);
  DDX_Control(pDX, IDC_CLEAN_TEXT3, m_Text3);
  DDX_Control(pDX, IDC_CLEAN_NOTE, m_Note);
}

BOOL CCleanAndTestCartPage1::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  InitButton(m_PrintButton, IDS_PRINT);
  InitButton(m_CancelButton, IDS_CANCEL);
  InitPicture(IDB_CLEAN_START);
  InitHeading(m_Heading);
  m_Text1.SetWindowText(ResourceText(IDS_CLEAN_TEXT1));
  m_Text2.SetWindowText(ResourceText(IDS_CLEAN_TEXT2));
  m_Text3.SetWindowText(ResourceText(IDS_CLEAN_TEXT3));
  m_Note.SetWindowText(ResourceText(IDS_CLEAN_NOTE));
  m_Note.SetBold();
  return TRUE;
}

// The checks run from the printer's state to the session and then the cartridges, and each failure
// leaves the user on this page. Only when all have passed is the cleaning page sent.
void CCleanAndTestCartPage1::OnPrint() {
  if (!IsPrinterReadyForCleaning()) return;
  CQWAServices* window = g_pQWATabDlg;
  if (!window || !window->DoCallback(CBOpenSession, nullptr, 0, 0)) return;
  // Opening the session may have changed the host pointer, so the earlier copy is not used again.
  window = g_pQWATabDlg;
  if (!window) return;
  if (CartChangeUnconfirmed(window->m_InkInfo)) {
    const UINT text = QWANumberSetting("IDO_VARO_GUI_OPTION") == 1
                          ? IDS_CART_CHANGE_UNCONFIRMED_SELLER
                          : IDS_CART_CHANGE_UNCONFIRMED;
    QvxMessageBox(m_hWnd, ResourceText(text), ResourceText(IDS_CART_CHANGE_CAPTION),
                  MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  SendCleaningPage();
  // Page indexes start at 0, so 1 is the page that follows the first cleaning.
  ShowPage(1);
}

void CCleanAndTestCartPage1::OnCancelCleaning() {
  // Unlike the Finish handlers of the later pages, this passes the address of the host's
  // m_pCleanWizard, or null when there is no host.
  EndStep(0, kCallerCleanWizard, FALSE, g_pQWATabDlg ? &g_pQWATabDlg->m_pCleanWizard : nullptr);
}

void CCleanAndTestCartPage1::OnClose() {
  // Closing the window takes the same path as the Cancel button, so both end the step alike.
  OnCancelCleaning();
}

// ---- Page 2: after the first cleaning --------------------------------------------------------

IMPLEMENT_DYNCREATE(CCleanAndTestCartPage2, CQWAPage)

BEGIN_MESSAGE_MAP(CCleanAndTestCartPage2, CQWAPage)
ON_BN_CLICKED(IDC_CLOSE, OnCleanAgain)
ON_BN_CLICKED(IDC_FINISH, OnFinish)
END_MESSAGE_MAP()

CCleanAndTestCartPage2::CCleanAndTestCartPage2() : CCleanAndTestPageBase(IDD_CLEAN_PAGE2) {
  m_Frame.AddButton(m_FinishButton);
  m_Frame.AddButton(m_AgainButton);
}

CCleanAndTestCartPage2::~CCleanAndTestCartPage2() = default;

void CCleanAndTestCartPage2::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FINISH, m_FinishButton);
  // IDC_CLOSE is the button for cleaning again on this page, though page 1 uses the same id for
  // Cancel.
  DDX_Control(pDX, IDC_CLOSE, m_AgainButton);
  DDX_Control(pDX, IDC_CLEAN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_SIDE_PICTURE, m_SidePicture);
  DDX_Control(pDX, IDC_CLEAN_HEADING, m_Heading);
  // The array index is one less than the number in the control id. InitSteps relies on this order
  // when it hides lines.
  DDX_Control(pDX, IDC_STEP_TEXT1, m_Steps[0]);
  DDX_Control(pDX, IDC_STEP_TEXT2, m_Steps[1]);
  DDX_Control(pDX, IDC_STEP_TEXT3, m_Steps[2]);
  DDX_Control(pDX, IDC_STEP_TEXT4, m_Steps[3]);
  DDX_Control(pDX, IDC_STEP_TEXT5, m_Steps[4]);
}

BOOL CCleanAndTestCartPage2::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  InitButton(m_FinishButton, IDS_FINISH);
  InitButton(m_AgainButton, IDS_CLEAN_AGAIN);
  // Without a host an all-zero record is used, so the page can still choose a picture.
  INKINFO ink = g_pQWATabDlg ? g_pQWATabDlg->m_InkInfo : INKINFO{};
  m_InkCarrier.GetCarrierState(&ink);
  InitPicture(CleaningChoiceFor(m_InkCarrier.m_CarrierState, ink.InkStyle).picture);
  InitHeading(m_Heading);
  // The third line is the one that differs by setting here, so the ramps question is asked again
  // for it.
  InitSteps(Ramps() ? IDS_CLEAN_RAMPS3 : IDS_CLEAN_PLAIN2);
  return TRUE;
}

// Unlike OnPrint, this neither opens a session nor tests for a changed cartridge, because OnPrint
// does both before it shows this page. The printer's state is checked again, as it may have
// changed since.
void CCleanAndTestCartPage2::OnCleanAgain() {
  if (!IsPrinterReadyForCleaning()) return;
  SendCleaningPage();
  ShowPage(2);
}

void CCleanAndTestCartPage2::OnFinish() {
  EndStep(0, kCallerCleanWizard, FALSE);
}

// ---- Page 3: after the second cleaning -------------------------------------------------------

IMPLEMENT_DYNCREATE(CCleanAndTestCartPage3, CQWAPage)

BEGIN_MESSAGE_MAP(CCleanAndTestCartPage3, CQWAPage)
ON_BN_CLICKED(IDC_FINISH, OnFinish)
END_MESSAGE_MAP()

CCleanAndTestCartPage3::CCleanAndTestCartPage3() : CCleanAndTestPageBase(IDD_CLEAN_PAGE3) {
  // There is no button for a further cleaning here, so the wizard offers two in one run.
  m_Frame.AddButton(m_FinishButton);
}

CCleanAndTestCartPage3::~CCleanAndTestCartPage3() = default;

void CCleanAndTestCartPage3::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FINISH, m_FinishButton);
  DDX_Control(pDX, IDC_CLEAN_PICTURE, m_Picture);
  DDX_Control(pDX, IDC_SIDE_PICTURE, m_SidePicture);
  DDX_Control(pDX, IDC_CLEAN_HEADING, m_Heading);
  DDX_Control(pDX, IDC_STEP_TEXT1, m_Steps[0]);
  DDX_Control(pDX, IDC_STEP_TEXT2, m_Steps[1]);
  DDX_Control(pDX, IDC_STEP_TEXT3, m_Steps[2]);
  DDX_Control(pDX, IDC_STEP_TEXT4, m_Steps[3]);
  DDX_Control(pDX, IDC_STEP_TEXT5, m_Steps[4]);
}

BOOL CCleanAndTestCartPage3::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  InitButton(m_FinishButton, IDS_FINISH);
  INKINFO ink = g_pQWATabDlg ? g_pQWATabDlg->m_InkInfo : INKINFO{};
  m_InkCarrier.GetCarrierState(&ink);
  InitPicture(CleaningChoiceFor(m_InkCarrier.m_CarrierState, ink.InkStyle).picture);
  InitHeading(m_Heading);
  // This page's third line is the same with or without ramps.
  InitSteps(IDS_CLEAN_DONE);
  return TRUE;
}

void CCleanAndTestCartPage3::OnFinish() {
  EndStep(0, kCallerCleanWizard, FALSE);
}

// ---- The sheet -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CCleanAndTestWizardSheet, CQWAWizardSheet)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CCleanAndTestWizardSheet::CCleanAndTestWizardSheet(CWnd* pParentWnd) : CQWAWizardSheet(pParentWnd) {
  // An ink-tank printer has no heads to clean.
  const DWORD style = g_pQWATabDlg ? g_pQWATabDlg->m_InkInfo.InkStyle : 0;
  // The sheet then has no pages at all. A missing host counts as style 0 and still gets all three.
  if (style == 1) return;
  m_pPage1 = new CCleanAndTestCartPage1;
  m_pPage2 = new CCleanAndTestCartPage2;
  m_pPage3 = new CCleanAndTestCartPage3;
  // The order matters: OnPrint shows index 1 and OnCleanAgain index 2.
  AddPage(m_pPage1);
  AddPage(m_pPage2);
  AddPage(m_pPage3);
}

// MFC property sheets do not delete the pages added to them, so the sheet frees its own.
CCleanAndTestWizardSheet::~CCleanAndTestWizardSheet() {
  delete m_pPage1;
  delete m_pPage2;
  delete m_pPage3;
}

BOOL CCleanAndTestWizardSheet::OnInitDialog() {
  m_Palette.CreatePalette256(IDB_PALETTE);
  m_bSysMenu = FALSE;
  const BOOL result = CWizardSheet::OnInitDialog();
  SetWindowText(ResourceText(IDS_CLEAN_TITLE));
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, kOnceFlags);
  // Marks the topmost state as temporary, to be dropped by the first background erase.
  m_bTopmostPending = true;
  return result;
}

BOOL CCleanAndTestWizardSheet::OnEraseBkgnd(CDC*) {
  if (m_bTopmostPending) {
    // The flag is cleared before SetWindowPos, so an erase message arriving during that call does
    // not repeat the change.
    m_bTopmostPending = false;
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, kOnceFlags);
  }
  // Default passes the message on to the standard window procedure, whose result says whether the
  // background was erased.
  return static_cast<BOOL>(Default());
}
