// CBackendPage: a page of the install back-end on the assistant's painted frame, with the
// back-end's keyboard rule (Return acts on the focused button) and the way to its sheet.
// CBackendPlainPage: a back-end page that shows only its name and Next, Cancel and Back, of the
// classes whose own look comes later; its Cancel ends the wizard as every page's does.
#pragma once

#include "assistant/maintenance/qwa_page.h"
#include "utilities/gui_button.h"
#include "utilities/trans_bk_static.h"

class CInstallBackendWizardSheet;

// A picture button whose recorded focus the page can clear when it is left.
class CBackendButton : public CGUIButton {
 public:
  void ClearFocus() { m_bFocus = FALSE; }
};

class CBackendPage : public CQWAPage {
  DECLARE_DYNAMIC(CBackendPage)
 public:
  explicit CBackendPage(UINT nIDTemplate);
  ~CBackendPage() override;

  // The sheet the page is in; null for a page without a window or outside the back-end sheet.
  CInstallBackendWizardSheet* Sheet() const;

 protected:
  // A picture button of the frame: its two pictures, the caption string and, when asked, the
  // caption height of string 8008 with the overlap set.
  static void InitButton(CGUIButton& button, UINT nNormal, UINT nPressed, UINT nCaption,
                         bool bTextSize);
  // A transparent text: its string (0: the template's text again), bold, height string (0:
  // none) and colour.
  static void InitText(transbkstatic& text, UINT nString, bool bBold, UINT nSizeString,
                       COLORREF crText);
  // The five setup steps, reversed for a right-to-left language, the step `nCurrent` (0 the
  // alignment, 1 the software ...) white and the others grey; the offers step is hidden when
  // the registration override is "1".
  static void InitStepList(transbkstatic (&steps)[5], bool bRightToLeft, int nCurrent);
  // The language of the resource DLL reads right to left.
  static bool RightToLeftLanguage();
  // Cancel: greyed and disabled when the page is to install the bundled applications itself
  // (`bDisabled`), else its two faces with captions of `crText`; its caption either way.
  static void InitCancelButton(CGUIButton& button, bool bDisabled, COLORREF crText);
  // Next in the seller's layout: its two faces and caption alone; else as InitButton, with the
  // caption height.
  static void InitNextButton(CGUIButton& button, bool bSellerStyle);
  // The seller's layout: Next with the seller's caption, and Cancel, Back, the note and the
  // steps hidden (a note or step the template lacks is passed over).
  static void ShowSellerLayout(CGUIButton& next, CGUIButton& cancel, CGUIButton& back,
                               transbkstatic& note, transbkstatic (&steps)[5]);
  // The sheet hidden for the installs, then shown again in front and active.
  void ShowSheetAgain();
  // On from an alignment page: to the closing pages when the applications are in place, else
  // to the language page; without one the page installs the bundled applications itself first,
  // its `next` and `back` disabled and the wizard hidden meanwhile.
  void MoveOnPastAlignment(CWnd& next, CWnd& back);
  // Cancel ends the wizard as the sheet's own Cancel does.
  afx_msg void OnCancelButton();
};

class CBackendPlainPage : public CBackendPage {
  DECLARE_DYNAMIC(CBackendPlainPage)
 public:
  explicit CBackendPlainPage(const char* pszName);
  ~CBackendPlainPage() override;

  const char* Name() const { return m_pszName; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  DECLARE_MESSAGE_MAP()

  const char* m_pszName;
  CGUIButton m_NextButton;
  CGUIButton m_CancelButton;
  CGUIButton m_BackButton;
  transbkstatic m_NameText;
};
