// CQWAHomePage: page 0, the printer at a glance: the cartridges' pictures and captions, the ink
// levels, the status line with its optional detail, the sensed paper and the home link. The
// window's set-up and status update write its status and paper lines.
#pragma once

#include "assistant/pages/tab_page.h"
#include "utilities/gui_url_link.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CQWAHomePage : public CQWATabPage {
  DECLARE_DYNCREATE(CQWAHomePage)
 public:
  CQWAHomePage();
  ~CQWAHomePage() override;

  BOOL OnInitDialog() override;

  // The caption of a logical cartridge id, and its picture (first or second place).
  static UINT CaptionOfCartridge(int id);
  static UINT PictureOfCartridge(int id, int place);

  transbkstatic m_Title;
  transbkstatic m_Text6010;
  transbkstatic m_Text6008;
  transbkstatic m_StatusLine;
  transbkstatic m_StatusDetail;
  transbkstatic m_PaperLabel;
  transbkstatic m_PaperLine1;
  transbkstatic m_PaperLine2;
  transbkstatic m_InkText;
  transbkstatic m_LinkCaption;
  CGUIUrlLink m_HomeLink;
  CTransStaticBmp m_Picture6015;
  CTransStaticBmp m_Picture6161;
  CTransStaticBmp m_Cart1Picture;
  CTransStaticBmp m_Cart2Picture;
  transbkstatic m_Cart1Caption;
  transbkstatic m_Cart2Caption;
  CTransStaticBmp m_Cart1Mark;
  CTransStaticBmp m_Cart2Mark;
  // The two tank places the frame does not bind (the frame's four are the ones drawn).
  CGUIInkTank m_SpareTanks[2];
  BYTE m_bShowCart2 = 0;
  BYTE m_bShowStatusDetail = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void DrawPage(CDC* pDC) override;
  afx_msg void OnHomeLink();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowCartridge(int place, int id);
};
