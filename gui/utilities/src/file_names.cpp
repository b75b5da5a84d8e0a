// CFileName: the parts of a path and what the machine says about the name.
#include "utilities/file_names.h"

#include <cstring>

#include "shellapi.h"

CFileName::CFileName(CString full_name) {
  SetFileName(full_name);
}

CFileName::CFileName(const CFileName& other) : m_strFullName(other.m_strFullName) {
  std::memcpy(m_szDrive, other.m_szDrive, sizeof m_szDrive);
  std::memcpy(m_szDir, other.m_szDir, sizeof m_szDir);
  std::memcpy(m_szTitle, other.m_szTitle, sizeof m_szTitle);
  std::memcpy(m_szExtension, other.m_szExtension, sizeof m_szExtension);
}

CFileName& CFileName::operator=(const CFileName& other) {
  if (this != &other) {
    m_strFullName = other.m_strFullName;
    std::memcpy(m_szDrive, other.m_szDrive, sizeof m_szDrive);
    std::memcpy(m_szDir, other.m_szDir, sizeof m_szDir);
    std::memcpy(m_szTitle, other.m_szTitle, sizeof m_szTitle);
    std::memcpy(m_szExtension, other.m_szExtension, sizeof m_szExtension);
  }
  return *this;
}

CFileName::~CFileName() = default;

void CFileName::SetFileName(CString full_name) {
  m_strFullName = full_name;
  Split();
}

void CFileName::Split() {
  _splitpath(m_strFullName, m_szDrive, m_szDir, m_szTitle, m_szExtension);
}

CString CFileName::GetFileName() {
  return CString(m_szTitle) + m_szExtension;
}

CString CFileName::GetFileTitle() {
  return m_szTitle;
}

CString CFileName::GetFileExtension() {
  return m_szExtension;
}

CString CFileName::GetFilePath() {
  return m_szDir;
}

CString CFileName::GetDrive() {
  return CString(m_szDrive) + "\\";
}

CString CFileName::GetRoot() {
  return CString(m_szDrive) + m_szDir;
}

bool CFileName::CheckValidity(const char* part, bool) {
  return part && std::strpbrk(part, "/*?\"<>|") == nullptr;
}

bool CFileName::IsFilenameValid() {
  return CheckValidity(m_szTitle, false);
}

bool CFileName::IsFilepathValid() {
  return CheckValidity(m_szDir, true);
}

bool CFileName::IsFilextnValid() {
  return CheckValidity(m_szExtension, false);
}

CString CFileName::GetDescription() {
  SHFILEINFOA info{};
  ::SHGetFileInfoA(m_strFullName, 0, &info, sizeof info, SHGFI_TYPENAME);
  return info.szTypeName;
}

int CFileName::IsFolder() {
  char current[MAX_PATH + 1] = {};
  // A current folder that cannot be read could not be set back: the process stays where it is.
  const DWORD length = ::GetCurrentDirectoryA(sizeof current, current);
  if (length == 0 || length >= sizeof current) return 0;
  const BOOL entered = ::SetCurrentDirectoryA(m_strFullName);
  ::SetCurrentDirectoryA(current);
  return entered ? 1 : 0;
}

int CFileName::Exist() {
  // A drive root has nothing to find: it exists when it can be entered.
  if (m_strFullName.GetLength() == 3 && m_strFullName.Left(2).CompareNoCase(m_szDrive) == 0)
    return IsFolder();
  CString name = m_strFullName;
  if (!name.IsEmpty() && name.ReverseFind('\\') == name.GetLength() - 1)
    name = name.Left(name.GetLength() - 1);
  WIN32_FIND_DATAA found{};
  HANDLE search = ::FindFirstFileA(name, &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  ::FindClose(search);
  return 1;
}

int CFileName::RemoveDirectoryA(CString& path) {
  const int slash = path.ReverseFind('\\');
  if (slash < 0 || slash + 1 >= path.GetLength()) return 0;
  path = path.Mid(slash + 1);
  return 1;
}

int CFileName::ConvertToUserTempPath(CString& path) {
  char temp[MAX_PATH + 1] = {};
  const DWORD length = ::GetTempPathA(MAX_PATH, temp);
  // A folder too long for the buffer was not written: the path stays as it is.
  if (length == 0 || length > MAX_PATH) return 0;
  RemoveDirectoryA(path);
  path = CString(temp) + path;
  return static_cast<int>(length);
}
