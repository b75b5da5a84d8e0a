// The registry wrapper of the class-library DLLs: one open key, operations that raise
// CRegistryException, and the per-printer and product paths composed when no root is given.
#pragma once

#include "afx.h"
#include "windows.h"

// A registry failure, thrown as a heap object that the catcher deletes (e->Delete()).
class CRegistryException : public CException {
  DECLARE_DYNAMIC(CRegistryException)
 public:
  explicit CRegistryException(LONG error) : m_lError(error) {}
  // Composes "Registry Error\n\nError Code: %d\nDescription: %s" and returns 0: the DLLs that
  // catch it go on with a default and show nothing.
  int ReportError(UINT nType = MB_OK, UINT nMessageID = 0) override;
  // The same report text (the description is the system's message text for the code in the
  // user's default language, empty when the system has none).
  BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError,
                       PUINT pnHelpContext = nullptr) const override;

  LONG m_lError;
};

class CRegistry {
 public:
  // What GetOSVer and GetOSPlatform answer.
  enum OSVersion {
    OS_UNKNOWN = 0,
    OS_PLATFORM_9X = 1,
    OS_PLATFORM_NT = 2,
    OS_WIN32S = 3,
    OS_WIN95 = 4,
    OS_WIN98 = 5,
    OS_WINME = 6,
    OS_NT4 = 7,
    OS_WIN2000 = 8,
    OS_WINXP = 9,
    OS_VISTA = 10,
  };
  enum Mode : DWORD { MODE_PRINTER = 1, MODE_PRODUCT = 2 };

  CRegistry();
  CRegistry(HKEY root, const char* path, DWORD options, DWORD access);
  // A copy holds its own handle to the same key (so that each closes only its own) and builds
  // its own security descriptors.
  CRegistry(const CRegistry& other);
  CRegistry& operator=(const CRegistry& other);

  // Slots in this order, the destructor last: the DLLs that derive from or call the wrapper
  // rely on it.
  virtual DWORD Create(DWORD& disposition, HKEY root, const char* path, DWORD options, DWORD access,
                       SECURITY_ATTRIBUTES* attributes);
  virtual int Open(HKEY root, const char* path, DWORD options, DWORD access);
  virtual void Close();
  virtual void Remove(const char* subkey);
  virtual void DeleteValue(const char* name);
  virtual void Write(char* name, const BYTE* data, DWORD size, DWORD type);
  virtual void Read(BYTE* data, DWORD* size, DWORD* type, char* name);
  virtual LONG GetLastError();
  virtual int EnumValue(DWORD index, char* name, DWORD* name_length, DWORD* type, BYTE* data,
                        DWORD* size);
  virtual int EnumKey(DWORD index, char* name, DWORD* name_length, FILETIME* last_write,
                      char* class_name, DWORD* class_length);
  virtual void SaveKey(const char* file, SECURITY_ATTRIBUTES* attributes);
  virtual void RestoreKey(const char* file, DWORD flags);
  virtual void LoadKey(const char* subkey, const char* file);
  virtual void UnloadKey(const char* subkey);
  virtual ~CRegistry();

  void InitMode(DWORD mode);
  void Use32BitRegPath(int flag);
  void SetFriendlyName(CString name);
  CString GetSubKey();
  static int GetOSVer();
  static int GetOSPlatform();
  // A new descriptor granting the six groups full access; the caller frees it with LocalFree.
  // Its access list belongs to the wrapper and lives until the next descriptor is built or the
  // wrapper is destroyed.
  PSECURITY_DESCRIPTOR CreateSecurityDescriptor();

 protected:
  BOOL m_bOpen;
  HKEY m_hKey;
  LONG m_lLastError;
  CString m_strBasePath;
  CString m_strFriendlyName;
  CString m_strKeyPath;
  HKEY m_hRoot;
  DWORD m_dwMode;
  int m_b32BitPath;
  HMODULE m_hAdvapi;
  void* m_pSetEntriesInAcl;
  PACL m_pAcl;

 private:
  // Takes or composes the root and key path of a Create or Open (registry_paths.cpp).
  void ComposeKey(HKEY root, const char* path);
  void GetOSKey(const CString& path);
  void SetWin9xKey(const CString& path);
  void SetWinNTKey(const CString& path);
  void GetAIOKey(const CString& path);
  // Stores `result` as the last error and raises it unless it is success or `also_fine`.
  void Check(LONG result, LONG also_fine = ERROR_SUCCESS);
  // Frees the access list and, when asked, releases the security library.
  void FreeSecurity(bool release_library);

  // The access mask of the open key, with which a copy opens its own handle.
  DWORD m_dwAccess = 0;
};
