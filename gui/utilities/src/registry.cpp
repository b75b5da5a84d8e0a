// Placeholder until the registry wrapper lands.
#include "utilities/registry.h"

IMPLEMENT_DYNAMIC(CRegistryException, CException)

int CRegistryException::ReportError(UINT, UINT) {
  return 0;
}
BOOL CRegistryException::GetErrorMessage(LPSTR, UINT, PUINT) const {
  return FALSE;
}

CRegistry::CRegistry()
    : m_bOpen(FALSE),
      m_hKey(nullptr),
      m_lLastError(0),
      m_hRoot(nullptr),
      m_dwMode(1),
      m_b32BitPath(0),
      m_hAdvapi(nullptr),
      m_pSetEntriesInAcl(nullptr),
      m_pAcl(nullptr) {}
CRegistry::CRegistry(HKEY root, const char* path, DWORD options, DWORD access) : CRegistry() {
  Open(root, path, options, access);
}
CRegistry::CRegistry(const CRegistry& other) = default;
CRegistry& CRegistry::operator=(const CRegistry& other) = default;
CRegistry::~CRegistry() {
  Close();
}
DWORD CRegistry::Create(DWORD& disposition, HKEY root, const char* path, DWORD options,
                        DWORD access, SECURITY_ATTRIBUTES*) {
  throw new CRegistryException(ERROR_CALL_NOT_IMPLEMENTED);
}
int CRegistry::Open(HKEY, const char*, DWORD, DWORD) {
  return 0;
}
void CRegistry::Close() {}
void CRegistry::Remove(const char*) {}
void CRegistry::DeleteValue(const char*) {}
void CRegistry::Write(char*, const BYTE*, DWORD, DWORD) {}
void CRegistry::Read(BYTE*, DWORD*, DWORD*, char*) {
  throw new CRegistryException(6);
}
LONG CRegistry::GetLastError() {
  return m_lLastError;
}
int CRegistry::EnumValue(DWORD, char*, DWORD*, DWORD*, BYTE*, DWORD*) {
  return 0;
}
int CRegistry::EnumKey(DWORD, char*, DWORD*, FILETIME*, char*, DWORD*) {
  return 0;
}
void CRegistry::SaveKey(const char*, SECURITY_ATTRIBUTES*) {}
void CRegistry::RestoreKey(const char*, DWORD) {}
void CRegistry::LoadKey(const char*, const char*) {}
void CRegistry::UnloadKey(const char*) {}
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
int CRegistry::GetOSVer() {
  return OS_WINXP;
}
int CRegistry::GetOSPlatform() {
  return OS_PLATFORM_NT;
}
PSECURITY_DESCRIPTOR CRegistry::CreateSecurityDescriptor() {
  return nullptr;
}
