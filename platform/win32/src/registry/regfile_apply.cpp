// Applying a parsed .reg file: each key is created (or deleted with all below it), then its
// values are stored with exactly the bytes the file gives.
#include <algorithm>

#include "platform/registry.h"
#include "platform/regfile.h"
#include "platform/text.h"

namespace platform::regfile {

namespace {

// Applies the keys of `file`; `target` null: each key below its own root; otherwise below
// `target`, the first key standing for it.
DWORD ApplyKeys(const File& file, HKEY target, Problem* problem) {
  *problem = Problem{};
  auto fail = [&](int line, DWORD error, const std::string& what) {
    problem->line = line;
    problem->message = what + " failed with error " + std::to_string(error);
    return error;
  };
  const std::string base = file.keys.empty() ? "" : FoldName(file.keys.front().path);
  for (const Key& key : file.keys) {
    HKEY root = target;
    std::string subkey;
    if (target) {
      const std::string folded = FoldName(key.path);
      if (folded.compare(0, base.size(), base) != 0 ||
          (folded.size() > base.size() && folded[base.size()] != '\\'))
        return fail(key.line, ERROR_INVALID_DATA, "placing " + key.path);
      subkey = key.path.substr(std::min(key.path.size(), base.size() + 1));
    } else if (!registry::SplitKeyPath(key.path, &root, &subkey)) {
      return fail(key.line, ERROR_INVALID_DATA, "reading the key name");
    }
    const std::string ansi = Utf8ToAnsi(subkey);
    if (key.remove) {
      if (ansi.empty()) return fail(key.line, ERROR_ACCESS_DENIED, "deleting " + key.path);
      const LONG e = RegDeleteTreeA(root, ansi.c_str());
      if (e != ERROR_SUCCESS && e != ERROR_FILE_NOT_FOUND)
        return fail(key.line, e, "deleting " + key.path);
      continue;
    }
    HKEY handle = nullptr;
    if (LONG e = RegCreateKeyExA(root, ansi.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &handle, nullptr))
      return fail(key.line, e, "creating " + key.path);
    for (const Value& value : key.values) {
      const std::string name = Utf8ToAnsi(value.name);
      LONG e = ERROR_SUCCESS;
      if (value.remove) {
        e = RegDeleteValueA(handle, name.c_str());
        if (e == ERROR_FILE_NOT_FOUND) e = ERROR_SUCCESS;
      } else {
        e = registry::SetValueBytes(handle, name.c_str(), value.type, value.data);
      }
      if (e) {
        RegCloseKey(handle);
        return fail(value.line, e, "writing \"" + value.name + "\"");
      }
    }
    RegCloseKey(handle);
  }
  return ERROR_SUCCESS;
}

}  // namespace

// A file's keys and values are written in one transaction, which commits once.
DWORD Apply(const File& file, Problem* problem) {
  return registry::InOneTransaction([&] { return ApplyKeys(file, nullptr, problem); });
}

DWORD ApplyBelow(const File& file, HKEY target, Problem* problem) {
  return registry::InOneTransaction([&] { return ApplyKeys(file, target, problem); });
}

}  // namespace platform::regfile
