// JSWOptionsDlg: the per-printer options of the job-status window (always, minimized or never
// shown, sounds, and the skin it wears, browsed with a preview), kept in the printer's key.
#pragma once

#include "afxwin.h"
#include "afxfile.h"
#include "utilities/gui_font.h"
#include "utilities/gui_url_link.h"
#include "utilities/palette256.h"
#include "utilities/product.h"
#include "utilities/registry.h"
#include "utilities/trans_static_bmp.h"

class JSWOptionsDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 8023;
  static constexpr UINT kPreviewBitmap = 1015;
  static constexpr int kMaxSkins = 200;

  JSWOptionsDlg();
  ~JSWOptionsDlg() override;

  void Init(char* pszSerialNumber);
  // The modal form: the caller runs the modal loop afterwards, which gives 1 after OK and
  // Cancel alike.
  void InitModal(CString strFriendlyName, CString strFolder);
  // The modeless form for an outside host: creates and shows the window at once.
  void Init(CString strFriendlyName, CString strFolder, CString* pstrCaption, DWORD dwMode,
            RECT* pRect);
  void SaveSettings() {}

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnCancel() override;

  // What the dialog holds, for its host and tests.
  int GetDisplayChoice() const { return m_nDisplay; }
  int GetSound() const { return m_nSound; }
  int GetCurrentSkin() const { return m_nCurrentSkin; }
  int GetLastSkin() const { return m_nLastSkin; }
  int GetFolderSkinCount() const { return m_nFolderSkins; }
  CString GetSkinName(int nIndex) const;
  CString GetSkinText() const { return m_strSkinText; }
  CPalette256* GetPalette() { return &m_Palette; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnOk();
  afx_msg void OnAlwaysShow();
  afx_msg void OnShowMinimized();
  afx_msg void OnNeverShow();
  afx_msg void OnSound();
  afx_msg void OnNext();
  afx_msg void OnPrevious();
  afx_msg void OnLink();
  afx_msg void OnClose();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()

 private:
  // The display and sound values, each read from its own opening of the subkey; a value that
  // cannot be read is replaced by the default.
  DWORD ReadNumber(const char* pszSubKey, const char* pszName, DWORD dwDefault);
  void WriteNumber(CRegistry& registry, const char* pszSubKey, const char* pszName, DWORD dwValue);
  CString ReadSkinName();
  // Appends the skins of one naming convention found in the folder; the new count.
  int AppendSkins(const CString& strFolder, const char* pszConvention, int nCount);
  void FillSkinList();
  // The folder of the skin at nIndex; FALSE when the Windows folder is unknown.
  BOOL SkinFolder(int nIndex, const char* pszTrace, CString& strFolder);
  CString AltSkinFolder(const CString& strWindows);
  void LoadSkin(const CString& strPath, BOOL bAtStart);
  BOOL StepSkin(int nStep, const char* pszTrace);
  void SetButtonDisabled(CButton& button, BOOL bDisabled);
  void RepaintPreview();
  void Close(int nResult);
  void ShowHelp(HWND hWnd, int nTopic);
  void RealizePalette(BOOL bRepaint);

  int m_nSkinChanged = 0;
  CRegistry m_SkinRegistry;
  QvxProduct m_Product;
  CString m_strSetting;
  CString m_strFolder;
  CString m_strCaption;
  HMODULE m_hSkin = nullptr;
  HINSTANCE m_hSavedResource = nullptr;
  CButton m_AlwaysShow;
  CButton m_ShowMinimized;
  CButton m_NeverShow;
  CButton m_SoundBox;
  CButton m_Ok;
  CButton m_Cancel;
  CGUIUrlLink m_Link;
  CRegistry m_Registry;
  int m_nDisplay = 0;
  CStatic m_InkLowText;
  CStatic m_Appearance;
  CStatic m_SoundText;
  CStatic m_DisplayText;
  CString m_strFriendlyName;
  CPalette256 m_Palette;
  CButton m_Next;
  CButton m_Previous;
  CString m_strSkinText;
  int m_nLastSkin = 0;
  int m_nFolderSkins = 0;
  RECT* m_pRect = nullptr;
  CGUIFont m_Font;
  int m_nModal = 0;
  CString m_strSkins[kMaxSkins];
  int m_nSound = 0;
  DWORD m_dwMode = 0;
  CTransStaticBmp m_Preview;
  int m_nCurrentSkin = 1;
  CFileFind m_Finder;
  char m_szSerialNumber[32] = {};
};
