// A list DLL: "SetupDebugLog" keeps the log path it is given; "GetList" returns its
// arguments followed by a language reference; "GetNothing" returns null. Every call is
// appended to "list_dll_calls.txt" at the machine root:
//   call=SetupDebugLog log=<path>
//   call=GetList thread=<id> count=<n> args=<a>|<b>|...
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/machine_root.h"
#include "platform/modules.h"
#include "platform/records/record_file.h"
#include "windows.h"

// The layout the uninstaller passes and reads, declared again as the uninstaller declares it.
struct ListDllStrings {
  std::int32_t count;
  std::int32_t reserved;
  const char* const* strings;
};
static_assert(sizeof(ListDllStrings) == 16);
static_assert(offsetof(ListDllStrings, count) == 0);
static_assert(offsetof(ListDllStrings, strings) == 8);

namespace {

void Record(const std::string& line) {
  platform::records::AppendLine(platform::MachineRoot() / "list_dll_calls.txt", line);
}

// What GetList returned last stays valid until the next call, as the caller only reads it.
std::mutex result_lock;
std::vector<std::string> result_texts;
std::vector<const char*> result_pointers;
ListDllStrings result;

}  // namespace

#ifndef LIST_DLL_NO_SETUP
extern "C" void SetupDebugLog(const char* log_path) {
  Record(std::string("call=SetupDebugLog\tlog=") + (log_path ? log_path : "<null>"));
}
#endif

extern "C" const ListDllStrings* GetList(const ListDllStrings* arguments) {
  std::lock_guard<std::mutex> guard(result_lock);
  result_texts.clear();
  std::string joined;
  const int count = arguments ? arguments->count : 0;
  for (int i = 0; i < count; ++i) {
    const char* text = arguments->strings[i] ? arguments->strings[i] : "";
    result_texts.push_back(text);
    joined += (i ? "|" : "") + std::string(text);
  }
  result_texts.push_back("%Lists.Entry%");
  Record("call=GetList\tthread=" + std::to_string(GetCurrentThreadId()) +
         "\tcount=" + std::to_string(count) + "\targs=" + joined);
  result_pointers.clear();
  for (const std::string& text : result_texts) result_pointers.push_back(text.c_str());
  result = {static_cast<std::int32_t>(result_pointers.size()), 0, result_pointers.data()};
  return &result;
}

extern "C" const ListDllStrings* GetNothing(const ListDllStrings*) {
  Record("call=GetNothing");
  return nullptr;
}

#ifndef LIST_DLL_NO_SETUP
QVX_MODULE_EXPORTS(QVX_EXPORT(1, SetupDebugLog), QVX_EXPORT(2, GetList), QVX_EXPORT(3, GetNothing));
#else
QVX_MODULE_EXPORTS(QVX_EXPORT(2, GetList), QVX_EXPORT(3, GetNothing));
#endif
