#include "engine/actions/copy_inf_action.h"

#include <cstdlib>
#include <ostream>

#include <setupapi.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/text_file.h"
#include "engine/logs/uninstall_log.h"

namespace {

using SetupCopyOemInfFunction = BOOL(WINAPI*)(PCSTR, PCSTR, DWORD, DWORD, PSTR, DWORD, PDWORD,
                                              PSTR*);

}  // namespace

CopyInfAction::CopyInfAction(ActionParams& params) {
  FitActionParams(params, 4);
  mInfPath.SetPath(params[0].c_str());
  mCheckCatalog = std::atoi(params[1].c_str()) == 1;
  mSourceMedia = params[3];
  params.clear();
}

bool CopyInfAction::Perform() {
  OSInfo os;
  if (!os.Is2KOrLater()) return false;
  if (mCheckCatalog && !checkCatalog()) return false;
  HMODULE setup = LoadLibraryA("setupapi.dll");
  if (!setup) return false;
  auto copy = reinterpret_cast<SetupCopyOemInfFunction>(GetProcAddress(setup, "SetupCopyOEMInfA"));
  if (!copy) {
    FreeLibrary(setup);
    return false;
  }
  const CStdString inf = mInfPath.GetFullPath();
  const CStdString media = mSourceMedia.IsEmpty() ? mInfPath.GetDirectory() : mSourceMedia;
  char destination[MAX_PATH] = {};
  SetLastError(0);
  const BOOL copied = copy(inf.c_str(), media.c_str(), SPOST_PATH, SP_COPY_NOOVERWRITE, destination,
                           MAX_PATH, nullptr, nullptr);
  const DWORD code = GetLastError();
  GetDebugLog() << "CopyInfAction::Perform: SetupCopyOemInf of " << inf << " ended with code "
                << code << std::endl;
  bool result = false;
  if (copied || code == ERROR_FILE_EXISTS) {
    const bool vista = os.IsVista();
    if (!vista) {
      LogItem(UninstallLog::kFile, "", destination);
      CStdString pnf(destination);
      pnf.MakeLower();
      pnf.Replace(".inf", ".pnf");
      LogItem(UninstallLog::kFile, "", pnf);
    }
    if (!(vista && code == ERROR_FILE_EXISTS)) mOemInfName = destination;
    result = true;
  } else {
    GetDebugLog() << "CopyInfAction::Perform: SetupCopyOemInf of " << inf << " failed with code "
                  << code << std::endl;
  }
  FreeLibrary(setup);
  return result;
}

bool CopyInfAction::IsEqual(Action& other) {
  auto* copy = dynamic_cast<CopyInfAction*>(&other);
  return copy && copy->mInfPath == mInfPath;
}

CStdString CopyInfAction::GetOemInfName() {
  return mOemInfName;
}

bool CopyInfAction::checkCatalog() {
  CStdString catalog_name;
  if (!QuickReadIniString(mInfPath.GetFullPath(), kInfVersionSection, kInfCatalogFileKey,
                          catalog_name) ||
      catalog_name.IsEmpty())
    return false;
  PathObject catalog(mInfPath);
  catalog.SetFileName(catalog_name.c_str());
  TextFile file;
  if (!file.Open(catalog.GetFullPath(), TextFile::kRead, TextFile::kUndecided)) return false;
  CStdString first;
  file.ReadString(first);
  first.Trim();
  if (first.IsEmpty()) return false;
  return first != NlsFile::GetString("DummyCATString");
}
