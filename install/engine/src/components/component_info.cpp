#include "engine/components/component_info.h"

#include <cstdlib>
#include <ostream>

#include "engine/components/cif_file.h"
#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/ini_file.h"
#include "engine/foundation/nls_file.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/product_ini.h"
#include "engine/foundation/string_tokenizer.h"
#include "engine/foundation/system_path.h"
#include "engine/foundation/text_resolver.h"
#include "engine/logs/uninstall_log.h"
#include "platform/machine.h"

namespace {

CStdString LastPart(const CStdString& name) {
  return name.Mid(name.ReverseFind('.') + 1);
}

CStdString Upper(CStdString text) {
  return text.MakeUpper();
}

PathObject Folder(const CStdString& path) {
  PathObject folder;
  folder.SetDirectory(path.c_str());
  return folder;
}

PathObject InConfigFolder(const CStdString& name) {
  PathObject path = GetConfigFolder();
  path.SetFileName(name.c_str());
  return path;
}

// The process-wide log serves every entry; it is loaded the first time one asks.
UninstallLog& LoadedUninstallLog() {
  static std::uint64_t loaded = 0;
  // The log of a fresh machine (a test's) is loaded again.
  static const platform::MachineResetHook reset([] { loaded = 0; });
  UninstallLog& log = GetUninstallLog();
  if (loaded != log.mSerial) {
    CStdString productKey;
    if (ProductIni::GetProductKey(productKey)) log.mProductId = productKey;
    log.Load(true, false);
    loaded = log.mSerial;
  }
  return log;
}

}  // namespace

PathObject GetConfigFolder() {
  PathObject folder = GetSystemPath(SystemPath::kProgramDir, true).GetParent();
  folder.AppendDirectory("Config");
  return folder;
}

void ComponentInfo::AddSubComponent(const CStdString& key) {
  for (const CStdString& existing : mSubComponents)
    if (existing.EqualsNoCase(key.c_str())) return;
  mSubComponents.push_back(key);
}

bool ComponentInfo::GetSubComponents(std::vector<CStdString>& list) const {
  list.insert(list.end(), mSubComponents.begin(), mSubComponents.end());
  return true;
}

void ComponentInfo::SetComponentInfo() {
  if (mName.EqualsNoCase("DRIVERS")) {
    CStdString driverDir;
    if (ProductIni::GetCurrentDriverDir(driverDir)) {
      PathObject folder = GetSystemPath(SystemPath::kProgramDir, true).GetParent().GetParent();
      folder.AppendDirectory(ResolveText(driverDir).c_str());
      mInstallable = FileOp::IsDirectory(folder, false);
    }
    return;
  }
  const PathObject cif = InConfigFolder(mCifFile);
  if (!mCifFile.empty() && !FileOp::Exists(cif)) {
    GetDebugLog() << "ComponentInfo::SetComponentInfo: CIF file < " << cif.GetFullPath()
                  << " > does not exist for <" << mName << "> component." << std::endl;
    return;
  }
  readCompStatus(cif.GetFullPath());
  readLangSupported();
  readBaseDir();
}

void ComponentInfo::readCompStatus(const CStdString& cifPath) {
  CifFile file(true);
  file.SetFileName(cifPath);
  file.Read(cifPath);
  file.InitDefines(nullptr);

  const CStdString section = LastPart(mName);
  const CifSection* main = file.GetCifSection(section);
  if (!main) {
    GetDebugLog() << "ComponentInfo::readCompStatus: Could not find main section for component "
                  << mName << ", CIF=" << cifPath << std::endl;
    return;
  }
  CStdString value;
  if (main->GetValue("SourceLocation", value) && !value.empty() &&
      !FileOp::IsDirectory(Folder(value), false)) {
    GetDebugLog() << "ComponentInfo::readCompStatus: Could not find SOURCE_LOCATION = " << value
                  << " for component " << mName << ", CIF=" << cifPath << std::endl;
    return;
  }
  value.clear();
  if (main->GetValue("AdminRights", value) && !value.empty())
    mNeedsAdmin = !value.EqualsNoCase("true");
  value.clear();
  if (main->GetValue("DiskSpace", value) && !value.empty()) {
    const int comma = value.ReverseFind(',');
    if (comma >= 0)
      mSecondDiskSpace =
          static_cast<uint32_t>(std::strtoul(value.c_str() + comma + 1, nullptr, 10));
    mDiskSpace = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
  }
  value.clear();
  if (main->GetValue("Platform", value)) {
    std::vector<CStdString> platforms, tags;
    StringTokenizer(value.c_str(), ',', StringTokenizer::kTrimLeading).GetAllTokens(platforms);
    OSInfo().GetPlatformList(tags);
    bool runs = platforms.empty();
    for (const CStdString& platform : platforms)
      for (const CStdString& tag : tags)
        if (platform == tag) runs = true;
    if (!runs) {
      mMessage = NlsFile::GetString("MSG_INVALID_OS");
      return;
    }
  }
  if (CifExtReq* requirement = file.GetExtReq(section, "_ExtReq")) {
    if (!requirement->isValid()) {
      GetDebugLog() << "ComponentInfo::readCompStatus: External requirements invalid for "
                       "component "
                    << mName << std::endl;
      return;
    }
    const int result = requirement->IsExtReqSatisfied();
    if (result != 0) {
      if (result == -2) requirement->GetErrorMessage(mMessage);
      GetDebugLog() << "ComponentInfo::readCompStatus: External requirements not satisfied for "
                       "component "
                    << mName << std::endl;
      return;
    }
  }
  mInstallable = true;
}

void ComponentInfo::readLangSupported() {
  const PathObject path = InConfigFolder(kLanguageMapName);
  if (!FileOp::Exists(path)) {
    GetDebugLog() << "ComponentInfo::readLangSupported: CLM file does not exist: File = "
                  << path.GetFullPath() << std::endl;
    return;
  }
  IniFile file;
  file.Read(path.GetFullPath());
  CStdString languages;
  if (IniSection* section = file.GetSection("Components"))
    section->GetValue(Upper(LastPart(mName)), languages);
  if (languages.empty()) return;
  mLanguages.clear();
  StringTokenizer(languages.c_str(), ',').GetAllTokens(mLanguages);
}

void ComponentInfo::readBaseDir() {
  const CStdString key = Upper(LastPart(mName));
  UninstallLog& log = LoadedUninstallLog();
  if (log.IsInstalled(key, true)) mBaseDir = log.GetSetting(key, "BaseDir");
}

ComponentInfoMap::ComponentInfoMap() {
  CreatingMap();
}

ComponentInfoMap::~ComponentInfoMap() {
  for (auto& [key, info] : *this) delete info;
}

ComponentInfo* ComponentInfoMap::Find(const CStdString& key) const {
  auto found = find(key);
  return found == end() ? nullptr : found->second;
}

void ComponentInfoMap::replace(const CStdString& key, ComponentInfo* info) {
  ComponentInfo*& slot = (*this)[key];
  delete slot;
  slot = info;
}

bool ComponentInfoMap::CreatingMap() {
  const PathObject path = InConfigFolder(kInstallMapName);
  if (!FileOp::Exists(path)) {
    GetDebugLog() << "ComponentInfoMap::CreatingMap: Map file does not exist: File = "
                  << path.GetFullPath() << std::endl;
    return false;
  }
  IniFile file;
  file.Read(path.GetFullPath());
  const IniSection* section = file.GetSection("Components");
  if (!section || section->GetKeyOrder().empty()) {
    GetDebugLog() << "ComponentInfoMap::CreatingMap: Missing 'Components' section in map file : "
                     "File = "
                  << path.GetFullPath() << std::endl;
    return false;
  }
  for (const CStdString& rawKey : section->GetKeyOrder()) {
    CStdString cif;
    section->GetValue(rawKey, cif);
    if (cif.empty()) continue;
    const CStdString name = Upper(rawKey);
    addComponent(name);
    std::vector<CStdString> parts;
    StringTokenizer(name.c_str(), '.', StringTokenizer::kTrimLeading).GetAllTokens(parts);
    if (parts.empty()) continue;
    for (size_t n = 0; n + 1 < parts.size(); ++n)
      if (ComponentInfo* entry = Find(parts[n])) entry->AddSubComponent(parts[n + 1]);
    if (ComponentInfo* last = Find(parts.back())) last->mCifFile = cif;
  }
  return true;
}

void ComponentInfoMap::addComponent(const CStdString& name) {
  const int dot = name.ReverseFind('.');
  if (dot >= 0) addComponent(name.Left(dot));
  const CStdString key = name.Mid(dot + 1);
  if (Find(key)) return;
  auto* info = new ComponentInfo();
  info->mName = name;
  (*this)[key] = info;
}
