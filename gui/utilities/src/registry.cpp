// The registry wrapper's life and its operations on the open key: each stores the system's
// result as the last error and raises CRegistryException when it is a failure.
#include "utilities/registry.h"

namespace {

// A wrapper without an open key answers as the system does for a closed handle.
LONG NoKey() {
  return ERROR_INVALID_HANDLE;
}

}  // namespace

CRegistry::CRegistry()
    : m_bOpen(FALSE),
      m_hKey(nullptr),
      m_lLastError(ERROR_SUCCESS),
      m_hRoot(nullptr),
      m_dwMode(MODE_PRINTER),
      m_b32BitPath(0),
      m_hAdvapi(nullptr),
      m_pSetEntriesInAcl(nullptr),
      m_pAcl(nullptr) {}

CRegistry::CRegistry(HKEY root, const char* path, DWORD options, DWORD access) : CRegistry() {
  Open(root, path, options, access);
}

CRegistry::CRegistry(const CRegistry& other) : CRegistry() {
  *this = other;
}

CRegistry& CRegistry::operator=(const CRegistry& other) {
  if (this == &other) return *this;
  Close();
  m_lLastError = other.m_lLastError;
  m_strBasePath = other.m_strBasePath;
  m_strFriendlyName = other.m_strFriendlyName;
  m_strKeyPath = other.m_strKeyPath;
  m_hRoot = other.m_hRoot;
  m_dwMode = other.m_dwMode;
  m_b32BitPath = other.m_b32BitPath;
  if (other.m_bOpen) {
    // The same key through a handle of our own: a shared handle would be closed twice.
    HKEY key = nullptr;
    m_lLastError = ::RegOpenKeyExA(other.m_hKey, nullptr, 0, other.m_dwAccess, &key);
    if (m_lLastError == ERROR_SUCCESS) {
      m_hKey = key;
      m_bOpen = TRUE;
      m_dwAccess = other.m_dwAccess;
    }
  }
  return *this;
}

CRegistry::~CRegistry() {
  Close();
  FreeSecurity(true);
}

void CRegistry::Check(LONG result, LONG also_fine) {
  m_lLastError = result;
  if (result != ERROR_SUCCESS && result != also_fine) throw new CRegistryException(result);
}

DWORD CRegistry::Create(DWORD& disposition, HKEY root, const char* path, DWORD options,
                        DWORD access, SECURITY_ATTRIBUTES*) {
  Close();
  ComposeKey(root, path);
  PSECURITY_DESCRIPTOR descriptor = CreateSecurityDescriptor();
  SECURITY_ATTRIBUTES attributes{};
  attributes.nLength = sizeof attributes;
  attributes.lpSecurityDescriptor = descriptor;
  attributes.bInheritHandle = FALSE;
  HKEY key = nullptr;
  DWORD made = 0;
  const LONG result = ::RegCreateKeyExA(m_hRoot, m_strKeyPath, 0, nullptr, options, access,
                                        descriptor ? &attributes : nullptr, &key, &made);
  // The system copied what it applies; the descriptor and its list are not needed any more.
  if (descriptor) ::LocalFree(descriptor);
  FreeSecurity(result == ERROR_SUCCESS);
  Check(result);
  m_hKey = key;
  m_bOpen = TRUE;
  m_dwAccess = access;
  disposition = made;
  return made;
}

int CRegistry::Open(HKEY root, const char* path, DWORD options, DWORD access) {
  Close();
  ComposeKey(root, path);
  HKEY key = nullptr;
  m_lLastError = ::RegOpenKeyExA(m_hRoot, m_strKeyPath, options, access, &key);
  if (m_lLastError != ERROR_SUCCESS) return 0;
  m_hKey = key;
  m_bOpen = TRUE;
  m_dwAccess = access;
  return 1;
}

void CRegistry::Close() {
  if (!m_bOpen) {
    m_lLastError = ERROR_SUCCESS;
    return;
  }
  m_lLastError = ::RegCloseKey(m_hKey);
  m_hKey = nullptr;
  m_bOpen = FALSE;
  m_dwAccess = 0;
}

void CRegistry::Remove(const char* subkey) {
  Check(m_bOpen ? ::RegDeleteKeyA(m_hKey, subkey) : NoKey());
}

void CRegistry::DeleteValue(const char* name) {
  Check(m_bOpen ? ::RegDeleteValueA(m_hKey, name) : NoKey());
}

void CRegistry::Write(char* name, const BYTE* data, DWORD size, DWORD type) {
  Check(m_bOpen ? ::RegSetValueExA(m_hKey, name, 0, type, data, size) : NoKey());
}

void CRegistry::Read(BYTE* data, DWORD* size, DWORD* type, char* name) {
  Check(m_bOpen ? ::RegQueryValueExA(m_hKey, name, nullptr, type, data, size) : NoKey());
}

LONG CRegistry::GetLastError() {
  return m_lLastError;
}

int CRegistry::EnumValue(DWORD index, char* name, DWORD* name_length, DWORD* type, BYTE* data,
                         DWORD* size) {
  Check(m_bOpen ? ::RegEnumValueA(m_hKey, index, name, name_length, nullptr, type, data, size)
                : NoKey(),
        ERROR_NO_MORE_ITEMS);
  return m_lLastError == ERROR_SUCCESS;
}

int CRegistry::EnumKey(DWORD index, char* name, DWORD* name_length, FILETIME* last_write,
                       char* class_name, DWORD* class_length) {
  Check(m_bOpen ? ::RegEnumKeyExA(m_hKey, index, name, name_length, nullptr, class_name,
                                  class_length, last_write)
                : NoKey(),
        ERROR_NO_MORE_ITEMS);
  return m_lLastError == ERROR_SUCCESS;
}

void CRegistry::SaveKey(const char* file, SECURITY_ATTRIBUTES* attributes) {
  Check(m_bOpen ? ::RegSaveKeyA(m_hKey, file, attributes) : NoKey());
}

void CRegistry::RestoreKey(const char* file, DWORD flags) {
  Check(m_bOpen ? ::RegRestoreKeyA(m_hKey, file, flags) : NoKey());
}

void CRegistry::LoadKey(const char* subkey, const char* file) {
  Check(m_bOpen ? ::RegLoadKeyA(m_hKey, subkey, file) : NoKey());
}

void CRegistry::UnloadKey(const char* subkey) {
  Check(m_bOpen ? ::RegUnLoadKeyA(m_hKey, subkey) : NoKey());
}

void CRegistry::InitMode(DWORD mode) {
  m_dwMode = mode;
}

void CRegistry::Use32BitRegPath(int flag) {
  m_b32BitPath = flag;
}

void CRegistry::SetFriendlyName(CString name) {
  m_strFriendlyName = name;
}

CString CRegistry::GetSubKey() {
  return m_strKeyPath;
}
