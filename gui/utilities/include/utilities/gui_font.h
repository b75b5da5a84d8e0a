// CGUIFont: the font of the shared controls' texts, whose size, face and character set come
// from strings 8004, 8009 and 8010 of the resource DLL, so that each language chooses its own.
// Sizes are in tenths of a point.
#pragma once

#include "afxwin.h"
#include "utilities/product.h"

class CGUIFont : public CObject {
  DECLARE_DYNAMIC(CGUIFont)
 public:
  CGUIFont();
  ~CGUIFont() override;

  CFont* GetFont() { return &m_Font; }
  void GetLogFont(LOGFONTA* pLogFont) const { *pLogFont = m_LogFont; }
  void SetLogFont(const LOGFONTA* pLogFont);
  int GetHeight() const { return m_LogFont.lfHeight; }
  void SetHeight(int nHeight);
  int GetBold() const { return m_bBold; }
  void SetBold(int nBold);
  void SetUnderline(int nUnderline);
  CString GetTypeFaceName() const { return CString(m_LogFont.lfFaceName); }
  // Names longer than the description holds are cut to its 31 characters.
  void SetTypeFaceName(CString strName);

 protected:
  LOGFONTA m_LogFont{};
  CFont m_Font;
  BOOL m_bBold = FALSE;
  HINSTANCE m_hResourceLib = nullptr;
  HINSTANCE m_hSavedResource = nullptr;
  QvxProduct m_Product;
  CString m_strResourceDll;

 private:
  void Recreate();
};
