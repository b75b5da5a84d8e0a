// The installation source search.
#include "engine/foundation/source_search.h"

#include <new>
#include <ostream>
#include <vector>

#include <windows.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/directory_iterator.h"
#include "engine/foundation/engine_names.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/inf_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/registry.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"

namespace {

CStdString ProductIniBelow(const CStdString& folder) {
  CStdString path = folder;
  if (path.IsEmpty() || path[path.size() - 1] != '\\') path += PathSeparator;
  return path + kProductIniBelowRoot;
}

// Expands %NAME% references; false (with the log line) when the system refused.
bool ExpandCandidate(CStdString& candidate) {
  DWORD size = static_cast<DWORD>(candidate.size()) + 100;
  for (;;) {
    char* buffer = new (std::nothrow) char[size]();
    if (!buffer) {
      GetDebugLog() << "checkSourceFromRegistry: memory allocation failed" << std::endl;
      return false;
    }
    const DWORD needed = ExpandEnvironmentStringsA(candidate.c_str(), buffer, size);
    if (needed == 0) {
      delete[] buffer;
      GetDebugLog() << "checkSourceFromRegistry: ExpandEnvironmentStrings failed and returned "
                    << GetLastError() << std::endl;
      return false;
    }
    if (needed <= size) {
      candidate = buffer;
      delete[] buffer;
      return true;
    }
    delete[] buffer;  // a longer expansion gets the room it asked for
    size = needed;
  }
}

// Walks up from the folder to the first product settings file; the folder when its prefix
// matches, else empty.
CStdString WalkUp(const CStdString& start, const CStdString& prefix) {
  PathObject folder;
  folder.SetDirectory(start.c_str());
  for (;;) {
    const CStdString ini = ProductIniBelow(folder.GetDirectory());
    if (FileOp::Exists(ini)) {
      InfFile file(ini);
      IniSection* section = file.FindSection(kCoinstallerDataSection);
      CStdString value;
      if (section && !section->GetKeyOrder().empty() && section->GetValue(kPrefixKey, value) &&
          value.EqualsNoCase(prefix.c_str()))
        return folder.GetDirectory();
      return CStdString();
    }
    const PathObject parent = folder.GetParent();
    if (parent == folder || !parent.HasDirectory()) return CStdString();
    folder = parent;
  }
}

}  // namespace

CStdString checkSourceFromRegistry(const CStdString& key, const CStdString& value_name,
                                   const CStdString& prefix) {
  RegistryValue value;
  if (!Registry().ReadValue("HKLM", key.c_str(), value_name.c_str(), value)) return CStdString();
  std::vector<CStdString> candidates;
  if (value.kind == RegistryValue::kString || value.kind == RegistryValue::kExpandString)
    StringTokenizer(value.text.c_str(), ';', StringTokenizer::kTrimLeading)
        .GetAllTokens(candidates);
  else if (value.kind == RegistryValue::kMultiString)
    candidates = value.list;
  for (CStdString candidate : candidates) {
    if (candidate.Find('%') >= 0 && !ExpandCandidate(candidate)) return CStdString();
    if (candidate.IsEmpty()) continue;
    if (candidate[candidate.size() - 1] != '\\') candidate += PathSeparator;
    const CStdString found = WalkUp(candidate, prefix);
    if (!found.IsEmpty()) return found;
  }
  return CStdString();
}

CStdString checkSourceFromProgramFiles(const CStdString& inf_path) {
  const CStdString program_files = GetSystemPath(SystemPath::kProgramFiles).GetDirectory();
  InfFile inf(inf_path);
  IniSection* section = inf.FindSection("CoInstallers_Files");
  if (!section || section->GetKeyOrder().empty()) return CStdString();
  const CStdString prefix = section->GetKeyOrder().front().Left(4);
  const CStdString letters = prefix.Left(2);
  const char* pattern = "%s\\*";
  if (prefix.GetLength() >= 2 && letters.EqualsNoCase("ZV"))
    pattern = "%s\\Quorvex*";
  else if (prefix.GetLength() >= 2 && letters.EqualsNoCase("za"))  // the package's own "zarn"
    pattern = "%s\\Varo*";
  CStdString search;
  search.Format(pattern, program_files.c_str());
  const char* dll_pattern =
      OSInfo().IsX64() ? "%s\\Install\\x64\\%ssoft.dll" : "%s\\Install\\x86\\%ssoft.dll";
  for (DirectoryIterator entry{PathObject(search)}; entry.valid; entry.Next()) {
    if (!entry.IsDirectory() || entry.IsDots()) continue;
    const CStdString folder = entry.GetPath().GetFullPath();
    CStdString dll;
    dll.Format(dll_pattern, folder.c_str(), prefix.c_str());
    if (FileOp::Exists(dll)) return folder;
  }
  return CStdString();
}

CStdString checkSourceOnCdRom() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char root[] = {letter, ':', '\\', '\0'};
    if (GetDriveTypeA(root) != DRIVE_CDROM) continue;
    CStdString ini;
    ini.Format("%s%s", root, kProductIniBelowRoot);
    if (FileOp::Exists(ini)) return CStdString(root, 2);
  }
  return CStdString();
}

CStdString GuessRootDir(const CStdString& inf_path, const CStdString& prefix) {
  const CStdString root = GetSystemPath(SystemPath::kInstallRoot).GetDirectory();
  if (!root.IsEmpty() && FileOp::Exists(ProductIniBelow(root))) return root;
  const CStdString searches[][2] = {
      {kSetupKey, kInstallationSourcesValue},
      {kCurrentVersionKey, kDevicePathValue},
      {kVaroPrinterKey, prefix},
      {kQuorvexPrinterKey, prefix},
  };
  for (const auto& search : searches) {
    const CStdString found = checkSourceFromRegistry(search[0], search[1], prefix);
    if (!found.IsEmpty()) return found;
  }
  CStdString found = checkSourceFromProgramFiles(inf_path);
  if (!found.IsEmpty()) return found;
  return checkSourceOnCdRom();
}
