// Where the installation CD is, which companion applications the CD or the preload locations
// offer and which are installed, whether the language page is needed, and the installs that run
// without it.
#include <cstring>

#include "assistant/backend/backend_page.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/select_language.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"
#include "utilities/product.h"

using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

// Stands for a value that could not be read; a stored 0xFFFFFFFF would be taken for the same.
constexpr DWORD kNoValue = 0xFFFFFFFF;

bool LanguageIs(UINT nString) {
  CString name;
  name.LoadString(nString);
  return g_strDefaultLanguage.CompareNoCase(name) == 0;
}

// For example, "IDO_APP", 2 and "KEYNAME" give "IDO_APP2KEYNAME".
CString Numbered(const char* prefix, int n, const char* suffix) {
  CString key;
  key.Format("%s%d%s", prefix, n, suffix);
  return key;
}

}  // namespace

int CInstallBackendWizardSheet::GetCDRootValue() {
  char root[kInstallPathSize] = {};
  const CString key = Text("IDO_CDROOT_LOCATION") + Text("IDO_PRODUCT_PREFIX") + "\\Product\\";
  try {
    if (m_registry.Open(HKEY_LOCAL_MACHINE, key, 0, KEY_ALL_ACCESS)) {
      // One character is kept for the backslash that may be added.
      DWORD size = sizeof root - 1;
      DWORD type = 0;
      m_registry.Read(reinterpret_cast<BYTE*>(root), &size, &type, const_cast<char*>("CdRoot"));
    }
  } catch (CRegistryException* e) {
    // A value longer than the buffer is refused whole, never cut.
    if (e->m_lError == ERROR_MORE_DATA) Trace("CdRoot too long, refused");
    e->Delete();
    // Cleared so that a failed read counts as no root and FindCompanionApps() goes on to search
    // the drives.
    std::memset(root, 0, sizeof root);
  }
  m_registry.Close();
  // Ends the text even if the stored string has no terminator, and leaves room for the backslash:
  // in a buffer of 260 bytes at most 258 characters remain, the backslash is the 259th and the
  // terminator still fits.
  root[sizeof root - 2] = '\0';
  Trace("CInstallBackedWizardSheet::GetCDRootValue() szCDRootValue ==");
  Trace(CString(root));
  if (!root[0]) return 0;
  const CString value = backend::WithBackslash(CString(root));
  if (!backend::CopyPath(g_szCDRoot, sizeof g_szCDRoot, value, "CdRoot")) return 0;
  g_bCDRootFromRegistry = 1;
  return 1;
}

// Looks for each application on the CD and at its preload location, then derives two answers: the
// install flags, and skip, which marks what the language page need not offer. skipDialog is set
// when all five are skipped, or by the peltra setting alone; it is not cleared here.
void CInstallBackendWizardSheet::FindCompanionApps() {
  const CString cd_file = Text("IDO_CD1_FILENAME");
  bool cd_found = GetCDRootValue() != 0;
  if (!cd_found) cd_found = SearchLogicalDrives(cd_file) || SearchLogicalDrivesFixedBuffer(cd_file);
  if (!SettingIs("IDO_BUNDLED_APPS", 1)) return;

  int on_cd[6] = {};
  int preload[6] = {};
  for (int n = 1; n <= 5; ++n) {
    const CString key_name = Text(Numbered("IDO_APP", n, "KEYNAME"));
    const CString path = Text(Numbered("IDO_BUNDLED_APP", n, "_PATH"));
    const CString folder = Text(Numbered("IDO_BUNDLED_APP", n, "_DIRNAME"));
    CheckAppLocation(key_name, path);
    // One flag serves all the applications, so it is copied before the next pass can change it.
    preload[n] = g_bFoundAtPreloadOnly;
    on_cd[n] = cd_found && SearchDirectory(folder, g_szCDRoot) ? 1 : 0;
    Trace(Numbered("App", n, "onCD"));
    Trace(on_cd[n]);
  }
  for (int n = 1; n <= 5; ++n) {
    if (on_cd[n]) g_bAppFoundOnCD = 1;
    if (preload[n]) g_bAppFoundElsewhere = 1;
  }
  const bool peltra = SettingIs("IDO_PELTRA_INSTALL_APPS", 1);
  int* const install[6] = {nullptr,      &app1Install, &app2Install,
                           &app3Install, &app4Install, &app5Install};
  for (int n = 1; n <= 5; ++n) {
    if (!on_cd[n] && !preload[n]) continue;
    // Under the peltra setting an application found only on the CD is not installed, while a
    // preloaded one is. Application 4 escapes this when IDO_APP4 is 1, and application 5 is not
    // subject to it.
    if (n <= 3)
      *install[n] = peltra && !preload[n] ? 0 : 1;
    else if (n == 4)
      *install[n] = peltra && !preload[4] && !SettingIs("IDO_APP4", 1) ? 0 : 1;
    else
      *install[n] = 1;
  }

  const bool japanese = LanguageIs(IDS_BACKEND_LANG_JAPANESE);
  const bool korean = LanguageIs(IDS_BACKEND_LANG_KOREAN);
  const int lang_on_cd[6] = {
      0, g_bApp1LangOnCD, g_bApp2LangOnCD, g_bApp3LangOnCD, g_bApp4LangOnCD, g_bApp5LangOnCD};
  int skip[6] = {};
  for (int n = 1; n <= 5; ++n) {
    if (!on_cd[n] && !preload[n]) {
      skip[n] = 1;
      continue;
    }
    bool excluded = false;
    if (n <= 4) excluded = japanese && SettingIs(Numbered("IDO_APP", n, "_JAPANESE"), 0);
    if (n == 2) excluded = excluded || (korean && SettingIs("IDO_APP2_KOREAN", 0));
    if (excluded) {
      skip[n] = 1;
    } else if (n <= 4 && SettingIs(Numbered("IDO_APP", n, "_COMBO_SHOW_ALL_TIME"), 1)) {
      if (n == 1)
        skip[n] = preload[1] && (SettingIs("IDO_BUNDLED_APPS_DIALOGS_FOR_PRELOAD", 0) ||
                                 SettingIs("IDO_FOURINONE", 1))
                      ? 1
                      : 0;
      else
        skip[n] = preload[n];
    } else {
      skip[n] = lang_on_cd[n] || preload[n] ? 1 : 0;
    }
  }
  // Has to come before the next loop, because it can clear install flags set above, and an
  // application that will not be installed must also be skipped.
  ResetInstallAppFlags();
  for (int n = 1; n <= 5; ++n)
    if (!*install[n]) skip[n] = 1;
  Trace("app1Skip, app2Skip, app3Skip, app4Skip, app5Skip (#1)");
  for (int n = 1; n <= 5; ++n) Trace(skip[n]);
  if (peltra || (skip[1] && skip[2] && skip[3] && skip[4] && skip[5])) skipDialog = 1;
  Trace("skipDialog=");
  Trace(skipDialog);
}

void CInstallBackendWizardSheet::ResetInstallAppFlags() {
  Trace("CInstallBackendWizardSheet::ResetInstallAppFlags()");
  const DWORD value = GetCustomInstallRegValue(Text("IDO_INSTALL_SOFTWARE_KEYNAME"));
  if (value != kNoValue) {
    // Each bit stands for one item: 0x0C turns on app2Install and app3Install, if their settings
    // are 1, and turns off bDocInstall. These lines replace what FindCompanionApps() decided,
    // while the branch without a value can only clear flags.
    app2Install = SettingIs("IDO_INS_ADVANCED_APP1", 1) && (value & 0x04) ? 1 : 0;
    app3Install = SettingIs("IDO_INS_ADVANCED_APP2", 1) && (value & 0x08) ? 1 : 0;
    // Application 4 can be turned on without its bit when both of these settings are 1.
    app4Install = SettingIs("IDO_INS_ADVANCED_APP3", 1) &&
                          ((value & 0x10) || (SettingIs("IDO_CALL_PHAPPS_SETUP", 1) &&
                                              SettingIs("IDO_PELTRA_INSTALL_APPS", 1)))
                      ? 1
                      : 0;
    bDocInstall = SettingIs("IDO_INS_ADVANCED_APP4", 1) && (value & 0x20) ? 1 : 0;
    if (bAppInstall420) {
      app1Install = 0;
      app5Install = 0;
    }
  } else {
    if (!SettingIs("IDO_APP2", 1)) app2Install = 0;
    if (!SettingIs("IDO_APP3", 1)) app3Install = 0;
    if (!SettingIs("IDO_APP4", 1)) app4Install = 0;
  }
  const struct {
    const char* label;
    int value;
  } lines[] = {{"bAppInstall420 ==", bAppInstall420}, {"app1Install ==", app1Install},
               {"app2Install ==", app2Install},       {"app3Install ==", app3Install},
               {"app4Install ==", app4Install},       {"app5Install ==", app5Install},
               {"bDocInstall ==", bDocInstall}};
  for (const auto& line : lines) {
    Trace(line.label);
    Trace(line.value);
  }
}

// The value is meant for one reading: it is deleted afterwards, so once that succeeds a second
// call returns kNoValue.
DWORD CInstallBackendWizardSheet::GetCustomInstallRegValue(CString strValueName) {
  const CString key = Text("IDO_OEM_INKJET_IDENT") + Text("IDO_REGISTRY_CUSTOM_INSTALL") +
                      QvxProduct::GetProductPrefix();
  DWORD result = kNoValue;
  bool opened = false;
  try {
    opened = m_registry.Open(HKEY_LOCAL_MACHINE, key, 0, KEY_ALL_ACCESS) != 0;
    if (opened) {
      DWORD value = 0;
      DWORD size = sizeof value;
      DWORD type = 0;
      // The inner handler leaves opened true when only the read fails, so the deletion below still
      // takes place.
      try {
        m_registry.Read(reinterpret_cast<BYTE*>(&value), &size, &type,
                        const_cast<char*>(static_cast<const char*>(strValueName)));
        result = value;
      } catch (CRegistryException* e) {
        e->Delete();
      }
    }
  } catch (CRegistryException* e) {
    e->Delete();
    opened = false;
  }
  m_registry.Close();
  // The value is consumed also when it could not be read.
  if (opened && g_pQWATabDlg) g_pQWATabDlg->DeleteAnyRegKey(key, strValueName);
  Trace("GetCustomInstallRegValue() return value:");
  g_QWASpy.OutputData(result);
  return result;
}

void CInstallBackendWizardSheet::InstallBundledApps() {
  Trace("InstallBundledApps()");
  if (bDocInstall)
    CopyPubFiles(Text("IDO_USERGUIDE_NAME_XP"), TRUE, Text("IDO_PRELOAD_USER_GUIDE_KEY_NAME"));
  // The applications are installed here only when the language page is skipped; the user guide
  // above does not depend on that. AreAppsInstalled() prevents a second install if an alignment
  // page has already run one.
  if (skipDialog && (g_bAppFoundOnCD || g_bAppFoundElsewhere)) {
    CSelectLanguage language;
    if (!language.AreAppsInstalled()) language.InstallBundledApplications();
  }
}

void CInstallBackendWizardSheet::InstallFaxApplications() {
  Trace("InstallFaxApplications()");
  CSelectLanguage language;
  const bool japanese = LanguageIs(IDS_BACKEND_LANG_JAPANESE);
  // Japanese rules the application out only when IDO_APP1_JAPANESE is 0. IDO_APP1 and app1Install
  // must allow it as well, so the install flags have to be settled before this call.
  if (!(SettingIs("IDO_APP1_JAPANESE", 0) && japanese) && SettingIs("IDO_APP1", 1) && app1Install)
    language.InstallApp1();
  if (!(SettingIs("IDO_APP3_JAPANESE", 0) && japanese) && SettingIs("IDO_APP3", 1) && app3Install)
    language.InstallApp3();
}
