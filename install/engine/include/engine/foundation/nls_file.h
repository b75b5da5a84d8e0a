// The process's store of language strings: one language's ".nls" file with "Common.nls" and
// "OEM.nls" laid over it, chosen at start-up and switchable later.
#pragma once

#include "engine/foundation/ini_file.h"
#include "engine/foundation/path_object.h"
#include "engine/foundation/std_string.h"
#include "engine/foundation/string_list.h"

class NlsFile {
 public:
  NlsFile() = delete;

  // The directory of `folder` is the NLS folder; an empty language asks for the user's.
  static bool InitializeFromFiles(PathObject folder, CStdString language);
  // An empty language returns to the one loaded before the first switch.
  static bool SwitchLanguage(const CStdString& language);

  // "Section.Key" or "Key" (section Global), expanded; "#reference#" when missing.
  static CStdString GetString(const CStdString& reference);
  static bool IsResolved(const CStdString& text);

  static CStdString GetLanguage();
  static CStdString GetHexLangCode();
  static CStdStringList GetLanguageList();

  static CStdString languageFromLangID(int lang_id);
  static void loadFile(const CStdString& path, const CStdString& language_code);
};

inline CStdString GetHexLangCode() {
  return NlsFile::GetHexLangCode();
}
