// SetupAPI's INF handles and the device setup class an INF names.
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "device_tree.h"
#include "inf_text.h"
#include "platform/testing/devices.h"
#include "platform/testing/faults.h"
#include "platform/text.h"
#include "setupapi.h"

using platform::setup::InfText;

namespace {

struct InfTable {
  std::mutex mutex;
  std::map<ULONG_PTR, std::shared_ptr<InfText>> infs;
  ULONG_PTR next = 0x1AF00010;
};

InfTable& Infs() {
  static InfTable* table = new InfTable;
  return *table;
}

// A bare file name is an INF of the Windows INF folder.
std::string InfPath(const std::string& name) {
  if (name.find_first_of("\\/:") != std::string::npos) return name;
  return platform::devices::detail::InfFolder() + "\\" + name;
}

struct ClassOfInf {
  GUID guid{};
  std::string name;
};

// [Version] Class and ClassGUID; either one gives the other when the class is known.
DWORD ReadClass(const InfText& inf, ClassOfInf* out) {
  std::string name = inf.Value("Version", "Class").value_or("");
  std::string guid_text = inf.Value("Version", "ClassGUID").value_or("");
  if (name.empty() && guid_text.empty()) return ERROR_NO_ASSOCIATED_CLASS;
  if (guid_text.empty()) guid_text = platform::devices::ClassGuidOf(name);
  if (name.empty()) name = platform::devices::ClassNameOf(guid_text);
  if (!guid_text.empty() && !platform::devices::detail::ParseGuid(guid_text, &out->guid))
    return ERROR_INVALID_CLASS;
  if (name.empty() || name.size() >= MAX_CLASS_NAME_LEN) return ERROR_INVALID_CLASS;
  out->name = name;
  return 0;
}

}  // namespace

extern "C" {

HINF WINAPI SetupOpenInfFileA(PCSTR FileName, PCSTR InfClass, DWORD InfStyle, PUINT ErrorLine) {
  if (platform::TakeFault("SetupOpenInfFileA")) return INVALID_HANDLE_VALUE;
  auto fail = [](DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
  };
  if (ErrorLine) *ErrorLine = 0;
  if (!FileName || !*FileName) return fail(ERROR_INVALID_PARAMETER);
  auto inf = std::make_shared<InfText>();
  UINT line = 0;
  if (DWORD e = inf->Load(InfPath(FileName), &line)) {
    if (ErrorLine) *ErrorLine = line;
    return fail(e);
  }
  // A Windows 4 style INF has a [Version] section with its signature.
  if (!(InfStyle & INF_STYLE_OLDNT) || (InfStyle & INF_STYLE_WIN4)) {
    std::string signature = inf->Value("Version", "Signature").value_or("");
    const bool win4 = platform::EqualNoCaseAnsi(signature, "$Windows NT$") ||
                      platform::EqualNoCaseAnsi(signature, "$Chicago$") ||
                      platform::EqualNoCaseAnsi(signature, "$Windows 95$");
    if (!win4) return fail(ERROR_WRONG_INF_STYLE);
  }
  if (InfClass && *InfClass) {
    ClassOfInf c;
    if (ReadClass(*inf, &c) || !platform::EqualNoCaseAnsi(c.name, InfClass))
      return fail(ERROR_CLASS_MISMATCH);
  }
  InfTable& t = Infs();
  std::lock_guard lock(t.mutex);
  const ULONG_PTR value = t.next;
  t.next += 0x10;
  t.infs[value] = std::move(inf);
  return reinterpret_cast<HINF>(value);
}

void WINAPI SetupCloseInfFile(HINF InfHandle) {
  if (platform::TakeFault("SetupCloseInfFile")) return;
  InfTable& t = Infs();
  std::lock_guard lock(t.mutex);
  t.infs.erase(reinterpret_cast<ULONG_PTR>(InfHandle));
}

BOOL WINAPI SetupDiGetINFClassA(PCSTR InfName, GUID* ClassGuid, PSTR ClassName, DWORD ClassNameSize,
                                PDWORD RequiredSize) {
  if (platform::TakeFault("SetupDiGetINFClassA")) return FALSE;
  auto fail = [](DWORD error) {
    SetLastError(error);
    return FALSE;
  };
  if (!InfName || !*InfName || !ClassGuid) return fail(ERROR_INVALID_PARAMETER);
  if (!ClassName && ClassNameSize) return fail(ERROR_INVALID_USER_BUFFER);
  InfText inf;
  if (DWORD e = inf.Load(InfPath(InfName))) return fail(e);
  ClassOfInf c;
  if (DWORD e = ReadClass(inf, &c)) return fail(e);
  const DWORD needed = static_cast<DWORD>(c.name.size() + 1);
  *ClassGuid = c.guid;
  if (RequiredSize) *RequiredSize = needed;
  if (ClassNameSize < needed) return fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(ClassName, c.name.c_str(), needed);
  SetLastError(NO_ERROR);
  return TRUE;
}

}  // extern "C"
