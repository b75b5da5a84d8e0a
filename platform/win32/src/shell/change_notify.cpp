// SHChangeNotify: nothing on the machine watches folders, so the call is recorded for tests to
// read (platform/records/shell_record.h).
#include <string>

#include "platform/records/shell_record.h"
#include "platform/text.h"
#include "shlobj.h"

namespace {

std::string ItemText(UINT type, LPCVOID item) {
  if (!item) return {};
  switch (type) {
    case SHCNF_PATHA:
    case SHCNF_PRINTERA:
      return static_cast<const char*>(item);
    case SHCNF_PATHW:
    case SHCNF_PRINTERW:
      return platform::Utf8ToAnsi(platform::Utf16ToUtf8(static_cast<const char16_t*>(item)));
    case SHCNF_DWORD:
      return std::to_string(*static_cast<const DWORD*>(item));
    case SHCNF_IDLIST: {
      char path[MAX_PATH] = {};
      return SHGetPathFromIDListA(static_cast<LPCITEMIDLIST>(item), path) ? std::string(path)
                                                                          : std::string();
    }
    default:
      return {};
  }
}

}  // namespace

extern "C" void WINAPI SHChangeNotify(LONG wEventId, UINT uFlags, LPCVOID dwItem1,
                                      LPCVOID dwItem2) {
  const UINT type = uFlags & SHCNF_TYPE;
  platform::shell_record::Append(platform::shell_record::Notification{
      wEventId, uFlags, ItemText(type, dwItem1), ItemText(type, dwItem2)});
}
