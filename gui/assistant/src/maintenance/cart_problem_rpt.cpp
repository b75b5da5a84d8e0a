// The cartridge problem page and its classification of the installed cartridges.
#include "assistant/maintenance/cart_problem_rpt.h"

#include <cstdlib>

#include "assistant/maintenance/align_wizard_sheet.h"
#include "assistant/maintenance/pageless_sheets.h"
#include "assistant/maintenance/supplies_contact_dlg.h"
#include "assistant/qwa_globals.h"
#include "assistant/qwa_services.h"
#include "assistant/resource_ids.h"
#include "mmsystem.h"
#include "utilities/wizard_sheet.h"

namespace {

using Ink = CGUIInkDisplay;

constexpr DWORD kInvalid = 0x10;
constexpr DWORD kMissing = 0x20;
constexpr WORD kMissingUsage = 24617;
constexpr WORD kProblemUsage = 24616;

void Trace(const char* text) {
  g_QWASpy.OutputData(CString(text));
}

bool Setting(const char* key, DWORD value) {
  return g_QWAProduct.CompareSetting(key, value) != 0;
}

// The window's ink copy: the record its status copy points at.
INKINFO* WindowInk() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return nullptr;
  // The result is null only when there is no assistant window, since a null lpInk falls back to
  // the window's own record.
  return window->m_InfoStruct.lpInk ? window->m_InfoStruct.lpInk : &window->m_InkInfo;
}

// Hands the window's m_InfoStruct to the host's status callback. WindowInk looks for the record
// through the same structure, so a refresh has to come before the cartridges are classified.
void RefreshStatus() {
  if (CQWAServices* window = g_pQWATabDlg)
    window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
}

// Gives null for a page without a window or with a parent that is not a wizard sheet; the callers
// then leave the sheet alone.
CWizardSheet* SheetOf(CWnd& page) {
  return page.m_hWnd
             ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(page.m_hWnd)))
             : nullptr;
}

CString ResourceText(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

// What SetUpDlgText shows, plays, traces and records for one state. The rows have no state number
// of their own, so their order is what ties them to the states.
struct StateTexts {
  UINT title;
  UINT body;
  WORD usage;
  const char* sound;
  const char* trace;
};

// By state 1 to 4.
constexpr StateTexts kStateTexts[] = {
    {IDS_CART_MISSING_TITLE, IDS_CART_MISSING_TEXT, kMissingUsage, "qvx_ntmg.wav",
     "CCartProblemRpt::SetUpDlgText() missing carts"},
    {IDS_CART_INVALID_TITLE, IDS_CART_INVALID_TEXT, kProblemUsage, "qvx_ntmg.wav",
     "CCartProblemRpt::SetUpDlgText() invalid carts"},
    {IDS_CART_WRONG_TITLE, IDS_CART_WRONG_TEXT, kProblemUsage, "qvx_ivcb.wav",
     "CCartProblemRpt::SetUpDlgText() wrong carts"},
    {IDS_CART_SWAPPED_TITLE, IDS_CART_SWAPPED_TEXT, kProblemUsage, "qvx_ivcb.wav",
     "CCartProblemRpt::SetUpDlgText() swapped carts"},
};

}  // namespace

// Returns 0 when no check finds a problem, 1 for missing, 2 for invalid, 3 for a wrong position
// and 4 for swapped cartridges. The checks are not exclusive: each later one that applies
// overwrites the state so far, so their order sets the priority.
int ClassifyCartridges(const INKINFO& ink) {
  // SetInkInfo is given a pointer to a record that is not const, so the display works on a local
  // copy and the caller's record stays unchanged.
  INKINFO record = ink;
  Ink display;
  display.SetInkInfo(&record, nullptr);
  const auto invalid = [&](Ink::CartPosition slot) {
    return display.IsItInvalid(Ink::CART_PHYSICAL, slot) != 0;
  };
  const auto wrong = [&](Ink::CartPosition slot) {
    return display.IsItWrongPosition(Ink::CART_PHYSICAL, slot) != 0;
  };
  const auto missing = [&](Ink::CartPosition slot) {
    return display.IsItMissing(Ink::CART_PHYSICAL, slot) != 0;
  };
  int state = 0;
  // With one slot only position 1 is examined, and missing wins over the other findings. States 3
  // and 4 cannot result here.
  if (Setting("IDO_INKSTYLE", 3)) {
    if (invalid(Ink::CART_POSITION1)) state = 2;
    // A black or photo cartridge in the one slot cannot be used here at all.
    if (wrong(Ink::CART_POSITION1)) state = 2;
    if (missing(Ink::CART_POSITION1)) state = 1;
    return state;
  }
  // Either slot is enough for these two checks. An invalid cartridge in slot 1 and a misplaced one
  // in slot 2 give 2 first and then 3.
  if (invalid(Ink::CART_POSITION1) || invalid(Ink::CART_POSITION2)) state = 2;
  if (wrong(Ink::CART_POSITION1) || wrong(Ink::CART_POSITION2)) state = 3;
  if (display.AreTheySwapped(Ink::CART_PHYSICAL)) state = 4;
  // Whether one empty slot counts depends on the ink style. Style 4 tolerates it, so the state
  // found above stands, unless both slots are empty or IDO_CMY_ONLY is 1 and slot 1 is the empty
  // one. In that last case a CMY cartridge in slot 2 gives 4, and anything else gives 1.
  if (display.AreAnyMissing(Ink::CART_PHYSICAL)) {
    if (Setting("IDO_INKSTYLE", 2)) {
      state = 1;
    } else if (Setting("IDO_INKSTYLE", 4)) {
      if (missing(Ink::CART_POSITION1) && missing(Ink::CART_POSITION2)) state = 1;
      if (Setting("IDO_CMY_ONLY", 1) && missing(Ink::CART_POSITION1)) {
        if (display.IsItCMY(Ink::CART_PHYSICAL, Ink::CART_POSITION2)) {
          Trace("Color slot is empty, but color is in wrong slot");
          state = 4;
        } else {
          Trace("Color cart missing");
          state = 1;
        }
      }
    } else {
      // Styles other than 2 and 4 are treated like style 2: any empty slot gives state 1.
      state = 1;
    }
  }
  return state;
}

IMPLEMENT_DYNCREATE(CCartProblemRpt, CQWAPage)

BEGIN_MESSAGE_MAP(CCartProblemRpt, CQWAPage)
ON_BN_CLICKED(IDC_PROBLEM_NEXT, OnNextbutton)
ON_BN_CLICKED(IDC_PROBLEM_CANCEL, OnCancelbutton)
ON_BN_CLICKED(IDC_PROBLEM_SUPPLIES, OnSuppliesbutton)
ON_BN_CLICKED(IDC_PROBLEM_SHOW_STEPS, OnShowStepsbutton)
END_MESSAGE_MAP()

CCartProblemRpt::CCartProblemRpt() : CCartProblemRpt(2) {}

// Style 2 is the page with both Next and Cancel, and is what the default constructor asks for. Any
// other value gives the page with a single button.
CCartProblemRpt::CCartProblemRpt(int nSheetStyle)
    : CQWAPage(IDD_CART_PROBLEM), m_iSheetStyle(nSheetStyle) {
  m_Frame.AddPicture(m_Banner);
  m_Frame.AddButton(m_NextButton);
  m_Frame.AddButton(m_CancelButton);
  m_Frame.AddButton(m_SuppliesButton);
  m_Frame.AddButton(m_ShowStepsButton);
  // These three pictures are registered together with the draw flags that SetUpCartPics,
  // OnInitDialog and OnNextbutton change.
  m_Frame.AddPicture(m_Cart1Picture, m_bDrawCart1Pic);
  m_Frame.AddPicture(m_Cart2Picture, m_bDrawCart2Pic);
  m_Frame.AddPicture(m_ProblemMark, m_bDrawProblemMark);
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

// The page owns the contact dialog that OnSuppliesbutton creates on first use. The pointer may
// still be null here, which delete accepts.
CCartProblemRpt::~CCartProblemRpt() {
  delete m_pSuppliesContactDlg;
}

void CCartProblemRpt::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  // Head format 2 puts cartridge 1 on the left, the others put it on the right. Both pictures are
  // exchanged together, so in the rest of the page m_Cart1Picture means slot 1 whichever side it
  // is on.
  const bool left_first = Setting("IDO_PRINTHEADFORMAT", 2);
  DDX_Control(pDX, IDC_PROBLEM_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_PROBLEM_CANCEL, m_CancelButton);
  DDX_Control(pDX, IDC_PROBLEM_SUPPLIES, m_SuppliesButton);
  DDX_Control(pDX, IDC_PROBLEM_SHOW_STEPS, m_ShowStepsButton);
  DDX_Control(pDX, IDC_PROBLEM_BANNER, m_Banner);
  DDX_Control(pDX, IDC_PROBLEM_MARK, m_ProblemMark);
  DDX_Control(pDX, left_first ? IDC_PROBLEM_CART_LEFT : IDC_PROBLEM_CART_RIGHT, m_Cart1Picture);
  DDX_Control(pDX, left_first ? IDC_PROBLEM_CART_RIGHT : IDC_PROBLEM_CART_LEFT, m_Cart2Picture);
  DDX_Control(pDX, IDC_PROBLEM_TITLE, m_Title);
  DDX_Control(pDX, IDC_PROBLEM_TEXT, m_Text);
  DDX_Control(pDX, IDC_PROBLEM_NOTE1, m_Note1);
  DDX_Control(pDX, IDC_PROBLEM_NOTE2, m_Note2);
}

// Needs no window of its own, so a page object that was never shown can be asked for the state
// too. Without an assistant window the state is 0. The stored m_myState is what SetUpDlgText reads
// afterwards.
int CCartProblemRpt::GetCartState() {
  INKINFO* ink = WindowInk();
  m_InkDisplay.SetInkInfo(ink, nullptr);
  m_myState = ink ? ClassifyCartridges(*ink) : 0;
  Trace("CCartProblemRpt::GetCartState() m_myState");
  g_QWASpy.OutputData(m_myState);
  return m_myState;
}

// Chooses the two pictures and settles m_bCartsOK, which decides whether Next may go on. The flag
// starts at 1, is cleared for each trouble found, is set again for a single empty slot and finally
// cleared for a lone photo cartridge. The tests must keep that order.
void CCartProblemRpt::SetUpCartPics() {
  m_bDrawProblemMark = 0;
  m_bCartsOK = 1;
  INKINFO* ink = WindowInk();
  m_InkDisplay.SetInkInfo(ink, nullptr);
  DWORD p1 = ink ? ink->iPhysCartID1 : kMissing;
  DWORD p2 = ink ? ink->iPhysCartID2 : kMissing;
  Trace("CCartProblemRpt::SetUpCartPics()");
  g_QWASpy.OutputData(p1);
  g_QWASpy.OutputData(p2);
  bool slot_wrong = false;
  // A cartridge in the wrong slot is drawn as an empty one by changing the local id only.
  // slot_wrong remembers the reason: without it, 0x20 beside a good cartridge would pass for one
  // missing cartridge and the wizard would be let through.
  if (m_InkDisplay.IsItWrongPosition(Ink::CART_PHYSICAL, Ink::CART_POSITION1)) {
    p1 = kMissing;
    m_bCartsOK = 0;
    slot_wrong = true;
  }
  if (m_InkDisplay.IsItWrongPosition(Ink::CART_PHYSICAL, Ink::CART_POSITION2)) {
    p2 = kMissing;
    m_bCartsOK = 0;
    slot_wrong = true;
  }
  // Pictures without a window are skipped. For an invalid or missing id the second Initialize
  // replaces the bitmap that was looked up by id.
  const auto show = [&](CTransStaticBmp& picture, DWORD id, UINT missing_picture) {
    if (!picture.m_hWnd) return;
    picture.Initialize(GetCartridgeBitmapID(id), qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
    if (id == kInvalid || id == kMissing) {
      picture.Initialize(id == kInvalid ? IDB_CART_INVALID : missing_picture, qwa_frame::kKeyColour,
                         CTransStaticBmp::InPlace);
    }
  };
  show(m_Cart1Picture, p1, IDB_CART1_MISSING);
  show(m_Cart2Picture, p2, IDB_CART2_MISSING);
  // An invalid or missing id in either slot shows the mark. The mark stays even when the next step
  // decides that the wizard may go on.
  for (DWORD id : {p1, p2}) {
    if (id == kInvalid || id == kMissing) {
      m_bDrawProblemMark = 1;
      m_bCartsOK = 0;
    }
  }
  // One missing cartridge alone does not stop the wizard.
  if (((p1 == kMissing) != (p2 == kMissing)) && p1 != kInvalid && p2 != kInvalid && !slot_wrong)
    m_bCartsOK = 1;
  // A photo cartridge alone does not pass. With slot 1 missing and a photo cartridge in slot 2,
  // the step above sets the flag to 1 and this one takes it back to 0. It reads the record's ids,
  // not the local ones adjusted for drawing.
  if (ink && ink->iPhysCartID1 == kMissing &&
      m_InkDisplay.IsItKCM(static_cast<int>(ink->iPhysCartID2)))
    m_bCartsOK = 0;
}

// Relies on m_myState, so GetCartState has to run first. States outside 1 to 4 clear the texts and
// return early, which keeps the table index in range.
void CCartProblemRpt::SetUpDlgText() {
  if (m_myState < 1 || m_myState > 4) {
    const CString bar("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    g_QWASpy.OutputData(bar);
    Trace("CCartProblemRpt::SetUpDlgText() VALID carts");
    Trace("!!!!!!!!!!!!should not happen!!!!!!!!!!!!!!");
    g_QWASpy.OutputData(bar);
    if (m_Title.m_hWnd) m_Title.SetWindowText("");
    if (m_Text.m_hWnd) m_Text.SetWindowText("");
    return;
  }
  // State 1 is row 0 of the table, so state 3 reads row 2, the wrong cartridge texts.
  const StateTexts& texts = kStateTexts[m_myState - 1];
  Trace(texts.trace);
  if (m_Title.m_hWnd) m_Title.SetWindowText(ResourceText(texts.title));
  if (m_Text.m_hWnd) m_Text.SetWindowText(ResourceText(texts.body));
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  if (window->m_bSoundOn) {
    CString line;
    line.Format("play %s", texts.sound);
    g_QWASpy.OutputData(line);
    ::PlaySound(texts.sound, nullptr, SND_FILENAME | SND_ASYNC);
  }
  // Recorded whether or not the sound is on. Each further press of Next that still finds a problem
  // with a state of 1 to 4 comes through here and records again.
  g_QWATracker.WriteData(texts.usage, window->m_PortInfo.SerialNumber);
}

BOOL CCartProblemRpt::OnInitDialog() {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  if (CWizardSheet* sheet = SheetOf(*this); sheet && sheet->GetActiveIndex() == 0)
    Trace("CCartProblemRpt::OnInitDialog() CBOpenSession removed");
  Trace("CCartProblemRpt::OnInitDialog()");
  Trace("m_iSheetStyle");
  g_QWASpy.OutputData(m_iSheetStyle);
  // The status is fetched before the classification further down, so that the state, the pictures
  // and the texts describe the cartridges as the host reports them now.
  RefreshStatus();
  m_Banner.Initialize(IDB_CART_INFO_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_ProblemMark.Initialize(IDB_CART_PROBLEM_MARK, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_NextButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_CancelButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  m_SuppliesButton.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
  m_ShowStepsButton.Initialize(IDB_HELP, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
  if (m_iSheetStyle == 2) {
    m_NextButton.ShowWindow(SW_SHOW);
    m_CancelButton.ShowWindow(SW_SHOW);
  } else {
    // One button that goes on, in the place of Cancel.
    CString caption;
    // The caption is taken from the Next button's own text, so no second string is needed. In this
    // style OnCancelbutton passes its click on to OnNextbutton.
    m_NextButton.GetWindowText(caption);
    m_CancelButton.SetWindowText(caption);
    m_CancelButton.ShowWindow(SW_SHOW);
    m_NextButton.ShowWindow(SW_HIDE);
  }
  if (Setting("IDO_INKSTYLE", 3)) m_bDrawCart2Pic = 0;
  // The state must be known before SetUpDlgText picks its texts by it. The second picture's flag
  // is cleared beforehand for a product with one slot.
  GetCartState();
  SetUpCartPics();
  SetUpDlgText();
  m_Title.SetBold();
  m_Title.SetSize(10 * std::atoi(ResourceText(IDS_CART_INFO_TITLE_SIZE)));
  if (Setting("IDO_SUPPORT_CHM", 0)) {
    for (CGUIButton* button : {&m_SuppliesButton, &m_ShowStepsButton}) {
      button->Initialize(IDB_HELP_UNAVAILABLE, IDB_HELP_PRESSED, qwa_frame::kKeyColour, 0);
      button->ModifyStyle(0, WS_DISABLED);
    }
  }
  return TRUE;
}

// Fetches a new status and classifies again. While the cartridges are not acceptable the page
// stays open with new texts, so the user can correct them and press again. Otherwise it offers the
// alignment and closes the wizard.
void CCartProblemRpt::OnNextbutton() {
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  window->DoCallback(CBGetStatus, &window->m_InfoStruct, 0, 0);
  // The callback may have ended the assistant, so the pointer is read again before the window is
  // used.
  if (!(window = g_pQWATabDlg)) return;
  Trace("CCartProblemRpt::OnNextbutton(): New Status.");
  g_QWASpy.OutputData(&window->m_InfoStruct);
  m_bDrawCart1Pic = 1;
  if (!Setting("IDO_INKSTYLE", 3)) m_bDrawCart2Pic = 1;
  if (m_hWnd) Invalidate(TRUE);
  GetCartState();
  SetUpCartPics();
  const INKINFO* ink = WindowInk();
  // Only the values 1 and 2 set the prompt, for either cartridge. This happens before the check of
  // m_bCartsOK, so the prompt is up to date even when the page stays open.
  if (Setting("IDO_TRUST_CARTINFO_FROM_PRINTER", 1)) {
    const auto asks = [](DWORD value) { return value == 1 || value == 2; };
    window->m_bPromptInstallAlignment =
        ink && (asks(ink->iCart1AlignRequired) || asks(ink->iCart2AlignRequired)) ? 1 : 0;
    Trace("CCartProblemRpt::g_pQWATabDlg->m_bPromptInstallAlignment");
    g_QWASpy.OutputData(window->m_bPromptInstallAlignment);
  }
  if (m_bCartsOK != 1) {
    SetUpDlgText();
    return;
  }
  // Any nonzero request from either cartridge starts the alignment, unless m_bNoAlignAfterVerify
  // is 1.
  if (ink && (ink->iCart1AlignRequired || ink->iCart2AlignRequired) &&
      window->m_bNoAlignAfterVerify != 1) {
    Trace("CCartProblemRpt::OnNextbutton() Carts OK.");
    RunAlignWizard();
  }
  // The global pointer is tested afresh because the alignment wizard may have run in between, and
  // the assistant may have gone.
  if (g_pQWATabDlg && g_pQWATabDlg->m_bJobCancelled) CJobCancelledDlg::ShowNotice();
  CloseWizard();
}

// In the style with one button this is really the Next button. Otherwise it cancels an active
// printer job, if there is one, and closes the wizard in either case.
void CCartProblemRpt::OnCancelbutton() {
  Trace("CCartProblemRpt::OnCancelbutton()");
  if (m_iSheetStyle != 2) {
    OnNextbutton();
    return;
  }
  // Only a job the host handed the assistant is cancelled, and only then is it noticed later.
  if (CQWAServices* window = g_pQWATabDlg; window && window->m_bPrinterJobActive) {
    window->DoCallback(CBCancelJob, nullptr, 0, 0);
    if (g_pQWATabDlg) g_pQWATabDlg->m_bJobCancelled = 1;
  }
  CloseWizard();
}

// A modal sheet only ends its run and leaves the rest to its caller. A modeless one is destroyed,
// and the assistant is shut down as well unless one of the colour sort flags is set. Without a
// sheet neither happens.
void CCartProblemRpt::CloseWizard() {
  CWizardSheet* sheet = SheetOf(*this);
  if (!sheet) return;
  if (sheet->m_nWizardFlag) {
    EndDialog(0);
    return;
  }
  sheet->DestroyWindow();
  CQWAServices* window = g_pQWATabDlg;
  if (window && !window->m_bColorSortColorCart && !window->m_bColorSortBlackCart)
    window->ShutDown(kCallerCartChange);
}

void CCartProblemRpt::OnSuppliesbutton() {
  if (Setting("IDO_VARO_GUI_OPTION", 1)) {
    m_InkDisplay.LaunchReorderInkApp();
    return;
  }
  if (!m_pSuppliesContactDlg) m_pSuppliesContactDlg = new CInkSuppliesContactDlg(nullptr);
  m_pSuppliesContactDlg->SetModal(0);
  // The dialog object is kept between clicks. An existing window is shown again, and a closed or
  // failed one is created anew on the next click.
  if (!m_pSuppliesContactDlg->m_hWnd &&
      !m_pSuppliesContactDlg->Create(IDD_SUPPLIES_CONTACT, nullptr))
    return;
  m_pSuppliesContactDlg->ShowWindow(SW_SHOW);
  m_pSuppliesContactDlg->SetFocus();
}

void CCartProblemRpt::OnShowStepsbutton() {
  if (CWizardSheet* sheet = SheetOf(*this)) sheet->ShowPageNumber(0);
}
