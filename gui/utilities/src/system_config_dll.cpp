// The configuration DLL client: loads the DLL by name, asks an item's size, then fetches it
// into a buffer of its own, refusing any size that the buffer cannot hold.
#include "utilities/system_config_dll.h"

#include <cstring>

SystemConfigDLL::SystemConfigDLL() {}

SystemConfigDLL::SystemConfigDLL(CString dll_name) {
  Initialize(dll_name);
}

SystemConfigDLL::~SystemConfigDLL() {
  if (m_bLoaded) TerminateSystemConfigDLL();
}

int SystemConfigDLL::Initialize(CString dll_name) {
  m_strDLLName = dll_name;
  if (m_bLoaded) return 1;
  return InitializeSystemConfigDLL();
}

int SystemConfigDLL::InitializeSystemConfigDLL() {
  if (m_strDLLName.IsEmpty()) return 0;
  m_hModule = ::LoadLibraryA(m_strDLLName);
  if (!m_hModule) return 0;
  m_pfnGetConfigData =
      reinterpret_cast<PFN_GETCONFIGDATA>(::GetProcAddress(m_hModule, "GetConfigData"));
  if (!m_pfnGetConfigData) {
    ::FreeLibrary(m_hModule);
    m_hModule = nullptr;
    return 0;
  }
  m_bLoaded = 1;
  return 1;
}

int SystemConfigDLL::TerminateSystemConfigDLL() {
  if (!m_bLoaded) return 0;
  m_pfnGetConfigData = nullptr;
  const BOOL released = ::FreeLibrary(m_hModule);
  if (!released) {
    // A failed release is not reported: its message text is fetched and dropped.
    char* text = nullptr;
    ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, ::GetLastError(), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    if (text) ::LocalFree(text);
  }
  m_hModule = nullptr;
  m_bLoaded = 0;
  return released ? 1 : 0;
}

DWORD SystemConfigDLL::GetItemData(DWORD item, DWORD& value) {
  if (!m_bLoaded || !m_pfnGetConfigData) return 0xFFFFFFFF;
  m_dwItem = item;
  m_nLastResult = m_pfnGetConfigData(m_dwFirst, m_dwItem, m_dwThird, nullptr, &m_dwSize);
  if (m_nLastResult != ERROR_CONFIG_INSUFFICIENT_BUFFER_SIZE) return 0xFFFFFFFF;
  if (m_dwSize > sizeof(m_dwNumber)) return 0xFFFFFFFF;
  m_nLastResult = m_pfnGetConfigData(m_dwFirst, m_dwItem, m_dwThird, &m_dwNumber, &m_dwSize);
  if (m_nLastResult != ERROR_CONFIG_SUCCESS) return 0xFFFFFFFF;
  value = m_dwNumber;
  return value;
}

CString SystemConfigDLL::GetItemData(DWORD item, CString& value) {
  if (!m_bLoaded || !m_pfnGetConfigData) return kSysConfigDLLFailure;
  m_dwItem = item;
  // Each text query starts from size 0, so that a size left by an earlier query cannot make
  // the DLL answer the size request with the data itself.
  m_dwSize = 0;
  m_nLastResult = m_pfnGetConfigData(m_dwFirst, m_dwItem, m_dwThird, m_szText, &m_dwSize);
  if (m_nLastResult != ERROR_CONFIG_INSUFFICIENT_BUFFER_SIZE) return kSysConfigDLLFailure;
  if (m_dwSize > kTextBufferSize) return kSysConfigDLLFailure;
  m_nLastResult = m_pfnGetConfigData(m_dwFirst, m_dwItem, m_dwThird, m_szText, &m_dwSize);
  if (m_nLastResult != ERROR_CONFIG_SUCCESS) return kSysConfigDLLFailure;
  // A DLL that filled the whole buffer without a zero still gives a bounded text.
  value = CString(m_szText, static_cast<int>(strnlen(m_szText, kTextBufferSize)));
  return value;
}
