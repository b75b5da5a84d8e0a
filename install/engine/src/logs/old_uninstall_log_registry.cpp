// The registry form of the older uninstall log: one sub-key per section, one string value per
// key.
#include "engine/logs/old_uninstall_log.h"

#include <cstring>
#include <ostream>

#include "engine/foundation/debug_log.h"

namespace {

// The buffers the older log was written for.
constexpr DWORD kNameBufferLength = 1024;
constexpr DWORD kDataBufferSize = 1024;

}  // namespace

bool OldUnstLog::ReadFromRegistry() {
  HKEY log = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kOldRegistryLogKey, 0, KEY_READ, &log) != ERROR_SUCCESS)
    return true;
  for (DWORD index = 0;; ++index) {
    char name[kNameBufferLength] = {};
    DWORD length = kNameBufferLength;
    const LONG result =
        RegEnumKeyExA(log, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result != ERROR_SUCCESS && result != ERROR_MORE_DATA) break;
    // A name that does not fit is not known, and an empty one would open the log key itself.
    if (result == ERROR_MORE_DATA || name[0] == '\0') continue;
    HKEY sub = nullptr;
    const LONG opened = RegOpenKeyExA(log, name, 0, KEY_READ, &sub);
    if (opened != ERROR_SUCCESS) {
      GetDebugLog() << "OldUnstLog::ReadFromRegistry: RegOpenKeyEx of subkey " << name
                    << " failed with code " << opened << std::endl;
      continue;
    }
    CStdString sectionName(name);
    renameSection(sectionName);
    readRegistryValues(CreateSection(sectionName), sub);
    RegCloseKey(sub);
  }
  RegCloseKey(log);
  return true;
}

bool OldUnstLog::readRegistryValues(IniSection* section, HKEY key) {
  if (!section || !key) return false;
  for (DWORD index = 0;; ++index) {
    char name[kNameBufferLength] = {};
    DWORD length = kNameBufferLength;
    BYTE data[kDataBufferSize] = {};
    DWORD size = kDataBufferSize;
    DWORD type = REG_NONE;
    const LONG result = RegEnumValueA(key, index, name, &length, nullptr, &type, data, &size);
    // A value too long for the buffers is left out; the values after it are still read.
    if (result == ERROR_MORE_DATA) {
      GetDebugLog() << "OldUnstLog::readRegistryValues: value too long, skipped in "
                    << section->GetName() << std::endl;
      continue;
    }
    if (result != ERROR_SUCCESS) break;
    CStdString valueName(name);
    valueName.Trim();
    if (valueName.empty() || type != REG_SZ) continue;
    const char* text = reinterpret_cast<const char*>(data);
    section->AddValue(valueName, CStdString(text, strnlen(text, size)));
  }
  return true;
}
