// The alignment wizard's value pages: the user types the numbers read off the printed page into
// number boxes, which are corrected as they are left and checked at Next or Finish; the values
// go to the assistant window's alignment copy and, in one record, to the printer.
//   CAlignementCartPage2        black and colour cartridges
//   CAlignementPhotoCartPage2   a photo cartridge in use
//   CAlignementSingleCartPage2  one cartridge
//   CAlignementPage2, CAlignementPage3   the two pages of ink style 1
#pragma once

#include <span>

#include "afxwin.h"
#include "assistant/maintenance/ink_carrier.h"
#include "assistant/maintenance/qwa_page.h"

// One number box: its control and spin button, its range and the value it falls back to.
struct AlignBox {
  int nId;
  int nSpinId;
  int nMin;
  int nMax;
  int nDefault;
};

// The record field each box of a page starts from and goes to, box by box.
using AlignFields = std::span<DWORD ALIGNINFO::*const>;

// What the value pages share: the boxes' ints, their exchange, their correction as they are
// left and the range checks, and the picture, heading and title every page shows.
class CAlignValuePage : public CQWAPage {
  DECLARE_DYNAMIC(CAlignValuePage)
 public:
  // Corrects box `nBox` (1 for the first) and every later box: an empty one gets its default,
  // a negative one or "00" 0, one above the range its maximum.
  void ValidateBox(int nBox);
  // The int of box `nBox` (1 for the first), as the last exchange or correction left it.
  int BoxValue(int nBox) const;

  CTransStaticBmp m_Picture;
  transbkstatic m_Heading;
  transbkstatic m_Title;

 protected:
  CAlignValuePage(UINT nIDTemplate, std::span<const AlignBox> boxes);

  // A saved value as a box's start: its default when outside the range, negative values
  // (seen unsigned) included.
  static int StartValue(DWORD dwSaved, const AlignBox& box);
  void SetBoxValue(int nBox, int nValue);
  // Every box at its default.
  void DefaultBoxes();
  // Every box from its field of `saved`, as StartValue takes it.
  void StartBoxes(const ALIGNINFO& saved, AlignFields fields);
  // Every box from its field of the window's alignment copy; at its default without a window.
  void StartBoxesFromWindow(AlignFields fields);
  // Every box's int into its field of `align`.
  void StoreBoxes(ALIGNINFO& align, AlignFields fields) const;
  void ExchangeBoxes(CDataExchange* pDX);
  // The spin ranges and the two-character limit.
  void InitBoxes();
  bool AnyBoxEmpty() const;
  bool AllInRange() const;
  // Reads the boxes; false when a text is no number or out of range (the user was told).
  bool ReadBoxes();
  // The cartridge pages' logo, values picture and two texts, which their templates share.
  void ExchangeCartControls(CDataExchange* pDX, CTransStaticBmp& logo, CTransStaticBmp& values,
                            transbkstatic& text1, transbkstatic& text2);
  // The cartridge pages' pictures (the logo, `nPicture` and the values picture) and boxes.
  void InitCartPictures(CTransStaticBmp& logo, UINT nPicture, CTransStaticBmp& values);
  // The heading, title and two texts every cartridge page shows; `bColours` blackens the heading.
  void InitCartTexts(transbkstatic& text1, transbkstatic& text2, bool bColours);
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  std::span<const AlignBox> m_Boxes;
  int m_nValues[8] = {};
  bool m_bCorrectsBoxes = true;
};

class CAlignementCartPage2 : public CAlignValuePage {
  DECLARE_DYNCREATE(CAlignementCartPage2)
 public:
  CAlignementCartPage2();

  CGUIButton m_NextButton;
  CGUIButton m_CloseButton;
  CGUIButton m_HelpButton;
  CTransStaticBmp m_Picture2;
  CTransStaticBmp m_Logo;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Footer;
  InkCarrier m_Carrier;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnNext();
  afx_msg void OnCloseButton();
  afx_msg void OnClose();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()
};

class CAlignementPhotoCartPage2 : public CAlignValuePage {
  DECLARE_DYNCREATE(CAlignementPhotoCartPage2)
 public:
  CAlignementPhotoCartPage2();

  CGUIButton m_NextButton;
  CGUIButton m_CloseButton;
  CTransStaticBmp m_Picture2;
  CTransStaticBmp m_Logo;
  transbkstatic m_Text1;
  transbkstatic m_Text2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnNext();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};

class CAlignementSingleCartPage2 : public CAlignValuePage {
  DECLARE_DYNCREATE(CAlignementSingleCartPage2)
 public:
  CAlignementSingleCartPage2();

  COwnButton m_NextButton;
  COwnButton m_CloseButton;
  COwnButton m_HelpButton;
  CTransStaticBmp m_Picture2;
  CTransStaticBmp m_Logo;
  transbkstatic m_Text1;
  transbkstatic m_Text2;
  transbkstatic m_Footer;
  CComboBox m_List;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnNext();
  afx_msg void OnClose();
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()

 private:
  // The box of the ink style, chosen when the window is made.
  AlignBox m_Box;
  // Whether position 2 holds a black cartridge: the value then goes to the black fields.
  bool m_bSecondIsBlack = false;
};

class CAlignementPage2 : public CAlignValuePage {
  DECLARE_DYNCREATE(CAlignementPage2)
 public:
  CAlignementPage2();

  COwnButton m_NextButton;
  COwnButton m_CloseButton;
  CTransStaticBmp m_Banner;
  CTransStaticBmp m_Picture2;
  transbkstatic m_Text1;
  transbkstatic m_Text2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnNext();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};

class CAlignementPage3 : public CAlignValuePage {
  DECLARE_DYNCREATE(CAlignementPage3)
 public:
  CAlignementPage3();

  COwnButton m_FinishButton;
  COwnButton m_CloseButton;
  CTransStaticBmp m_Banner;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnFinish();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};
