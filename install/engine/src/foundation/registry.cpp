// The uninstaller's access to the registry.
#include "engine/foundation/registry.h"

#include <aclapi.h>

#include <cstdlib>
#include <cstring>
#include <ostream>

#include "engine/foundation/debug_log.h"
#include "engine/foundation/os_info.h"
#include "engine/foundation/text_compare.h"

namespace {

const char* Safe(const char* text) {
  return text ? text : "";
}

bool IsPredefined(HKEY key) {
  return key == HKEY_LOCAL_MACHINE || key == HKEY_USERS || key == HKEY_CURRENT_USER ||
         key == HKEY_CURRENT_CONFIG || key == HKEY_CLASSES_ROOT;
}

}  // namespace

Registry::~Registry() {
  closeKeys();
}

void Registry::setComputer(const char* computer) {
  if (CompareTextNoCase(computer_.c_str(), Safe(computer)) == 0) return;
  closeKeys();
  computer_ = Safe(computer);
  if (computer_.empty()) {
    hklm_ = HKEY_LOCAL_MACHINE;
    hku_ = HKEY_USERS;
  }
}

void Registry::resetKeys() {
  hklm_ = nullptr;
  hku_ = nullptr;
  hkcr_ = nullptr;
}

void Registry::closeKeys() {
  for (HKEY key : {hklm_, hku_, hkcr_})
    if (key && !IsPredefined(key)) RegCloseKey(key);
  resetKeys();
}

HKEY Registry::getRemoteKey(HKEY predefined) {
  if (!isRemote()) return predefined;
  HKEY key = nullptr;
  const LONG error = RegConnectRegistryA(computer_.c_str(), predefined, &key);
  if (error != ERROR_SUCCESS) {
    GetDebugLog() << "Registry::getRemoteKey: could not access computer " << computer_ << " (error "
                  << error << ")" << std::endl;
    return nullptr;
  }
  return key;
}

HKEY Registry::getRootKey(const char* root) {
  const char* name = Safe(root);
  if (CompareTextNoCase(name, "HKLM") == 0) {
    if (!hklm_) hklm_ = getRemoteKey(HKEY_LOCAL_MACHINE);
    return hklm_;
  }
  if (CompareTextNoCase(name, "HKU") == 0) {
    if (!hku_) hku_ = getRemoteKey(HKEY_USERS);
    return hku_;
  }
  if (CompareTextNoCase(name, "HKCU") == 0) return isRemote() ? nullptr : HKEY_CURRENT_USER;
  if (CompareTextNoCase(name, "HKCC") == 0) return isRemote() ? nullptr : HKEY_CURRENT_CONFIG;
  if (CompareTextNoCase(name, "HKCR") == 0) {
    // Always the machine-wide classes, never the per-user merge.
    if (!hkcr_) {
      HKEY machine = getRootKey("HKLM");
      HKEY classes = nullptr;
      if (machine && RegOpenKeyA(machine, "Software\\Classes", &classes) == ERROR_SUCCESS)
        hkcr_ = classes;
    }
    return hkcr_;
  }
  GetDebugLog() << "Registry::getRootKey: invalid root key " << name << std::endl;
  return nullptr;
}

HKEY Registry::openKey(const char* root, const char* key, REGSAM access) {
  HKEY base = getRootKey(root);
  if (!base) return nullptr;
  HKEY opened = nullptr;
  const LONG error = RegOpenKeyExA(base, Safe(key), 0, access, &opened);
  if (error == ERROR_FILE_NOT_FOUND) return nullptr;
  if (error != ERROR_SUCCESS) {
    GetDebugLog() << "Registry::openKey: could not open key " << Safe(key) << " (error code "
                  << error << ")" << std::endl;
    return nullptr;
  }
  return opened;
}

void Registry::parseMultiString(const BYTE* data, DWORD size, std::vector<CStdString>& list) {
  const char* text = reinterpret_cast<const char*>(data);
  DWORD start = 0;
  for (DWORD i = 0; i <= size; ++i) {
    if (i == size || text[i] == '\0') {
      if (i > start) list.emplace_back(text + start, i - start);
      start = i + 1;
    }
  }
}

bool Registry::ReadValue(const char* root, const char* key, const char* name,
                         RegistryValue& value) {
  HKEY opened = openKey(root, key, KEY_READ);
  if (!opened) return false;
  DWORD type = REG_NONE, size = 0;
  LONG error = RegQueryValueExA(opened, name, nullptr, &type, nullptr, &size);
  if (error != ERROR_SUCCESS || size == 0) {
    RegCloseKey(opened);
    return false;
  }
  std::vector<BYTE> data(size + 2, 0);  // two zeros beyond the data end any text
  DWORD read = size;
  error = RegQueryValueExA(opened, name, nullptr, &type, data.data(), &read);
  RegCloseKey(opened);
  if (error != ERROR_SUCCESS) {
    GetDebugLog() << "Registry::ReadValue: could not query value " << Safe(name) << " (return code "
                  << error << ")" << std::endl;
    return false;
  }
  const char* text = reinterpret_cast<const char*>(data.data());
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
      value.kind = type == REG_SZ ? RegistryValue::kString : RegistryValue::kExpandString;
      value.text = CStdString(text, strnlen(text, read));
      return true;
    case REG_DWORD:
      value.kind = RegistryValue::kNumber;
      value.number = 0;
      std::memcpy(&value.number, data.data(), read < 4 ? read : 4);
      return true;
    case REG_MULTI_SZ:
      value.kind = RegistryValue::kMultiString;
      value.list.clear();
      parseMultiString(data.data(), read, value.list);
      return true;
    default:
      value.kind = RegistryValue::kNone;
      GetDebugLog() << "Registry::ReadValue: registry entry " << Safe(name)
                    << " had unsupported data type " << type << std::endl;
      return false;
  }
}

CStdString Registry::ReadString(const char* root, const char* key, const char* name) {
  RegistryValue value;
  if (!ReadValue(root, key, name, value)) return CStdString();
  CStdString text;
  switch (value.kind) {
    case RegistryValue::kNumber:
      text.Format("%d", static_cast<int>(value.number));
      return text;
    case RegistryValue::kString:
    case RegistryValue::kExpandString:
      return value.text;
    case RegistryValue::kMultiString:
      for (const CStdString& item : value.list) text += "|" + item;
      return text;
    default:
      return CStdString();
  }
}

std::vector<BYTE> Registry::hexToBinary(const char* text) {
  std::string hex(Safe(text));
  if (hex.size() % 2) hex += "0";
  std::vector<BYTE> bytes;
  bytes.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const char pair[3] = {hex[i], hex[i + 1], '\0'};
    bytes.push_back(static_cast<BYTE>(std::strtol(pair, nullptr, 16)));
  }
  return bytes;
}

bool Registry::WriteValue(const char* root, const char* key, const char* name,
                          const RegistryValue& value) {
  HKEY opened = openKey(root, key, KEY_ALL_ACCESS);
  if (!opened) return false;
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  switch (value.kind) {
    case RegistryValue::kNumber:
      type = REG_DWORD;
      data.resize(4);
      std::memcpy(data.data(), &value.number, 4);
      break;
    case RegistryValue::kString:
    case RegistryValue::kExpandString:
      type = value.kind == RegistryValue::kString ? REG_SZ : REG_EXPAND_SZ;
      data.assign(value.text.c_str(), value.text.c_str() + value.text.size() + 1);
      break;
    case RegistryValue::kBinary:
      type = REG_BINARY;
      data = hexToBinary(value.text.c_str());
      break;
    case RegistryValue::kMultiString:
      GetDebugLog() << "Registry::WriteValue: unsupported registry type Reg_Multi_String"
                    << std::endl;
      RegCloseKey(opened);
      return false;
    default:
      GetDebugLog() << "Registry::WriteValue: unsupported registry type " << value.kind
                    << std::endl;
      RegCloseKey(opened);
      return false;
  }
  const LONG error =
      RegSetValueExA(opened, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
  RegCloseKey(opened);
  if (error != ERROR_SUCCESS) {
    GetDebugLog() << "Registry::WriteValue: RegSetValueEx returned with code " << error
                  << std::endl;
    return false;
  }
  return true;
}

bool Registry::ValueExists(const char* root, const char* key, const char* name) {
  HKEY opened = openKey(root, key, KEY_READ);
  if (!opened) return false;
  DWORD size = 0;
  const LONG error = RegQueryValueExA(opened, name, nullptr, nullptr, nullptr, &size);
  RegCloseKey(opened);
  return error == ERROR_SUCCESS && size >= 1;
}

bool Registry::KeyExists(const char* root, const char* key) {
  HKEY opened = openKey(root, key, KEY_READ);
  if (!opened) return false;
  RegCloseKey(opened);
  return true;
}

bool Registry::DeleteValue(const char* root, const char* key, const char* name) {
  HKEY opened = openKey(root, key, KEY_ALL_ACCESS);
  if (!opened) return false;
  const LONG error = RegDeleteValueA(opened, name);
  RegCloseKey(opened);
  if (error != ERROR_SUCCESS) {
    GetDebugLog() << "Registry::DeleteValue: RegDeleteValue returned error code" << error
                  << std::endl;
    return false;
  }
  return true;
}

DWORD Registry::cloneKeyAccess(HKEY parent, HKEY key) {
  if (OSInfo().Is9X()) return 0;
  DWORD size = 0;
  LONG error = RegGetKeySecurity(parent, DACL_SECURITY_INFORMATION, nullptr, &size);
  if (error != ERROR_INSUFFICIENT_BUFFER) {
    GetDebugLog() << "Registry::cloneKeyAccess: ruh roh, something went wrong; error " << error
                  << std::endl;
    return static_cast<DWORD>(error);
  }
  if (size == 0) {
    GetDebugLog() << "Registry::cloneKeyAccess: size is an unbelievable value..." << std::endl;
    return 1;
  }
  std::vector<BYTE> descriptor(size, 0);
  error = RegGetKeySecurity(parent, DACL_SECURITY_INFORMATION, descriptor.data(), &size);
  if (error != ERROR_SUCCESS) {
    GetDebugLog() << "Registry::cloneKeyAccess: RegGetKeySecurity returned " << error << std::endl;
    return static_cast<DWORD>(error);
  }
  error = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor.data());
  if (error != ERROR_SUCCESS) {
    GetDebugLog() << "Registry::cloneKeyAccess: RegSetKeySecurity returned " << error << std::endl;
  }
  return static_cast<DWORD>(error);
}

HKEY Registry::createKeyForEveryone(HKEY parent, const char* component, DWORD* disposition,
                                    LONG* error) {
  using SetEntriesInAclFn = DWORD(WINAPI*)(ULONG, PEXPLICIT_ACCESS_A, PACL, PACL*);
  HMODULE advapi = LoadLibraryA("ADVAPI32.DLL");
  SetEntriesInAclFn set_entries =
      advapi ? reinterpret_cast<SetEntriesInAclFn>(
                   reinterpret_cast<void*>(GetProcAddress(advapi, "SetEntriesInAclA")))
             : nullptr;
  if (!set_entries) {
    GetDebugLog() << "Registry::CreateKey: Can't find ADVAPI32.dll on the system.  Can't create "
                     "key with special permission. ";
    // The access-list service is linked in as well; the key still gets its open access list.
    set_entries = &SetEntriesInAclA;
  }
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  PACL acl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  HKEY created = nullptr;
  *error = ERROR_SUCCESS;
  if (AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone)) {
    EXPLICIT_ACCESS_A access{};
    access.grfAccessPermissions = KEY_ALL_ACCESS;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = NO_INHERITANCE;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    access.Trustee.ptstrName = reinterpret_cast<LPSTR>(everyone);
    if (set_entries(1, &access, nullptr, &acl) == ERROR_SUCCESS) {
      descriptor = LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH);
      if (descriptor && InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION) &&
          SetSecurityDescriptorDacl(descriptor, TRUE, acl, FALSE)) {
        SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
        *error = RegCreateKeyExA(parent, component, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_ALL_ACCESS, &attributes, &created, disposition);
      }
    }
  }
  if (!created && *error == ERROR_SUCCESS) {
    // The access list could not be built: the key is made with the default one.
    *error = RegCreateKeyExA(parent, component, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                             nullptr, &created, disposition);
  }
  if (everyone) FreeSid(everyone);
  if (acl) LocalFree(acl);
  if (descriptor) LocalFree(descriptor);
  if (advapi) FreeLibrary(advapi);
  return created;
}

bool Registry::CreateKey(const char* root, const char* key, bool inheritAccess) {
  HKEY base = getRootKey(root);
  if (!base) return false;
  HKEY current = base;
  const CStdString path(Safe(key));
  size_t start = 0;
  bool ok = true;
  while (true) {
    const size_t end = path.find('\\', start);
    const CStdString component(path.substr(start, end == std::string::npos ? end : end - start));
    if (component.empty()) break;
    HKEY next = nullptr;
    if (RegOpenKeyExA(current, component.c_str(), 0, KEY_READ, &next) != ERROR_SUCCESS) {
      next = nullptr;
      DWORD disposition = 0;
      LONG error = ERROR_SUCCESS;
      if (inheritAccess) {
        error = RegCreateKeyExA(current, component.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &next, &disposition);
        if (error == ERROR_SUCCESS && disposition == REG_CREATED_NEW_KEY)
          cloneKeyAccess(current, next);
      } else {
        next = createKeyForEveryone(current, component.c_str(), &disposition, &error);
      }
      if (error != ERROR_SUCCESS || !next) {
        GetDebugLog() << "Registry::CreateKey: RegCreteKeyEx of " << component
                      << " failed with code " << error << std::endl;
        ok = false;
        break;
      }
    }
    if (current != base) RegCloseKey(current);
    current = next;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (current != base) RegCloseKey(current);
  return ok;
}

bool Registry::isEmptyKey(const char* root, const char* key) {
  HKEY opened = openKey(root, key, KEY_READ);
  if (!opened) return false;
  DWORD subkeys = 0, values = 0;
  bool empty = false;
  if (RegQueryInfoKeyA(opened, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                       nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
      subkeys == 0) {
    if (values == 0) {
      empty = true;
    } else if (values == 1) {
      char name[2] = {};
      DWORD length = sizeof(name);
      const LONG error =
          RegEnumValueA(opened, 0, name, &length, nullptr, nullptr, nullptr, nullptr);
      empty = error == ERROR_SUCCESS && length == 0;  // only the default value
    }
  }
  RegCloseKey(opened);
  return empty;
}

bool Registry::DeleteEmptyKey(const char* root, const char* key, bool walkUp) {
  HKEY base = getRootKey(root);
  if (!base) return false;
  bool deleted = false;
  CStdString path(Safe(key));
  while (!path.empty()) {
    if (!isEmptyKey(root, path.c_str())) break;
    const LONG error = RegDeleteKeyA(base, path.c_str());
    if (error != ERROR_SUCCESS) {
      GetDebugLog() << "Registry::DeleteEmptyKey: RegDeleteKey returned " << error << std::endl;
      break;
    }
    deleted = true;
    const int last = path.ReverseFind('\\');
    if (!walkUp || last <= 0) break;
    path = path.Left(last);
  }
  return deleted;
}

void Registry::cleanHelper(const char* root, const char* key, bool force) {
  HKEY opened = openKey(root, key, KEY_ALL_ACCESS);
  if (!opened) return;
  DWORD subkeys = 0, longest = 0;
  LONG error = RegQueryInfoKeyA(opened, nullptr, nullptr, nullptr, &subkeys, &longest, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr);
  if (error != ERROR_SUCCESS) {
    GetDebugLog() << "Registry::cleanHelper: could not open " << Safe(root) << "\\" << Safe(key)
                  << " (error " << error << ")" << std::endl;
  } else {
    std::vector<char> name(longest + 2, '\0');
    for (DWORD index = subkeys; index-- > 0;) {
      DWORD length = static_cast<DWORD>(name.size());
      error =
          RegEnumKeyExA(opened, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
      if (error != ERROR_SUCCESS) {
        GetDebugLog() << "Registry::cleanHelper: could not enumerate on key " << Safe(root) << "\\"
                      << Safe(key) << " (error " << error << ")" << std::endl;
        break;
      }
      const CStdString child = CStdString(Safe(key)) + "\\" + CStdString(name.data(), length);
      cleanHelper(root, child.c_str(), force);
    }
  }
  RegCloseKey(opened);
  if (force) {
    HKEY base = getRootKey(root);
    error = base ? RegDeleteKeyA(base, Safe(key)) : ERROR_INVALID_HANDLE;
    if (error != ERROR_SUCCESS) {
      GetDebugLog() << "Registry::cleanHelper: RegDeleteKey of " << Safe(root) << "\\" << Safe(key)
                    << " failed (error " << error << ")" << std::endl;
    }
  } else {
    DeleteEmptyKey(root, key, false);
  }
}

void Registry::CleanKey(const char* root, const char* key) {
  cleanHelper(root, key, false);
}

void Registry::DeleteKey(const char* root, const char* key) {
  cleanHelper(root, key, true);
}
