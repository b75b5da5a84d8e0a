// CPrintPropertiesDlg: which media the printer sensed in each tray and which print quality the
// driver uses for it with the cartridges installed, looked up in the product's two quality
// tables; it shows and changes nothing. It closes the printer session it was opened with.
#pragma once

#include "afxwin.h"
#include "utilities/gui_button.h"
#include "utilities/palette256.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_edit.h"

class CPrintPropertiesDlg : public CDialog {
 public:
  explicit CPrintPropertiesDlg(CWnd* pParent = nullptr);
  ~CPrintPropertiesDlg() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;

  // The quality settings by media (plain, transparency, glossy, coated, iron-on, card stock).
  int m_ColorAndBlack[6] = {};
  int m_PhotoAndBlack[6] = {};
  int m_iTray1Media = 0;
  int m_iTray2Media = 0;
  transbkstatic m_Texts[8];  // 6253 to 6260
  transbkstatic m_Separator;
  transbkstatic m_Text6263;
  transbkstatic m_Text6264;
  TransStaticEdit m_Edit;
  CButton m_HelpButton;
  CGUIButton m_DrawnHelpButton;
  CButton m_Help2Button;
  CPalette256 m_Palette;
  DWORD m_dwSettingValue = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;
  afx_msg void OnHelp409();
  afx_msg void OnHelp410();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

 private:
  transbkstatic& Text(int nId) { return m_Texts[nId - 6253]; }
  void FillQualityTexts(int nMedia1, int nMedia2);
  void FillQualityText(transbkstatic& text, int nMedia, const int* table);
  UINT QualityTextId(int nValue, int nMedia);
  void ShowHelp(int nMapId);
};
