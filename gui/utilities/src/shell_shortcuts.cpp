// ShortcutCreation: shell links and folders in the desktop, Programs and Start-menu folders
// that the Shell Folders key names, per user on the 9x family and for all users on NT.
#include <cstring>

#include "utilities/shell_helpers.h"
#include "wincrt.h"

namespace {

struct KindFolders {
  const char* per_user;
  const char* all_users;
};
// Indexed by folder kind - 1.
constexpr KindFolders kKinds[] = {{"Desktop", "Common Desktop"},
                                  {"Programs", "Common Programs"},
                                  {"Start Menu", "Common Start Menu"}};

}  // namespace

ShortcutCreation::ShortcutCreation()
    : m_hResult(S_OK),
      m_hrCoInit(S_OK),
      m_dwBufferSize(MAX_PATH),
      m_bFailed(0),
      m_strShellFoldersKey("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"),
      m_strAllUsersDesktop("\\All Users\\Desktop"),
      m_strAllUsersPrograms("\\All Users\\Start Menu\\Programs"),
      m_strAllUsersStartMenu("\\All Users\\Start Menu"),
      m_pShellLink(nullptr),
      m_pPersistFile(nullptr) {
  std::memset(m_szFolder, 0, sizeof m_szFolder);
  std::memset(m_szWindowsDir, 0, sizeof m_szWindowsDir);
  std::memset(m_wszFile, 0, sizeof m_wszFile);
}

// A copy shares no interface of the original: those live only while a link is written.
ShortcutCreation::ShortcutCreation(const ShortcutCreation& other)
    : m_hResult(other.m_hResult),
      m_strPath(other.m_strPath),
      m_strTargetDir(other.m_strTargetDir),
      m_hrCoInit(other.m_hrCoInit),
      m_dwBufferSize(other.m_dwBufferSize),
      m_bFailed(other.m_bFailed),
      m_Registry(other.m_Registry),
      m_strFullPath(other.m_strFullPath),
      m_strShellFoldersKey(other.m_strShellFoldersKey),
      m_strAllUsersDesktop(other.m_strAllUsersDesktop),
      m_strAllUsersPrograms(other.m_strAllUsersPrograms),
      m_strAllUsersStartMenu(other.m_strAllUsersStartMenu),
      m_pShellLink(nullptr),
      m_pPersistFile(nullptr) {
  std::memcpy(m_szFolder, other.m_szFolder, sizeof m_szFolder);
  std::memcpy(m_szWindowsDir, other.m_szWindowsDir, sizeof m_szWindowsDir);
  std::memcpy(m_wszFile, other.m_wszFile, sizeof m_wszFile);
}

ShortcutCreation& ShortcutCreation::operator=(const ShortcutCreation& other) {
  if (this == &other) return *this;
  m_hResult = other.m_hResult;
  m_strPath = other.m_strPath;
  m_strTargetDir = other.m_strTargetDir;
  std::memcpy(m_szFolder, other.m_szFolder, sizeof m_szFolder);
  m_hrCoInit = other.m_hrCoInit;
  m_dwBufferSize = other.m_dwBufferSize;
  m_bFailed = other.m_bFailed;
  std::memcpy(m_szWindowsDir, other.m_szWindowsDir, sizeof m_szWindowsDir);
  m_Registry = other.m_Registry;
  m_strFullPath = other.m_strFullPath;
  m_strShellFoldersKey = other.m_strShellFoldersKey;
  m_strAllUsersDesktop = other.m_strAllUsersDesktop;
  m_strAllUsersPrograms = other.m_strAllUsersPrograms;
  m_strAllUsersStartMenu = other.m_strAllUsersStartMenu;
  std::memcpy(m_wszFile, other.m_wszFile, sizeof m_wszFile);
  m_pShellLink = nullptr;
  m_pPersistFile = nullptr;
  return *this;
}

ShortcutCreation::~ShortcutCreation() = default;

long ShortcutCreation::CreateShortcut(CString target, CString arguments, CString name,
                                      CString icon_file, int icon_index, bool use_icon,
                                      bool make_folder, int folder_kind) {
  return Create(target, arguments, name, icon_file, icon_index, use_icon, make_folder, folder_kind,
                nullptr);
}

long ShortcutCreation::CreateShortcut(CString target, CString arguments, CString name,
                                      CString icon_file, int icon_index, bool use_icon,
                                      bool make_folder, int folder_kind, CString subfolder) {
  return Create(target, arguments, name, icon_file, icon_index, use_icon, make_folder, folder_kind,
                &subfolder);
}

bool ShortcutCreation::QueryFolder(HKEY root, const char* value) {
  HKEY key = nullptr;
  if (::RegOpenKeyExA(root, m_strShellFoldersKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    m_bFailed = 1;
    return false;
  }
  char folder[MAX_PATH] = {};
  DWORD type = 0;
  m_dwBufferSize = MAX_PATH;
  const LONG rc = ::RegQueryValueExA(key, value, nullptr, &type, reinterpret_cast<BYTE*>(folder),
                                     &m_dwBufferSize);
  ::RegCloseKey(key);
  if (rc != ERROR_SUCCESS) {
    m_bFailed = 1;
    return false;
  }
  // A value that fills the buffer without its end is cut, never read past.
  folder[MAX_PATH - 1] = '\0';
  std::memcpy(m_szFolder, folder, sizeof m_szFolder);
  return true;
}

void ShortcutCreation::FindFolder(int folder_kind) {
  std::memset(m_szFolder, 0, sizeof m_szFolder);
  const KindFolders& kind = kKinds[folder_kind - 1];
  // After a failure the per-user folder is read first again, whatever the platform.
  if (m_bFailed || CRegistry::GetOSPlatform() == CRegistry::OS_PLATFORM_9X)
    QueryFolder(HKEY_CURRENT_USER, kind.per_user);
  if (m_bFailed || CRegistry::GetOSPlatform() == CRegistry::OS_PLATFORM_NT) {
    m_bFailed = 0;
    QueryFolder(HKEY_LOCAL_MACHINE, kind.all_users);
  }
  if (m_szFolder[0]) return;
  std::memset(m_szWindowsDir, 0, sizeof m_szWindowsDir);
  ::GetWindowsDirectoryA(m_szWindowsDir, sizeof m_szWindowsDir);
  CString folder = m_szWindowsDir;
  folder.TrimRight('\\');
  const CString* suffixes[] = {&m_strAllUsersDesktop, &m_strAllUsersPrograms,
                               &m_strAllUsersStartMenu};
  folder += *suffixes[folder_kind - 1];
  lstrcpynA(m_szFolder, folder, sizeof m_szFolder);
}

long ShortcutCreation::Create(const CString& target, const CString& arguments, const CString& name,
                              const CString& icon_file, int icon_index, bool use_icon,
                              bool make_folder, int folder_kind, const CString* subfolder) {
  const int slash = target.ReverseFind('\\');
  m_strTargetDir = slash >= 0 ? target.Left(slash) : CString();
  // Without a folder the link would land below the root of the current drive.
  if (folder_kind < kDesktop || folder_kind > kStartMenu) return E_INVALIDARG;

  m_hrCoInit = ::CoInitialize(nullptr);
  if (FAILED(m_hrCoInit)) return 0;

  FindFolder(folder_kind);
  m_strPath = CString(m_szFolder) + "\\";
  if (subfolder) m_strPath += *subfolder + "\\";
  m_strPath += name;

  long result;
  if (make_folder) {
    result = _mkdir(m_strPath) == 0 ? 0 : -1;
    m_strFullPath = m_strPath;
  } else {
    result = WriteLink(target, arguments, icon_file, icon_index, use_icon);
  }

  if (m_pPersistFile) m_pPersistFile->Release();
  if (m_pShellLink) m_pShellLink->Release();
  m_pPersistFile = nullptr;
  m_pShellLink = nullptr;
  ::CoUninitialize();
  return result;
}

long ShortcutCreation::WriteLink(const CString& target, const CString& arguments,
                                 const CString& icon_file, int icon_index, bool use_icon) {
  m_hResult = ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                 reinterpret_cast<void**>(&m_pShellLink));
  if (FAILED(m_hResult)) return m_hResult;
  m_pShellLink->SetPath(target);
  m_pShellLink->SetArguments(arguments);
  m_pShellLink->SetWorkingDirectory(m_strTargetDir);
  if (use_icon) m_pShellLink->SetIconLocation(icon_file, icon_index);
  m_hResult =
      m_pShellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&m_pPersistFile));
  if (FAILED(m_hResult)) return m_hResult;
  CString lower = m_strPath;
  lower.MakeLower();
  if (lower.Find(".lnk") < 0) m_strPath += ".lnk";
  m_strFullPath = m_strPath;
  std::memset(m_wszFile, 0, sizeof m_wszFile);
  // A path too long for the buffer is refused rather than cut to another file's name.
  if (::MultiByteToWideChar(CP_ACP, 0, m_strPath, -1, m_wszFile, MAX_PATH) == 0) {
    m_wszFile[0] = 0;
    m_hResult = HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    return m_hResult;
  }
  m_hResult = m_pPersistFile->Save(m_wszFile, TRUE);
  return m_hResult;
}
