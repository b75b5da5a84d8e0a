// What the language of the package means for the windows' text: the font encoding its fonts
// must support, the charset its HTML pages declare, and a font of a face that exists for it.
#pragma once

#include <memory>

#include <wx/font.h>
#include <wx/fontenc.h>
#include <wx/string.h>

#include "engine/foundation/std_string.h"

// "zh_TW" and "zh_HK" by the whole code, every other language by its first two letters,
// without case; the default encoding for anything else.
wxFontEncoding GetLanguageFontEncoding(const CStdString& language);
// The charset name an HTML page of the language declares ("Windows-1252" by default).
CStdString GetLanguageCharset(const CStdString& language);
// Text in the language's code page (the charset above) as the toolkit's characters; byte for
// byte when the toolkit knows no such code page or the bytes are not of it.
wxString FromCharset(const CStdString& text, const CStdString& charset);
// The same for the package's current language, for the texts a window shows, and back.
wxString LanguageText(const CStdString& text);
CStdString LanguageBytes(const wxString& text);
// A font of that face ("Arial" when empty) and point size for the language's encoding; the
// first face listed for the encoding when that face is not there; none when no face is.
std::unique_ptr<wxFont> CreateLanguageFont(const CStdString& language, CStdString face,
                                           int pointSize);
