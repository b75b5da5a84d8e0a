// CQWAPrinterFeaturesPage: page 1, the printer's features: three lists of help subjects, each
// with a Go button that opens the chosen subject in the printer's help, the link to the whole
// help file, the reward link, the feature texts and pictures and the ink levels.
#pragma once

#include <vector>

#include "assistant/pages/tab_page.h"
#include "utilities/gui_link.h"
#include "utilities/gui_url_link.h"
#include "utilities/qvx_combo_box.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CQWAPrinterFeaturesPage : public CQWATabPage {
  DECLARE_DYNCREATE(CQWAPrinterFeaturesPage)
 public:
  CQWAPrinterFeaturesPage();
  ~CQWAPrinterFeaturesPage() override;

  BOOL OnInitDialog() override;
  // Focuses list 1, 2 or 3 and drops it down; other numbers do nothing.
  void DropDownList(int nList);

  // A subject: its row's text and the help topic behind it.
  struct Subject {
    UINT text;
    int topic;
  };
  // The subjects of list 1, 2 or 3 under the product's settings, in the lists' order.
  static std::vector<Subject> Subjects(int nList);
  // The help topic a Go button opens now; 0 when its list has no selection.
  int SelectedTopic(int nList) const;

  transbkstatic m_Title;
  transbkstatic m_Texts[3];
  CQvxComboBox m_Lists[3];
  CGUIHelpLink m_HelpFileLink;
  CTransStaticBmp m_Picture6013;
  CTransStaticBmp m_Picture6161;
  transbkstatic m_RewardCaption;
  CGUIUrlLink m_RewardLink;
  CGUIButton m_GoButtons[3];
  CTransStaticBmp m_ListPictures[3];

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void InitPageControls() override;
  void DrawPage(CDC* pDC) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  DECLARE_MESSAGE_MAP()

 private:
  void OpenSubject(int nList);
  void OpenHelpFile();
  CString HelpFile() const;
};
