// The two folders where the outside data DLLs are looked for.
#include "data_retriever_folders.h"

#include "utilities/registry.h"
#include "windows.h"

namespace usage_folders {

CString DriverFolder(QvxProduct& product, UINT limit) {
  char system[MAX_PATH + 1] = {};
  UINT length = ::GetSystemDirectoryA(system, MAX_PATH);
  if (length > limit) length = limit;
  CString folder(system, static_cast<int>(length > MAX_PATH ? 0 : length));
  if (CRegistry::GetOSPlatform() == CRegistry::OS_PLATFORM_9X) {
    folder += "\\";
    return folder;
  }
  CString nt_path;
  product.GetSetting("IDO_WINNTPATH", nt_path);
  folder += nt_path;
  folder += CRegistry::GetOSVer() == CRegistry::OS_NT4 ? "2\\" : "3\\";
  return folder;
}

CString ResourceModuleFolder(QvxProduct& product, UINT limit) {
  CString name;
  product.GetSetting("IDO_UTIL_RESDLL", name);
  HMODULE module = name.IsEmpty() ? nullptr : ::GetModuleHandleA(name);
  if (!module) return CString();
  char file[MAX_PATH + 1] = {};
  DWORD length = ::GetModuleFileNameA(module, file, limit < MAX_PATH ? limit : MAX_PATH);
  CString full(file, static_cast<int>(length));
  if (full.GetLength() < name.GetLength()) return CString();
  return full.Left(full.GetLength() - name.GetLength());
}

}  // namespace usage_folders
