// The one-cartridge verification page: its offer, its set-up, its Next button's state and Next.
#include "assistant/maintenance/single_cart_verify_page.h"

#include "assistant/maintenance/align_wizard_sheet.h"
#include "assistant/maintenance/pageless_sheets.h"
#include "cart_statement_support.h"

using namespace cart_statement;

namespace {

constexpr CCartSlotPage::CartName kOffer[] = {
    {IDS_CART1_TYPE_30, 0x30}, {IDS_CART1_TYPE_32, 0x32}, {IDS_CART1_TYPE_31, 0x31},
    {IDS_CART1_TYPE_50, 0x50}, {IDS_CART1_TYPE_52, 0x52}, {IDS_CART1_TYPE_51, 0x51},
    {IDS_CART1_TYPE_20, 0x20},
};

}  // namespace

IMPLEMENT_DYNCREATE(CSingleCartVerifcaionPage2, CCartSlotPage)

BEGIN_MESSAGE_MAP(CSingleCartVerifcaionPage2, CCartSlotPage)
ON_BN_CLICKED(IDC_VERIFY_NEXT, OnNextbutton)
END_MESSAGE_MAP()

CSingleCartVerifcaionPage2::CSingleCartVerifcaionPage2() = default;

CSingleCartVerifcaionPage2::~CSingleCartVerifcaionPage2() = default;

std::span<const CCartSlotPage::CartName> CSingleCartVerifcaionPage2::OfferedTypes() const {
  return kOffer;
}

int CSingleCartVerifcaionPage2::NoSelectionID() const {
  return kInvalidCartridge;
}

bool CSingleCartVerifcaionPage2::DefaultNew() const {
  return g_pQWATabDlg && g_pQWATabDlg->m_bPromptNewCart1;
}

BOOL CSingleCartVerifcaionPage2::OnInitDialog() {
  InitPage(false, false);
  SetupCartridgeControls();
  UpdateNextButton();
  return TRUE;
}

void CSingleCartVerifcaionPage2::SetupCartridgeControls() {
  INKINFO* ink = WindowInk();
  CQWAServices* window = g_pQWATabDlg;
  if (!ink || !window) return;
  CGUIInkDisplay display;
  display.SetInkInfo(ink, nullptr);
  // The plain kinds the printer reports stand for the product's default cartridges.
  if (ink->iPhysCartID1 == 0x50) ink->iPhysCartID1 = QWANumberSetting("IDO_DEFAULT_COLORCART");
  if (ink->iPhysCartID2 == 0x30) ink->iPhysCartID2 = QWANumberSetting("IDO_DEFAULT_BLACKCART");
  if (ink->iPhysCartID2 == 0x50) ink->iPhysCartID2 = QWANumberSetting("IDO_DEFAULT_COLORCART");
  if (ink->iPhysCartID1 == 0x30) ink->iPhysCartID1 = QWANumberSetting("IDO_DEFAULT_BLACKCART");
  INKINFO copy = *ink;
  m_InkCarrier.GetCarrierState(&copy);
  UINT note = 0;
  switch (m_InkCarrier.m_CarrierState) {
    case SINGLEHEAD_K:
    case SINGLEHEAD_CMY:
      if (display.IsChangeBitSet(CGUIInkDisplay::CART_POSITION1)) note = IDS_VERIFY_ONE_CHANGED;
      break;
    case SINGLEHEAD_MISSING:
      note = IDS_VERIFY_ONE_MISSING;
      break;
    case SINGLEHEAD_INVALID:
      note = IDS_VERIFY_INVALID_A;
      break;
    default:
      break;
  }
  ShowChangeNote(note);
  if (window->m_PortInfo.iPortType == 9) {
    SetupCartridgeSlot(kSlot, static_cast<int>(QWANumberSetting("IDO_DEFAULT_COLORCART")));
    m_ChangeNote.ShowWindow(SW_HIDE);
    m_bShowChangeNote = 0;
  } else {
    SetupCartridgeSlot(kSlot, static_cast<int>(ink->iPhysCartID1));
  }
  UpdateNextButton();
  RepaintPlace(*this, m_NextButton);
}

void CSingleCartVerifcaionPage2::ShowCartridgePicture(int nSlot, int nCartID) {
  if (nSlot != kSlot) return;
  const INKINFO* ink = WindowInk();
  m_InkDisplay.SetInkInfo(WindowInk(), nullptr);
  m_InkDisplay.InitializeInkTanks(&m_InkTank, CGUIInkTank::BMP_SET1);
  m_CartPicture.Initialize(GetCartridgeBitmapID(static_cast<UINT>(nCartID)), qwa_frame::kKeyColour,
                           CTransStaticBmp::InPlace);
  const bool fresh = !ink || (g_pQWATabDlg && g_pQWATabDlg->m_bPromptNewCart1);
  switch (nCartID) {
    case 0x30:
    case 0x31:
    case 0x32:
      m_InkDisplay.UpdateInkTank(CGUIInkTank::INK_BLACK, fresh ? 100 : ink->InkPercent1, 0);
      break;
    case 0x50:
    case 0x51:
    case 0x52:
      m_InkDisplay.UpdateInkTank(
          CGUIInkTank::INK_CMY,
          fresh ? 100 : Lowest(ink->InkPercent2, ink->InkPercent3, ink->InkPercent4), 0);
      break;
    case 0x70:
    case 0x71:
    case 0x72:
    case 0x7F:
      m_InkDisplay.UpdateInkTank(
          CGUIInkTank::INK_KCM,
          fresh ? 100 : Lowest(ink->InkPercent5, ink->InkPercent6, ink->InkPercent7), 0);
      break;
    case kInvalidCartridge:
      m_bInkTankActive = 0;
      break;
    default:
      m_CartPicture.Initialize(
          Setting("IDO_PRINTHEADFORMAT", 1) ? IDB_CART2_MISSING : IDB_CART1_MISSING,
          qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
      m_bInkTankActive = 0;
      break;
  }
}

void CSingleCartVerifcaionPage2::UpdateNextButton() {
  const int id = GetChosenCartID(kSlot);
  CGUIInkDisplay display;
  if (display.IsItMissing(id) || display.IsItInvalid(id))
    DisabledLook(m_NextButton);
  else
    EnabledLook(m_NextButton);
}

void CSingleCartVerifcaionPage2::OnNextbutton() {
  INKINFO* ink = WindowInk();
  if (!ink || !g_pQWATabDlg) return;
  // The statement is made on a copy, which the window keeps only once it is sent.
  INKINFO stated = *ink;
  CGUIInkDisplay display;
  display.SetInkInfo(&stated, nullptr);
  const int chosen = GetChosenCartID(kSlot);
  stated.iLogCartID1 = static_cast<DWORD>(chosen);
  bool align = false;
  bool empty = false;
  if (NewSelected()) {
    switch (display.WhatIsIt(chosen)) {
      case CGUIInkTank::INK_BLACK:
        stated.InkPercent1 = kNewCartridgeInk;
        align = true;
        break;
      case CGUIInkTank::INK_CMY:
        stated.InkPercent2 = stated.InkPercent3 = stated.InkPercent4 = kNewCartridgeInk;
        align = true;
        break;
      case CGUIInkTank::INK_MISSING:
        empty = true;
        break;
      default:
        align = true;
        break;
    }
  }
  if (g_pQWATabDlg->m_bNoAlignAfterVerify && empty) return;
  display.ResetCartChangeBit(&stated);
  *ink = stated;
  Callback(CBInstallCarts, ink);
  CQWAServices* window = g_pQWATabDlg;
  if (!window) return;
  if (window->m_bNoAlignAfterVerify) {
    Callback(CBCloseSession, nullptr);
    EndWizard();
    return;
  }
  // A cartridge of the other kind is refused as the colour sort refuses it.
  if (RefuseWrongKind(ink)) return;
  if (align && window->m_bPromptAlignment && !window->m_bPromptInstallAlignment) {
    if (window->m_bPrinterJobActive) {
      Callback(CBCancelJob, nullptr);
      if (g_pQWATabDlg) g_pQWATabDlg->m_bJobCancelled = 1;
    }
    Callback(CBOpenSession, nullptr);
    RunAlignWizard();
  }
  if (g_pQWATabDlg && g_pQWATabDlg->m_bJobCancelled) CJobCancelledDlg::ShowNotice();
  Callback(CBCloseSession, nullptr);
  EndWizard();
}
