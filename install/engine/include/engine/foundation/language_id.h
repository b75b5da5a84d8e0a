// The three names of a language: the Windows LANGID, the locale name ("de_DE", the name of the
// language files) and the program's language number; the built-in language table and the
// choice of the best supported language.
#pragma once

#include <cstdint>

#include "engine/foundation/std_string.h"
#include "engine/foundation/string_list.h"

// Columns of the language table.
enum LanguageInfoColumn {
  kLanguageName = 0,
  kLanguageIsoCode = 1,
  kLanguageWinCode = 2,
  kLanguageMacCode = 3,
  kLanguageCodePage = 4,
};

std::uint16_t GetUserLangID();
unsigned int LangIDToLanguageIndex(std::uint16_t lang_id);
unsigned int GetUserLanguageIndex();
CStdString LangIDToLocaleName(std::uint16_t lang_id);
CStdString GetUserLocaleNameFromTable();
// The user's locale from the system ("de_AT"); the built-in list when the system has none.
CStdString GetUserLocaleName();

// One column of the first table row for the code (or its first two letters); empty if none.
CStdString GetLanguageInfo(const CStdString& code, int column);

bool IsCJKLanguage(const CStdString& code);
bool IsRTLLanguage(const CStdString& code);
bool IsRTLOrCJKLanguage(const CStdString& code);

// The requested language, an equivalent of it, or its bare language; empty when none is
// supported. An empty request asks for the user's locale.
CStdString FindSupportedLanguage(const CStdStringList& supported, const CStdString& requested);
// As above, else "en", else the first supported language.
CStdString FindSupportedLanguageOrDefault(const CStdStringList& supported,
                                          const CStdString& requested);
