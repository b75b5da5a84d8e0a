// The one-slot statement pages' shared part: the lists, the gauge, painting and the refusal.
#include "assistant/maintenance/cart_slot_page.h"

#include "cart_statement_sheet.h"
#include "utilities/exports.h"
#include "utilities/wizard_sheet.h"

using namespace cart_statement;

namespace {

// A string of the current resource module, empty without one.
CString ModuleText(HINSTANCE hModule, UINT nId) {
  // The buffer starts zeroed, so a null module or a failed load yields an empty string.
  // LoadStringA cuts longer texts to 511 characters and a terminating null.
  char text[512] = {};
  if (hModule) ::LoadStringA(hModule, nId, text, sizeof text);
  return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CCartSlotPage, CQWAPage)

BEGIN_MESSAGE_MAP(CCartSlotPage, CQWAPage)
ON_WM_CTLCOLOR()
ON_CBN_SELCHANGE(IDC_VERIFY_CART1_OLD_NEW, OnOldNewSelChange)
ON_CBN_SELCHANGE(IDC_VERIFY_CART1_TYPES, OnCartTypeSelChange)
END_MESSAGE_MAP()

CCartSlotPage::CCartSlotPage() : CQWAPage(IDD_CART_VERIFY_ONE) {
  m_Frame.AddPicture(m_TopPicture);
  m_Frame.AddPicture(m_ChangeNotePicture, m_bShowChangeNote);
  m_Frame.AddPicture(m_CartPicture, m_bShowCartPicture);
  // The frame calls DrawState through this function. It captures the page itself, so it must not
  // be called after the page is gone.
  m_Frame.AddDrawing([this](CDC* pDC) { DrawState(pDC); });
  m_Frame.AddButton(m_NextButton);
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

CCartSlotPage::~CCartSlotPage() = default;

void CCartSlotPage::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VERIFY_CART1_TYPES, m_CartTypeCombo);
  DDX_Control(pDX, IDC_VERIFY_CART1_OLD_NEW, m_OldNewCombo);
  DDX_Control(pDX, IDC_VERIFY_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_VERIFY_CONTINUATION, m_Continuation);
  DDX_Control(pDX, IDC_VERIFY_TITLE, m_Title);
  DDX_Control(pDX, IDC_VERIFY_NEW_NOTE, m_NewCartNote);
  DDX_Control(pDX, IDC_VERIFY_CART1_PROMPT, m_ChangeNote);
  DDX_Control(pDX, IDC_VERIFY_CART1_LABEL, m_OldNewLabel);
  DDX_Control(pDX, IDC_VERIFY_CART1_FALLBACK, m_SingleType);
  DDX_Control(pDX, IDC_VERIFY_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_VERIFY_NEW_PICTURE, m_NewCartPicture);
  DDX_Control(pDX, IDC_VERIFY_CART1_MARKER, m_ChangeNotePicture);
  DDX_Control(pDX, IDC_VERIFY_CART1_PICTURE, m_CartPicture);
  DDX_Control(pDX, IDC_VERIFY_CART1_GAUGE, m_InkTank);
}

// The common start for the pages built on this one. The status refresh is optional, but has to
// come before anything that reads the ink record. The cartridge lists are not filled here; that is
// left to SetupCartridgeSlot.
void CCartSlotPage::InitPage(bool bRefreshStatus, bool bOverlapNext) {
  CQWAPage::OnInitDialog();
  m_Frame.CreatePalette();
  if (bRefreshStatus) RefreshStatus();
  m_TopPicture.Initialize(IDB_CART_INFO_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  m_NewCartPicture.Initialize(IDB_VERIFY_NEW, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_NextButton.Initialize(IDB_BUTTON, IDB_BUTTON_PRESSED, qwa_frame::kKeyColour, 0);
  if (bOverlapNext) m_NextButton.SetOverlap(1);
  ShowContinuation(*this, m_Continuation);
  InitHeading(m_Title);
  m_NewCartNote.SetWindowText(Text(IDS_VERIFY_NEW_NOTE));
  ShowNewCartState();
}

// Index 1 is "new" because FillOldNewCombo adds the old text first and the new one second. The
// list must keep that order. A list without a window counts as "old".
bool CCartSlotPage::NewSelected() const {
  return m_OldNewCombo.m_hWnd && m_OldNewCombo.GetCurSel() == 1;
}

void CCartSlotPage::ShowNewCartState() {
  cart_statement::ShowNewCartState(*this, m_NewCartNote, m_NewCartPicture, m_NextButton,
                                   NewSelected());
}

// Counts the offered types first, and only then chooses between a list and a plain label. Two or
// more give a list; one or none gives the label. A slot other than kSlot is ignored.
void CCartSlotPage::SetupCartridgeSlot(int nSlot, int nCartID) {
  if (nSlot != kSlot) return;
  // GetChosenCartID also takes this flag as the sign that the slot has been set up.
  m_bShowCartPicture = 1;
  m_bInkTankActive = 1;
  ShowCartridgePicture(nSlot, nCartID);
  if (WalkOfferedCartridges(nSlot, nCartID, kCount) > 1) {
    m_bShowTypeList = 1;
    WalkOfferedCartridges(nSlot, nCartID, kFill);
  } else {
    m_bShowTypeList = 0;
    WalkOfferedCartridges(nSlot, nCartID, kLabel);
  }
  FillOldNewCombo(nSlot);
}

// One walk serves counting, filling and labelling, so the three agree on which types are offered.
// Counting returns the number offered, filling the number added, and labelling stops at the first
// with 1. Filling appends without clearing, so a repeated fill adds the same names again.
int CCartSlotPage::WalkOfferedCartridges(int nSlot, int nCartID, int nAction) {
  if (nSlot != kSlot) return 0;
  int result = 0;
  for (const CartName& entry : OfferedTypes()) {
    const CString name = Text(entry.nString);
    if (!Offered(name)) continue;
    switch (nAction) {
      case kCount:
        ++result;
        break;
      case kFill:
        if (!m_CartTypeCombo.m_hWnd) break;
        m_CartTypeCombo.AddString(name);
        // "No cartridge" is offered but never stated for the user.
        if (entry.nCartID == nCartID && entry.nCartID != kNoCartridge)
          m_CartTypeCombo.SelectString(-1, name);
        ++result;
        break;
      case kLabel:
        if (m_SingleType.m_hWnd) m_SingleType.SetWindowText(name);
        m_SingleType.SetBold();
        return 1;
      default:
        break;
    }
  }
  return result;
}

// Without a list the answer is the first offered type, the same one that kLabel shows. With a list
// the chosen text is matched back to its entry, and with nothing selected NoSelectionID decides.
int CCartSlotPage::GetChosenCartID(int nSlot) {
  if (nSlot != kSlot) return kNoCartridge;
  const std::span<const CartName> offer = OfferedTypes();
  if (!m_bShowTypeList) {
    // A slot never set up states nothing.
    if (!m_bShowCartPicture) return kNoCartridge;
    for (const CartName& entry : offer)
      if (Offered(Text(entry.nString))) return entry.nCartID;
    return kNoCartridge;
  }
  const int selected = m_CartTypeCombo.m_hWnd ? m_CartTypeCombo.GetCurSel() : CB_ERR;
  if (selected == CB_ERR) return NoSelectionID();
  CString text;
  m_CartTypeCombo.GetLBText(selected, text);
  // The list index is not used to find the entry: types not offered are left out of the list, so
  // its positions need not match those in the table.
  for (const CartName& entry : offer) {
    const CString name = Text(entry.nString);
    if (Offered(name) && name == text) return entry.nCartID;
  }
  return kNoCartridge;
}

void CCartSlotPage::FillOldNewCombo(int nSlot) {
  if (nSlot != kSlot) return;
  if (m_OldNewCombo.m_hWnd) {
    m_OldNewCombo.AddString(Text(IDS_VERIFY_OLD));
    m_OldNewCombo.AddString(Text(IDS_VERIFY_NEW));
    m_OldNewCombo.SetCurSel(DefaultNew() ? 1 : 0);
  }
  // SetCurSel sends no selection message, so the handler is called directly to bring the gauge and
  // the button in line with the default.
  OnOldNewSelChange();
}

// A new cartridge is shown as full. An old black one shows InkPercent1, and an old CMY one the
// lowest of its three levels: 40, 12 and 75 show 12. Any other kind leaves the gauge as it was.
void CCartSlotPage::ShowLevel(int nCartID, bool bNew) {
  const INKINFO* ink = WindowInk();
  if (!ink) return;
  switch (m_InkDisplay.WhatIsIt(nCartID)) {
    case CGUIInkTank::INK_BLACK:
      m_InkDisplay.UpdateInkTank(CGUIInkTank::INK_BLACK, bNew ? 100 : ink->InkPercent1, 0);
      break;
    case CGUIInkTank::INK_CMY:
      m_InkDisplay.UpdateInkTank(
          CGUIInkTank::INK_CMY,
          bNew ? 100 : Lowest(ink->InkPercent2, ink->InkPercent3, ink->InkPercent4), 0);
      break;
    default:
      break;
  }
}

// Works out which cartridge the gauge stands for. With a type list this is the user's choice,
// otherwise the logical id of slot 1. Without an ink record ShowLevel returns before it uses the
// id.
void CCartSlotPage::OnOldNewSelChange() {
  const INKINFO* ink = WindowInk();
  int id = 0;
  if (m_bShowTypeList)
    id = GetChosenCartID(kSlot);
  else if (ink)
    id = static_cast<int>(ink->iLogCartID1);
  ShowLevel(id, NewSelected());
  // The three places are repainted because DrawState, run from the painting, also draws the new
  // cartridge picture and sets the button's caption.
  RepaintPlace(*this, m_InkTank);
  RepaintPlace(*this, m_NewCartPicture);
  RepaintPlace(*this, m_NextButton);
}

// The gauge is worked out again only when ShowChosenType asks for it. AfterTypeChange and the
// button's repaint follow in either case. The picture for an empty slot depends on the head
// format.
void CCartSlotPage::OnCartTypeSelChange() {
  const int id = GetChosenCartID(kSlot);
  const UINT missing = Setting("IDO_PRINTHEADFORMAT", 1) ? IDB_CART2_MISSING : IDB_CART1_MISSING;
  if (ShowChosenType(*this, m_CartPicture, m_InkTank, m_bInkTankActive, id, missing))
    OnOldNewSelChange();
  AfterTypeChange();
  RepaintPlace(*this, m_NextButton);
}

HBRUSH CCartSlotPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_LISTBOX && pDC) pDC->SetTextColor(0);
  return ControlBrush(pWnd);
}

// Besides drawing, this brings the controls in line with the page's state: either the type list or
// the single name is shown, and the note, picture and caption follow the old or new choice.
// Changing that state therefore needs a repaint to become visible.
void CCartSlotPage::DrawState(CDC* pDC) {
  if (m_bInkTankActive) m_InkTank.DrawBmp(pDC);
  SetSlotActive(m_OldNewLabel, m_OldNewCombo, m_bInkTankActive != 0);
  ShowOnce(m_CartTypeCombo, m_bShowTypeList != 0);
  ShowOnce(m_SingleType, m_bShowTypeList == 0);
  const bool fresh = NewSelected();
  ShowOnce(m_NewCartNote, fresh);
  if (fresh) m_NewCartPicture.DrawBmp(pDC);
  SetTextOnce(m_NextButton, Text(fresh ? IDS_ALIGN_CONTINUE : IDS_OK_BUTTON));
}

// With nNote 0 there is no note, so its text is hidden and the marker's flag cleared.
void CCartSlotPage::ShowChangeNote(UINT nNote) {
  m_ChangeNotePicture.Initialize(IDB_VERIFY_MARKER, qwa_frame::kKeyColour,
                                 CTransStaticBmp::InPlace);
  if (nNote) {
    m_bShowChangeNote = 1;
    m_ChangeNote.SetWindowText(Text(nNote));
    m_ChangeNote.SetTextAlignmentFlags(2);
  } else {
    m_bShowChangeNote = 0;
    m_ChangeNote.ShowWindow(SW_HIDE);
  }
  // The label of the colour sort's page, whose controls both pages share.
  m_OldNewLabel.SetWindowText(Text(IDS_VERIFY_OLD_NEW_LABEL));
}

// Returns true when the message was shown, so the caller can stop there. It applies only while a
// colour sort flag is set, and tests the logical cartridge of position 1. Colour is tested first,
// so with both flags set a black cartridge gets the colour message. Without a window or a record
// nothing is refused.
bool CCartSlotPage::RefuseWrongKind(INKINFO* pInk) {
  CQWAServices* window = g_pQWATabDlg;
  if (!window || !pInk) return false;
  CGUIInkDisplay display;
  display.SetInkInfo(pInk, nullptr);
  const int installed =
      display.GetCartID(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION1);
  if (window->m_bColorSortColorCart && !display.IsItCMY(installed)) {
    ShowWrongKindMessage(true);
    return true;
  }
  if (window->m_bColorSortBlackCart && !display.IsItBlack(installed)) {
    ShowWrongKindMessage(false);
    return true;
  }
  return false;
}

// Takes its texts from a separate resource DLL, which is loaded just for this message and released
// before the box appears.
void CCartSlotPage::ShowWrongKindMessage(bool bColourExpected) {
  HINSTANCE previous = AfxGetResourceHandle();
  // The shared resource DLL sits beside the utilities DLL.
  const CString utilities = QWAStringSetting("IDO_UTIL_DLL");
  const CString name = QWAStringSetting("IDO_JSW_RESDLL");
  CString path;
  // Only a file name is taken: the DLL is looked for nowhere but beside the utilities.
  const bool bare_name = !name.IsEmpty() && name.FindOneOf("\\/:") < 0;
  // GetModuleHandleA finds only a module already loaded in the process and takes no reference to
  // it, so there is nothing to free afterwards.
  if (HMODULE loaded = bare_name ? ::GetModuleHandleA(utilities) : nullptr) {
    char module[256] = {};
    const DWORD length = ::GetModuleFileNameA(loaded, module, sizeof module);
    // A length equal to the buffer size means that the path was cut off, so it is not used. A
    // length of 0 means the call failed.
    if (length > 0 && length < sizeof module) {
      path = module;
      const int slash = path.ReverseFind('\\');
      // Keeps the folder with its backslash and swaps the file name: "C:\x\a.dll" becomes "C:\x\"
      // followed by the name.
      path = path.Left(slash + 1) + name;
    }
  }
  HINSTANCE resources = path.IsEmpty() ? nullptr : ::LoadLibraryA(path);
  if (!resources) MessageBox(path.IsEmpty() ? name : path, "ERROR", MB_OK);
  if (resources) AfxSetResourceHandle(resources);
  // The texts are copied into CString objects while the module is loaded, so they stay valid after
  // FreeLibrary.
  const CString text =
      ModuleText(resources, IDS_JSW_SORT_WRONG) + "\n\n" +
      ModuleText(resources, IDS_JSW_SORT_INSERT) + "\n" +
      ModuleText(resources, bColourExpected ? IDS_JSW_SORT_COLOR : IDS_JSW_SORT_BLACK);
  const CString caption = ModuleText(resources, IDS_JSW_SORT_CAPTION);
  if (resources) ::FreeLibrary(resources);
  // The resource handle has to go back before the message box and any later resource lookup, since
  // the module it pointed at may just have been unloaded.
  if (previous) AfxSetResourceHandle(previous);
  QvxMessageBox(m_hWnd, text, caption, 0);
}

// A modal run is ended with result 0 and its caller goes on; a modeless sheet is destroyed.
// Without a sheet nothing is done, so a call after the sheet has gone has no effect.
void CCartSlotPage::EndWizard() {
  CWizardSheet* sheet = SheetOf(*this);
  if (!sheet) return;
  if (sheet->m_nWizardFlag)
    EndDialog(0);
  else
    sheet->DestroyWindow();
}
