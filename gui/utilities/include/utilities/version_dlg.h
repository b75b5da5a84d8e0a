// VersionDlg: the about box of the printer software (template 8020): the product version, the
// notice line and, on request, the versions of the installed component files; its buttons start
// the web update, open the legal notice and show or hide the details.
#pragma once

#include "afxwin.h"
#include "utilities/gui_font.h"
#include "utilities/ini_file.h"
#include "utilities/palette256.h"
#include "utilities/product.h"
#include "utilities/registry.h"
#include "utilities/trans_bk_static.h"
#include "utilities/trans_static_bmp.h"

class VersionDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 8020;
  static constexpr UINT kBannerId = 8021;
  static constexpr UINT kDetailsId = 8006;
  static constexpr UINT kLegalId = 8007;
  static constexpr UINT kWebUpdateId = 8004;
  static constexpr UINT kProductVersionId = 8038;
  static constexpr UINT kHideDetailsText = 8001;
  static constexpr UINT kShowDetailsText = 8000;
  static constexpr UINT kWebUpdateArguments = 8003;
  static constexpr WORD kWebUpdateUsage = 0x1005;

  VersionDlg();
  ~VersionDlg() override;

  // The serial number recorded with the usage data; copied when not null.
  void Init(char* serial_number);
  BOOL OnInitDialog() override;
  int DetailsShown() const { return m_nDetails; }

  // The command line of the web-update program: its path, quoted when it holds a blank (so
  // that the path is one argument), and its arguments appended as they stand.
  static CString WebUpdateCommandLine(const CString& program, const CString& arguments);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDetails();
  afx_msg void OnLegal();
  afx_msg void OnWebUpdate();
  afx_msg void OnSysColorChange();
  afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
  afx_msg BOOL OnQueryNewPalette();
  DECLARE_MESSAGE_MAP()

  CString GetFileVersion(CString name);
  CString GetDriverVersion();

 private:
  CString Setting(const char* key);
  DWORD Number(const char* key);
  CString DriverFolder();
  CString UtilitiesFolder();
  static bool NineXFamily();
  void ShowDetailGroup(int show);
  void SetText(UINT id, const CString& text);
  CRect ClientRectOf(UINT id);
  void RealizePalette(BOOL repaint);

  char m_szSerialNumber[32] = {};
  transbkstatic m_stDetail10;
  transbkstatic m_stDetail9;
  CRegistry m_Registry;
  transbkstatic m_stDetails[10];
  transbkstatic m_stNotice5;
  transbkstatic m_stVersion;
  transbkstatic m_stNotice37;
  CButton m_btnClose;
  CButton m_btnDetails;
  CButton m_btnLegal;
  CButton m_btnWebUpdate;
  CTransStaticBmp m_Banner;
  CPalette256 m_Palette;
  int m_nDetails = 0;
  CGUIFont m_BoldFont;
  CGUIFont m_NormalFont;
  CStatic m_stPanel;
  CStatic m_stDetailPanel;
  transbkstatic m_stNoticeLine;
  QvxIniFile m_IniFile;
  QvxProduct m_Product;
  CString m_strWork;
};
