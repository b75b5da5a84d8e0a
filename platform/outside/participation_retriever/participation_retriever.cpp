// Stand-in for the participation programme's data retriever (IDO_DATARETRIEVER_FILENAME): the
// user's participation level is the DWORD value "Level" of
// HKLM\SOFTWARE\Quorvex Stand-ins\Participation (0 when it is missing). A test makes
// SetParticipationLevel refuse by setting the DWORD value "Refuse" there to 1; the level then
// stays as it was and the answer is 0. Every call is one line in "participation.txt" at the
// machine root: "query\tlevel=<answer>" or "set\tlevel=<argument>\tresult=<answer>".
#include <string>

#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/records/record_file.h"
#include "windows.h"

namespace {

constexpr const char* kKey = "SOFTWARE\\Quorvex Stand-ins\\Participation";

DWORD ReadNumber(const char* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  DWORD type = 0;
  LONG result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS && type == REG_DWORD ? value : 0;
}

bool WriteLevel(DWORD level) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  LONG result = RegSetValueExA(key, "Level", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&level),
                               sizeof level);
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

void Record(const std::string& line) {
  platform::records::AppendLine(platform::MachineRoot() / "participation.txt", line);
}

}  // namespace

extern "C" int QueryParticipationLevel() {
  const int level = static_cast<int>(ReadNumber("Level"));
  Record("query\tlevel=" + std::to_string(level));
  return level;
}

extern "C" int SetParticipationLevel(int level) {
  const int result = ReadNumber("Refuse") == 1 ? 0 : WriteLevel(static_cast<DWORD>(level)) ? 1 : 0;
  Record("set\tlevel=" + std::to_string(level) + "\tresult=" + std::to_string(result));
  return result;
}

QVX_MODULE_EXPORTS(QVX_EXPORT(1, QueryParticipationLevel), QVX_EXPORT(2, SetParticipationLevel));
