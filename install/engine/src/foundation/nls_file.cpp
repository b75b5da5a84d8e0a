// The language store: choosing, loading and switching the language files, and lookups.
#include "engine/foundation/nls_file.h"

#include <cstdio>
#include <ostream>
#include <vector>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/language_id.h"
#include "engine/foundation/text_resolver.h"
#include "platform/machine.h"

namespace {

// One per process; written on the GUI thread, read also by the engine channel's listener.
struct Store {
  IniFile strings{false};
  CStdString main_file;
  CStdString language;
  CStdString hex_code;
  CStdString first_language;
  CStdStringList languages{SortedList<CStdString>::kNoDuplicates};
};

Store& TheStore() {
  static Store store;
  // A process moved to a fresh machine (a test's) has chosen no language yet.
  static const platform::MachineResetHook reset([] {
    store.strings.DeleteAllSections();
    store.main_file.clear();
    store.language.clear();
    store.hex_code.clear();
    store.first_language.clear();
    store.languages.clear();
  });
  return store;
}

CStdString InFolder(const PathObject& folder, const char* name) {
  PathObject path;
  path.SetDirectory(folder.GetDirectory().c_str());
  path.SetFileName(name);
  return path.GetFullPath();
}

// The references being looked up on this thread, to cut a string that refers to itself.
thread_local std::vector<CStdString> t_active;

}  // namespace

CStdString NlsFile::languageFromLangID(int lang_id) {
  return LangIDToLocaleName(static_cast<std::uint16_t>(lang_id));
}

void NlsFile::loadFile(const CStdString& path, const CStdString& language_code) {
  Store& store = TheStore();
  if (!language_code.IsEmpty()) {
    store.strings.DeleteAllSections();
    CStdString hex = GetLanguageInfo(language_code, kLanguageWinCode).Mid(2);
    while (hex.GetLength() < 4) hex = "0" + hex;
    store.hex_code = hex;
    store.main_file = path;
    store.language = language_code;
  }
  store.strings.Read(path);
}

bool NlsFile::InitializeFromFiles(PathObject folder, CStdString language) {
  Store& store = TheStore();
  if (language.IsEmpty()) language = GetUserLocaleName();
  CStdString converted;
  int lang_id = 0;
  if (QuickReadIniString(InFolder(folder, "LangConv.ini"), "Conversion", language, converted)) {
    GetDebugLog() << "- Passed in language: " << language << ", using language " << converted
                  << std::endl;
    language = converted;
  } else if (std::sscanf(language.c_str(), "%d", &lang_id) == 1) {
    language = languageFromLangID(lang_id);
  }

  store.languages.clear();
  PathObject pattern;
  pattern.SetDirectory(folder.GetDirectory().c_str());
  pattern.SetFileName("*.nls");
  for (DirectoryIterator entry(pattern); entry.valid; entry.Next()) {
    const CStdString name = entry.GetFileName();
    if (name.EqualsNoCase("Common.nls") || name.EqualsNoCase("OEM.nls")) continue;
    const int dot = name.Find('.');
    if (dot > 0) store.languages.Add(name.Left(dot));
  }

  const CStdString choice = FindSupportedLanguageOrDefault(store.languages, language);
  loadFile(InFolder(folder, (choice + ".nls").c_str()), choice);
  loadFile(InFolder(folder, "Common.nls"), CStdString());
  loadFile(InFolder(folder, "OEM.nls"), CStdString());
  return true;
}

bool NlsFile::SwitchLanguage(const CStdString& requested) {
  Store& store = TheStore();
  CStdString language = requested;
  if (language.IsEmpty()) language = store.first_language;
  if (language.IsEmpty()) return false;
  if (language == store.language) return false;
  const CStdString previous = store.language;
  InitializeFromFiles(PathObject(store.main_file), language);
  GetDebugLog() << "NlsFile::SwitchLanguage: Language changed from '" << previous << "' to '"
                << language << "'." << std::endl;
  if (store.first_language.IsEmpty()) store.first_language = previous;
  return true;
}

CStdString NlsFile::GetString(const CStdString& reference) {
  CStdString section_name = "Global", key = reference;
  const int dot = reference.Find('.');
  if (dot > 0) {
    section_name = reference.Left(dot);
    key = reference.Mid(dot + 1);
  }
  CStdString marker;
  marker.Format("#%s#", reference.c_str());

  for (const CStdString& active : t_active) {
    if (active.EqualsNoCase(reference.c_str())) {
      GetDebugLog() << "NlsFile::GetString: the string " << reference
                    << " refers to itself; it is left as " << marker << std::endl;
      return marker;
    }
  }

  CStdString value;
  IniSection* section = TheStore().strings.FindSection(section_name);
  if (!section || !section->GetValue(key, value)) value = marker;
  value.Replace("\\n", "\n");
  t_active.push_back(reference);
  CStdString resolved = ResolveText(value);
  t_active.pop_back();
  return resolved;
}

bool NlsFile::IsResolved(const CStdString& text) {
  return !(text.GetLength() >= 2 && text[0] == '#' && text[text.size() - 1] == '#');
}

CStdString NlsFile::GetLanguage() {
  return TheStore().language;
}

CStdString NlsFile::GetHexLangCode() {
  return TheStore().hex_code;
}

CStdStringList NlsFile::GetLanguageList() {
  return TheStore().languages;
}
