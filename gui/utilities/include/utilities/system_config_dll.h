// The client of the product's configuration DLL: numbered items, as text or as a 32-bit number,
// through its one entry point GetConfigData and its two-call protocol (size, then data).
#pragma once

#include <cstdint>

#include "afx.h"
#include "windows.h"

// What GetConfigData answers.
enum : int {
  ERROR_CONFIG_SUCCESS = 0,
  ERROR_CONFIG_UNDEFINED_ITEM = 1,
  ERROR_CONFIG_OUT_OF_RANGE = 2,
  ERROR_CONFIG_INSUFFICIENT_BUFFER_SIZE = 3,
};

// The configuration DLL's entry point: (0, item, 0, buffer or null, size in and out).
typedef int(WINAPI* PFN_GETCONFIGDATA)(std::uint32_t, std::uint32_t, std::uint32_t, void*,
                                       std::uint32_t*);

// What a text query answers when it fails (a numeric query answers 0xFFFFFFFF).
inline constexpr const char* kSysConfigDLLFailure = "ERROR_SYSCONFIGDLL_FAILURE";

class SystemConfigDLL : public CObject {
 public:
  SystemConfigDLL();
  // Stores the name and loads the DLL at once, as Initialize does.
  explicit SystemConfigDLL(CString dll_name);
  ~SystemConfigDLL() override;

  // 1 when the DLL is loaded and its entry found; a loaded client keeps the DLL it has.
  int Initialize(CString dll_name);
  // The item's number, also left in `value`; 0xFFFFFFFF on any failure (`value` unchanged).
  DWORD GetItemData(DWORD item, DWORD& value);
  // The item's text, also left in `value`; "ERROR_SYSCONFIGDLL_FAILURE" on any failure.
  CString GetItemData(DWORD item, CString& value);

 private:
  int InitializeSystemConfigDLL();
  int TerminateSystemConfigDLL();

  static constexpr DWORD kTextBufferSize = 256;

  HMODULE m_hModule = nullptr;
  PFN_GETCONFIGDATA m_pfnGetConfigData = nullptr;
  DWORD m_bLoaded = 0;
  CString m_strDLLName;
  std::uint32_t m_dwFirst = 0;
  std::uint32_t m_dwItem = 0;
  std::uint32_t m_dwThird = 0;
  char m_szText[kTextBufferSize] = {};
  std::uint32_t m_dwNumber = 0;
  std::uint32_t m_dwSize = 0;
  int m_nLastResult = 0;
};
