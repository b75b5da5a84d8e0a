// CQWATroubleshootingPage: page 2: the printer's status line, up to three help topics that fit
// that status (chosen by the alert's class when the printer reports one), five fixed help
// topics, the support link, the ink levels, and Alt+1 for the printer's diagnostic codes.
#pragma once

#include "assistant/pages/tab_page.h"
#include "utilities/gui_link.h"
#include "utilities/gui_url_link.h"
#include "utilities/status_records.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class CQWATroubleshootingPage : public CQWATabPage {
  DECLARE_DYNCREATE(CQWATroubleshootingPage)
 public:
  CQWATroubleshootingPage();
  ~CQWATroubleshootingPage() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The window's one preparation after it first showed the page.
  void PrepareDisplay();
  void InitControls() override { PrepareDisplay(); }
  // The status line and the topic links from the window's current status.
  void UpdateStatusDisplay();
  // The alert text of a status-error record; empty for none.
  CString GetAlertText(const STATUSERROR* pStatusError);
  // 1 when the first `count` bytes agree; bytes past the pattern's four and past what the alert
  // holds count as zero.
  static int CompareAlert(const BYTE* pattern, const BYTE* alert, int count, int alert_size);
  // The alert class of the last status display (an alert text id), 0 for none.
  UINT AlertClass() const { return m_nAlertClass; }
  // The topic a topic link opens now.
  int TopicOfLink(int nLinkId) const;

  transbkstatic m_StatusText;
  CGUIUrlLink m_TopicLinks[3];
  CString m_strDllFolder;
  transbkstatic m_Heading6050;
  transbkstatic m_Heading6051;
  transbkstatic m_Heading6205;
  transbkstatic m_SupportText;
  CGUIUrlLink m_SupportLink;
  CGUIHelpLink m_HelpLinks[5];
  CTransStaticBmp m_Picture6013;
  CTransStaticBmp m_Picture6161;
  CTransStaticBmp m_Picture6237;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void DrawPage(CDC* pDC) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  DECLARE_MESSAGE_MAP()

 private:
  void OpenHelpTopic(int nTopic);
  void OpenHelpFile();
  CString HelpFile() const;

  UINT m_nAlertClass = 0;
};
