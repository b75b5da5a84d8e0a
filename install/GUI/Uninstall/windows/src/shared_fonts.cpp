#include "windows/shared_fonts.h"

#include <memory>

#include "engine/foundation/nls_file.h"
#include "windows/language_fonts.h"

namespace {

struct SharedFonts {
  bool made = false;
  CStdString defaultFace;
  CStdString fixedFace;
  // Made on the GUI thread and kept to the end of the process.
  wxFont* defaultFont = new wxFont(*wxNORMAL_FONT);
  wxFont* fixedFont = new wxFont(*wxNORMAL_FONT);
};

SharedFonts& Fonts() {
  static SharedFonts* fonts = new SharedFonts;
  return *fonts;
}

CStdString LanguageText(const char* key) {
  const CStdString text = NlsFile::GetString(key);
  return NlsFile::IsResolved(text) ? text : CStdString();
}

}  // namespace

void SetUpSharedFonts() {
  SharedFonts& fonts = Fonts();
  if (fonts.made) return;
  fonts.defaultFace = LanguageText("DefaultFont");
  fonts.fixedFace = LanguageText("FixedFont");
  const CStdString language = NlsFile::GetLanguage();
  // Without a face for the language the toolkit's default font stays.
  if (std::unique_ptr<wxFont> font = CreateLanguageFont(language, fonts.defaultFace, 10))
    *fonts.defaultFont = *font;
  if (std::unique_ptr<wxFont> font = CreateLanguageFont(language, "Courier New", 10))
    *fonts.fixedFont = *font;
  fonts.made = true;
}

const wxFont& DefaultFont() {
  return *Fonts().defaultFont;
}

const wxFont& FixedFont() {
  return *Fonts().fixedFont;
}

const CStdString& DefaultFaceName() {
  return Fonts().defaultFace;
}

const CStdString& FixedFaceName() {
  return Fonts().fixedFace;
}

void ResetSharedFontsForTest() {
  SharedFonts& fonts = Fonts();
  fonts.made = false;
  fonts.defaultFace.clear();
  fonts.fixedFace.clear();
  *fonts.defaultFont = *wxNORMAL_FONT;
  *fonts.fixedFont = *wxNORMAL_FONT;
}
