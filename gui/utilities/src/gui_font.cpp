// CGUIFont: the resource DLL that chooses the font (the job-status window's when it is loaded,
// else the utilities' own beside the utilities DLL), read while it is the current resource
// module, and the point font re-created from the description after every change.
#include "utilities/gui_font.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CGUIFont, CObject)

namespace {

constexpr UINT kSizeString = 8004;
constexpr UINT kFaceString = 8009;
constexpr UINT kCharsetString = 8010;

struct CharsetName {
  const char* name;
  BYTE charset;
};
constexpr CharsetName kCharsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},
    {"BALTIC_CHARSET", 186},
    {"CHINESEBIG5_CHARSET", 136},
    {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"EASTEUROPE_CHARSET", 238},
    {"GB2312_CHARSET", 134},
    {"GREEK_CHARSET", 161},
    {"HANGUL_CHARSET", 129},
    {"MAC_CHARSET", 77},
    {"OEM_CHARSET", 255},
    {"RUSSIAN_CHARSET", 204},
    {"SHIFTJIS_CHARSET", 128},
    {"SYMBOL_CHARSET", 2},
    {"TURKISH_CHARSET", 162},
    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},
    {"THAI_CHARSET", 222},
};

// The whole name, in its exact case; anything else is the default character set.
BYTE CharsetOf(const CString& name) {
  for (const CharsetName& entry : kCharsets)
    if (std::strcmp(name, entry.name) == 0) return entry.charset;
  return DEFAULT_CHARSET;
}

// A decimal number of points; a missing or non-numeric text is 0.
int PointsOf(const CString& text) {
  const char* begin = text;
  char* end = nullptr;
  const long value = std::strtol(begin, &end, 10);
  return end == begin ? 0 : static_cast<int>(value);
}

}  // namespace

CGUIFont::CGUIFont() {
  m_hSavedResource = AfxGetResourceHandle();
  CString jsw_resources;
  m_Product.GetSetting("IDO_JSW_RESDLL", jsw_resources);
  if (HMODULE jsw = ::GetModuleHandleA(jsw_resources)) {
    AfxSetResourceHandle(jsw);
  } else {
    CString utilities;
    m_Product.GetSetting("IDO_UTIL_RESDLL", m_strResourceDll);
    m_Product.GetSetting("IDO_UTIL_DLL", utilities);
    char path[257] = {};
    ::GetModuleFileNameA(::GetModuleHandleA(utilities), path, 256);
    CString full(path);
    const int keep = full.GetLength() - m_strResourceDll.GetLength();
    full = full.Left(keep > 0 ? keep : 0) + m_strResourceDll;
    m_hResourceLib = ::LoadLibraryA(full);
    if (!m_hResourceLib) ::MessageBoxA(nullptr, full, "ERROR", MB_OK);
    AfxSetResourceHandle(m_hResourceLib);
  }

  ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof m_LogFont, &m_LogFont);
  CString text;
  text.LoadString(AfxGetResourceHandle(), kSizeString);
  m_LogFont.lfHeight = PointsOf(text) * 10;
  text.Empty();
  text.LoadString(AfxGetResourceHandle(), kCharsetString);
  m_LogFont.lfCharSet = CharsetOf(text);
  text.Empty();
  text.LoadString(AfxGetResourceHandle(), kFaceString);
  ::lstrcpynA(m_LogFont.lfFaceName, text, LF_FACESIZE);
  Recreate();
  m_bBold = FALSE;
  // Back to the caller's module even when it had none: the library loaded here goes with the
  // font.
  AfxSetResourceHandle(m_hSavedResource);
}

CGUIFont::~CGUIFont() {
  m_Font.DeleteObject();
  if (m_hResourceLib) ::FreeLibrary(m_hResourceLib);
}

void CGUIFont::Recreate() {
  m_Font.DeleteObject();
  m_Font.CreatePointFontIndirect(&m_LogFont);
}

void CGUIFont::SetLogFont(const LOGFONTA* pLogFont) {
  m_LogFont = *pLogFont;
  Recreate();
}

void CGUIFont::SetHeight(int nHeight) {
  m_LogFont.lfHeight = nHeight;
  Recreate();
}

void CGUIFont::SetBold(int nBold) {
  m_LogFont.lfWeight = nBold ? FW_BOLD : FW_NORMAL;
  m_bBold = nBold ? TRUE : FALSE;
  Recreate();
}

void CGUIFont::SetUnderline(int nUnderline) {
  m_LogFont.lfUnderline = nUnderline != 0;
  Recreate();
}

void CGUIFont::SetTypeFaceName(CString strName) {
  ::lstrcpynA(m_LogFont.lfFaceName, strName, LF_FACESIZE);
  Recreate();
}
