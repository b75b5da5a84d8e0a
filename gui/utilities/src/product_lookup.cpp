// Finding the settings DLL and the raw resource lookup of the current key in it, with the
// fallback DLL tried when the reader allows it.
#include <afxwin.h>

#include <cstring>

#include "utilities/product.h"
#include "utilities/spy.h"

void QvxProduct::LoadSettingsDLL() {
  m_hSettings = nullptr;
  m_hSavedResource = AfxGetResourceHandle();
  CString name = m_bUseFallbackNow ? m_strFallbackName : m_strPrimaryName;
  if (name.IsEmpty()) name = GetProductPrefix() + "jswr.dll";
  m_strLastName = name;

  m_hSettings = ::GetModuleHandleA(name);
  if (!m_hSettings) {
    // Beside the utilities DLL: its full file name less its own name.
    const CString utilities_name = GetProductPrefix() + "util.dll";
    char utilities_path[MAX_PATH + 1] = {};
    ::GetModuleFileNameA(::GetModuleHandleA(utilities_name), utilities_path, MAX_PATH);
    CString folder = utilities_path;
    folder = folder.Left(folder.GetLength() - utilities_name.GetLength());
    const CString path = folder + name;
    m_hSettings = ::LoadLibraryA(path);
    if (m_hSettings) {
      m_bLoadedHere = TRUE;
      bool known = false;
      for (HMODULE module : m_Loaded) known = known || module == m_hSettings;
      if (known)
        ::FreeLibrary(m_hSettings);  // released once, however often it was loaded here
      else
        m_Loaded.push_back(m_hSettings);
    } else {
      const DWORD error = ::GetLastError();
      CSpy spy;
      spy.OutputData(CString("ERROR! LoadLibrary failed"));
      spy.OutputData(path);
      spy.OutputData(CString("GetLastError:"));
      spy.OutputData(error);
    }
  }
  if (m_hSavedResource) AfxSetResourceHandle(m_hSavedResource);
}

BOOL QvxProduct::LoadResourceSetting() {
  LoadSettingsDLL();
  m_pResource = nullptr;
  m_dwResourceSize = 0;
  if (m_hSettings) AfxSetResourceHandle(m_hSettings);
  if (HRSRC found = ::FindResourceA(m_hSettings, m_strKey, RT_RCDATA)) {
    if (HGLOBAL loaded = ::LoadResource(m_hSettings, found)) {
      m_pResource = static_cast<const BYTE*>(::LockResource(loaded));
      m_dwResourceSize = m_pResource ? ::SizeofResource(m_hSettings, found) : 0;
    }
  }
  if (m_hSavedResource) AfxSetResourceHandle(m_hSavedResource);
  return m_pResource != nullptr;
}

BOOL QvxProduct::LoadSetting() {
  LoadResourceSetting();
  if (!m_pResource && m_bFallbackAllowed) {
    m_bUseFallbackNow = 1;
    LoadResourceSetting();
    m_bUseFallbackNow = 0;
  }
  return m_pResource != nullptr;
}

CString QvxProduct::ResourceText() const {
  if (!m_pResource) return CString();
  const char* text = reinterpret_cast<const char*>(m_pResource);
  // A resource without its zero byte ends at its size.
  return CString(text, static_cast<int>(strnlen(text, m_dwResourceSize)));
}

DWORD QvxProduct::ResourceNumber() const {
  if (!m_pResource) return 0;
  BYTE bytes[4] = {};
  std::memcpy(bytes, m_pResource, m_dwResourceSize < 4 ? m_dwResourceSize : 4);
  return static_cast<DWORD>(bytes[0]) | static_cast<DWORD>(bytes[1]) << 8 |
         static_cast<DWORD>(bytes[2]) << 16 | static_cast<DWORD>(bytes[3]) << 24;
}
