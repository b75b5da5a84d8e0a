// CAlignIntro: what the two alignment start pages share: the print and close buttons, the
// start picture and logo, and the texts that explain the alignment, worded by ink style and
// by whether the printer senses the paper.
#pragma once

#include "assistant/maintenance/qwa_frame.h"
#include "utilities/status_records.h"

struct CAlignIntro {
  CGUIButton m_PrintButton;
  CGUIButton m_CloseButton;
  CTransStaticBmp m_Picture;
  CTransStaticBmp m_Logo;
  transbkstatic m_Heading;
  transbkstatic m_Title;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Text3;
  transbkstatic m_MediaText;

  // The pictures, then the buttons, in the background pass and the owner-draw routing.
  void Register(CQWAFrame& frame);
  void Exchange(CDataExchange* pDX);
  // The pictures, buttons and texts; Close hidden while a forced alignment is pending.
  void Initialize(DWORD dwInkStyle, const INKINFO& ink, const STATUSINFO& status);
  // Sets a text to the string `nTextId`.
  static void SetText(transbkstatic& text, UINT nTextId);
  // Whether the media line shows: the printer sensed a paper while it chooses the quality from
  // it, or it chooses the quality some other way.
  static bool ShowsMediaText(const STATUSINFO& status);
};

// The printer command the start pages send for ink style 1, as it goes to the printer.
inline constexpr BYTE kInkStyle1AlignCommand[14] = {0xA5, 0x00, 0x0B, 0x40, 0xE0, 0x81, 0x00,
                                                    0x01, 0x00, 0x01, 0x05, 0x16, 0x01, 0x00};
// Sends it; the answer is not looked at.
void SendInkStyle1AlignCommand();
// Clears a pending optional alignment in the ink copy and tells the printer with `record`.
void ClearOptionalAlignment(INKINFO* pRecord);
