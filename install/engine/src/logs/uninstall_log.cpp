// The uninstall log: its file, its item sections and the process-wide instance.
#include "engine/logs/uninstall_log.h"

#include <atomic>
#include <iterator>
#include <memory>
#include <mutex>
#include <ostream>

#include <windows.h>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/file_op.h"
#include "engine/foundation/system_path.h"
#include "engine/logs/log_values.h"
#include "engine/logs/old_uninstall_log.h"
#include "platform/machine.h"

namespace {

// The section suffix and the value of each item type; types of a pair share one section.
struct ItemTypeForm {
  const char* suffix;
  const char* value;
};
constexpr ItemTypeForm kItemTypeForms[] = {
    {"", ""},        {"_Files", "1"}, {"_Files", "2"},  {"_Reg", "1"},     {"_Reg", "2"},
    {"_Start", "1"}, {"_Start", "2"}, {"_Special", ""}, {"_Service", "1"},
};
constexpr int kItemTypeCount = static_cast<int>(std::size(kItemTypeForms));

bool IsItemType(int type) {
  return type >= 0 && type < kItemTypeCount;
}

std::unique_ptr<UninstallLog>& GlobalUninstallLog() {
  static std::unique_ptr<UninstallLog> log =
      std::make_unique<UninstallLog>(UninstallLog::kNotLoaded);
  // A process moved to a fresh machine (a test's) has loaded no log of it.
  static const platform::MachineResetHook reset(ResetUninstallLog);
  return log;
}

PathObject InSystemFolder(const char* name) {
  PathObject path = GetSystemPath(SystemPath::kSystemDir, true);
  path.SetFileName(name);
  return path;
}

// What a file is now: there or not, when last written and how long.
struct FileStamp {
  CStdString path;
  bool found = false;
  FILETIME written{};
  DWORD sizeHigh = 0;
  DWORD sizeLow = 0;

  explicit FileStamp(const PathObject& file) : path(file.GetFullPath()) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    found = GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) != FALSE;
    if (!found) return;
    written = data.ftLastWriteTime;
    sizeHigh = data.nFileSizeHigh;
    sizeLow = data.nFileSizeLow;
  }
  bool operator==(const FileStamp& other) const {
    return path.EqualsNoCase(other.path.c_str()) && found == other.found &&
           CompareFileTime(&written, &other.written) == 0 && sizeHigh == other.sizeHigh &&
           sizeLow == other.sizeLow;
  }
};

// The log as UninstallLog(0) loads it, with the stamps of the files it came from.
struct SavedLog {
  std::mutex mutex;
  std::unique_ptr<UninstallLog> log;
  std::vector<FileStamp> stamps;
};

SavedLog& Saved() {
  static SavedLog saved;
  static const platform::MachineResetHook reset([] {
    std::lock_guard lock(Saved().mutex);
    Saved().log.reset();
    Saved().stamps.clear();
  });
  return saved;
}

}  // namespace

CStdString UninstallLog::SavedSetting(const CStdString& productId, const CStdString& component,
                                      const CStdString& key) {
  SavedLog& saved = Saved();
  std::lock_guard lock(saved.mutex);
  std::vector<FileStamp> stamps{FileStamp(InSystemFolder(kUninstallLogName)),
                                FileStamp(InSystemFolder(kOldUninstallLogName))};
  if (!saved.log || saved.stamps != stamps) {
    saved.log = std::make_unique<UninstallLog>(0);
    saved.stamps = std::move(stamps);
  }
  saved.log->mProductId = productId;
  return saved.log->GetSetting(component, key);
}

std::uint64_t UninstallLog::NextSerial() {
  static std::atomic<std::uint64_t> serial{0};
  return ++serial;
}

UninstallLog::UninstallLog(int mode) {
  if (mode != kNotLoaded) Load(false, false);
}

bool UninstallLog::Load(bool convertRegistryLog, bool save) {
  ReadFrom(InSystemFolder(kUninstallLogName));

  const PathObject olderFile = InSystemFolder(kOldUninstallLogName);
  {
    OldUnstLog older(olderFile);
    older.mOemId = mProductId;
    older.ReadFromFile();
    older.ConvertInto(*this);
  }

  OldUnstLog registryLog;
  if (convertRegistryLog) {
    registryLog.mOemId = mProductId;
    registryLog.ReadFromRegistryAndFile();
    registryLog.ConvertInto(*this);
  }

  applyFixups();

  // The older stores go only once the log that took them in is on disk: a save that fails
  // leaves them to be converted again at the next load.
  if (save && Save()) {
    if (convertRegistryLog) registryLog.Remove();
    FileOp::Remove(olderFile, 0);
  }
  return true;
}

bool UninstallLog::Save() {
  return SaveTo(InSystemFolder(kUninstallLogName));
}

bool UninstallLog::ReadFrom(const PathObject& path) {
  return Read(path.GetFullPath());
}

bool UninstallLog::SaveTo(const PathObject& path) {
  if (mRemoveOnSave) {
    FileOp::Remove(path, 0);
    return true;
  }
  return Write(path.GetFullPath());
}

CStdString UninstallLog::getSection(int type, const CStdString& component) {
  if (!IsItemType(type)) {
    GetDebugLog() << "UninstallLog::getSection: invalid item type " << type << std::endl;
    return CStdString();
  }
  CStdString name = component + kItemTypeForms[type].suffix;
  if (!IsShared(component)) appendProductSuffix(name);
  return name;
}

IniSection* UninstallLog::getOrCreateSection(int type, const CStdString& component, bool create) {
  const CStdString name = getSection(type, component);
  if (name.empty()) return nullptr;
  IniSection* section = GetSection(name);
  if (!section && create) section = CreateSection(name);
  return section;
}

void UninstallLog::appendProductSuffix(CStdString& name) const {
  if (!mProductId.empty()) name += "," + mProductId;
}

const CStdString& UninstallLog::orCurrent(const CStdString& component) const {
  return component.empty() ? mCurrentComponent : component;
}

bool UninstallLog::AddItem(int type, const CStdString& component, const CStdString& item) {
  IniSection* section = getOrCreateSection(type, orCurrent(component), true);
  if (!section) return false;
  section->AddValue(item, kItemTypeForms[type].value);
  return true;
}

bool UninstallLog::RemoveItem(int type, const CStdString& component, const CStdString& item) {
  IniSection* section = getOrCreateSection(type, orCurrent(component), false);
  if (!section) return false;
  section->RemoveValue(item);
  if (section->GetKeyOrder().empty()) RemoveSection(section->GetName(), false);
  return true;
}

bool UninstallLog::HasItem(int type, const CStdString& component, const CStdString& item) {
  IniSection* section = getOrCreateSection(type, orCurrent(component), false);
  CStdString value;
  return section && section->GetValue(item, value);
}

bool UninstallLog::HasItemSection(int type, const CStdString& component) {
  return getOrCreateSection(type, orCurrent(component), false) != nullptr;
}

void UninstallLog::GetItems(int type, const CStdString& component, SortedList<CStdString>& list) {
  IniSection* section = getOrCreateSection(type, orCurrent(component), false);
  if (!section) return;
  const CStdString wanted = kItemTypeForms[type].value;
  const int number = ReadLeadingInteger(wanted);
  for (const CStdString& key : section->GetKeyOrder()) {
    CStdString value;
    section->GetValue(key, value);
    if (wanted.empty() || ReadLeadingInteger(value) == number) list.Add(key);
  }
}

UninstallLog& GetUninstallLog() {
  return *GlobalUninstallLog();
}

void ResetUninstallLog() {
  GlobalUninstallLog() = std::make_unique<UninstallLog>(UninstallLog::kNotLoaded);
}
