#include "windows/language_fonts.h"

#include <map>
#include <memory>

#include <wx/strconv.h>

#include "windows/front_end_font_enumerator.h"

#include "engine/foundation/nls_file.h"
#include "engine/toolkit/wx_string.h"

namespace {

struct LanguageRow {
  const char* code;  // the whole code for the Chinese of Taiwan and Hong Kong, else two letters
  bool wholeCode;
  wxFontEncoding encoding;
  const char* charset;
};

// In the order the codes are tried.
constexpr LanguageRow kLanguages[] = {
    {"ja", false, wxFONTENCODING_CP932, "Shift-JIS"},
    {"zh_TW", true, wxFONTENCODING_CP950, "Windows-950"},
    {"zh_HK", true, wxFONTENCODING_CP950, "Windows-950"},
    {"zh", false, wxFONTENCODING_CP936, "Windows-936"},
    {"ko", false, wxFONTENCODING_CP949, "Windows-949"},
    {"th", false, wxFONTENCODING_CP874, "Windows-874"},
    {"ru", false, wxFONTENCODING_CP1251, "Windows-1251"},
    {"bg", false, wxFONTENCODING_CP1251, "Windows-1251"},
    {"pl", false, wxFONTENCODING_CP1250, "Windows-1250"},
    {"cs", false, wxFONTENCODING_CP1250, "Windows-1250"},
    {"hu", false, wxFONTENCODING_CP1250, "Windows-1250"},
    {"ro", false, wxFONTENCODING_CP1250, "Windows-1250"},
    {"sl", false, wxFONTENCODING_CP1250, "Windows-1250"},
    {"el", false, wxFONTENCODING_CP1253, "Windows-1253"},
    {"he", false, wxFONTENCODING_CP1255, "Windows-1255"},
    {"ar", false, wxFONTENCODING_CP1256, "windows-1256"},
    {"tr", false, wxFONTENCODING_CP1254, "windows-1254"},
};

const LanguageRow* FindLanguage(const CStdString& language) {
  for (const LanguageRow& row : kLanguages) {
    const CStdString compared = row.wholeCode ? language : language.Left(2);
    if (compared.EqualsNoCase(row.code)) return &row;
  }
  return nullptr;
}

// The converter of a character set, made once per thread (making one costs more than most
// texts it converts). Null when the toolkit knows no such set.
const wxCSConv* ConverterOf(const CStdString& charset) {
  thread_local std::map<CStdString, std::unique_ptr<wxCSConv>> made;
  auto found = made.find(charset);
  if (found == made.end()) {
    auto conversion = std::make_unique<wxCSConv>(ToWxString(charset));
    if (!conversion->IsOk()) conversion.reset();
    found = made.emplace(charset, std::move(conversion)).first;
  }
  return found->second.get();
}

}  // namespace

wxFontEncoding GetLanguageFontEncoding(const CStdString& language) {
  const LanguageRow* row = FindLanguage(language);
  return row ? row->encoding : wxFONTENCODING_DEFAULT;
}

CStdString GetLanguageCharset(const CStdString& language) {
  const LanguageRow* row = FindLanguage(language);
  return row ? row->charset : "Windows-1252";
}

wxString FromCharset(const CStdString& text, const CStdString& charset) {
  if (const wxCSConv* conversion = ConverterOf(charset)) {
    // With its terminating zero: some code pages hold a character back until they know that
    // no combining mark follows (Windows-1255 does), and fail a text that ends without one.
    wxString converted(text.c_str(), *conversion, static_cast<size_t>(text.GetLength()) + 1);
    if (!converted.empty() && converted.Last() == wxUniChar(0)) converted.RemoveLast();
    if (!converted.empty() || text.empty()) return converted;
  }
  return ToWxString(text);
}

wxString LanguageText(const CStdString& text) {
  return FromCharset(text, GetLanguageCharset(NlsFile::GetLanguage()));
}

CStdString LanguageBytes(const wxString& text) {
  if (const wxCSConv* conversion = ConverterOf(GetLanguageCharset(NlsFile::GetLanguage()))) {
    const wxScopedCharBuffer bytes = text.mb_str(*conversion);
    if (bytes.length() > 0 || text.empty()) return CStdString(bytes.data(), bytes.length());
  }
  return FromWxString(text);
}

std::unique_ptr<wxFont> CreateLanguageFont(const CStdString& language, CStdString face,
                                           int pointSize) {
  const wxFontEncoding encoding = GetLanguageFontEncoding(language);
  if (face.empty()) face = "Arial";
  FrontEndFontEnumerator enumerator;
  enumerator.Enumerate(encoding);
  if (enumerator.faceNames.empty()) return nullptr;
  bool listed = false;
  for (const CStdString& name : enumerator.faceNames)
    if (name.EqualsNoCase(face.c_str())) listed = true;
  if (!listed) face = enumerator.faceNames.front();
  return std::make_unique<wxFont>(pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                  wxFONTWEIGHT_NORMAL, false, ToWxString(face), encoding);
}
