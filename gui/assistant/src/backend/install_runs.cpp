// The language page's install runs: which companion applications a run installs, from which
// disc and in which order; the CD tests, the language records and the fax install check.
#include "assistant/backend/fax_dialogs.h"
#include "assistant/backend/install_progress.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/backend/language_table.h"
#include "assistant/backend/select_language.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"
#include "setupapi.h"

using backend::SettingIs;
using backend::Text;
using backend::Trace;

namespace {

constexpr int kAppBits[] = {4, 8, 0x10, 0x20, 0x40};
constexpr DWORD kSecondCdPromptStyle =
    IDF_CHECKFIRST | IDF_NODETAILS | IDF_NOSKIP | IDF_NOBROWSE;  // 263
constexpr DWORD kPromptPathSize = 260;

CString Numbered(const char* prefix, int n, const char* suffix) {
  CString key;
  key.Format("%s%d%s", prefix, n, suffix);
  return key;
}

int* ToInstall(int n) {
  int* const flags[] = {&app1Install, &app2Install, &app3Install, &app4Install, &app5Install};
  return flags[n - 1];
}

int* Installed(int n) {
  int* const flags[] = {&g_bApp1Installed, &g_bApp2Installed, &g_bApp3Installed, &g_bApp4Installed,
                        &g_bApp5Installed};
  return flags[n - 1];
}

// Still to install: chosen and not yet counted as installed.
bool Pending(int n) {
  return *ToInstall(n) && !*Installed(n);
}

// The installed language, compared with case as the driver named it.
bool LanguageIs(const char* name) {
  return g_strDefaultLanguage == name;
}

// Application n has a version for the installed language (or comes from elsewhere).
bool PassesJapanese(int n, bool elsewhere) {
  return !SettingIs(Numbered("IDO_APP", n, "_JAPANESE"), 0) || !LanguageIs("japanese") || elsewhere;
}
bool PassesKorean(bool elsewhere) {
  return !SettingIs("IDO_APP2_KOREAN", 0) || !LanguageIs("korean") || elsewhere;
}

bool Ticked(const CButton& box) {
  return box.m_hWnd && box.GetCheck() == BST_CHECKED;
}

}  // namespace

void CSelectLanguage::InstallBundledApplications() {
  Trace("CSelectLanguage::InstallBundledApplications()");
  if (SettingIs("IDO_PELTRA_INSTALL_APPS_PROGRESS", 1)) {
    m_bShowInstallPage = 0;
  } else if (SettingIs("IDO_SINGLE_APPINSTALL_DLG", 1)) {
    m_bUseProgressDlg = 1;
    const int count = CountAppsToInstall();
    if (count > 0) {
      auto* dialog = new CInstallProgressDlg(count);
      if (dialog->Create(IDD_BACKEND_PROGRESS, nullptr)) {
        dialog->ShowWindow(SW_SHOW);
        m_pProgressDlg = dialog;
      } else {
        delete dialog;
      }
    }
  }

  if (g_bAppFoundElsewhere) {
    Trace("Apps are Preload");
    InstallAppsForCD(0);
  } else if (g_bAppFoundOnCD) {
    Trace("Apps are on CD");
    GetAppsPerCD();
    if (m_nAppsOnCD1 != 0 && IsCDInstalled(Text("IDO_CD1_FILENAME")) == 1) {
      Trace("Install the apps on CD1");
      InstallAppsForCD(m_nAppsOnCD1);
    }
    if (SettingIs("IDO_SUPPORT_TWO_CDS", 1) && m_nAppsOnCD2 != 0) {
      const CString marker = Text("IDO_CD2_FILENAME");
      if (IsCDInstalled(marker) == 1) {
        Trace("Second CD is present");
        Trace("Install the apps on CD2");
        InstallAppsForCD(m_nAppsOnCD2);
      } else {
        Trace("Second CD is not present. Need to prompt for second cd");
        char path[kPromptPathSize] = {};
        DWORD required = 0;
        const UINT result =
            ::SetupPromptForDiskA(m_hWnd, nullptr, Text("IDO_CD2_VOLUME"), g_szCDRoot, marker,
                                  nullptr, kSecondCdPromptStyle, path, kPromptPathSize, &required);
        switch (result) {
          case DPROMPT_SUCCESS:
            Trace("SetupPromptForDisk returned DPROMPT_SUCCESS");
            Trace("The new drive letter is: ");
            Trace(path);
            // The CD root always ends with its backslash; a path too long for it is refused.
            if (backend::CopyPath(g_szCDRoot, sizeof g_szCDRoot, backend::WithBackslash(path),
                                  "Second CD path")) {
              Trace(g_szCDRoot);
              Trace("Install the apps on CD2");
              InstallAppsForCD(m_nAppsOnCD2);
            }
            break;
          case DPROMPT_CANCEL:
            Trace("SetupPromptForDisk returned DPROMPT_CANCEL");
            break;
          case DPROMPT_SKIPFILE:
            Trace("SetupPromptForDisk returned DPROMPT_SKIPFILE");
            break;
          case DPROMPT_BUFFERTOOSMALL:
            Trace("SetupPromptForDisk returned DPROMPT_BUFFERTOOSMALL");
            break;
          case DPROMPT_OUTOFMEMORY:
            Trace("SetupPromptForDisk returned DPROMPT_OUTOFMEMORY");
            Trace("Required size: ");
            Trace(static_cast<int>(required));
            break;
          default:
            Trace("SetupPromptForDisk returned unknown value");
            break;
        }
      }
    }
  }

  if (m_bShowInstallPage && m_bUseProgressDlg && m_pProgressDlg) {
    m_pProgressDlg->DestroyWindow();
    delete m_pProgressDlg;
    m_pProgressDlg = nullptr;
  }
}

void CSelectLanguage::GetAppsPerCD() {
  const CString first = Text("IDO_CD1_FILENAME");
  const CString second = Text("IDO_CD2_FILENAME");
  const bool two_cds = SettingIs("IDO_SUPPORT_TWO_CDS", 1);
  for (int n = 1; n <= 5; ++n) {
    const CString marker = Text(Numbered("IDO_APP", n, "_CD"));
    if (marker == first)
      m_nAppsOnCD1 |= kAppBits[n - 1];
    else if (marker == second && two_cds && *ToInstall(n))
      m_nAppsOnCD2 |= kAppBits[n - 1];
  }
}

int CSelectLanguage::IsCDInstalled(CString strFileName) {
  Trace("CSelectLanguage::IsCDInstalled()");
  const bool first_cd = strFileName == Text("IDO_CD1_FILENAME");
  const CString drive = CString(g_szCDRoot).Left(3);
  if (first_cd && ::GetDriveTypeA(drive) == DRIVE_CDROM) {
    Trace("Drive is CD_ROM DRIVE");
    for (;;) {
      char volume[260] = {};
      char file_system[80] = {};
      DWORD serial = 0, component = 0, flags = 0;
      const BOOL read =
          ::GetVolumeInformationA(g_szCDRoot, volume, sizeof volume, &serial, &component, &flags,
                                  file_system, sizeof file_system);
      ::SetErrorMode(SEM_FAILCRITICALERRORS);
      bool found = false;
      if (!read) {
        Trace("No CD in the Drive");
      } else {
        Trace("CD in the Drive");
        found = CInstallBackendWizardSheet::SearchDirectory(strFileName, g_szCDRoot) != FALSE;
        Trace(found ? "Correct CD in the Drive" : "Incorrect CD in the Drive");
      }
      if (found) return 1;
      m_pCDConfirmation = new CDConfirmation;
      const INT_PTR ended_by = m_pCDConfirmation->DoModal();
      delete m_pCDConfirmation;
      m_pCDConfirmation = nullptr;
      // Only OK looks again: a user without the disc leaves by closing the request.
      if (ended_by != 1) {
        Trace("CD request closed: the disc's applications are not installed");
        return 0;
      }
    }
  }
  if (first_cd) Trace("This is not CD_ROM DRIVE.");
  if (g_bCDRootFromRegistry) return 1;
  return CInstallBackendWizardSheet::SearchDirectory(strFileName, g_szCDRoot) ? 1 : 0;
}

void CSelectLanguage::InstallAppsForCD(int nMask) {
  const bool elsewhere = g_bAppFoundElsewhere != 0;
  const auto in_run = [&](int n) { return (nMask & kAppBits[n - 1]) != 0 || elsewhere; };
  const auto app5_due = [&] { return in_run(5) && Pending(5); };

  if (SettingIs("IDO_APP5_FIRST", 1) && app5_due()) InstallApp5();
  if (in_run(1) && PassesJapanese(1, elsewhere) && SettingIs("IDO_APP1", 1) && !bAppInstall420 &&
      (Ticked(m_chkApp1) || (SettingIs("IDO_FORCE_INSTALL_APP1", 1) && !elsewhere) || Pending(1)))
    InstallApp1();
  if (in_run(2) && PassesJapanese(2, elsewhere) && PassesKorean(elsewhere) && Pending(2))
    InstallApp2();
  if (in_run(3) && PassesJapanese(3, elsewhere) && Pending(3)) InstallApp3();
  if (in_run(4) && PassesJapanese(4, elsewhere) && Pending(4)) InstallApp4();
  if (SettingIs("IDO_APP5_FIRST", 0) && app5_due()) InstallApp5();
}

int CSelectLanguage::CountAppsToInstall() {
  const auto left_out_japanese = [](int n) {
    return SettingIs(Numbered("IDO_APP", n, "_JAPANESE"), 0) && LanguageIs("japanese");
  };
  int count = 0;
  if (SettingIs("IDO_APP1", 1) && !bAppInstall420 &&
      (Ticked(m_chkApp1) || SettingIs("IDO_FORCE_INSTALL_APP1", 1) || Pending(1)) &&
      !left_out_japanese(1))
    ++count;
  if (SettingIs("IDO_APP2", 1) && Pending(2) && !left_out_japanese(2) &&
      !(SettingIs("IDO_APP2_KOREAN", 0) && LanguageIs("korean")))
    ++count;
  for (int n : {3, 4})
    if (SettingIs(Numbered("IDO_APP", n, ""), 1) && Pending(n) && !left_out_japanese(n)) ++count;
  if (SettingIs("IDO_APP5", 1) && Pending(5)) ++count;
  return count;
}

void CSelectLanguage::WriteLangIDToRegistry(CString strFolder, CString strValueName) {
  Trace("WriteLangIDToRegistry");
  Trace(strFolder);
  Trace(strValueName);
  CString id;
  GetLangIDFromFolder(strFolder, id);
  Trace("WriteLangIDToRegistry :: value of m_bCreateInWow64");
  Trace(m_bCreateInWow64);
  const CString path = Text(m_bCreateInWow64 ? "IDO_OEM_INKJET_IDENT32" : "IDO_OEM_INKJET_IDENT") +
                       "\\" + Text("IDO_PRODUCT_PREFIX") + "\\" +
                       Text("IDO_REGISTRY_INSTALL_KEYNAME");
  Trace(path);
  // Each step is tried whatever the one before did: a record that cannot be written does not
  // stop the install.
  CRegistry registry;
  try {
    DWORD disposition = 0;
    registry.Create(disposition, HKEY_LOCAL_MACHINE, path, 0, KEY_ALL_ACCESS, nullptr);
  } catch (CRegistryException* e) {
    e->Delete();
  }
  try {
    registry.Write(const_cast<char*>(static_cast<const char*>(strValueName)),
                   reinterpret_cast<const BYTE*>(static_cast<const char*>(id)),
                   static_cast<DWORD>(id.GetLength()), REG_SZ);
  } catch (CRegistryException* e) {
    e->Delete();
  }
  try {
    registry.Close();
  } catch (CRegistryException* e) {
    e->Delete();
  }
}

void CSelectLanguage::CheckFaxInstallError() {
  Trace("CSelectLanguage::CheckFaxInstallError()");
  DWORD result = 1;
  CRegistry registry;
  try {
    if (registry.Open(HKEY_LOCAL_MACHINE, Text("IDO_MSFAXINSTALL_REG_PATH"), 0, KEY_ALL_ACCESS)) {
      try {
        DWORD size = sizeof result;
        DWORD type = REG_DWORD;
        const CString name = Text("IDO_MSFAXINSTALL_REG_KEY");
        registry.Read(reinterpret_cast<BYTE*>(&result), &size, &type,
                      const_cast<char*>(static_cast<const char*>(name)));
        if (type != REG_DWORD || size != sizeof result) result = 1;
      } catch (CRegistryException* e) {
        e->Delete();
        result = 1;
      }
      try {
        registry.Close();
      } catch (CRegistryException* e) {
        e->Delete();
      }
    }
  } catch (CRegistryException* e) {
    e->Delete();
  }
  if (result == 0) return;
  m_pFaxErrorDlg = new CFaxErrorDlg;
  m_pFaxErrorDlg->SetFaxErrorType(static_cast<int>(result));
  m_pFaxErrorDlg->DoModal();
  delete m_pFaxErrorDlg;
  m_pFaxErrorDlg = nullptr;
}

int CSelectLanguage::AreAppsInstalled() {
  Trace("CSelectLanguage::AreAppsInstalled()");
  int all = 1;
  for (int n = 1; n <= 5; ++n) {
    const int installed = *ToInstall(n) ? *Installed(n) : 1;
    CString line;
    line.Format("bApp%dInstalled:%d", n, installed);
    Trace(line);
    if (installed != 1) all = 0;
  }
  CString line;
  line.Format("bAppsInstalled:%d", all);
  Trace(line);
  return all;
}
