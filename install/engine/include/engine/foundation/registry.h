// The uninstaller's access to the registry of the local or a named remote computer. Keys are
// named by a short root ("HKLM", "HKCU", "HKU", "HKCR", "HKCC") and a path; every operation
// opens what it needs, does one thing and closes it again, and logs its failures.
#pragma once

#include <vector>

#include <windows.h>

#include "engine/foundation/std_string.h"

struct RegistryValue {
  enum Kind : std::int32_t {
    kNone = 0,
    kNumber = 1,        // REG_DWORD
    kString = 2,        // REG_SZ
    kExpandString = 3,  // REG_EXPAND_SZ, kept unexpanded
    kBinary = 4,        // REG_BINARY from hexadecimal text; written only
    kMultiString = 5,   // REG_MULTI_SZ; read only
  };
  std::int32_t kind = kNone;
  DWORD number = 0;
  CStdString text;
  std::vector<CStdString> list;
};

class Registry {
 public:
  Registry() = default;
  // An empty name is the local computer.
  explicit Registry(const char* computer) { setComputer(computer); }
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  void setComputer(const char* computer);

  // A null or empty value name is the key's default value.
  bool ReadValue(const char* root, const char* key, const char* name, RegistryValue& value);
  // Numbers as "%d", lists as "|a|b"; empty when missing.
  CStdString ReadString(const char* root, const char* key, const char* name);
  bool WriteValue(const char* root, const char* key, const char* name, const RegistryValue& value);
  bool ValueExists(const char* root, const char* key, const char* name);
  bool KeyExists(const char* root, const char* key);
  bool DeleteValue(const char* root, const char* key, const char* name);
  // Creates every missing component; without `inheritAccess` new keys grant everyone full
  // access, with it they take their parent's access list.
  bool CreateKey(const char* root, const char* key, bool inheritAccess);
  // Deletes the key when empty, and with `walkUp` its parents that become empty.
  bool DeleteEmptyKey(const char* root, const char* key, bool walkUp);
  // Deletes the keys of the tree that are empty (deepest first).
  void CleanKey(const char* root, const char* key);
  // Deletes the whole tree.
  void DeleteKey(const char* root, const char* key);

  // Hexadecimal text to bytes; an odd length is padded with "0" at the end.
  static std::vector<BYTE> hexToBinary(const char* text);
  // The non-empty strings of REG_MULTI_SZ data, read within its size.
  static void parseMultiString(const BYTE* data, DWORD size, std::vector<CStdString>& list);

 private:
  HKEY getRootKey(const char* root);
  HKEY getRemoteKey(HKEY predefined);
  HKEY openKey(const char* root, const char* key, REGSAM access);
  DWORD cloneKeyAccess(HKEY parent, HKEY key);
  HKEY createKeyForEveryone(HKEY parent, const char* component, DWORD* disposition, LONG* error);
  bool isEmptyKey(const char* root, const char* key);
  void cleanHelper(const char* root, const char* key, bool force);
  void resetKeys();
  void closeKeys();
  bool isRemote() const { return !computer_.empty(); }

  CStdString computer_;
  HKEY hklm_ = nullptr;
  HKEY hku_ = nullptr;
  HKEY hkcr_ = nullptr;
};
