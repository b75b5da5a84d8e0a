// The files the install back-end copies: documents and the phone-number file into the
// assistant's folder, the participation programme's file and the printer's own user guide below
// Program Files, each from the CD, a web package or the preload location.
#include "afx.h"
#include "assistant/backend/install_sheet.h"
#include "assistant/backend/install_state.h"
#include "assistant/resource_ids.h"
#include "backend_common.h"

using backend::Text;
using backend::Trace;
using backend::WithBackslash;

namespace {

bool Exists(const CString& path) {
  CFileFind finder;
  const BOOL found = finder.FindFile(path);
  finder.Close();
  return found != 0;
}

// A preload value that names a location for the documents and the participation file.
bool NamesLocation(const CString& value) {
  return !value.IsEmpty() && value != "Default" && value != "0";
}

CString WebPackageRoot() {
  return g_pQWATabDlg ? g_pQWATabDlg->GetAnyRegKeyValue(Text("IDO_INSTALL_ROOT_DIR"),
                                                        Text("IDO_INSTALL_ROOT_DIR_KEYNAME"))
                      : CString();
}

CString Preload(const char* key_setting, const char* section_setting) {
  return g_pQWATabDlg
             ? g_pQWATabDlg->GetPreloadCustomValue(Text(key_setting), Text(section_setting))
             : CString();
}

// Joined paths longer than a path buffer are refused, never cut.
bool FitsPath(const CString& path) {
  if (path.GetLength() < MAX_PATH) return true;
  Trace("Path too long, refused:");
  Trace(path);
  return false;
}

void Copy(const CString& source, const CString& destination, BOOL bFailIfExists) {
  if (FitsPath(source) && FitsPath(destination)) ::CopyFileA(source, destination, bFailIfExists);
}

}  // namespace

void CInstallBackendWizardSheet::CopyPubFiles(CString strFileName, BOOL bUseLanguageFolder,
                                              CString strPreloadKey) {
  Trace("CInstallBackendWizardSheet::CopyPubFiles()");
  char system[256] = {};
  ::GetSystemDirectoryA(system, sizeof system);
  const CString destination =
      CString(system) + "\\" + Text("IDO_QWA_EXECUTABLENAME_PATH") + strFileName;
  Trace("strDestPath ==");
  Trace(destination);
  // An existing file is never replaced.
  if (Exists(destination)) return;
  CString language;
  language.LoadString(IDS_BACKEND_LANGUAGE);
  const CString relative =
      CString("pubs\\") + (bUseLanguageFolder ? language + "\\" : CString()) + strFileName;
  CString source = CString(g_szCDRoot) + relative;
  if (Exists(source)) {
    Trace("strFileCopyPath == (CD install case)");
    Trace(source);
  } else if (const CString root = WebPackageRoot(); !root.IsEmpty()) {
    source = WithBackslash(root) + relative;
    Trace("strFileCopyPath == (Webpack install case)");
    Trace(source);
  } else {
    const CString section = Text(bUseLanguageFolder ? "IDO_PLC_SECTION_NAME" : "IDO_SECTIONNAME");
    source = g_pQWATabDlg ? g_pQWATabDlg->GetPreloadCustomValue(strPreloadKey, section) : CString();
    if (NamesLocation(source)) {
      source = WithBackslash(source) + strFileName;
      Trace("strFileCopyPath == (Preload install case)");
      Trace(source);
    }
  }
  // The destination's absence was checked above; a file that appeared since stays too.
  if (NamesLocation(source)) Copy(source, destination, TRUE);
}

void CInstallBackendWizardSheet::CopyPlovaFile() {
  const CString file = Text("IDO_PLOVA_XML_FILE_NAME");
  CString folder = backend::Environment("ProgramFiles");
  if (folder.IsEmpty()) {
    Trace("CopyPlovaFile: getenv() does not work.");
    folder = GetProgramFilesDir();
  }
  folder += "\\" + Text("IDO_PLOVA_XMLFILE_DESTFOLDER") + "\\";
  if (!Exists(folder + "*.*")) {
    Trace("CopyPlovaFile: Plova folder not exist!");
    Trace("FindFile() return code");
    Trace(static_cast<int>(::GetLastError()));
  }
  const CString destination = folder + file;
  const CString relative = "pubs\\" + file;
  CString source = CString(g_szCDRoot) + relative;
  if (!Exists(source)) {
    if (const CString root = WebPackageRoot(); !root.IsEmpty()) {
      source = WithBackslash(root) + relative;
    } else {
      const CString value = Preload("IDO_PLC_KEYNAME_PLOVAXMLFILEPATH", "IDO_SECTIONNAME");
      source = NamesLocation(value) ? WithBackslash(value) + file : CString();
    }
  }
  Trace("strFilePath == (Plova XML File)");
  Trace(source);
  Trace("strDest == (Plova XML File)");
  Trace(destination);
  if (!source.IsEmpty()) Copy(source, destination, FALSE);
}

void CInstallBackendWizardSheet::CopyOwnUserGuide() {
  const CString default_text = Text("IDO_DEFAULTSTRING");
  const CString folder = GetProgramFilesDir() + "\\" + Text("IDO_OWN_USERGUIDE_DIRNAME");
  const CString destination = folder + "\\" + Text("IDO_OWN_USERGUIDE_NAME");
  Trace("Dest Path for User Guide");
  Trace(destination);
  if (Exists(destination)) return;
  const CString value = Preload("IDO_PRELOAD_USER_GUIDE_KEY_NAME", "IDO_PLC_SECTION_NAME");
  const CString null_text = Text("IDO_NULLSTRING");
  if (!value.IsEmpty()) {
    Trace("Preload  file found");
    if (value != default_text && value != "0" && value != null_text) {
      Trace("Got correct key in Preload  file");
      Trace(value);
      Copy(value, destination, FALSE);
    }
    return;
  }
  const CString source =
      CString(g_szCDRoot) + "pubs\\" + g_strDefaultLanguage + "\\" + Text("IDO_OWN_USERGUIDE_NAME");
  Trace("Install other than preload and source path");
  Trace(source);
  if (!FitsPath(source) || !FitsPath(destination)) return;
  if (!::CopyFileA(source, destination, FALSE)) {
    ::CreateDirectoryA(folder, nullptr);
    ::CopyFileA(source, destination, FALSE);
  }
}
