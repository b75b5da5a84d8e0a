// The two-cartridge verification page: its cartridge tables, its set-up from the printer's
// report, its lists and painting, the validity test and Next.
#include "assistant/maintenance/cart_verification_page.h"

#include <iterator>

#include "assistant/maintenance/align_wizard_sheet.h"
#include "assistant/maintenance/pageless_sheets.h"
#include "cart_statement_sheet.h"
#include "utilities/exports.h"

using namespace cart_statement;

namespace {

// Lets the user state which cartridge sits in the left slot (1) and the right slot (2), and
// whether each is old or new. On opening, SetupCartridgeControls reads the window's ink record,
// works out the prompts and sets up each slot. The list handlers update the gauges and the
// m_bInkTankActive flags, which DrawState reads when painting, and a change of type also runs
// TestCartComboValidity to set Next's look. OnNextbutton puts the statement into a copy of the
// record, commits it, tells the host, may run the alignment and then closes the session.
struct CartName {
  UINT nString;
  int nCartID;
};

// The left cartridge's offer in the order the list is filled, and in the order a stated name
// is matched; the photo cartridge is matched but never offered on the left.
constexpr CartName kCart1Fill[] = {
    {IDS_CART1_TYPE_30, 0x30}, {IDS_CART1_TYPE_32, 0x32}, {IDS_CART1_TYPE_31, 0x31},
    {IDS_CART1_TYPE_50, 0x50}, {IDS_CART1_TYPE_52, 0x52}, {IDS_CART1_TYPE_51, 0x51},
    {IDS_CART1_TYPE_20, 0x20}, {IDS_CART1_TYPE_80, 0x80}, {IDS_CART1_TYPE_81, 0x81},
    {IDS_CART1_TYPE_82, 0x82}, {IDS_CART1_TYPE_71, 0x71}, {IDS_CART1_TYPE_72, 0x72},
    {IDS_CART1_TYPE_8F, 0x8F}, {IDS_CART1_TYPE_7F, 0x7F}, {IDS_CART1_TYPE_3F, 0x3F},
    {IDS_CART1_TYPE_5F, 0x5F},
};
// GetChosenCartID takes the first row whose text equals the shown name, so the order decides when
// two strings read alike. An ID offered in the fill table needs a row here too, or choosing it
// would read back as kNoCartridge.
constexpr CartName kCart1Match[] = {
    {IDS_CART1_TYPE_30, 0x30}, {IDS_CART1_TYPE_32, 0x32}, {IDS_CART1_TYPE_52, 0x52},
    {IDS_CART1_TYPE_50, 0x50}, {IDS_CART1_TYPE_20, 0x20}, {IDS_CART1_TYPE_31, 0x31},
    {IDS_CART1_TYPE_51, 0x51}, {IDS_CART1_TYPE_70, 0x70}, {IDS_CART1_TYPE_80, 0x80},
    {IDS_CART1_TYPE_81, 0x81}, {IDS_CART1_TYPE_82, 0x82}, {IDS_CART1_TYPE_71, 0x71},
    {IDS_CART1_TYPE_72, 0x72}, {IDS_CART1_TYPE_8F, 0x8F}, {IDS_CART1_TYPE_7F, 0x7F},
    {IDS_CART1_TYPE_3F, 0x3F}, {IDS_CART1_TYPE_5F, 0x5F},
};
// The right cartridge's; it never offers 0x80.
constexpr CartName kCart2Fill[] = {
    {IDS_CART2_TYPE_30, 0x30}, {IDS_CART2_TYPE_32, 0x32}, {IDS_CART2_TYPE_31, 0x31},
    {IDS_CART2_TYPE_50, 0x50}, {IDS_CART2_TYPE_52, 0x52}, {IDS_CART2_TYPE_51, 0x51},
    {IDS_CART2_TYPE_70, 0x70}, {IDS_CART2_TYPE_20, 0x20}, {IDS_CART2_TYPE_81, 0x81},
    {IDS_CART2_TYPE_82, 0x82}, {IDS_CART2_TYPE_71, 0x71}, {IDS_CART2_TYPE_72, 0x72},
    {IDS_CART2_TYPE_8F, 0x8F}, {IDS_CART2_TYPE_7F, 0x7F}, {IDS_CART2_TYPE_3F, 0x3F},
    {IDS_CART2_TYPE_5F, 0x5F},
};
// Holds the same sixteen IDs as the right fill table in a different order. A type added to one
// table belongs in the other as well.
constexpr CartName kCart2Match[] = {
    {IDS_CART2_TYPE_30, 0x30}, {IDS_CART2_TYPE_32, 0x32}, {IDS_CART2_TYPE_52, 0x52},
    {IDS_CART2_TYPE_50, 0x50}, {IDS_CART2_TYPE_20, 0x20}, {IDS_CART2_TYPE_31, 0x31},
    {IDS_CART2_TYPE_51, 0x51}, {IDS_CART2_TYPE_70, 0x70}, {IDS_CART2_TYPE_81, 0x81},
    {IDS_CART2_TYPE_82, 0x82}, {IDS_CART2_TYPE_71, 0x71}, {IDS_CART2_TYPE_72, 0x72},
    {IDS_CART2_TYPE_8F, 0x8F}, {IDS_CART2_TYPE_7F, 0x7F}, {IDS_CART2_TYPE_3F, 0x3F},
    {IDS_CART2_TYPE_5F, 0x5F},
};

// The reasons of a slot's prompt.
enum Reason { kChanged, kMissing, kInvalid, kNew };

// One set of wordings for a slot's prompt. The kNew reason has no field because its text is the
// same in both sets.
struct PromptVariant {
  UINT nChanged;
  UINT nInvalid;
  UINT nMissing;
};
// The sets are not tied to a side: with print head format 2 the left slot uses A and the right B,
// and with other formats they change places.
constexpr PromptVariant kVariantA{IDS_VERIFY_CHANGED_A, IDS_VERIFY_INVALID_A, IDS_VERIFY_MISSING_A};
constexpr PromptVariant kVariantB{IDS_VERIFY_CHANGED_B, IDS_VERIFY_INVALID_B, IDS_VERIFY_MISSING_B};

bool FormatTwo() {
  return Setting("IDO_PRINTHEADFORMAT", 2);
}

bool PrintStyle(DWORD style) {
  return Setting("IDO_PRINTSTYLE", style);
}

// Called before and after SetupCartridgeControls rewrites the physical IDs, so the trace shows
// what the rewriting changed.
void TraceIds(const char* heading, const INKINFO& ink) {
  Trace(heading);
  TraceNumber(static_cast<int>(ink.iLogCartID1));
  TraceNumber(static_cast<int>(ink.iLogCartID2));
  TraceNumber(static_cast<int>(ink.iPhysCartID1));
  TraceNumber(static_cast<int>(ink.iPhysCartID2));
}

DWORD NumberSetting(const char* key) {
  return QWANumberSetting(key);
}

// Reads the selected entry rather than the window text. The result is empty when the list has no
// window or no selection.
CString SelectedText(CComboBox& list) {
  CString text;
  const int selected = list.m_hWnd ? list.GetCurSel() : CB_ERR;
  if (selected != CB_ERR) list.GetLBText(selected, text);
  return text;
}

// A disabled list does not count, so a slot whose gauge is inactive cannot state a new cartridge
// on the page even if entry 1 is still selected in it.
bool EntrySelected(CComboBox& list, int nEntry) {
  return list.m_hWnd && list.IsWindowEnabled() && list.GetCurSel() == nEntry;
}

}  // namespace

IMPLEMENT_DYNCREATE(CCartVerificationPage2, CQWAPage)

BEGIN_MESSAGE_MAP(CCartVerificationPage2, CQWAPage)
ON_BN_CLICKED(IDC_VERIFY_NEXT, OnNextbutton)
ON_WM_CTLCOLOR()
ON_CBN_SELCHANGE(IDC_VERIFY_CART1_OLD_NEW, OnOldNewSelChange1)
ON_CBN_SELCHANGE(IDC_VERIFY_CART2_OLD_NEW, OnOldNewSelChange2)
ON_CBN_SELCHANGE(IDC_VERIFY_CART1_TYPES, OnCartTypeSelChange1)
ON_CBN_SELCHANGE(IDC_VERIFY_CART2_TYPES, OnCartTypeSelChange2)
END_MESSAGE_MAP()

CCartVerificationPage2::CCartVerificationPage2() : CQWAPage(IDD_CART_VERIFY) {
  m_Frame.AddPicture(m_TopPicture);
  // The callback holds the page's this pointer, so the frame must not call it once the page is
  // gone.
  m_Frame.AddDrawing([this](CDC* pDC) { DrawState(pDC); });
  m_Frame.AddButton(m_NextButton);
  m_nKeyRules = CQWAFrame::kReturnAsSpace;
}

CCartVerificationPage2::~CCartVerificationPage2() = default;

// The members listed here have no window before this runs. That is why helpers that may be reached
// earlier, such as DropDownCombo, test m_hWnd first.
void CCartVerificationPage2::DoDataExchange(CDataExchange* pDX) {
  CQWAPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VERIFY_CART2_TYPES, m_CartTypeCombo2);
  DDX_Control(pDX, IDC_VERIFY_CART1_TYPES, m_CartTypeCombo1);
  DDX_Control(pDX, IDC_VERIFY_CART2_OLD_NEW, m_OldNewCombo2);
  DDX_Control(pDX, IDC_VERIFY_CART1_OLD_NEW, m_OldNewCombo1);
  DDX_Control(pDX, IDC_VERIFY_NEXT, m_NextButton);
  DDX_Control(pDX, IDC_VERIFY_CONTINUATION, m_Continuation);
  DDX_Control(pDX, IDC_VERIFY_TITLE, m_Title);
  DDX_Control(pDX, IDC_VERIFY_NEW_NOTE, m_NewCartNote);
  DDX_Control(pDX, IDC_VERIFY_CART2_PROMPT, m_Prompt2);
  DDX_Control(pDX, IDC_VERIFY_CART1_PROMPT, m_Prompt1);
  DDX_Control(pDX, IDC_VERIFY_CART2_LABEL, m_OldNewLabel2);
  DDX_Control(pDX, IDC_VERIFY_CART1_LABEL, m_OldNewLabel1);
  DDX_Control(pDX, IDC_VERIFY_CART1_FALLBACK, m_Fallback1);
  DDX_Control(pDX, IDC_VERIFY_CART2_FALLBACK, m_Fallback2);
  DDX_Control(pDX, IDC_VERIFY_TOP_PICTURE, m_TopPicture);
  DDX_Control(pDX, IDC_VERIFY_NEW_PICTURE, m_NewCartPicture);
  DDX_Control(pDX, IDC_VERIFY_CART1_MARKER, m_PromptMarker1);
  DDX_Control(pDX, IDC_VERIFY_CART2_MARKER, m_PromptMarker2);
  DDX_Control(pDX, IDC_VERIFY_PROMPT_B, m_PromptPictureB);
  DDX_Control(pDX, IDC_VERIFY_PROMPT_A, m_PromptPictureA);
  DDX_Control(pDX, IDC_VERIFY_CART2_PICTURE, m_CartPicture2);
  DDX_Control(pDX, IDC_VERIFY_CART1_PICTURE, m_CartPicture1);
  DDX_Control(pDX, IDC_VERIFY_CART1_GAUGE, m_InkTank1);
  DDX_Control(pDX, IDC_VERIFY_CART2_GAUGE, m_InkTank2);
}

BOOL CCartVerificationPage2::OnInitDialog() {
  m_Frame.CreatePalette();
  CQWAPage::OnInitDialog();
  CWizardSheet* sheet = SheetOf(*this);
  // A wizard that starts on this page opens the printer session here; Next closes it. The
  // sheet's current page is no guide while it makes a page: it is none yet for the first, and
  // still the one left for a later one.
  if (sheet && sheet->GetPageIndex(this) == 0) {
    Trace("CCartVerificationPage2::OnInitDialog()");
    Callback(CBOpenSession, nullptr);
  }
  Trace("CCartVerificationPage2::OnInitDialog()");
  // Must come before SetupCartridgeControls, which reads the ink record that the status call is
  // asked to bring up to date.
  RefreshStatus();
  m_TopPicture.Initialize(IDB_CART_INFO_TOP, qwa_frame::kKeyColour, CTransStaticBmp::AtOrigin);
  ShowContinuation(*this, m_Continuation);
  InitHeading(m_Title);
  m_NewCartNote.SetWindowText(Text(IDS_VERIFY_NEW_NOTE));
  m_NewCartPicture.Initialize(IDB_VERIFY_NEW, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  // The Old/New lists are not filled yet, so this starts the page with the note hidden and the OK
  // wording on Next. DrawState corrects both at each paint once the lists hold a choice.
  ShowNewCartState();
  SetupCartridgeControls();
  // This check runs after the validity test inside SetupCartridgeControls and so has the last word
  // on opening: Next starts enabled only if both type lists show some text.
  CString type1;
  CString type2;
  m_CartTypeCombo1.GetWindowText(type1);
  m_CartTypeCombo2.GetWindowText(type2);
  if (!type1.IsEmpty() && !type2.IsEmpty())
    EnabledLook(m_NextButton);
  else
    DisabledLook(m_NextButton);
  return TRUE;
}

// One slot stated new is enough. The cast is needed because EntrySelected takes a non-const list,
// and nothing is changed through it.
bool CCartVerificationPage2::NewStated() const {
  auto& self = const_cast<CCartVerificationPage2&>(*this);
  return EntrySelected(self.m_OldNewCombo2, 1) || EntrySelected(self.m_OldNewCombo1, 1);
}

void CCartVerificationPage2::ShowNewCartState() {
  cart_statement::ShowNewCartState(*this, m_NewCartNote, m_NewCartPicture, m_NextButton,
                                   NewStated());
}

// Turns the reported record into the page's first state. It settles the physical IDs, collects
// prompt reasons from the change bits and the carrier state, and then sets up both slots. The IDs
// are rewritten in the window's own record, not in a copy, so later readers of that record see the
// settled values.
void CCartVerificationPage2::SetupCartridgeControls() {
  INKINFO* ink = WindowInk();
  CQWAServices* window = g_pQWATabDlg;
  if (!ink || !window) return;
  CGUIInkDisplay display;
  display.SetInkInfo(ink, nullptr);
  TraceIds("####g_pQWATabDlg->m_InfoStruct.lpInk (before) log1, log2, phy1, phy2", *ink);
  // Saved before the IDs are rewritten below, because InitalizeOldNewComboDefaults judges low ink
  // by the kind that was reported.
  m_iStatusPhysCartID1 = static_cast<int>(ink->iPhysCartID1);
  m_iStatusPhysCartID2 = static_cast<int>(ink->iPhysCartID2);
  const bool changed1 = display.IsChangeBitSet(CGUIInkDisplay::CART_POSITION1) != 0;
  const bool changed2 = display.IsChangeBitSet(CGUIInkDisplay::CART_POSITION2) != 0;
  // A changed cartridge reported as the plain kind is taken as the product's default one.
  if (changed1 || ink->iLogCartID1 == static_cast<DWORD>(kInvalidCartridge)) {
    if (ink->iPhysCartID1 == 0x50) ink->iPhysCartID1 = NumberSetting("IDO_DEFAULT_COLORCART");
    if (ink->iPhysCartID1 == 0x30) ink->iPhysCartID1 = NumberSetting("IDO_DEFAULT_BLACKCART");
  } else {
    // An unchanged slot keeps the earlier statement: physical 0x30 with logical 0x31 becomes 0x31.
    ink->iPhysCartID1 = ink->iLogCartID1;
  }
  if (changed2 || ink->iLogCartID2 == static_cast<DWORD>(kInvalidCartridge)) {
    if (ink->iPhysCartID2 == 0x30) ink->iPhysCartID2 = NumberSetting("IDO_DEFAULT_BLACKCART");
    if (ink->iPhysCartID2 == 0x50) ink->iPhysCartID2 = NumberSetting("IDO_DEFAULT_COLORCART");
  } else {
    ink->iPhysCartID2 = ink->iLogCartID2;
  }
  TraceIds("####g_pQWATabDlg->m_InfoStruct.lpInk (after) log1, log2, phy1, phy2", *ink);
  // The carrier gets a copy, so the window's record stays as settled whatever the call writes into
  // it.
  INKINFO copy = *ink;
  m_InkCarrier.GetCarrierState(&copy);

  // The first index is the slot, 0 for left and 1 for right, and the second is the Reason. Reasons
  // add up, and SetPrompts later picks one text for each slot.
  bool reasons[2][4] = {};
  const auto set = [&](int cart, Reason reason) {
    // Recording a reason also raises the slot's prompt flag, on which SetPrompts and DrawState
    // depend.
    reasons[cart][reason] = true;
    (cart == 0 ? m_bShowPrompt1 : m_bShowPrompt2) = 1;
  };
  const DWORD p1 = ink->iPhysCartID1;
  const DWORD p2 = ink->iPhysCartID2;
  const auto unknown = static_cast<DWORD>(kUnknownCartridge);
  const auto none = static_cast<DWORD>(kNoCartridge);
  // With both slots changed, only pairs holding an unknown cartridge give a reason here. For
  // example, 999 on the left and 0x20 on the right give "new" for the left and "changed" for the
  // right. Two known types give none at this point, though the carrier state may still add one.
  if (changed1 && changed2) {
    Trace("#1");
    if (p1 == unknown && p2 == unknown) {
      Trace("#2");
      set(0, kNew);
      set(1, kNew);
    } else if (p1 == unknown && p2 == none) {
      Trace("#3");
      set(0, kNew);
      set(1, kChanged);
    } else if (p2 == unknown && p1 == none) {
      Trace("#4");
      set(1, kNew);
      set(0, kChanged);
    }
  } else if (changed1) {
    // When one slot alone has changed it is prompted as new, whatever ID it reports.
    Trace("#5");
    set(0, kNew);
  } else if (changed2) {
    Trace("#6");
    set(1, kNew);
  }
  const bool changed[2] = {changed1, changed2};
  // Used for states that are no problem in themselves or do not tell which slot is meant: the
  // change bit then decides whether the slot is prompted.
  const auto if_changed = [&](int cart, Reason reason) {
    if (changed[cart]) set(cart, reason);
  };
  // In the paired state names the first part is the left slot and the second the right. A missing
  // or invalid part of a pair is recorded even when that slot has no change bit.
  switch (m_InkCarrier.m_CarrierState) {
    case DUALHEAD_MISSING_AND_MISSING:
      set(0, kMissing);
      set(1, kMissing);
      break;
    case DUALHEAD_INVALID_AND_INVALID:
    // K on the left and CMY on the right is the mirror image of the pair accepted below, so both
    // slots are prompted as invalid.
    case DUALHEAD_K_AND_CMY:
      set(0, kInvalid);
      set(1, kInvalid);
      break;
    case DUALHEAD_INVALID_AND_K:
    case DUALHEAD_INVALID_AND_COLOR:
      set(0, kInvalid);
      break;
    case DUALHEAD_INVALID_AND_MISSING:
      set(0, kInvalid);
      set(1, kMissing);
      break;
    case DUALHEAD_K_AND_INVALID:
    case DUALHEAD_COLOR_AND_INVALID:
      set(1, kInvalid);
      break;
    case DUALHEAD_MISSING_AND_INVALID:
      set(0, kMissing);
      set(1, kInvalid);
      break;
    case DUALHEAD_CMY_AND_K:
    case DUALHEAD_CMY_AND_KCM:
      if_changed(0, kChanged);
      if_changed(1, kChanged);
      break;
    case DUALHEAD_K_ONLY:
    case DUALHEAD_CMY_ONLY:
      // A single cartridge gives a "changed" prompt only for print head formats 1 and 2. With
      // other formats this state adds nothing.
      if (Setting("IDO_PRINTHEADFORMAT", 1) || FormatTwo()) {
        if_changed(0, kChanged);
        if_changed(1, kChanged);
      }
      break;
    case DUALHEAD_INVALID_ONLY:
      // The state does not say which slot is invalid, so the change bits pick it.
      if_changed(0, kInvalid);
      if_changed(1, kInvalid);
      break;
    case DUALHEAD_MISSING_AND_K:
    case DUALHEAD_MISSING_AND_CMY:
      set(0, kMissing);
      if_changed(1, kChanged);
      break;
    case DUALHEAD_K_AND_MISSING:
    case DUALHEAD_CMY_AND_MISSING:
      if_changed(0, kChanged);
      set(1, kMissing);
      break;
    // Other states add no reason, but those already recorded from the change bits stay.
    default:
      break;
  }
  SetPrompts(reasons);

  // For this port type the prompts just set are withdrawn and both slots get the product's
  // defaults, colour on the left and black on the right. The flags are cleared along with the
  // texts because DrawState would otherwise still draw the markers. The return skips the validity
  // test, which leaves Next to the check at the end of OnInitDialog.
  if (window->m_PortInfo.iPortType == 9) {
    m_Prompt1.ShowWindow(SW_HIDE);
    m_Prompt2.ShowWindow(SW_HIDE);
    m_bShowPrompt1 = 0;
    m_bShowPrompt2 = 0;
    ink->iPhysCartID1 = NumberSetting("IDO_DEFAULT_COLORCART");
    SetupCartridgeSlot(kSlotCart1, static_cast<int>(ink->iPhysCartID1));
    ink->iPhysCartID2 = NumberSetting("IDO_DEFAULT_BLACKCART");
    SetupCartridgeSlot(kSlotCart2, static_cast<int>(ink->iPhysCartID2));
    return;
  }
  const int state = m_InkCarrier.m_CarrierState;
  const int phys1 = static_cast<int>(ink->iPhysCartID1);
  const int phys2 = static_cast<int>(ink->iPhysCartID2);
  // Applies to print style 2 only. States 1 and 9 make both slots invalid, 2 to 4 the left one and
  // 5 to 7 the right one, so state 3 keeps the right slot's own ID. State 8 takes the plain path
  // below.
  if (PrintStyle(2) && ((state >= 1 && state <= 7) || state == 9)) {
    // The invalid slot is set up as invalid.
    if (state == 1 || state == 9) {
      // No table row has ID 0x10, so the slot's list opens with nothing selected, and
      // ShowCartridgePicture shows the missing picture with an inactive gauge.
      SetupCartridgeSlot(kSlotCart1, kInvalidCartridge);
      SetupCartridgeSlot(kSlotCart2, kInvalidCartridge);
    } else if (state <= 4) {
      SetupCartridgeSlot(kSlotCart1, kInvalidCartridge);
      SetupCartridgeSlot(kSlotCart2, phys2);
    } else {
      SetupCartridgeSlot(kSlotCart1, phys1);
      SetupCartridgeSlot(kSlotCart2, kInvalidCartridge);
    }
  } else {
    SetupCartridgeSlot(kSlotCart1, phys1);
    SetupCartridgeSlot(kSlotCart2, phys2);
  }
  // Runs last because it reads back the types that the slot set-up has just selected in the lists.
  TestCartComboValidity();
  RepaintPlace(*this, m_NextButton);
}

// Picks one text for each slot from its recorded reasons and prepares the marker and prompt
// pictures. A slot without a prompt flag has its text hidden.
void CCartVerificationPage2::SetPrompts(const bool reasons[2][4]) {
  const bool format_two = FormatTwo();
  const bool style_two = PrintStyle(2);
  const auto text = [style_two](const bool r[4], const PromptVariant& v) {
    UINT id = 0;
    // Print style 2 has no wording of its own for a missing cartridge: it shares the "changed"
    // text, which ranks above "invalid". Other styles rank changed, then invalid, then missing.
    if (style_two) {
      if (r[kChanged] || r[kMissing])
        id = v.nChanged;
      else if (r[kInvalid])
        id = v.nInvalid;
    } else if (r[kChanged]) {
      id = v.nChanged;
    } else if (r[kInvalid]) {
      id = v.nInvalid;
    } else if (r[kMissing]) {
      id = v.nMissing;
    }
    // Comes after the ranking so that "new" replaces whatever was picked: a slot that is both new
    // and invalid shows the new-cartridge text.
    if (r[kNew]) id = IDS_VERIFY_NEW_CART;
    return id ? Text(id) : CString();
  };
  const auto trace = [](const char* side, const bool r[4]) {
    Trace(side);
    for (int k = 0; k < 4; ++k) TraceNumber(r[k] ? 1 : 0);
  };
  trace("left side", reasons[0]);
  m_PromptMarker1.Initialize(IDB_VERIFY_MARKER, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_PromptPictureA.Initialize(IDB_VERIFY_PROMPT_A, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  // The choice of wording by print head format must match the choice of picture in DrawState, or a
  // slot would show one set's text beside the other's picture.
  if (m_bShowPrompt1)
    m_Prompt1.SetWindowText(text(reasons[0], format_two ? kVariantA : kVariantB));
  else
    m_Prompt1.ShowWindow(SW_HIDE);
  trace("right side", reasons[1]);
  m_PromptMarker2.Initialize(IDB_VERIFY_MARKER, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  m_PromptPictureB.Initialize(IDB_VERIFY_PROMPT_B, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
  if (m_bShowPrompt2) {
    m_Prompt2.SetWindowText(text(reasons[1], format_two ? kVariantB : kVariantA));
    m_Prompt2.SetTextAlignmentFlags(0);
  } else {
    m_Prompt2.ShowWindow(SW_HIDE);
  }
}

// The flags are raised first because ShowCartridgePicture lowers the gauge flag again for an
// unknown or missing cartridge. Swapping these steps would leave such a gauge active.
void CCartVerificationPage2::SetupCartridgeSlot(int nSlot, int nCartID) {
  const bool cart1 = nSlot == kSlotCart1;
  (cart1 ? m_bShowCartPicture1 : m_bShowCartPicture2) = 1;
  (cart1 ? m_bInkTankActive1 : m_bInkTankActive2) = 1;
  ShowCartridgePicture(nSlot, nCartID);
  BYTE& list_shown = cart1 ? m_bShowTypeList1 : m_bShowTypeList2;
  // A counting pass decides whether the slot has a list at all. DrawState later uses this flag to
  // show either the list or the fallback label.
  if (InitializeCartString(nSlot, nCartID, kCount) >= 1) {
    list_shown = 1;
    InitializeCartString(nSlot, nCartID, kFill);
  } else {
    list_shown = 0;
    InitializeCartString(nSlot, nCartID, kLabel);
  }
  // Must come last: it ends in OnOldNewSelChange, which reads both the list flag and the selected
  // type set above.
  InitalizeOldNewComboDefaults(nSlot);
}

// Sets a slot's picture and gauge from an ID. The display is tied to the slot's tank first, since
// the later level updates go through it.
void CCartVerificationPage2::ShowCartridgePicture(int nSlot, int nCartID) {
  INKINFO* ink = WindowInk();
  CQWAServices* window = g_pQWATabDlg;
  const bool cart1 = nSlot == kSlotCart1;
  CGUIInkDisplay& display = cart1 ? m_InkDisplay1 : m_InkDisplay2;
  CGUIInkTank& tank = cart1 ? m_InkTank1 : m_InkTank2;
  CTransStaticBmp& picture = cart1 ? m_CartPicture1 : m_CartPicture2;
  BYTE& active = cart1 ? m_bInkTankActive1 : m_bInkTankActive2;
  display.SetInkInfo(ink, nullptr);
  display.InitializeInkTanks(&tank, CGUIInkTank::BMP_SET1);
  picture.Initialize(GetCartridgeBitmapID(static_cast<UINT>(nCartID)), qwa_frame::kKeyColour,
                     CTransStaticBmp::InPlace);
  // A slot already marked for a new cartridge shows a full gauge of 100 instead of the recorded
  // level. The gauge is also full when there is no ink record to read.
  const bool fresh = window && (cart1 ? window->m_bPromptNewCart1 : window->m_bPromptNewCart2);
  switch (nCartID) {
    case 0x30:
    case 0x31:
    case 0x32:
      display.UpdateInkTank(CGUIInkTank::INK_BLACK, fresh || !ink ? 100 : ink->InkPercent1, 0);
      break;
    case 0x50:
    case 0x51:
    case 0x52:
      // One gauge stands for three inks and shows the lowest of them: levels of 80, 45 and 60 show
      // 45.
      display.UpdateInkTank(
          CGUIInkTank::INK_CMY,
          fresh || !ink ? 100 : Lowest(ink->InkPercent2, ink->InkPercent3, ink->InkPercent4), 0);
      break;
    case 0x70:
    case 0x71:
    case 0x72:
    case 0x7F:
      display.UpdateInkTank(
          CGUIInkTank::INK_KCM,
          fresh || !ink ? 100 : Lowest(ink->InkPercent5, ink->InkPercent6, ink->InkPercent7), 0);
      break;
    case kUnknownCartridge:
      picture.Initialize(cart1 ? IDB_VERIFY_UNKNOWN1 : IDB_VERIFY_UNKNOWN2, qwa_frame::kKeyColour,
                         CTransStaticBmp::InPlace);
      active = 0;
      break;
    // IDs without a case above, such as 0x20 and 0x10, replace the picture set earlier with the
    // missing one and switch the gauge off.
    default:
      picture.Initialize(cart1 ? IDB_CART1_MISSING : IDB_CART2_MISSING, qwa_frame::kKeyColour,
                         CTransStaticBmp::InPlace);
      active = 0;
      break;
  }
}

// Walks the slot's fill table once and does what nAction asks with each offered name. kCount
// returns the number of offers. kFill fills the list and returns 0. kLabel writes each name over
// the one before, so the last would remain.
int CCartVerificationPage2::InitializeCartString(int nSlot, int nCartID, int nAction) {
  Trace("InitializeCartString");
  TraceNumber(nSlot);
  TraceNumber(nCartID);
  TraceNumber(nAction);
  const bool cart1 = nSlot == kSlotCart1;
  const CartName* begin = cart1 ? std::begin(kCart1Fill) : std::begin(kCart2Fill);
  const CartName* end = cart1 ? std::end(kCart1Fill) : std::end(kCart2Fill);
  CQvxComboBox& list = cart1 ? m_CartTypeCombo1 : m_CartTypeCombo2;
  transbkstatic& fallback = cart1 ? m_Fallback1 : m_Fallback2;
  int result = 0;
  for (const CartName* entry = begin; entry != end; ++entry) {
    const CString name = Text(entry->nString);
    // The text itself decides what a product offers: an empty name or "~" takes that row out of
    // counting, filling and labelling alike.
    if (!Offered(name)) continue;
    switch (nAction) {
      case kCount:
        ++result;
        break;
      case kFill:
        if (!list.m_hWnd) break;
        list.AddString(name);
        // An ID without an offered row, such as 0x10 or 999, selects nothing, and GetChosenCartID
        // then reports kNoCartridge for the slot.
        if (entry->nCartID == nCartID) list.SelectString(-1, name);
        break;
      case kLabel:
        if (fallback.m_hWnd) fallback.SetWindowText(name);
        fallback.SetBold();
        ++result;
        break;
      default:
        break;
    }
  }
  return result;
}

// Turns the shown name back into an ID by comparing texts, since the lists store no IDs. No
// selection and an unmatched name both give kNoCartridge, so callers cannot tell the two apart.
int CCartVerificationPage2::GetChosenCartID(int nSlot) {
  const bool cart1 = nSlot == kSlotCart1;
  CQvxComboBox& list = cart1 ? m_CartTypeCombo1 : m_CartTypeCombo2;
  CString text;
  // Tests the list's own visible bit, not whether it can be seen on screen, so the answer holds
  // while the page itself is still hidden.
  const bool list_visible = list.m_hWnd && (list.GetStyle() & WS_VISIBLE);
  if (PrintStyle(3) && !list_visible) {
    transbkstatic& fallback = cart1 ? m_Fallback1 : m_Fallback2;
    if (fallback.m_hWnd) fallback.GetWindowText(text);
  } else {
    if (!list.m_hWnd || list.GetCurSel() == CB_ERR) return kNoCartridge;
    text = SelectedText(list);
  }
  const CartName* begin = cart1 ? std::begin(kCart1Match) : std::begin(kCart2Match);
  const CartName* end = cart1 ? std::end(kCart1Match) : std::end(kCart2Match);
  for (const CartName* entry = begin; entry != end; ++entry) {
    const CString name = Text(entry->nString);
    if (name != "~" && name == text) return entry->nCartID;
  }
  return kNoCartridge;
}

// Fills the slot's Old/New list and picks its starting entry from the ink levels, the settled ID
// and the install path. AddString appends, so a second run for the same slot would double the
// entries.
void CCartVerificationPage2::InitalizeOldNewComboDefaults(int nSlot) {
  INKINFO* ink = WindowInk();
  CQWAServices* window = g_pQWATabDlg;
  const bool cart1 = nSlot == kSlotCart1;
  CQvxComboBox& list = cart1 ? m_OldNewCombo1 : m_OldNewCombo2;
  CGUIInkDisplay display;
  display.SetInkInfo(ink, nullptr);
  if (list.m_hWnd) {
    // Old goes in first and New second. The rest of the page takes index 1 to mean new, so this
    // order must stay.
    list.AddString(Text(IDS_VERIFY_OLD));
    list.AddString(Text(IDS_VERIFY_NEW));
  }
  if (!ink || !window) return;
  // A level below 13 counts as low.
  const auto low_level = [](LONG level) { return level < 13; };
  bool low = false;
  // Each side is checked only for the kinds expected there: CMY and ALTCMY on the left, black and
  // KCM on the right. One weak ink is enough, so levels of 40, 12 and 60 count as low.
  if (cart1) {
    const int id = m_iStatusPhysCartID1;
    const bool colour_low =
        low_level(ink->InkPercent2) || low_level(ink->InkPercent3) || low_level(ink->InkPercent4);
    if (display.IsItCMY(id)) {
      Trace("--11--");
      if (colour_low) {
        Trace("--12--");
        low = true;
      }
    }
    if (display.IsItALTCMY(id)) {
      Trace("--13--");
      if (colour_low) {
        Trace("--14--");
        low = true;
      }
    }
    Trace("bIsItLow (leftside)");
  } else {
    const int id = m_iStatusPhysCartID2;
    if (display.IsItBlack(id)) {
      Trace("--1--");
      if (low_level(ink->InkPercent1)) {
        Trace("--2--");
        low = true;
      }
    }
    if (display.IsItKCM(id)) {
      Trace("--3--");
      if (low_level(ink->InkPercent5) || low_level(ink->InkPercent6) ||
          low_level(ink->InkPercent7)) {
        Trace("--4--");
        low = true;
      }
    }
    Trace("bIsItLow (rightside)");
  }
  TraceNumber(low ? 1 : 0);
  // Unlike the saved ID used for the low-ink test, this is the ID after SetupCartridgeControls has
  // settled it.
  const DWORD phys = cart1 ? ink->iPhysCartID1 : ink->iPhysCartID2;
  const bool install_path = window->m_bFromInstallPath != 0;
  int& flag = cart1 ? window->m_bPromptNewCart1 : window->m_bPromptNewCart2;
  const char* flag_name = cart1 ? "m_bPromptNewCart1" : "m_bPromptNewCart2";
  const auto trace_set = [flag_name](int rule) {
    CString text;
    text.Format("*****CCartVerificationPage2::InitalizeOldNewComboDefaults() %s set to TRUE (%d)",
                flag_name, rule);
    g_QWASpy.OutputData(text);
  };
  // Low ink suggests a new cartridge on either path. A missing or invalid cartridge does so only
  // when the assistant was entered from the install path, and so does the change bit in the next
  // branch.
  if (low ||
      ((phys == static_cast<DWORD>(kNoCartridge) ||
        phys == static_cast<DWORD>(kInvalidCartridge)) &&
       install_path) ||
      (m_InkCarrier.m_CarrierState == DUALHEAD_INVALID_AND_INVALID && install_path)) {
    flag = 1;
    trace_set(3);
  } else if (install_path && display.IsChangeBitSet(cart1 ? CGUIInkDisplay::CART_POSITION1
                                                          : CGUIInkDisplay::CART_POSITION2)) {
    flag = 1;
    trace_set(4);
  }
  // The window's flag is raised here but never cleared, so one that was already set also makes the
  // list start on New.
  if (list.m_hWnd) list.SetCurSel(flag ? 1 : 0);
  // SetCurSel sends no selection-change message, so the handler is called directly to bring the
  // gauge in line.
  OnOldNewSelChange(nSlot);
}

void CCartVerificationPage2::OnOldNewSelChange1() {
  OnOldNewSelChange(kSlotCart1);
}

void CCartVerificationPage2::OnOldNewSelChange2() {
  OnOldNewSelChange(kSlotCart2);
}

// Redraws a slot's gauge after its Old/New choice: 100 for new, the recorded level for old. The
// note and Next's wording are not set here but follow in DrawState, which the repaint requests at
// the end bring about.
void CCartVerificationPage2::OnOldNewSelChange(int nSlot) {
  INKINFO* ink = WindowInk();
  const bool cart1 = nSlot == kSlotCart1;
  const bool list_shown = cart1 ? m_bShowTypeList1 : m_bShowTypeList2;
  int id = 0;
  // A slot without a type list has no choice to read, so the logical ID in the record stands in
  // for it.
  if (list_shown)
    id = GetChosenCartID(nSlot);
  else if (ink)
    id = static_cast<int>(cart1 ? ink->iLogCartID1 : ink->iLogCartID2);
  CQvxComboBox& list = cart1 ? m_OldNewCombo1 : m_OldNewCombo2;
  CGUIInkDisplay& display = cart1 ? m_InkDisplay1 : m_InkDisplay2;
  CGUIInkTank& tank = cart1 ? m_InkTank1 : m_InkTank2;
  const bool fresh = list.m_hWnd && list.GetCurSel() == 1;
  if (ink) {
    switch (display.WhatIsIt(id)) {
      case CGUIInkTank::INK_BLACK:
        display.UpdateInkTank(CGUIInkTank::INK_BLACK, fresh ? 100 : ink->InkPercent1, 0);
        break;
      case CGUIInkTank::INK_CMY:
        display.UpdateInkTank(
            CGUIInkTank::INK_CMY,
            fresh ? 100 : Lowest(ink->InkPercent2, ink->InkPercent3, ink->InkPercent4), 0);
        break;
      case CGUIInkTank::INK_KCM:
        display.UpdateInkTank(
            CGUIInkTank::INK_KCM,
            fresh ? 100 : Lowest(ink->InkPercent5, ink->InkPercent6, ink->InkPercent7), 0);
        break;
      // For a kind without a gauge colour, the level last set is left alone.
      default:
        break;
    }
  }
  RepaintPlace(*this, tank);
  RepaintPlace(*this, m_NewCartPicture);
  RepaintPlace(*this, m_NextButton);
}

void CCartVerificationPage2::OnCartTypeSelChange1() {
  OnCartTypeSelChange(kSlotCart1);
}

void CCartVerificationPage2::OnCartTypeSelChange2() {
  OnCartTypeSelChange(kSlotCart2);
}

// Handles a new type in one slot. The gauge level depends on the kind of cartridge, so the Old/New
// step is repeated for the new type. With no cartridge chosen, ShowChosenType has already made the
// gauge inactive and that step is skipped.
void CCartVerificationPage2::OnCartTypeSelChange(int nSlot) {
  const bool cart1 = nSlot == kSlotCart1;
  CTransStaticBmp& picture = cart1 ? m_CartPicture1 : m_CartPicture2;
  CGUIInkTank& tank = cart1 ? m_InkTank1 : m_InkTank2;
  BYTE& active = cart1 ? m_bInkTankActive1 : m_bInkTankActive2;
  const int id = GetChosenCartID(nSlot);
  if (ShowChosenType(*this, picture, tank, active, id,
                     cart1 ? IDB_CART1_MISSING : IDB_CART2_MISSING))
    OnOldNewSelChange(nSlot);
  // Runs for either result, since choosing no cartridge can also change whether Next may be
  // pressed.
  TestCartComboValidity();
  RepaintPlace(*this, m_NextButton);
}

// Opens one of the four lists by code: 10 and 11 are the left type and Old/New lists, 12 and 13
// the right ones. Other codes do nothing.
void CCartVerificationPage2::DropDownCombo(int nCode) {
  CQvxComboBox* list = nullptr;
  switch (nCode) {
    case 10:
      list = &m_CartTypeCombo1;
      break;
    case 11:
      list = &m_OldNewCombo1;
      break;
    case 12:
      list = &m_CartTypeCombo2;
      break;
    case 13:
      list = &m_OldNewCombo2;
      break;
    default:
      return;
  }
  // A page not yet shown has no lists to open.
  if (!list->m_hWnd) return;
  list->SetFocus();
  // A list that is already open is left as it is.
  if (!list->GetDroppedState()) list->ShowDropDown(TRUE);
}

HBRUSH CCartVerificationPage2::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // Only the text colour of drop-down lists is set here. The brush comes from ControlBrush for
  // each kind of control.
  if (nCtlColor == CTLCOLOR_LISTBOX && pDC) pDC->SetTextColor(0);
  return ControlBrush(pWnd);
}

// Brings the page in line with its flags at each paint: it draws the pictures and also updates
// which controls are shown and enabled. It must use helpers that act only on a change, since an
// unconditional update would ask for another paint each time.
void CCartVerificationPage2::DrawState(CDC* pDC) {
  const bool format_two = FormatTwo();
  if (m_bShowPrompt1) {
    m_PromptMarker1.DrawBmp(pDC);
    (format_two ? m_PromptPictureA : m_PromptPictureB).DrawBmp(pDC);
  }
  if (m_bShowPrompt2) {
    m_PromptMarker2.DrawBmp(pDC);
    (format_two ? m_PromptPictureB : m_PromptPictureA).DrawBmp(pDC);
  }
  // The override setting takes away both cartridge pictures, while the gauges are still drawn by
  // their own flags.
  const bool overridden =
      g_QWAProduct.CompareSetting("IDO_CARTRIDGE_BITMAP_OVERRIDE", CString("1")) != 0;
  if (!overridden && m_bShowCartPicture1) m_CartPicture1.DrawBmp(pDC);
  if (m_bInkTankActive1) m_InkTank1.DrawBmp(pDC);
  SetSlotActive(m_OldNewLabel1, m_OldNewCombo1, m_bInkTankActive1 != 0);
  if (!overridden && m_bShowCartPicture2) m_CartPicture2.DrawBmp(pDC);
  if (m_bInkTankActive2) m_InkTank2.DrawBmp(pDC);
  SetSlotActive(m_OldNewLabel2, m_OldNewCombo2, m_bInkTankActive2 != 0);
  ShowOnce(m_CartTypeCombo1, m_bShowTypeList1 != 0);
  ShowOnce(m_Fallback1, m_bShowTypeList1 == 0);
  ShowOnce(m_CartTypeCombo2, m_bShowTypeList2 != 0);
  ShowOnce(m_Fallback2, m_bShowTypeList2 == 0);
  // Read after both SetSlotActive calls, because a list they have just disabled no longer counts
  // as stating a new cartridge.
  const bool stated = NewStated();
  ShowOnce(m_NewCartNote, stated);
  if (stated) m_NewCartPicture.DrawBmp(pDC);
  SetTextOnce(m_NextButton, Text(stated ? IDS_ALIGN_CONTINUE : IDS_OK_BUTTON));
}

// Decides from the chosen types whether Next can be pressed and gives it the matching look. The
// outcome is in the button alone: the return value is always 1.
int CCartVerificationPage2::TestCartComboValidity() {
  INKINFO* ink = WindowInk();
  CGUIInkDisplay display;
  display.SetInkInfo(ink, nullptr);
  const int c1 = GetChosenCartID(kSlotCart1);
  const int c2 = GetChosenCartID(kSlotCart2);
  Trace("CCartVerificationPage2::TestCartComboValidity()");
  Trace("iCart1 & 2");
  TraceNumber(c1);
  TraceNumber(c2);
  Trace("InfoStruct Cart1 &2");
  TraceNumber(ink ? static_cast<int>(ink->iPhysCartID1) : 0);
  TraceNumber(ink ? static_cast<int>(ink->iPhysCartID2) : 0);
  bool disabled = false;
  if (PrintStyle(2)) {
    const CString none = Text(IDS_CART_MISSING);
    // For print style 2, a list that offers the "missing" text lets the user state an empty slot,
    // so only a list with no selection blocks Next. A list without that entry follows the usual
    // rule that a cartridge must be chosen.
    const auto slot_disabled = [&none](CQvxComboBox& list, int chosen) {
      if (!list.m_hWnd) return chosen == kNoCartridge;
      if (list.FindStringExact(-1, none) == CB_ERR) return chosen == kNoCartridge;
      return list.GetCurSel() == CB_ERR;
    };
    disabled = slot_disabled(m_CartTypeCombo1, c1) || slot_disabled(m_CartTypeCombo2, c2);
  } else {
    disabled = c1 == kNoCartridge || c2 == kNoCartridge;
  }
  // Two empty slots block Next in each style. In style 2, "missing" on the left with 0x30 on the
  // right can pass, but "missing" on both sides cannot.
  if (c1 == kNoCartridge && c2 == kNoCartridge) disabled = true;
  const auto shows_nothing = [](CQvxComboBox& list) {
    CString text;
    if (list.m_hWnd) list.GetWindowText(text);
    return text.IsEmpty();
  };
  if (ink) {
    // Two cartridges of one kind on record block Next while one list is blank: the left list for
    // two blacks, the right list for two of CMY. The check reads the list's text, not the chosen
    // ID.
    if (display.IsItBlack(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION1) &&
        display.IsItBlack(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION2) &&
        shows_nothing(m_CartTypeCombo1))
      disabled = true;
    if (display.IsItCMY(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION1) &&
        display.IsItCMY(CGUIInkDisplay::CART_LOGICAL, CGUIInkDisplay::CART_POSITION2) &&
        shows_nothing(m_CartTypeCombo2))
      disabled = true;
  }
  Trace("bNextDisabled");
  TraceNumber(disabled ? 1 : 0);
  if (disabled)
    DisabledLook(m_NextButton);
  else
    EnabledLook(m_NextButton);
  return 1;
}

// Carries out the user's statement in a fixed order: check it on a copy, commit it, tell the host,
// run the alignment if it is due, close the session and then close the sheet. Each early return
// before the commit leaves the page open.
void CCartVerificationPage2::OnNextbutton() {
  INKINFO* ink = WindowInk();
  CQWAServices* window = g_pQWATabDlg;
  if (!ink || !window) return;
  // The statement is made on a copy: a refused or blocked Next leaves the window's record as
  // the printer reported it.
  INKINFO stated = *ink;
  CGUIInkDisplay display;
  display.SetInkInfo(&stated, nullptr);
  const int chosen1 = GetChosenCartID(kSlotCart1);
  const int chosen2 = GetChosenCartID(kSlotCart2);
  stated.iLogCartID1 = static_cast<DWORD>(chosen1);
  stated.iLogCartID2 = static_cast<DWORD>(chosen2);
  // Gives the inks of the chosen kind the new-cartridge level: one ink for black, three for CMY or
  // KCM. For a missing cartridge it takes back the "new" mark, so that slot cannot start an
  // alignment, and reports it as empty.
  const auto mark_new = [&display, &stated](int chosen, bool& fresh, bool& empty) {
    switch (display.WhatIsIt(chosen)) {
      case CGUIInkTank::INK_BLACK:
        stated.InkPercent1 = kNewCartridgeInk;
        break;
      case CGUIInkTank::INK_CMY:
        stated.InkPercent2 = stated.InkPercent3 = stated.InkPercent4 = kNewCartridgeInk;
        break;
      case CGUIInkTank::INK_KCM:
        stated.InkPercent5 = stated.InkPercent6 = stated.InkPercent7 = kNewCartridgeInk;
        break;
      case CGUIInkTank::INK_MISSING:
        // Stated new, but no cartridge is there.
        fresh = false;
        empty = true;
        break;
      default:
        break;
    }
  };
  // Whether the list is enabled is not tested here, unlike in NewStated. An empty slot may
  // therefore still read as new, and mark_new sorts that out.
  bool new1 = m_OldNewCombo1.m_hWnd && m_OldNewCombo1.GetCurSel() == 1;
  bool empty1 = false;
  if (new1) mark_new(chosen1, new1, empty1);
  bool new2 = m_OldNewCombo2.m_hWnd && m_OldNewCombo2.GetCurSel() == 1;
  bool empty2 = false;
  if (new2) mark_new(chosen2, new2, empty2);
  const bool style_two = PrintStyle(2);
  // In print style 2 a KCM cartridge on the right needs a partner on the left. The user gets a
  // message and the record stays unchanged.
  if (style_two && display.IsItKCM(chosen2) && display.IsItMissing(chosen1)) {
    QvxMessageBox(m_hWnd, Text(IDS_VERIFY_PHOTO_ALONE), Text(IDS_VERIFY_PHOTO_CAPTION), 0);
    return;
  }
  // With this flag set, a slot stated new but empty stops Next without a message. Print style 2 is
  // more lenient and stops only when both slots are so.
  if (window->m_bNoAlignAfterVerify) {
    if (!style_two && (empty1 || empty2)) return;
    if (style_two && empty1 && empty2) return;
  }
  // Applied to the copy, so its effect reaches the window's record together with the rest of the
  // statement in the single assignment below.
  display.ResetCartChangeBit(&stated);
  *ink = stated;
  Trace("CCartVerificationPage2::OnNextbutton() (1)");
  Callback(CBInstallCarts, ink);
  // The global window pointer is read again after each callback, because the host may have closed
  // the assistant in the meantime. The alignment runs only for a slot that is stated new and
  // really holds a cartridge.
  if (g_pQWATabDlg && (new1 || new2) && g_pQWATabDlg->m_bPromptAlignment &&
      !g_pQWATabDlg->m_bPromptInstallAlignment) {
    // An active printer job is cancelled before the alignment opens its session. The flag set here
    // also brings up the notice further down.
    if (g_pQWATabDlg->m_bPrinterJobActive) {
      Trace("CCartVerificationPage2::OnNextbutton() (2)");
      Callback(CBCancelJob, nullptr);
      if (g_pQWATabDlg) g_pQWATabDlg->m_bJobCancelled = 1;
    }
    Trace("CCartVerificationPage2::OnNextbutton() (3)");
    Callback(CBOpenSession, nullptr);
    RunAlignWizard();
  }
  // The flag may also have been set before this press, so the notice does not depend on the
  // alignment branch having run.
  if (g_pQWATabDlg && g_pQWATabDlg->m_bJobCancelled) CJobCancelledDlg::ShowNotice();
  Trace("CCartVerificationPage2::OnNextbutton() (5)");
  Callback(CBCloseSession, nullptr);
  // The host may have closed the assistant from a callback: the sheet is looked for afresh.
  CWizardSheet* sheet = SheetOf(*this);
  if (!sheet) return;
  window = g_pQWATabDlg;
  // Taken before the sheet is destroyed: either colour-sort flag keeps the assistant from being
  // shut down at the end.
  const bool color_sort =
      window && (window->m_bColorSortBlackCart || window->m_bColorSortColorCart);
  // With the wizard flag set, the dialog is only ended, and the assistant window is not shut down.
  if (sheet->m_nWizardFlag) {
    EndDialog(0);
    return;
  }
  // The page's window goes with its parent sheet, so only the local flag and the global pointer
  // are used after this.
  sheet->DestroyWindow();
  if (!color_sort && g_pQWATabDlg) g_pQWATabDlg->ShutDown(kCallerCartVerify);
}
