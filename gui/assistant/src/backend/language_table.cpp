// The language table of the setup back-end, and the language page's operations that list the
// CD's language folders and turn a shown name back into its folder.
#include "assistant/backend/language_table.h"
#include "assistant/backend/select_language.h"

#include "afxwin.h"
#include "assistant/backend/backend_page.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

using backend::Trace;

namespace {

constexpr int kNone = -1;

// One language folder: its folder string, its display string, and its identifiers (kNone: the
// table has no entry).
struct Language {
  UINT folder;
  UINT display;
  int language_id;
  int transform_id;
  int ui_language;
};

// In the order the CD's folders are tested against them; the common Chinese folder last, and
// never tested.
constexpr Language kLanguages[] = {
    {10015, 10036, 1033, 1033, 0},      {10001, 10022, 1053, kNone, kNone},
    {10002, 10023, 1034, 1034, 5},      {10003, 10024, 1049, 1049, 1},
    {10004, 10025, 1046, 2070, 13},     {10005, 10026, 1045, 1045, 15},
    {10006, 10027, 1044, kNone, kNone}, {10008, 10029, 1040, 1040, 6},
    {10009, 10030, 1038, 1038, 17},     {10012, 10033, 1031, 1031, 2},
    {10013, 10034, 1036, 1036, 3},      {10014, 10035, 1035, kNone, kNone},
    {10016, 10037, 1043, 1043, 7},      {10017, 10038, 1030, kNone, kNone},
    {10018, 10039, 1029, 1029, 16},     {10019, 10040, 1028, kNone, kNone},
    {10020, 10041, 2052, kNone, kNone}, {10051, 10047, 1026, 1026, 23},
    {10052, 10048, 1046, kNone, kNone}, {10053, 10049, 1051, 1051, 14},
    {10054, 10050, 1058, 1058, 4},      {10055, 10058, kNone, kNone, kNone},
    {10057, 10060, 3084, kNone, kNone}, {10056, 10059, 1042, kNone, kNone},
    {10007, 10028, 1041, kNone, kNone}, {10011, 10010, 1032, kNone, kNone},
    {10021, 10042, 1025, kNone, kNone}, {10032, 10031, 1037, kNone, kNone},
    {10061, 10062, 1055, 1055, kNone},  {IDS_BACKEND_LANG_CHINESE_BOTH, 0, 1049, kNone, kNone},
};

constexpr UINT kPortuguese = 10004;
constexpr UINT kBrazilianDisplay = 10048;
constexpr UINT kBrazilian = 10052;
constexpr UINT kTraditionalDisplay = 10040;
constexpr UINT kSimplifiedDisplay = 10041;

CString Load(UINT nId) {
  CString text;
  text.LoadString(nId);
  return text;
}

bool SameName(const CString& a, UINT nId) {
  const CString b = Load(nId);
  return !b.IsEmpty() && a.CompareNoCase(b) == 0;
}

void Lookup(const CString& folder, CString& output, int Language::*column) {
  for (const Language& row : kLanguages)
    if (row.*column != kNone && SameName(folder, row.folder)) {
      output.Format("%d", row.*column);
    }
}

}  // namespace

void GetLangIDFromFolder(CString strFolder, CString& strOutput) {
  Lookup(strFolder, strOutput, &Language::language_id);
}

void GetTransformLangIDFromFolder(CString strFolder, CString& strOutput) {
  Lookup(strFolder, strOutput, &Language::transform_id);
}

void GetUILangFromFolder(CString strFolder, CString& strOutput) {
  Lookup(strFolder, strOutput, &Language::ui_language);
}

void CSelectLanguage::SearchDirectoryAndAddCombo(CComboBox& combo, CString strFolder, int nFlag) {
  Trace("CSelectLanguage::SearchDirectoryAndAddCombo()");
  Trace("lanDirPath");
  Trace(strFolder);
  const CString installed = Load(IDS_BACKEND_LANGUAGE);
  Trace("defaultLanguage");
  Trace(installed);
  constexpr int kPatternSize = 272;
  const CString pattern = strFolder + "*.*";
  Trace("languages directories found:");
  int count = 0;
  int selection = -1;
  CFileFind finder;
  // A folder too long for the pattern's buffer is refused: nothing is listed.
  BOOL more = pattern.GetLength() < kPatternSize ? finder.FindFile(pattern) : FALSE;
  while (more) {
    more = finder.FindNextFile();
    if (finder.IsDots() || finder.MatchesMask(FILE_ATTRIBUTE_COMPRESSED) || finder.IsHidden() ||
        !finder.IsDirectory())
      continue;
    const CString name = finder.GetFileName();
    Trace(name);
    if (!installed.IsEmpty() && name.CompareNoCase(installed) == 0) {
      selection = count;
      Trace("lang match");
    }
    for (const Language& row : kLanguages) {
      if (row.folder == IDS_BACKEND_LANG_CHINESE_BOTH) continue;
      if ((row.folder == 10019 || row.folder == 10020) && nFlag != 0) continue;
      if (!SameName(name, row.folder)) continue;
      ++count;
      const UINT display =
          row.folder == kPortuguese && nFlag == 1 ? kBrazilianDisplay : row.display;
      combo.AddString(Load(display));
      Trace("lang match");
    }
  }
  finder.Close();
  combo.SetCurSel(selection);
}

void CSelectLanguage::DisplayNameToFolder(CString& strText, int nFlag) {
  const bool one_chinese = backend::SettingIs("IDO_USE_BUNDLED_APP2_DIRECTORY_FOR_CHINESE", 1);
  const auto replace = [&strText](UINT display, UINT folder) {
    if (SameName(strText, display)) strText = Load(folder);
  };
  const UINT first[] = {10036, 10022, 10023, 10024, 10025, 10026, 10027, 10029,
                        10030, 10033, 10034, 10035, 10037, 10038, 10039};
  for (UINT display : first)
    for (const Language& row : kLanguages)
      if (row.display == display) replace(display, row.folder);
  for (UINT display : {kTraditionalDisplay, kSimplifiedDisplay}) {
    if (!SameName(strText, display)) continue;
    if (nFlag == 0)
      strText = Load(display == kTraditionalDisplay ? 10019 : 10020);
    else if (one_chinese)
      strText = Load(IDS_BACKEND_LANG_CHINESE_BOTH);
  }
  if (SameName(strText, kBrazilianDisplay)) strText = Load(nFlag == 1 ? kPortuguese : kBrazilian);
  const UINT last[] = {10058, 10059, 10060, 10047, 10049, 10050, 10028, 10010, 10042, 10031, 10062};
  for (UINT display : last)
    for (const Language& row : kLanguages)
      if (row.display == display) replace(display, row.folder);
}

void CSelectLanguage::FillFixedLanguageLists() {
  // The display strings in the list's order; Japanese, Greek, Arabic and Hebrew are not in it.
  constexpr UINT kFixedList[] = {10041, 10040, 10039, 10038, 10037, 10035, 10034, 10033, 10030,
                                 10029, 10027, 10026, 10025, 10024, 10023, 10022, 10036, 10059,
                                 10060, 10058, 10050, 10049, 10048, 10047, 10062};
  if (backend::SettingIs("IDO_FORCE_INSTALL_APP1", 1)) m_chkApp1.ShowWindow(SW_HIDE);
  const struct {
    const char* setting;
    CWnd* label;
    CComboBox* combo;
    bool hide_when_not_offered;
  } apps[] = {{"IDO_APP1", &m_stcApp1, &m_cmbApp1, false},
              {"IDO_APP2", &m_stcApp2, &m_cmbApp2, false},
              {"IDO_APP3", &m_stcApp3, &m_cmbApp3, true},
              {"IDO_APP4", &m_stcApp4, &m_cmbApp4, true}};
  for (const auto& app : apps) {
    if (backend::SettingIs(app.setting, 1)) {
      app.label->ShowWindow(SW_SHOW);
      app.combo->ShowWindow(SW_SHOW);
      for (UINT display : kFixedList) app.combo->AddString(Load(display));
      app.combo->SetCurSel(0);
    } else if (app.hide_when_not_offered) {
      app.label->ShowWindow(SW_HIDE);
      app.combo->ShowWindow(SW_HIDE);
    }
  }
}
