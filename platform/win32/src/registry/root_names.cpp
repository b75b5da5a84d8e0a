// The names of the root keys as .reg files and the reg tool write them, and the listing of
// subkeys they share.
#include "platform/registry.h"
#include "platform/text.h"

namespace platform::registry {
namespace {

// Maps root key names to their handles and back through one static table that ends in a null name.
// SplitKeyPath cuts a path at its first backslash and has ParseRootName look up the first part,
// while RootName gives the long name for a handle. SubkeyNames stands apart and lists a key's
// direct subkeys.
struct Root {
  const char* name;
  const char* abbreviation;
  HKEY key;
};

const Root* Roots() {
  static const Root roots[] = {
      {"HKEY_LOCAL_MACHINE", "HKLM", HKEY_LOCAL_MACHINE},
      {"HKEY_CURRENT_USER", "HKCU", HKEY_CURRENT_USER},
      {"HKEY_CLASSES_ROOT", "HKCR", HKEY_CLASSES_ROOT},
      {"HKEY_USERS", "HKU", HKEY_USERS},
      {"HKEY_CURRENT_CONFIG", "HKCC", HKEY_CURRENT_CONFIG},
      {nullptr, nullptr, nullptr},
  };
  return roots;
}

}  // namespace

// Appends without clearing `names`; after an error the names read so far remain.
LONG SubkeyNames(HKEY key, std::vector<std::string>* names) {
  for (DWORD i = 0;; ++i) {
    char sub[256];  // key names are at most 255 characters
    LONG e = RegEnumKeyA(key, i, sub, sizeof sub);
    if (e == ERROR_NO_MORE_ITEMS) return ERROR_SUCCESS;
    if (e) return e;
    names->emplace_back(sub);
  }
}

bool ParseRootName(std::string_view name, HKEY* root) {
  for (const Root* r = Roots(); r->name; ++r) {
    if (EqualNoCaseAnsi(name, r->name) || EqualNoCaseAnsi(name, r->abbreviation)) {
      *root = r->key;
      return true;
    }
  }
  return false;
}

// A handle that is not in the table gives "", not null.
const char* RootName(HKEY root) {
  for (const Root* r = Roots(); r->name; ++r)
    if (r->key == root) return r->name;
  return "";
}

// "hklm\Software\" gives the local machine root and "Software"; "HKLM" alone gives an empty
// subkey. With an unknown root both outputs keep their old values.
bool SplitKeyPath(std::string_view path, HKEY* root, std::string* subkey) {
  const size_t slash = path.find('\\');
  if (!ParseRootName(path.substr(0, slash), root)) return false;
  subkey->clear();
  if (slash != std::string_view::npos) {
    std::string_view rest = path.substr(slash + 1);
    while (!rest.empty() && rest.back() == '\\') rest.remove_suffix(1);
    *subkey = std::string(rest);
  }
  return true;
}

}  // namespace platform::registry
