// What the cartridge statement pages share of the wizard they are shown in: the sheet, the
// continuation line, the new-cartridge note with the Next button's wording, and a slot's
// picture of the chosen type.
#pragma once

#include "assistant/maintenance/cart_verification_sheet.h"
#include "cart_statement_support.h"
#include "utilities/wizard_sheet.h"

namespace cart_statement {

// The wizard the page is shown in; none before the page has a window.
inline CWizardSheet* SheetOf(CWnd& page) {
  return page.m_hWnd
             ? DYNAMIC_DOWNCAST(CWizardSheet, CWnd::FromHandlePermanent(::GetParent(page.m_hWnd)))
             : nullptr;
}

// The wizard's first page is made while it sets itself up: the line shows on a later page.
inline void ShowContinuation(CWnd& page, transbkstatic& line) {
  auto* sheet = dynamic_cast<CCartVerificationSheet*>(SheetOf(page));
  if (sheet && sheet->GetInitDone()) {
    line.SetWindowText(Text(IDS_VERIFY_CONTINUATION));
    line.SetBold();
  } else {
    line.ShowWindow(SW_HIDE);
  }
}

// The note and picture of a cartridge stated new, and Next's wording, which goes on to the
// alignment then.
inline void ShowNewCartState(CWnd& page, transbkstatic& note, CWnd& picture, CGUIButton& next,
                             bool bNew) {
  ShowOnce(note, bNew);
  RepaintPlace(page, picture);
  SetTextOnce(next, Text(bNew ? IDS_ALIGN_CONTINUE : IDS_OK_BUTTON));
}

// A slot's picture of the chosen type; for no cartridge `nMissingPicture`, with the slot's gauge
// made inactive. True when a cartridge is chosen: the gauge is then active.
inline bool ShowChosenType(CWnd& page, CTransStaticBmp& picture, CGUIInkTank& tank, BYTE& active,
                           int nCartID, UINT nMissingPicture) {
  picture.Initialize(GetCartridgeBitmapID(static_cast<UINT>(nCartID)), qwa_frame::kKeyColour,
                     CTransStaticBmp::InPlace);
  if (nCartID == kNoCartridge) {
    picture.Initialize(nMissingPicture, qwa_frame::kKeyColour, CTransStaticBmp::InPlace);
    RepaintPlace(page, picture);
    active = 0;
    RepaintPlace(page, tank);
    return false;
  }
  RepaintPlace(page, picture);
  active = 1;
  return true;
}

}  // namespace cart_statement
