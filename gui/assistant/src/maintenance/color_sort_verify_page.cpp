// The colour sort's verification page: its offer, its set-up and its Next.
#include "assistant/maintenance/color_sort_verify_page.h"

#include <iterator>

#include "assistant/maintenance/align_wizard_sheet.h"
#include "cart_statement_support.h"

using namespace cart_statement;

namespace {

constexpr CCartSlotPage::CartName kOffer[] = {
    {IDS_CART1_TYPE_30, 0x30}, {IDS_CART1_TYPE_32, 0x32}, {IDS_CART1_TYPE_31, 0x31},
    {IDS_CART1_TYPE_50, 0x50}, {IDS_CART1_TYPE_52, 0x52}, {IDS_CART1_TYPE_51, 0x51},
    {IDS_CART1_TYPE_70, 0x70}, {IDS_CART1_TYPE_20, 0x20},
};

}  // namespace

IMPLEMENT_DYNCREATE(CColorSortVerifcaionPage2, CCartSlotPage)

BEGIN_MESSAGE_MAP(CColorSortVerifcaionPage2, CCartSlotPage)
ON_BN_CLICKED(IDC_VERIFY_NEXT, OnNextbutton)
END_MESSAGE_MAP()

CColorSortVerifcaionPage2::CColorSortVerifcaionPage2() = default;

CColorSortVerifcaionPage2::~CColorSortVerifcaionPage2() = default;

std::span<const CCartSlotPage::CartName> CColorSortVerifcaionPage2::OfferedTypes() const {
  return kOffer;
}

int CColorSortVerifcaionPage2::NoSelectionID() const {
  return kNoCartridge;
}

BOOL CColorSortVerifcaionPage2::OnInitDialog() {
  InitPage(true, true);
  SetupCartridgeControls();
  return TRUE;
}

void CColorSortVerifcaionPage2::SetupCartridgeControls() {
  INKINFO* ink = WindowInk();
  CQWAServices* window = g_pQWATabDlg;
  CGUIInkDisplay display;
  display.SetInkInfo(ink, nullptr);
  // Only a printer of one cartridge is sorted.
  if (ink && window && ink->InkStyle == 3) {
    ShowChangeNote(display.IsChangeBitSet(CGUIInkDisplay::CART_POSITION1) ? IDS_VERIFY_CHANGED_A
                                                                          : 0);
    if (window->m_bColorSortColorCart || window->m_bColorSortBlackCart)
      SetupCartridgeSlot(kSlot, static_cast<int>(ink->iPhysCartID1));
  }
  RepaintPlace(*this, m_NextButton);
}

void CColorSortVerifcaionPage2::ShowCartridgePicture(int nSlot, int nCartID) {
  if (nSlot != kSlot) return;
  m_InkDisplay.SetInkInfo(WindowInk(), nullptr);
  m_InkDisplay.InitializeInkTanks(&m_InkTank, CGUIInkTank::BMP_SET1);
  switch (m_InkDisplay.WhatIsIt(nCartID)) {
    case CGUIInkTank::INK_BLACK:
      m_InkDisplay.UpdateInkTank(CGUIInkTank::INK_BLACK, 100, 0);
      m_CartPicture.Initialize(GetCartridgeBitmapID(0x30), qwa_frame::kKeyColour,
                               CTransStaticBmp::InPlace);
      break;
    case CGUIInkTank::INK_CMY:
      m_InkDisplay.UpdateInkTank(CGUIInkTank::INK_CMY, 100, 0);
      m_CartPicture.Initialize(GetCartridgeBitmapID(0x50), qwa_frame::kKeyColour,
                               CTransStaticBmp::InPlace);
      break;
    default:
      m_CartPicture.Initialize(
          Setting("IDO_PRINTHEADFORMAT", 1) ? IDB_CART2_MISSING : IDB_CART1_MISSING,
          qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
      m_bInkTankActive = 0;
      break;
  }
}

void CColorSortVerifcaionPage2::OnNextbutton() {
  INKINFO* ink = WindowInk();
  if (!ink || !g_pQWATabDlg) return;
  CGUIInkDisplay display;
  display.SetInkInfo(ink, nullptr);
  const int chosen = GetChosenCartID(kSlot);
  ink->iLogCartID1 = static_cast<DWORD>(chosen);
  const bool fresh = NewSelected();
  if (fresh) {
    switch (display.WhatIsIt(chosen)) {
      case CGUIInkTank::INK_BLACK:
        ink->InkPercent1 = kNewCartridgeInk;
        break;
      case CGUIInkTank::INK_CMY:
        ink->InkPercent2 = ink->InkPercent3 = ink->InkPercent4 = kNewCartridgeInk;
        break;
      default:
        break;
    }
  }
  display.ResetCartChangeBit(ink);
  Callback(CBInstallCarts, ink);
  RefreshStatus();
  // The cartridge as the window's record now has it; the host may have closed the assistant.
  CQWAServices* window = g_pQWATabDlg;
  ink = WindowInk();
  if (!window || !ink) return;
  if (RefuseWrongKind(ink)) return;
  if (fresh) {
    Callback(CBOpenSession, nullptr);
    RunAlignWizard();
  }
  Callback(CBCloseSession, nullptr);
  Callback(CBResumeJob, nullptr);
  EndWizard();
}
