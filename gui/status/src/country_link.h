// The support line of the ink questions: the country link (1064) and the phone number (1068)
// under it, filled from the seller's default country and changed by the country choice.
#pragma once

#include <utility>

#include "afxwin.h"
#include "utilities/gui_url_link.h"
#include "utilities/oem_tele_ini.h"
#include "utilities/trans_bk_static.h"

namespace country_link {

// A control's place in the dialog repainted with erasing; in a right-to-left layout the
// mirrored rectangle is put the right way round.
inline void RepaintPlace(CWnd& dialog, CWnd& control) {
  CRect place;
  control.GetWindowRect(place);
  dialog.ScreenToClient(place);
  if (place.left > place.right) std::swap(place.left, place.right);
  dialog.InvalidateRect(place, TRUE);
}

// The default country on the link (its picture 1000, green as the key, white text) and its
// number in `phone_text`; a control the template lacks is left out.
inline void Show(OEMTeleIni& tele, CGUIUrlLink& link, transbkstatic* phone_text, CString* country,
                 CString* phone) {
  *phone = tele.GetDefaultPhoneNumber(*country);
  if (link.m_hWnd) {
    link.Initialize(1000, 1000, 1000, 0x00FF00, 0xFFFFFF);
    link.SetWindowText(*country);
  }
  if (phone_text && phone_text->m_hWnd) phone_text->SetWindowText(*phone);
}

// The country selection dialog; the chosen country and its number are then shown, their places
// repainted, while the dialog is displayed.
inline void Choose(CWnd& dialog, bool displayed, OEMTeleIni& tele, CGUIUrlLink& link,
                   transbkstatic* phone_text, CString* country, CString* phone) {
  tele.OnSelectCountryLink();
  *phone = tele.GetDefaultPhoneNumber(*country);
  if (!displayed) return;
  if (link.m_hWnd) {
    link.SetWindowText(*country);
    RepaintPlace(dialog, link);
  }
  if (phone_text && phone_text->m_hWnd) {
    phone_text->UpdateText(*phone);
    RepaintPlace(dialog, *phone_text);
  }
}

}  // namespace country_link
