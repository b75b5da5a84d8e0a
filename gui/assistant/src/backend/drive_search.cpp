// The searches of the install back-end: a file or folder below a root, the installation CD on
// the logical drives, a companion application's language folder or preload location, and the
// executables of the programs the setup starts at its end.
#include <cstring>

#include "afx.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

using backend::Text;
using backend::Trace;

namespace {

constexpr DWORD kFixedDriveList = 105;

// Walks a drive list of `length` characters, each drive string copied into g_szCDRoot in turn;
// true at the first drive (A: and B: passed over) that holds the name.
bool WalkDrives(const char* list, DWORD length, const CString& strName) {
  DWORD offset = 0;
  while (offset < length && list[offset]) {
    const char* drive = list + offset;
    const size_t size = std::strlen(drive);
    if (size >= sizeof g_szCDRoot) return false;
    std::memcpy(g_szCDRoot, drive, size + 1);
    if (std::strcmp(g_szCDRoot, "A:\\") != 0 && std::strcmp(g_szCDRoot, "B:\\") != 0 &&
        CInstallBackendWizardSheet::SearchDirectory(strName, g_szCDRoot))
      return true;
    offset += static_cast<DWORD>(size) + 1;
  }
  return false;
}

}  // namespace

BOOL CInstallBackendWizardSheet::SearchDirectory(CString strName, CString strRoot) {
  Trace("CInstallBackendWizardSheet::SearchDirectory()");
  Trace(strName);
  Trace(strRoot);
  if (strName.IsEmpty()) {
    Trace("nameOfFileOrDir is blank...return 0");
    return FALSE;
  }
  const CString path = strRoot + strName;
  Trace(path);
  CFileFind finder;
  const BOOL found = finder.FindFile(path);
  if (!found) {
    Trace("FindFile()...GetLastError()");
    Trace(static_cast<int>(::GetLastError()));
  }
  finder.Close();
  Trace("FindFile() return code");
  Trace(found ? 1 : 0);
  return found;
}

BOOL CInstallBackendWizardSheet::SearchLogicalDrives(CString strName) {
  const DWORD needed = ::GetLogicalDriveStringsA(0, nullptr);
  if (!needed) return FALSE;
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, needed + 10);
  if (!memory) return FALSE;
  auto* list = static_cast<char*>(::GlobalLock(memory));
  if (!list) {
    ::GlobalFree(memory);
    return FALSE;
  }
  const DWORD length = ::GetLogicalDriveStringsA(needed + 10, list);
  bool found = false;
  // A list that grew past the buffer since it was measured is not walked.
  if (length && length < needed + 10) found = WalkDrives(list, length, strName);
  ::GlobalUnlock(memory);
  ::GlobalFree(memory);
  return found ? TRUE : FALSE;
}

BOOL CInstallBackendWizardSheet::SearchLogicalDrivesFixedBuffer(CString strName) {
  char list[kFixedDriveList + 1] = {};
  const DWORD length = ::GetLogicalDriveStringsA(kFixedDriveList, list);
  if (!length || length > kFixedDriveList) return FALSE;
  return WalkDrives(list, length, strName) ? TRUE : FALSE;
}

int CInstallBackendWizardSheet::CheckAppLocation(CString strAppKeyName, CString strAppPath) {
  const CString default_text = Text("IDO_DEFAULTSTRING");
  g_bFoundAtPreloadOnly = 0;
  g_bLangFolderFound = 0;
  const CString base = CString(g_szCDRoot) + strAppPath;
  CString language, traditional, simplified, both;
  language.LoadString(IDS_BACKEND_LANGUAGE);
  traditional.LoadString(IDS_BACKEND_LANG_CHINESE_TRAD);
  simplified.LoadString(IDS_BACKEND_LANG_CHINESE_SIMP);
  both.LoadString(IDS_BACKEND_LANG_CHINESE_BOTH);

  int* const flags[] = {&g_bApp2LangOnCD, &g_bApp1LangOnCD, &g_bApp3LangOnCD, &g_bApp4LangOnCD,
                        &g_bApp5LangOnCD};
  const char* const keys[] = {"IDO_APP2KEYNAME", "IDO_APP1KEYNAME", "IDO_APP3KEYNAME",
                              "IDO_APP4KEYNAME", "IDO_APP5KEYNAME"};
  for (int i = 0; i < 5; ++i) {
    if (strAppKeyName != Text(keys[i])) continue;
    CString folder = language;
    if (i == 0 && Text("IDO_BUNDLED_APP2_DIRNAME") == "OCR" &&
        backend::SettingIs("IDO_USE_BUNDLED_APP2_DIRECTORY_FOR_CHINESE", 1) &&
        (language.CompareNoCase(traditional) == 0 || language.CompareNoCase(simplified) == 0))
      folder = both;
    g_bLangFolderFound = SearchDirectory(folder, base) ? 1 : 0;
    *flags[i] = g_bLangFolderFound;
    break;
  }

  const CString preload =
      g_pQWATabDlg ? g_pQWATabDlg->GetPreloadCustomValue(strAppKeyName, Text("IDO_SECTIONNAME"))
                   : CString();
  if (!preload.IsEmpty() && preload != default_text) {
    if (!backend::CopyPath(g_szPreloadAppPath, sizeof g_szPreloadAppPath, preload,
                           "Preload location"))
      return g_bLangFolderFound;
    if (!g_bLangFolderFound) g_bFoundAtPreloadOnly = 1;
    return 1;
  }
  return g_bLangFolderFound;
}

BOOL CInstallBackendWizardSheet::FileExists(CString strPath) {
  CFileFind finder;
  const BOOL found = finder.FindFile(strPath);
  finder.Close();
  Trace("FindFile() return code");
  Trace(found ? 1 : 0);
  if (!found) {
    Trace("FindFile()...GetLastError()");
    Trace(static_cast<int>(::GetLastError()));
  }
  return found;
}

BOOL CInstallBackendWizardSheet::VerifyAIOExistence() {
  const CString path = GetAIOExePath();
  Trace("Verifying AIO existence");
  Trace(path);
  return FileExists(path);
}

BOOL CInstallBackendWizardSheet::VerifyStartdeckExistence() {
  const CString path = GetStartdeckExePath();
  Trace("Verifying Startdeck existence");
  Trace(path);
  return FileExists(path);
}

BOOL CInstallBackendWizardSheet::VerifySnapwellExistence() {
  const CString path = GetSnapwellExePath();
  Trace("Verifying Snap Well existence");
  Trace(path);
  return FileExists(path);
}
